# SPDX-License-Identifier: GPL-3.0-or-later
"""Photos for the "photos" job of bench/compare.sh, and the checks of its results.
    make DIR COUNT        DIR/IMG_00000.jpg ...: copies of a JPEG of about 140 KB whose Exif
                          date (DateTimeOriginal) is 2024-06-01 10:00:00 plus the file's number
                          in seconds (the Exif block is written by the exiv2 tool)
    restore DIR           every file renamed by one of the job's rules gets its first name back
    verify dates OUT COUNT    OUT holds the date of every photo (a tool's listing)
    verify plan OUT COUNT     OUT holds zentavo's dry run: each photo and its name by date
    verify renamed DIR COUNT  DIR holds the photos under their names by date
    verify prefixed DIR COUNT DIR holds the photos under the names of the plain rule
A failed check prints what is wrong and exits 1.
"""
import os
import re
import struct
import subprocess
import sys

START = 10 * 3600  # 10:00:00 on 2024-06-01


def clock(i):
    s = START + i
    return f"{s // 3600:02d}-{s // 60 % 60:02d}-{s % 60:02d}"


def dated_name(i):
    return f"2024-06-01 {clock(i)}.jpg"


def make(folder, count):
    os.makedirs(folder, exist_ok=True)
    base = os.path.join(folder, "base.jpg")
    with open(base, "wb") as f:
        f.write(b"\xff\xd8\xff\xc0\x00\x0b\x08" + struct.pack(">HH", 3000, 4000) + b"\x01\x01\x11\x00")
        f.write(b"\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00" + b"\x55" * (140 * 1024) + b"\xff\xd9")
    subprocess.run(["exiv2", "-M", "set Exif.Image.Make Canon", "-M", "set Exif.Image.Model Canon EOS R6",
                    "-M", "set Exif.Photo.DateTimeOriginal 2024:06:01 10:00:00", base], check=True)
    data = open(base, "rb").read()
    os.remove(base)
    at = data.index(b"2024:06:01 10:00:00") + 11
    for i in range(count):
        with open(os.path.join(folder, f"IMG_{i:05d}.jpg"), "wb") as f:
            f.write(data[:at] + clock(i).replace("-", ":").encode() + data[at + 8:])


def restore(folder):
    for name in os.listdir(folder):
        m = re.fullmatch(r"2024-06-01 (\d\d)-(\d\d)-(\d\d)\.jpg", name)
        if m:
            i = int(m[1]) * 3600 + int(m[2]) * 60 + int(m[3]) - START
        elif name.startswith("photo_"):
            i = int(name[6:11])
        else:
            continue
        os.rename(os.path.join(folder, name), os.path.join(folder, f"IMG_{i:05d}.jpg"))


def verify(kind, where, count):
    if kind in ("renamed", "prefixed"):
        expected = {dated_name(i) if kind == "renamed" else f"photo_{i:05d}.jpg" for i in range(count)}
        found = set(os.listdir(where))
        return [] if found == expected else [f"{where}: {len(expected - found)} names missing, {len(found - expected)} unexpected"]
    text = open(where, encoding="utf-8", errors="replace").read()
    if kind == "dates":
        found = set(re.findall(r"2024:06:01 (\d\d:\d\d:\d\d)", text))
        expected = {clock(i).replace("-", ":") for i in range(count)}
    else:
        found = set(re.findall(r"IMG_\d{5}\.jpg\t(?:[^\t\n]*/)?(2024-06-01 \d\d-\d\d-\d\d\.jpg)", text))
        expected = {dated_name(i) for i in range(count)}
    return [] if found == expected else [f"{where}: {len(expected - found)} of {count} dates missing"]


def main(argv):
    args = argv[1:]
    if args[:1] == ["make"] and len(args) == 3:
        make(args[1], int(args[2]))
        return 0
    if args[:1] == ["restore"] and len(args) == 2:
        restore(args[1])
        return 0
    if args[:1] == ["verify"] and len(args) == 4:
        faults = verify(args[1], args[2], int(args[3]))
        for fault in faults:
            print("check failed: " + fault, file=sys.stderr)
        return 1 if faults else 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

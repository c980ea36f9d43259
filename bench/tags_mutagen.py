#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the eleven tag fields of every file in a folder with python3-mutagen and prints the
files per second, for comparison with bench_tags on the same files:

    ZENTAVO_TAGS_BENCH_DIR=/tmp/tagbench build/release/bench/bench_tags
    /usr/bin/python3 bench/tags_mutagen.py /tmp/tagbench
"""
import os
import sys
import time

from mutagen.id3 import ID3, ID3NoHeaderError

TEXT_FRAMES = ("TIT2", "TPE1", "TALB", "TYER", "TRCK", "TCON", "TCOM", "TENC", "TCOP")


def read_fields(path):
    try:
        tag = ID3(path)
    except ID3NoHeaderError:
        return None
    fields = [str(tag[key]) if key in tag else "" for key in TEXT_FRAMES]
    comments = tag.getall("COMM")
    fields.append(comments[0].text[0] if comments and comments[0].text else "")
    urls = tag.getall("WXXX")
    fields.append(urls[0].url if urls else "")
    return fields


def main():
    folder = sys.argv[1]
    paths = [os.path.join(folder, name) for name in sorted(os.listdir(folder))]
    start = time.perf_counter()
    cpu_start = time.process_time()
    checksum = 0
    for path in paths:
        fields = read_fields(path)
        checksum += sum(len(field) for field in fields or ())
    elapsed = time.perf_counter() - start
    cpu = time.process_time() - cpu_start
    print(f"{len(paths)} files in {elapsed:.3f} s ({cpu:.3f} s CPU): "
          f"{len(paths) / elapsed:.0f} files/s, {len(paths) / cpu:.0f} files per CPU second "
          f"(checksum {checksum})")


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: GPL-3.0-or-later
"""The python3 contender of bench/compare.sh: list the folder, sort by name, and give each file
the five-digit number of its place, "_" and its old name in lower case.
    rename DIR           os.rename in place
    copy SRC DST         shutil.copy2 into DST (contents, times and mode, as a copy job does)
    plan DIR             the dry run: print source and target, touch nothing
"""
import os
import shutil
import sys


def new_names(folder):
    for number, name in enumerate(sorted(os.listdir(folder))):
        yield os.path.join(folder, name), f"{number:05d}_{name.lower()}"


def main(argv):
    mode, folder = argv[1], argv[2]
    if mode == "rename":
        for source, name in new_names(folder):
            os.rename(source, os.path.join(folder, name))
    elif mode == "copy":
        for source, name in new_names(folder):
            shutil.copy2(source, os.path.join(argv[3], name))
    elif mode == "plan":
        out = sys.stdout
        for number, (source, name) in enumerate(new_names(folder), 1):
            target = os.path.join(folder, name)
            out.write(f"{number}\t{source}\t{target}\t{'File already exists.' if os.path.lexists(target) else ''}\n")
    else:
        sys.exit(f"usage: {argv[0]} rename DIR | copy SRC DST | plan DIR")


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the grid exports in real spreadsheet readers and checks what a user sees.

Usage: spreadsheet_check.py SPREADSHEET_FIXTURE

The fixture writes two grids (a file list and a preview list) in every format a spreadsheet
program reads. Each file is opened in LibreOffice Calc (headless, converted to CSV) and its cells
are compared with the grid; the XLSX file is also read with openpyxl, which checks cell types and
number formats. Exits 77 (skipped) when LibreOffice or openpyxl is missing.
"""

import datetime
import importlib.util
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import warnings

SKIP = 77
SOFFICE_TIMEOUT = 180  # seconds for one conversion run, first start of a profile included

# Column kinds of the grids, as the export table types them.
TEXT, INTEGER, FLOAT, DATE = "text", "integer", "float", "date"
COLUMNS = {
    "file_list": [TEXT, DATE, TEXT, FLOAT, DATE],
    "preview": [INTEGER, TEXT, TEXT, TEXT, TEXT],
}

TRICKY = 'a, "b"\tc'  # comma, quote and tab in one value
UNICODE = "Привіт ß €"

GRIDS = {
    "file_list": [
        ["FileName", "LastModifiedDate", "FileType", "FileSize", "CreatedDate"],
        [f"/home/user/{UNICODE}.txt", "3/14/2024 1:45:10 PM", "txt", "1234.5", "1/2/2024"],
        [f"/tmp/{TRICKY}.jpg", "12/31/1999 11:59:59 PM", "", "0", ""],
        ["/tmp/semi;colon & <tag>", "7/4/2021 12:00:00 AM", "TRUE", "0.25",
         "2/29/2024 6:07:08 AM"],
    ],
    "preview": [
        ["FileNo", "SourceFileName", "Action", "TargetFileName", "ErrorOrWarning"],
        ["7", f"{UNICODE}.mp3", "Rename", f"{TRICKY}.mp3", "TRUE"],
        ["", "x.txt", "", "", ""],
        ["-42", "y", "Copy", "z", "FALSE"],
        ["2147483647", "big", "Move", "big2", "Warning: x < y & z"],
    ],
}

# The import filter of each format: delimited text in UTF-8 with the en-US language, HTML as a
# Calc document; the binary formats are recognised by their contents.
# Options: separator, quote, charset 76 (UTF-8), first line, column types, language, quoted
# fields as text, detect special numbers (dates).
FORMATS = {
    "text": ("txt", "Text - txt - csv (StarCalc):9,34,76,1,,1033,false,true"),
    "csv": ("csv", "Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true"),
    "slk": ("slk", None),
    "html": ("html", "HTML (StarCalc)"),
    "xls": ("xls", None),
    "xlsx": ("xlsx", None),
}
OUTPUT_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1"
# A fixed user locale, so that the displayed dates and numbers do not depend on the machine.
SOFFICE_ENV = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def parse_date(text):
    """The date-time a displayed text stands for, or None."""
    text = text.strip()
    for pattern in ("%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %H:%M:%S", "%m/%d/%y %I:%M:%S %p",
                    "%m/%d/%y %H:%M:%S", "%m/%d/%y %I:%M %p", "%m/%d/%Y", "%m/%d/%y"):
        try:
            return datetime.datetime.strptime(text, pattern)
        except ValueError:
            pass
    return None


def same_date_time(wanted, seen):
    """Whether a displayed text shows the grid's date-time; a display without seconds (Calc's
    default date-time format for a recognised date) is compared to the minute."""
    wanted_value, seen_value = parse_date(wanted), parse_date(seen)
    if seen_value is not None and seen.count(":") == 1:
        wanted_value = wanted_value.replace(second=0)
    return seen_value is not None and seen_value == wanted_value


def lossy(text, codec):
    """The text as a writer in a narrow code page stores it: what the code page lacks is "?"."""
    return text.encode(codec, errors="replace").decode(codec)


# What a user sees of a text in each format: SYLK is 7-bit ASCII, XLS labels are Windows-1252,
# and HTML shows a run of white space (a tab included) as one blank.
TEXT_AS_SHOWN = {
    "slk": lambda text: lossy(text, "ascii"),
    "xls": lambda text: lossy(text, "cp1252"),
    "html": lambda text: re.sub(r"\s+", " ", text),
}
# Formats whose empty cell holds a blank: HTML writes "&nbsp;" so that the cell is drawn.
BLANK_SHOWN_AS_SPACE = {"html"}


class Checker:
    def __init__(self):
        self.failures = []

    def expect(self, condition, where, message):
        if not condition:
            self.failures.append(f"{where}: {message}")

    def check_cell(self, where, kind, wanted, seen, fmt):
        """Compares a displayed cell with the grid's cell text by the column's kind."""
        if wanted == "":
            blank = seen.strip() if fmt in BLANK_SHOWN_AS_SPACE else seen
            self.expect(blank == "", where, f"expected an empty cell, saw {seen!r}")
        elif kind == DATE:
            self.expect(same_date_time(wanted, seen), where,
                        f"expected the date-time {wanted!r}, saw {seen!r}")
        elif kind in (INTEGER, FLOAT):
            try:
                number = float(seen)
            except ValueError:
                number = None
            self.expect(number == float(wanted), where, f"expected {wanted}, saw {seen!r}")
        else:
            shown = TEXT_AS_SHOWN.get(fmt, lambda text: text)(wanted)
            self.expect(seen == shown, where, f"expected {shown!r}, saw {seen!r}")


def read_calc_csv(name):
    """The rows of a CSV file Calc wrote, each cell as (text, quoted). Calc quotes text cells
    and leaves numbers, dates and Booleans bare, so the quote tells a number from a text."""
    with open(name, newline="", encoding="utf-8") as f:
        data = f.read()
    rows, row, cell, quoted, at = [], [], [], False, 0
    while at < len(data):
        char = data[at]
        if char == '"' and not cell and not quoted:
            quoted = True
            end = at + 1
            while True:
                end = data.index('"', end)
                if data.startswith('""', end):
                    cell.append(data[at + 1:end + 1])
                    at, end = end + 1, end + 2
                    continue
                cell.append(data[at + 1:end])
                at = end + 1
                break
            continue
        if char == "\r" and data.startswith("\n", at + 1):
            at += 1
            continue
        if char in ",\n":
            row.append(("".join(cell), quoted))
            cell, quoted = [], False
            if char == "\n":
                rows.append(row)
                row = []
        else:
            cell.append(char)
        at += 1
    if cell or row:
        row.append(("".join(cell), quoted))
        rows.append(row)
    return rows


def convert_all(soffice, export_dir, out_dir, profile):
    """Converts every export to CSV with LibreOffice, one run per import filter."""
    for fmt, (ext, in_filter) in FORMATS.items():
        files = [os.path.join(export_dir, f"{grid}-{fmt}.{ext}") for grid in GRIDS]
        command = [soffice, f"-env:UserInstallation=file://{profile}", "--headless",
                   "--norestore", "--nolockcheck", "--convert-to", OUTPUT_FILTER,
                   "--outdir", os.path.join(out_dir, fmt)]
        if in_filter:
            command.append(f"--infilter={in_filter}")
        # Its own session, so that a hung LibreOffice is killed with every process it started.
        run = subprocess.Popen(command + files, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, env=SOFFICE_ENV, start_new_session=True)
        try:
            output, _ = run.communicate(timeout=SOFFICE_TIMEOUT)
        except subprocess.TimeoutExpired:
            os.killpg(run.pid, signal.SIGKILL)
            run.communicate()
            sys.exit(f"LibreOffice did not finish converting the {fmt} files in "
                     f"{SOFFICE_TIMEOUT} s")
        if run.returncode != 0:
            sys.exit(f"LibreOffice failed on the {fmt} files ({run.returncode}):\n{output}")


def check_libreoffice(checker, out_dir):
    for fmt in FORMATS:
        for grid, rows in GRIDS.items():
            name = os.path.join(out_dir, fmt, f"{grid}-{fmt}.csv")
            where = f"LibreOffice {grid}-{fmt}"
            if not os.path.exists(name):
                checker.expect(False, where, "no file was converted")
                continue
            seen = read_calc_csv(name)
            checker.expect(len(seen) == len(rows), where,
                           f"expected {len(rows)} rows, saw {len(seen)}: {seen}")
            for r, (wanted_row, seen_row) in enumerate(zip(rows, seen)):
                seen_row = seen_row + [("", False)] * (len(wanted_row) - len(seen_row))
                for c, (kind, wanted) in enumerate(zip(COLUMNS[grid], wanted_row)):
                    cell = f"{where} row {r + 1} column {c + 1}"
                    text, quoted = seen_row[c]
                    if r == 0:
                        checker.expect(text == wanted, cell,
                                       f"expected the caption {wanted!r}, saw {text!r}")
                        continue
                    checker.check_cell(cell, kind, wanted, text, fmt)
                    if kind in (INTEGER, FLOAT) and text.strip():
                        checker.expect(not quoted, cell, f"the number {text!r} is a text cell")


def check_openpyxl(checker, export_dir):
    import openpyxl

    # The styles part carries no named cell style, which openpyxl mentions on every load.
    warnings.filterwarnings("ignore", message="Workbook contains no default style")

    for grid, rows in GRIDS.items():
        name = os.path.join(export_dir, f"{grid}-xlsx.xlsx")
        where = f"openpyxl {grid}"
        sheet = openpyxl.load_workbook(name).worksheets[0]
        checker.expect(sheet.max_row == len(rows) and sheet.max_column == len(rows[0]), where,
                       f"expected {len(rows)}x{len(rows[0])} cells, saw "
                       f"{sheet.max_row}x{sheet.max_column}")
        for r, wanted_row in enumerate(rows, start=1):
            for c, (kind, wanted) in enumerate(zip(COLUMNS[grid], wanted_row), start=1):
                cell = sheet.cell(row=r, column=c)
                at = f"{where} {cell.coordinate}"
                if r == 1:
                    checker.expect(cell.value == wanted and cell.data_type == "s", at,
                                   f"expected the caption {wanted!r}, saw {cell.value!r}")
                    checker.expect(cell.fill.fgColor.rgb == "FFD6D6D6", at,
                                   f"expected the caption fill D6D6D6, saw {cell.fill.fgColor.rgb}")
                elif wanted == "":
                    # An empty text cell keeps its style, so it is written as the empty string.
                    checker.expect(cell.value in (None, ""), at,
                                   f"expected no value, saw {cell.value!r}")
                elif kind == DATE:
                    checker.expect(cell.is_date and cell.value == parse_date(wanted), at,
                                   f"expected the date-time {wanted!r}, saw {cell.value!r}")
                    checker.expect(cell.number_format == "m/d/yyyy hh:mm:ss", at,
                                   f"unexpected date format {cell.number_format!r}")
                elif kind == INTEGER:
                    checker.expect(cell.data_type == "n" and cell.value == int(wanted)
                                   and isinstance(cell.value, int), at,
                                   f"expected the integer {wanted}, saw {cell.value!r}")
                elif kind == FLOAT:
                    checker.expect(cell.data_type == "n" and cell.value == float(wanted)
                                   and cell.number_format == "General", at,
                                   f"expected the number {wanted} in General, saw "
                                   f"{cell.value!r} in {cell.number_format!r}")
                else:
                    checker.expect(cell.data_type == "s" and cell.value == wanted, at,
                                   f"expected the text {wanted!r}, saw {cell.value!r}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    fixture = sys.argv[1]
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if not soffice:
        skip("LibreOffice (soffice) is not installed; apt-get install libreoffice-calc-nogui")
    if importlib.util.find_spec("openpyxl") is None:
        skip("openpyxl is not installed; apt-get install python3-openpyxl")

    with tempfile.TemporaryDirectory(prefix="zentavo-sheets-") as work:
        export_dir = os.path.join(work, "exports")
        os.mkdir(export_dir)
        grids_file = os.path.join(work, "grids.json")
        with open(grids_file, "w", encoding="utf-8") as f:
            json.dump(GRIDS, f, ensure_ascii=False)
        subprocess.run([fixture, grids_file, export_dir], check=True, timeout=60)

        checker = Checker()
        check_openpyxl(checker, export_dir)
        convert_all(soffice, export_dir, os.path.join(work, "csv"), os.path.join(work, "profile"))
        check_libreoffice(checker, os.path.join(work, "csv"))

    for failure in checker.failures:
        print(failure)
    if checker.failures:
        sys.exit(f"{len(checker.failures)} cells differ")
    print("all cells as expected")


if __name__ == "__main__":
    main()

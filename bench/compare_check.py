# SPDX-License-Identifier: GPL-3.0-or-later
"""Helpers of bench/compare.sh: the zentavo projects of the three jobs, the check of every
contender's result, and the table of medians.
    project rename|copy|plan SRC DST COUNT PROJECT LOG
    verify rename|copy|plan SRC DST COUNT [--output FILE] [--log FILE] [--if-marker FILE]
    table RESULTS            RESULTS: lines of job, contender, JSON file or a note (tab-separated)
A failed check prints what is wrong and exits 1.
"""
import json
import os
import re
import statistics
import sys

TARGET = re.compile(r"\b\d{5}_img_\d{5}\.jpg\b")
LOGGED_TARGET = re.compile(r"Target\d+: ")


def sources(count):
    return {f"IMG_{i:05d}.JPG" for i in range(count)}


def targets(count):
    return {f"{i:05d}_img_{i:05d}.jpg" for i in range(count)}


def component_string(text):
    """A string value of the project file: quoted runs of printable ASCII, "#" codes else."""
    out, run = [], []
    units = text.encode("utf-16-le")
    for k in range(0, len(units), 2):
        code = units[k] | units[k + 1] << 8
        if 32 <= code <= 127 and code != 39:
            run.append(chr(code))
            continue
        if run:
            out.append("'" + "".join(run) + "'")
            run = []
        out.append(f"#{code}")
    if run:
        out.append("'" + "".join(run) + "'")
    return "".join(out) or "''"


def write_project(job, src, dst, count, project, log):
    # One file a line keeps the 100,000-entry list readable and within the reader's grammar.
    files = " +\r\n    ".join(component_string(os.path.join(src, n) + "\r\n") for n in sorted(sources(count)))
    lines = [
        "object TZentavoProject",
        "  Files = \r\n    " + files,
        "  FilenameActions = " + component_string("USE_NUMERIC_SCHEMA:00000;APPLYING:PREFIX;SEPARATOR:_;\r\nTO_LOWER\r\n"),
        "  ExtensionActions = " + component_string("TO_LOWER\r\n"),
    ]
    if job == "copy":
        lines.append("  TargetDir = " + component_string(dst))
    else:
        lines.append("  Renaming = True")
    lines.append("  LogFile = " + component_string(log))
    lines.append("end")
    with open(project, "wb") as f:
        f.write(b"\xef\xbb\xbf" + ("\r\n".join(lines) + "\r\n").encode("ascii"))


def differences(folder, expected):
    found = set(os.listdir(folder))
    faults = []
    if found != expected:
        missing, extra = sorted(expected - found), sorted(found - expected)
        if missing:
            faults.append(f"{folder}: {len(missing)} of {len(expected)} expected names missing, first {missing[0]}")
        if extra:
            faults.append(f"{folder}: {len(extra)} names that should not be there, first {extra[0]}")
    return faults


def verify(job, src, dst, count, output=None, log=None):
    faults = []
    if job == "rename":
        faults += differences(src, targets(count))
    elif job == "copy":
        faults += differences(src, sources(count)) + differences(dst, targets(count))
    else:
        faults += differences(src, sources(count))
        with open(output, encoding="utf-8", errors="replace") as f:
            named = set(TARGET.findall(f.read()))
        if named != targets(count):
            faults.append(f"the dry run's output names {len(named)} of {count} new names")
    if log is not None and job != "plan" and not os.path.exists(log):
        faults.append(f"no log file {log}")
    elif log is not None and job != "plan":
        with open(log, encoding="utf-8-sig", errors="replace") as f:
            logged = sum(1 for line in f if LOGGED_TARGET.match(line))
        if logged != count:
            faults.append(f"the log {log} has {logged} Target entries for {count} files")
    return faults


def option(args, name):
    if name in args:
        k = args.index(name)
        value = args[k + 1]
        del args[k : k + 2]
        return value
    return None


def table(results):
    rows, limits = [], {}
    with open(results, encoding="utf-8") as f:
        for line in f:
            job, contender, outcome = line.rstrip("\n").split("\t")
            times, cpu = None, None
            if outcome.endswith("times.json") and os.path.exists(outcome):
                with open(outcome, encoding="utf-8") as j:
                    result = json.load(j)["results"][0]
                times = result["times"]
                if result.get("cpu"):
                    cpu = statistics.mean(result["cpu"])
            rows.append((job, contender, times, cpu, outcome))
            if times and contender.startswith("C "):
                limits[job] = times
    # Each run against the limit's run of the same round: the median of those ratios, and their
    # spread, tell more than a ratio of medians on a machine whose speed drifts. On a busy
    # machine the processor time (user + system, mean of the runs) is the steadier figure.
    print(f"{'job':<10} {'contender':<34} {'median s':>9} {'min s':>8} {'max s':>8} {'runs':>4} {'x C limit':>9} {'spread':>11} {'cpu s':>7}")
    for job, contender, times, cpu, outcome in rows:
        if not times:
            note = "failed (see above)" if outcome.endswith(".json") else outcome
            print(f"{job:<10} {contender:<34} {note}")
            continue
        median = statistics.median(times)
        ratio, spread = "-", "-"
        limit = limits.get(job)
        if limit and len(limit) == len(times) and min(limit) > 0:
            ratios = [t / l for t, l in zip(times, limit)]
            ratio = f"{statistics.median(ratios):.2f}"
            spread = f"{min(ratios):.2f}-{max(ratios):.2f}"
        cpu_text = f"{cpu:.3f}" if cpu is not None else "-"
        print(f"{job:<10} {contender:<34} {median:>9.3f} {min(times):>8.3f} {max(times):>8.3f} {len(times):>4} {ratio:>9} {spread:>11} {cpu_text:>7}")


def main(argv):
    args = argv[1:]
    if args[:1] == ["table"] and len(args) == 2:
        table(args[1])
        return 0
    if args[:1] == ["project"] and len(args) == 7:
        write_project(args[1], args[2], args[3], int(args[4]), args[5], args[6])
        return 0
    output, log, marker = option(args, "--output"), option(args, "--log"), option(args, "--if-marker")
    if args[:1] != ["verify"] or len(args) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    if marker is not None and not os.path.exists(marker):
        return 0
    faults = verify(args[1], args[2], args[3], int(args[4]), output, log)
    for fault in faults:
        print("check failed: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Runs every benchmark of a Release build once (medians of a few repetitions) and prints
each row beside its baseline: wall and CPU time, their ratios, the target and whether it is
met; a row whose target is a time of its own has no baseline. Usage:
bench/ratios.py [build-release] [repetitions]"""

import json
import os
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build-release"
REPETITIONS = sys.argv[2] if len(sys.argv) > 2 else "3"

# The sizes users meet: a full instrument memory, the station cap, a real-time log, a year of
# one-minute samples, and the stress size.
SIZES = [9349, 20000, 32767, 525600, 1000000]
# Every command a user waits for finishes within this at a year of one-minute samples.
COMMAND_MS = 250

# (program, row, baseline row or None, what the target bounds, the bound): "wall", "cpu" or
# "both" bound the ratio to the baseline, "ms" the row's own wall time; None sets no target.
PAIRS = [
    ("session_log_bench", "BM_LoadFile/100000", "BM_FromCharsReader/100000", "wall", 2.0),
    ("session_log_bench", "BM_LoadFile/1000000", "BM_FromCharsReader/1000000", "wall", 2.0),
    ("session_log_bench", "BM_SaveFile", "BM_SaveFileBaseline", "wall", 2.5),
    ("session_log_bench", "BM_SaveBytesUnflushed", "BM_SaveBytesUnflushedBaseline", None, None),
    ("transfer_bench", "BM_SaveFileTxt", "BM_WriteTabBytesOnce", "wall", 2.5),
    ("transfer_bench", "BM_SaveCsvFile", "BM_WriteCsvBytesOnce", "wall", 2.5),
    ("transfer_bench", "BM_OpenCsv", "BM_ReadFileFromChars", None, None),
    ("table_bench", "BM_BuildTableTimeOrder/1000000", "BM_WriteSameBytesToNewFile/1000000",
     None, None),
    ("table_bench", "BM_BuildTableTimeOrder/100000", "BM_WriteSameBytesToNewFile/100000",
     None, None),
    ("table_bench", "BM_OpenTable/10000", "BM_PlainVisibleRows/10000", None, None),
    ("table_bench", "BM_OpenTable/100000", "BM_PlainVisibleRows/100000", None, None),
    ("table_bench", "BM_OpenTable/1000000", "BM_PlainVisibleRows/1000000", None, None),
    ("stats_bench", "StatisticsAndMedian/1000000/0", "PlainSort/1000000/0", None, None),
    ("stats_bench", "StatisticsAndMedian/1000000/1", "PlainSort/1000000/1", None, None),
    ("chart_bench", "RenderFourSeries/1000000", "RenderFourSeries/1600", "ms", 16),
    ("dock_bench", "DragOutlineFollowsTheMouse", "OutlineWindowAlone", None, None),
    ("dock_bench", "RelayoutFourEdgesTwelvePanes/0", "TwelvePlainWidgetsPlaced/0", None, None),
    ("dock_bench", "RelayoutFourEdgesTwelvePanes/1", "TwelvePlainWidgetsPlaced/1", None, None),
    ("window_bench", "BM_UserImportsStation", None, "ms", COMMAND_MS),
]
# The whole window's commands at every size: each under COMMAND_MS at a year of samples, the
# saves and exports within 2.5 times the same bytes written, flushed and renamed.
for size in SIZES:
    command = ("ms", COMMAND_MS) if size == 525600 else (None, None)
    PAIRS += [
        ("window_bench", "BM_UserOpensSession/%d" % size, None) + command,
        ("window_bench", "BM_UserReloadsOverGraphAndTable/%d" % size,
         "BM_UserOpensSession/%d" % size) + command,
        ("window_bench", "BM_UserOpensGraph/%d" % size, None) + command,
        ("window_bench", "BM_UserOpensTable/%d" % size, None) + command,
        ("window_bench", "BM_UserSavesSession/%d" % size, "BM_SameSessionBytesSaved/%d" % size,
         "wall", 2.5),
        ("window_bench", "BM_UserExportsCsv/%d" % size, "BM_SameCsvBytesSaved/%d" % size,
         "wall", 2.5),
        ("window_bench", "BM_UserExportsTab/%d" % size, "BM_SameTabBytesSaved/%d" % size,
         "wall", 2.5),
    ]
# A load over the open graph and table within 1.5 times a first load.
for size in (100000, 1000000):
    PAIRS.append(("window_bench", "BM_UserReloadsOverGraphAndTable/%d" % size,
                  "BM_UserOpensSession/%d" % size, "wall", 1.5))

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def run(program):
    path = os.path.join(BUILD, "bench", program)
    # The download takes half a minute at the line's speed: once is enough.
    repetitions = "1" if program == "download_bench" else REPETITIONS
    out = subprocess.run(
        [path, "--benchmark_format=json", "--benchmark_repetitions=" + repetitions,
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=True).stdout
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        # The name without what the measuring adds ("/process_time", "/real_time").
        name = "/".join(part for part in b["run_name"].split("/")
                        if part not in ("process_time", "real_time", "manual_time")
                        and not part.startswith("iterations:"))
        # A row that runs once (fixed iterations, one repetition) has no median.
        if b.get("aggregate_name", "median") != "median":
            continue
        scale = UNIT[b["time_unit"]]
        # Counters come as keys of the row itself.
        rows[name] = (b["real_time"] * scale, b["cpu_time"] * scale, b)
    return rows


def main():
    print("load average before: %.1f %.1f %.1f" % os.getloadavg())
    results = {}
    for program in sorted({p for p, *_ in PAIRS} | {"download_bench"}):
        try:
            results[program] = run(program)
        except (OSError, subprocess.CalledProcessError) as e:
            print("%s: not run (%s)" % (program, e))
            results[program] = {}
    print("load average after: %.1f %.1f %.1f" % os.getloadavg())
    print()
    print("| row | baseline | wall ms | baseline wall ms | wall ratio | CPU ms | "
          "baseline CPU ms | CPU ratio | target | met |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for program, row, base, kind, bound in PAIRS:
        rows = results.get(program, {})
        if row not in rows or (base is not None and base not in rows):
            print("| %s | %s | not run |  |  |  |  |  |  |  |" % (row, base or "-"))
            continue
        wall, cpu, _ = rows[row]
        if base is not None:
            bwall, bcpu, _ = rows[base]
            wr, cr = wall / bwall, cpu / bcpu
            figures = "%.2f | %.2f | %.2f | %.2f | %.2f | %.2f" % (wall, bwall, wr, cpu, bcpu, cr)
        else:
            wr = cr = None
            figures = "%.2f |  |  | %.2f |  |  " % (wall, cpu)
        if kind is None:
            target, met = "none set", "-"
        elif kind == "ms":
            target, met = "wall <= %g ms" % bound, "yes" if wall <= bound else "no"
        else:
            target = "%s <= %.1fx" % ({"both": "wall and CPU"}.get(kind, kind), bound)
            ok = {"wall": wr <= bound, "cpu": cr <= bound, "both": wr <= bound and cr <= bound}
            met = "yes" if ok[kind] else "no"
        print("| %s | %s | %s | %s | %s |" % (row, base or "-", figures, target, met))
    download = results.get("download_bench", {}).get("FullMemoryDownload")
    if download:
        c = download[2]
        print("| FullMemoryDownload | line minimum | %.0f | %.0f | %.2f |  |  |  | none set | - |" %
              (download[0], c.get("line_minimum_ms", 0), c.get("ratio_to_line", 0)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Prints the benchmark table: every figure, its median, the limit it is held against, their ratio and the noise.

Usage: print_table.py RESULTS_DIR
RESULTS_DIR holds one Google Benchmark JSON file per benchmark program (pack.json, pictures.json, audio.json,
paint.json, camera.json, faces.json) and program.txt, the measurements of whole programs (the running game, the
minute of play, the idle play, camera mode) written by scripts/bench.sh as "name value" lines.
"""

import json
import statistics
import sys
from pathlib import Path

SECONDS_PER_UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
UNIT_SECONDS = {"ns": 1e-9, "µs": 1e-6, "ms": 1e-3, "s": 1.0}


def bench(file, name, counter=None):
    """Every repetition of benchmark `name` in RESULTS_DIR/`file`.json: its time, or the value of `counter`."""
    return ("bench", file, name, counter)


def program(name):
    """Every measurement called `name` in RESULTS_DIR/program.txt."""
    return ("program", name)


def target(value):
    """A fixed limit, in the figure's own unit."""
    return ("target", value)


def total(*sources):
    """The sum of the medians of `sources`."""
    return ("total", sources)


NO_LIMIT = ("none",)


def pack(name, counter=None):
    return bench("pack", name, counter)


def pictures(name, counter=None):
    return bench("pictures", name, counter)


def audio(name, counter=None):
    return bench("audio", name, counter)


def paint(name):
    return bench("paint", name)


def camera(name):
    return bench("camera", name)


def faces(name):
    return bench("faces", name)


VIEW_SIZES = [(640, 480), (1280, 720), (1920, 1080)]
# Painting one frame of the play screen, per kind of frame, against blitting the view's pixels once.
PAINT_KINDS = [("still play", "BM_PaintStill"), ("page turn", "BM_PaintPageTurn"), ("hair change", "BM_PaintHairChange")]
PAINT_FIGURES = [
    (f"paint frame, {kind}, {width}×{height}", paint(f"{name}/{width}/{height}"),
     paint(f"BM_BlitView/{width}/{height}"), "one view blit", "µs")
    for kind, name in PAINT_KINDS for width, height in VIEW_SIZES
] + [
    ("paint frame, tool panel flight, 1280×720", paint("BM_PaintPanelFlight/1280/720"),
     paint("BM_BlitView/1280/720"), "one view blit", "µs"),
    ("gallery open on 1000 pictures, first page filled, cold cache", pictures("BM_GalleryOpen/cold"),
     pictures("BM_FirstPageThumbnails/cold"), "six thumbnails made", "ms"),
    ("gallery open on 1000 pictures, first page filled, warm cache", pictures("BM_GalleryOpen/warm"),
     pictures("BM_FirstPageThumbnails/warm"), "six thumbnails read", "ms"),
    ("gallery open on 1000 pictures, tap to page shown, cold cache", pictures("BM_GalleryOpen/cold", "page_ms"),
     target(100), "target", "ms"),
    ("paint frame, hair colour drag, 1280×720", paint("BM_PaintHairColourDrag/1280/720"),
     paint("BM_BlitView/1280/720"), "one view blit", "µs"),
]


# One line per figure: what it is, where our value comes from, what it is held against (and what that limit is),
# and the unit both are shown in.
FIGURES = [
    ("pack open, 300 entries", pack("BM_PackOpen/300"), pack("BM_PackIndexRead/300"), "index read", "µs"),
    ("pack open, 10 000 entries", pack("BM_PackOpen/10000"), pack("BM_PackIndexRead/10000"), "index read", "µs"),
    ("pack open, 100 000 entries", pack("BM_PackOpen/100000"), pack("BM_PackIndexRead/100000"), "index read", "µs"),
    ("pack find first, 300", pack("BM_PackFind/first/300"), pack("BM_NameScan/first/300"), "name scan", "ns"),
    ("pack find last, 300", pack("BM_PackFind/last/300"), pack("BM_NameScan/last/300"), "name scan", "ns"),
    ("pack find missing, 300", pack("BM_PackFind/missing/300"), pack("BM_NameScan/missing/300"), "name scan", "ns"),
    ("pack find first, 10 000", pack("BM_PackFind/first/10000"), pack("BM_NameScan/first/10000"), "name scan", "ns"),
    ("pack find last, 10 000", pack("BM_PackFind/last/10000"), pack("BM_NameScan/last/10000"), "name scan", "ns"),
    ("pack find missing, 10 000", pack("BM_PackFind/missing/10000"), pack("BM_NameScan/missing/10000"), "name scan", "ns"),
    ("pack find first, 100 000", pack("BM_PackFind/first/100000"), pack("BM_NameScan/first/100000"), "name scan", "ns"),
    ("pack find last, 100 000", pack("BM_PackFind/last/100000"), pack("BM_NameScan/last/100000"), "name scan", "ns"),
    ("pack find missing, 100 000", pack("BM_PackFind/missing/100000"), pack("BM_NameScan/missing/100000"), "name scan", "ns"),
    ("LoadAsset doll picture", pictures("BM_LoadAsset/doll"), pictures("BM_DecodePicture/doll"), "decode only", "ms"),
    ("LoadAsset card picture", pictures("BM_LoadAsset/card"), pictures("BM_DecodePicture/card"), "decode only", "ms"),
    ("effect latency, null output", audio("BM_EffectLatency/null_output"), target(30), "target", "ms"),
    ("effect latency, null output, worst", audio("BM_EffectLatency/null_output", "worst_ms"), target(30), "target", "ms"),
    ("effect latency, sound card", audio("BM_EffectLatency/sound_card"), target(30), "target", "ms"),
    ("effect latency, sound card, worst", audio("BM_EffectLatency/sound_card", "worst_ms"), target(30), "target", "ms"),
    ("audio CPU with music, null output", audio("BM_AudioCpu/null_output", "cpu_percent"), target(2), "target", "%"),
    ("audio CPU with music, sound card", audio("BM_AudioCpu/sound_card", "cpu_percent"), target(2), "target", "%"),
    ("save tap to PNG on disk, 1280×720", pictures("BM_SaveTapToFile"),
     pictures("BM_EncodeKeptPicture"), "one PNG encode", "ms"),
    # By the wall clock; the UI thread's own processor time in that frame beside it, without the waits for a core.
    ("longest frame while saving, 1280×720", pictures("BM_LongestFrameWhileSaving"),
     paint("BM_BlitView/1280/720"), "one view blit", "µs"),
    ("longest frame while saving, UI thread's processor time", pictures("BM_LongestFrameWhileSaving", "ui_cpu_ms"),
     NO_LIMIT, "", "ms"),
    ("start-up to interactive", program("startup_ms"), pictures("BM_DecodeStartupPictures"), "decode only", "ms"),
    ("start-up of an empty window, linked alike", program("toolkit_startup_ms"), NO_LIMIT, "", "ms"),
    ("idle CPU at the start screen", program("idle_cpu_percent"), target(0), "target", "%"),
    ("idle CPU, empty window, 30 ms timer", program("toolkit_idle_30ms_cpu_percent"), NO_LIMIT, "", "%"),
    ("idle CPU, same, repainting the pulse's area", program("toolkit_idle_30ms_repaint_cpu_percent"), NO_LIMIT, "", "%"),
    *PAINT_FIGURES,
    # One search per repetition: the noise column's highest value is the worst search.
    ("face search, 1920×1080 photo", faces("BM_FaceSearch/800"), faces("BM_FaceSearch/1920"), "whole picture", "ms"),
    ("photo tap to lined-up face on screen, 1280×720", faces("BM_PhotoTapToScreen"),
     faces("BM_FaceSearch/800"), "one face search", "ms"),
    # Frames a second: above the target is better.
    ("face tracking rate, 640×480, one core", bench("faces", "BM_TrackingRate/640/480", "fps"), target(20), "target",
     "fps"),
    ("face tracking rate, 1280×720, one core", bench("faces", "BM_TrackingRate/1280/720", "fps"), NO_LIMIT, "", "fps"),
    ("eye jitter after smoothing, still face, sd", bench("faces", "BM_StillJitter", "jitter_px"), target(1), "target",
     "px"),
    ("frame arrival to aligned paint, median", bench("faces", "BM_TrackedCameraMode", "latency_ms"), target(66),
     "target", "ms"),
    ("peak memory, a minute of play, 1280×720", program("play_peak_mib"),
     total(program("play_pictures_mib"), program("toolkit_baseline_mib")), "pictures on screen + toolkit", "MiB"),
    ("pictures on screen, the most at once", program("play_pictures_mib"), NO_LIMIT, "", "MiB"),
    ("toolkit baseline, empty 1280×720 window", program("toolkit_baseline_mib"), NO_LIMIT, "", "MiB"),
    ("idle CPU in still play", program("idle_play_cpu_percent"), target(0), "target", "%"),
    ("idle CPU, empty window, 10 ms timer", program("toolkit_idle_10ms_cpu_percent"), NO_LIMIT, "", "%"),
    ("camera frame drawn and painted, 640×480 at a 1280×720 view", camera("BM_CameraFrameDrawAndPaint/640/480"),
     camera("BM_CameraFrameScaleLimit/640/480"), "one smooth scale", "µs"),
    ("camera frame drawn and painted, 1280×720 at a 1280×720 view", camera("BM_CameraFrameDrawAndPaint/1280/720"),
     camera("BM_CameraFrameScaleLimit/1280/720"), "one smooth scale", "µs"),
    # The longest frame of a film of a moving face, the tracker on a thread of its own: a goal of 3 × the limit.
    ("longest UI frame, camera mode with tracking, 1280×720", faces("BM_TrackedCameraMode"),
     camera("BM_CameraFrameScaleLimit/1280/720"), "one smooth scale", "µs"),
    ("CPU in camera mode, 30 frames a second", program("camera_mode_cpu_percent"), NO_LIMIT, "", "%"),
    ("CPU in camera mode with face tracking", program("camera_mode_tracking_cpu_percent"),
     program("camera_mode_cpu_percent"), "without tracking", "%"),
]


class Missing(Exception):
    """A figure without values: not run, or skipped with a reason."""


def load_results(folder):
    runs = {}
    for path in folder.glob("*.json"):
        runs[path.stem] = json.loads(path.read_text())["benchmarks"]
    measured = {}
    program_file = folder / "program.txt"
    if program_file.exists():
        for line in program_file.read_text().splitlines():
            name, _, value = line.partition(" ")
            measured.setdefault(name, []).append(float(value))
    return runs, measured


def bench_values(runs, file, name, counter, unit):
    # The JSON names carry suffixes such as /iterations:40/manual_time after the name the table uses.
    entries = [
        entry for entry in runs.get(file, [])
        if entry.get("run_type") == "iteration" and (entry["name"] == name or entry["name"].startswith(name + "/"))
    ]
    if not entries:
        raise Missing("not run")
    failed = [entry for entry in entries if entry.get("error_occurred")]
    if failed:
        raise Missing("skipped: " + failed[0].get("error_message", "error"))
    if counter:
        return [entry[counter] for entry in entries]
    return [entry["real_time"] * SECONDS_PER_UNIT[entry["time_unit"]] / UNIT_SECONDS[unit] for entry in entries]


def values_of(source, unit, runs, measured):
    kind = source[0]
    if kind == "bench":
        return bench_values(runs, source[1], source[2], source[3], unit)
    if kind == "program":
        if source[1] not in measured:
            raise Missing("not run")
        return measured[source[1]]
    if kind == "total":
        return [sum(statistics.median(values_of(part, unit, runs, measured)) for part in source[1])]
    return [source[1]]


def number(value):
    if value == 0:
        return "0"
    if abs(value) >= 100:
        return f"{value:.0f}"
    if abs(value) >= 10:
        return f"{value:.1f}"
    if abs(value) >= 1:
        return f"{value:.2f}"
    return f"{value:.3f}"


def ratio_text(ratio):
    return "<0.01" if ratio < 0.01 else f"{ratio:.2f}"


def limit_and_ratio(median, limit_source, limit_kind, unit, runs, measured):
    try:
        limit = statistics.median(values_of(limit_source, unit, runs, measured))
    except Missing as why:
        return f"{limit_kind} {why}", "—"
    return f"{number(limit)} {unit} {limit_kind}", "—" if limit == 0 else ratio_text(median / limit)


def row(figure, ours_source, limit_source, limit_kind, unit, runs, measured):
    try:
        ours = values_of(ours_source, unit, runs, measured)
    except Missing as why:
        return [figure, str(why), "", "", ""]
    median = statistics.median(ours)
    if limit_source == NO_LIMIT:
        limit_text, ratio = "", ""
    else:
        limit_text, ratio = limit_and_ratio(median, limit_source, limit_kind, unit, runs, measured)
    low, high = min(ours), max(ours)
    spread = (high - low) / 2 / median * 100 if median else 0.0
    noise = f"{number(low)}–{number(high)} (±{spread:.1f}%, n={len(ours)})"
    return [figure, f"{number(median)} {unit}", limit_text, ratio, noise]


def main():
    runs, measured = load_results(Path(sys.argv[1]))
    header = ["figure", "ours (median)", "limit", "ours/limit", "noise (min–max)"]
    rows = [header] + [row(*figure, runs, measured) for figure in FIGURES]
    widths = [max(len(cells[i]) for cells in rows) for i in range(len(header))]
    for index, cells in enumerate(rows):
        print("  ".join(cell.ljust(width) for cell, width in zip(cells, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


if __name__ == "__main__":
    main()

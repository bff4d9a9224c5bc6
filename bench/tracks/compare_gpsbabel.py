#!/usr/bin/env python3
"""Reads real track files with track_convert and with gpsbabel side by side.

For each NMEA (.nmea, .log, .txt), GPX and KML file under the folders given:
  - how many points each program reads, and whether they are the same points
    (positions to 1e-5 degrees, times to the millisecond);
  - whether gpsbabel reads our GPX, KML and NMEA of the file back with the same
    points and times (our KML's times are in its TimeStamp placemarks).

    bench/tracks/compare_gpsbabel.py [--tool build/bin/track_convert] FOLDER...
"""
import argparse
import calendar
import collections
import csv
import io
import os
import subprocess
import sys
import tempfile

FORMATS = {".nmea": "nmea", ".log": "nmea", ".txt": "nmea", ".gpx": "gpx", ".kml": "kml"}
GPS_EPOCH = 315964800.0


def babel(fmt, path, what):
    """gpsbabel's points of one kind (-t tracks, -w waypoints) as (lat, lon, ms or None)."""
    r = subprocess.run(["gpsbabel", what, "-i", fmt, "-f", path, "-o", "unicsv,utc=0", "-F", "-"],
                       capture_output=True, text=True)
    if r.returncode != 0:
        return None
    rows = list(csv.DictReader(io.StringIO(r.stdout)))
    out = []
    for row in rows:
        t = None
        if row.get("Date") and row.get("Time"):
            y, m, d = (int(x) for x in row["Date"].split("/"))
            hms = row["Time"].split(":")
            seconds = calendar.timegm((y, m, d, int(hms[0]), int(hms[1]), 0)) + float(hms[2])
            t = round(seconds * 1000)
        out.append((float(row["Latitude"]), float(row["Longitude"]), t))
    return out


def ours(tool, fmt, path, work):
    """Our points, read through our own CSV: (lat, lon, ms or None); None when refused."""
    out_csv = os.path.join(work, "ours.csv")
    r = subprocess.run([tool, "--from", fmt, path, out_csv], capture_output=True, text=True)
    if r.returncode != 0:
        return [], r.stderr.strip()
    lines = open(out_csv, encoding="utf-8").read().split("\n")
    values = dict(zip(lines[0].split(","), lines[1].split(",")))
    points = []
    for c, t in zip(values["coordinates"].split("#"), values["KTQPositioningTime"].split("#")):
        lon, lat, _ = c.split(";")
        ms = round((float(t) + GPS_EPOCH) * 1000) if t.strip() else None
        points.append((float(lat), float(lon), ms))
    return points, ""


def same(a, b, tolerance):
    """Whether two point lists hold the same points: in order, or else in any order."""
    if a is None or b is None or len(a) != len(b):
        return False
    close = lambda p, q: abs(p[0] - q[0]) <= tolerance and abs(p[1] - q[1]) <= tolerance and p[2] == q[2]
    if all(close(p, q) for p, q in zip(a, b)):
        return True
    key = lambda p: (-1 if p[2] is None else p[2], p[0], p[1])
    return all(close(p, q) for p, q in zip(sorted(a, key=key), sorted(b, key=key)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", default="build/bin/track_convert")
    ap.add_argument("folders", nargs="+")
    args = ap.parse_args()
    files = []
    for folder in args.folders:
        for root, _, names in os.walk(folder):
            for n in sorted(names):
                ext = os.path.splitext(n)[1].lower()
                if ext in FORMATS:
                    files.append((os.path.join(root, n), FORMATS[ext]))
    totals = collections.Counter()
    print("%-44s %-4s %6s %6s %5s %5s %5s %5s" % ("file", "fmt", "ours", "babel", "same", "gpx", "kml", "nmea"))
    with tempfile.TemporaryDirectory() as work:
        for path, fmt in files:
            mine, err = ours(args.tool, fmt, path, work)
            theirs = babel(fmt, path, "-t")
            if fmt == "kml" and theirs is not None:
                # Placemarks of points are gpsbabel's waypoints; ours are points.
                theirs += babel(fmt, path, "-w") or []
            ok = same(mine, theirs, 1e-5)
            back = {}
            for to, what, tol in (("gpx", "-t", 1.1e-6), ("kml", "-w", 1.1e-6), ("nmea", "-t", 3e-6)):
                if not mine:
                    back[to] = "-"
                    continue
                out = os.path.join(work, "back." + to)
                subprocess.run([args.tool, "--from", fmt, path, out], capture_output=True)
                back[to] = "yes" if same(mine, babel(to, out, what), tol) else "NO"
                totals[to + "_" + back[to]] += 1
            totals["files"] += 1
            totals["ours"] += len(mine)
            totals["babel"] += len(theirs or [])
            totals["same"] += ok
            print("%-44s %-4s %6d %6s %5s %5s %5s %5s%s" % (
                os.path.relpath(path)[-44:], fmt, len(mine), len(theirs) if theirs is not None else "err",
                "yes" if ok else "NO", back["gpx"], back["kml"], back["nmea"], ("  " + err) if err and theirs else ""))
    print("\n%d files: %d points ours, %d gpsbabel; same points and times in %d files" % (
        totals["files"], totals["ours"], totals["babel"], totals["same"]))
    print("read back by gpsbabel with the same points and times: gpx %d, kml %d, nmea %d (of %d with points)" % (
        totals["gpx_yes"], totals["kml_yes"], totals["nmea_yes"], totals["gpx_yes"] + totals["gpx_NO"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

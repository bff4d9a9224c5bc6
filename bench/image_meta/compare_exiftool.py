#!/usr/bin/env python3
"""compare_exiftool.py METADATA_DUMP FILE...

Reads each file with metadata_dump and with exiftool (-n, raw values) and
prints, per file, the fields where the two differ among those the photo
placing and a user look at: the three capture times, the position, make,
model and the image size. A field that neither tool finds is not counted.
Exit status 1 when any field differs. For real photos that cannot be
committed; the oracle test covers fixtures made with ImageMagick and exiftool.
"""
import json
import subprocess
import sys


def exiftool_rows(files):
    out = subprocess.run(["exiftool", "-j", "-n", "-G1", "-a"] + files, capture_output=True, text=True)
    return {row["SourceFile"]: row for row in json.loads(out.stdout or "[]")}


def first(row, keys):
    for k in keys:
        if k in row:
            return row[k]
    return None


def iso_to_exif(text):
    # XMP dates are kept as written; exiftool shows them in the Exif form.
    if isinstance(text, str) and len(text) >= 19 and text[10] == "T":
        return text[:4] + ":" + text[5:7] + ":" + text[8:10] + " " + text[11:19]
    return text


def degrees(o, prefix, ref_field, negative_ref):
    dms = o.get(prefix, [])
    if len(dms) != 3:
        return None
    value = sum((n / d if d else 0.0) / f for (n, d), f in zip(dms, (1, 60, 3600)))
    return -value if o.get(ref_field) == negative_ref else value


def ours(o):
    return {
        "DateTimeOriginal": o["date_time_original"],
        "CreateDate": o["date_time_digitized"],
        "ModifyDate": o["date_time"],
        "GPSLatitude": degrees(o, "gps_latitude", "gps_latitude_ref", 2),
        "GPSLongitude": degrees(o, "gps_longitude", "gps_longitude_ref", 2),
        "Make": o["make"],
        "Model": o["model"],
        "ImageWidth": o["image_width"] or None,
        "ImageHeight": o["image_length"] or None,
    }


def theirs(row):
    lat = first(row, ["Composite:GPSLatitude"])
    lon = first(row, ["Composite:GPSLongitude"])
    return {
        "DateTimeOriginal": iso_to_exif(first(row, ["ExifIFD:DateTimeOriginal", "XMP-exif:DateTimeOriginal"])),
        "CreateDate": iso_to_exif(first(row, ["ExifIFD:CreateDate", "XMP-exif:DateTimeDigitized"])),
        "ModifyDate": iso_to_exif(first(row, ["IFD0:ModifyDate", "XMP-tiff:DateTime"])),
        "GPSLatitude": lat,
        "GPSLongitude": lon,
        "Make": first(row, ["IFD0:Make", "XMP-tiff:Make"]),
        "Model": first(row, ["IFD0:Model", "XMP-tiff:Model"]),
        "ImageWidth": first(row, ["IFD0:ImageWidth", "PNG:ImageWidth"]),
        "ImageHeight": first(row, ["IFD0:ImageHeight", "PNG:ImageHeight"]),
    }


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        return a is not None and b is not None and abs(float(a) - float(b)) < 1e-6
    return str(a) == str(b)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    dump, files = sys.argv[1], sys.argv[2:]
    lines = subprocess.run([dump] + files, capture_output=True, text=True).stdout.splitlines()
    rows = exiftool_rows(files)
    compared = differing = 0
    for line in lines:
        o = json.loads(line)
        mine = ours(o)
        other = theirs(rows.get(o["file"], {}))
        diffs = []
        for key, value in other.items():
            mine_value = mine[key]
            if value is None and mine_value in (None, "Not defined"):
                continue
            compared += 1
            if not same(value, mine_value):
                diffs.append("%s: exiftool %r, metadata_dump %r" % (key, value, mine_value))
        differing += len(diffs)
        status = "ok" if not diffs else "DIFFERS"
        print("%s: %s (read_ok %s, code %d)" % (o["file"], status, o["read_ok"], o["error_code"]))
        for d in diffs:
            print("    " + d)
    print("%d files, %d fields compared, %d differ" % (len(lines), compared, differing))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

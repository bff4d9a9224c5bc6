#!/usr/bin/env bash
# Regenerates the seed corpora of the image metadata fuzzers (committed under
# fuzz/corpus/). Needs ImageMagick and exiftool (scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=fuzz/corpus/fuzz_image_meta
xmp=fuzz/corpus/fuzz_image_meta_xmp
mkdir -p "$out" "$xmp"
tags=(-q -q -overwrite_original
      "-IFD0:Make=M" "-IFD0:ModifyDate=2023:05:14 10:20:32" "-ExifIFD:DateTimeOriginal=2023:05:14 10:20:30"
      "-ExifIFD:Flash#=25" "-ExifIFD:ShutterSpeedValue=2" "-GPS:GPSLatitude=35.5" "-GPS:GPSLatitudeRef=N"
      "-GPS:GPSLongitude=139.7" "-GPS:GPSLongitudeRef=E" "-GPS:GPSAltitude=12")

convert -size 1x1 xc:red "$out/jpeg_ii.jpg"
exiftool "${tags[@]}" -ExifByteOrder=Little-endian "$out/jpeg_ii.jpg"
convert -size 1x1 xc:red "$out/jpeg_mm.jpg"
exiftool "${tags[@]}" -ExifByteOrder=Big-endian "$out/jpeg_mm.jpg"
convert -size 1x1 -depth 8 xc:red -define tiff:endian=msb "$out/tiff_mm.tif"
exiftool "${tags[@]}" "-XMP-aux:Lens=50mm" "$out/tiff_mm.tif"
convert -size 1x1 xc:red "$out/png_xmp.png"
exiftool -q -q -overwrite_original "-XMP-exif:DateTimeOriginal=2023:05:14 10:20:30" "-XMP-tiff:Make=M" \
    "-XMP-exif:GPSAltitude=12" "$out/png_xmp.png"
convert -size 1x1 xc:red "$out/png_exif.png"
exiftool "${tags[@]}" "-XMP-aux:Lens=50mm" "$out/png_exif.png"
# Exif and an XMP segment in another date form; XMP alone.
convert -size 1x1 xc:red "$out/jpeg_exif_xmp.jpg"
exiftool "${tags[@]}" "-XMP-exif:DateTimeOriginal=2023:05:14 11:00:00" "-XMP-aux:Lens=50mm" "$out/jpeg_exif_xmp.jpg"
convert -size 1x1 xc:red "$out/jpeg_xmp_only.jpg"
exiftool -q -q -overwrite_original "-XMP-exif:DateTimeOriginal=2023:05:14 10:20:30" "-XMP-exif:GPSLatitude=35.5" \
    "$out/jpeg_xmp_only.jpg"
convert -size 4x3 xc:red -size 2x2 xc:blue "$out/tiff_pages.tif"
# GPS IFD with the latitude as SRATIONAL, a text with a zero inside.
printf 'II*\0\x08\0\0\0\x02\0\x0f\x01\x02\0\x04\0\0\0M\0x\0\x25\x88\x04\0\x01\0\0\0\x26\0\0\0\0\0\0\0''\x01\0\x02\0\x0a\0\x03\0\0\0\x38\0\0\0\0\0\0\0''\x23\0\0\0\x01\0\0\0\x1e\0\0\0\x01\0\0\0\0\0\0\0\x01\0\0\0' >"$out/tiff_gps_srational.tif"
# Damaged shapes: an IFD whose next link points to itself, a JPEG segment of length 0.
printf 'II*\0\x08\0\0\0\x01\0\x0f\x01\x02\0\x02\0\0\0M\0\0\0\x08\0\0\0' >"$out/tiff_loop.tif"
printf '\xff\xd8\xff\xdb\0\0\xff\xd9' >"$out/jpeg_zero_length.jpg"

exiftool -b -XMP "$out/tiff_mm.tif" >"$xmp/tiff_mm.xmp"
exiftool -b -XMP "$out/png_xmp.png" >"$xmp/png_xmp.xmp"

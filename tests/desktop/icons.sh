#!/usr/bin/env bash
# The icon exists in every size of the hicolor theme, square, with its size.
set -euo pipefail
dir=$1
for n in 16 24 32 48 64 128 256; do
  f="$dir/${n}x${n}/apps/orvalda-kronela.png"
  [ -f "$f" ] || { echo "missing: $f"; exit 1; }
  got=$(identify -format '%wx%h' "$f")
  [ "$got" = "${n}x${n}" ] || { echo "$f is $got"; exit 1; }
done
echo "icons: 7 sizes"

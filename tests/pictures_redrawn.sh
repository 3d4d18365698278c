#!/usr/bin/env bash
# Each picture under resources/ that draw-pictures makes is the one it makes now, byte for
# byte: a change to the drawing or to a committed picture alone shows here.
#   pictures_redrawn.sh DRAW_PICTURES RESOURCES
set -u
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
QT_QPA_PLATFORM=offscreen "$1" "$drawn" || { echo "FAIL: draw-pictures"; exit 1; }
failures=0
for picture in "$drawn"/*.png; do
  name=$(basename "$picture")
  if cmp -s "$picture" "$2/$name"; then
    echo "ok: $name"
  else
    echo "FAIL: $name differs from what draw-pictures makes"
    failures=$((failures + 1))
  fi
done
[ "$(ls "$drawn" | wc -l)" -ge 6 ] || { echo "FAIL: draw-pictures made $(ls "$drawn" | wc -l) pictures"; exit 1; }
[ "$failures" -eq 0 ]

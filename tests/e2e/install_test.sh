#!/usr/bin/env bash
# cmake --install into a scratch prefix, then the installed desktop entry, metainfo and icons,
# and the catalogue entry a software centre would make of them.
#   install_test.sh BUILD_DIR
set -eu
for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "install: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr
cmake --install "$1" --prefix "$prefix" >/dev/null
id=org.tarvik.tarvik
test -x "$prefix/bin/Tarvik"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
for size in 32 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "$size x $size"
done
test -s "$prefix/share/man/man1/Tarvik.1.gz"
# As software centres' catalogues are made: the component comes out, with its icon, and
# without a hint of any kind.
compose=$(mktemp -d)
trap 'rm -rf "$root" "$compose"' EXIT
appstreamcli compose --no-net --origin=tarvik --result-root="$compose" --hints-dir="$compose/hints" \
  "$root" >"$compose/log" 2>&1 || { cat "$compose/log"; exit 1; }
catalogue=$(zcat "$compose/usr/share/swcatalog/xml/tarvik.xml.gz")
grep -q "<id>$id</id>" <<<"$catalogue"
grep -q '<icon type="cached" width="128" height="128">' <<<"$catalogue"
# The report: the hint tags' definitions, then the unit with its hints.
report=$(sed -n '/^- Unit:/,$p' "$compose/hints/tarvik.hints.yaml")
grep -q 'Hints: \[\]' <<<"$report" || { echo "$report"; exit 1; }
echo "install: all checks passed"

#!/usr/bin/env bash
# cmake --install into a scratch prefix, then the installed desktop entry, metainfo and icon.
#   install_test.sh BUILD_DIR
set -eu
for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "install: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
id=org.tarvik.tarvik
test -x "$prefix/bin/Tarvik"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
file "$prefix/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32'
echo "install: all checks passed"

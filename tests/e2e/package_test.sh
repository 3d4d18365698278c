#!/usr/bin/env bash
# The Debian package as make package builds it, checked as Debian checks its own: lintian
# finds no error and no warning.
#   package_test.sh BUILD_DIR
set -eu
command -v lintian >/dev/null || { echo "package: lintian is missing (scripts/install-deps installs it)"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$1" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
lintian --fail-on error,warning --no-tag-display-limit "$deb"
echo "package: lintian passes $(basename "$deb")"

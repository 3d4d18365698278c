#!/usr/bin/env bash
# The Debian package as make package builds it, checked as Debian checks its own: lintian
# finds no error and no warning, and none of its hardening tags; hardening-check passes on the
# program it ships; and the package, its changelog, its manual page and its metainfo all name
# the project's version.
#   package_test.sh BUILD_DIR VERSION
set -eu
for tool in lintian hardening-check; do
  command -v $tool >/dev/null || { echo "package: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$1" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
lintian --fail-on error,warning --display-info --no-tag-display-limit "$deb" | tee "$out/lintian"
if grep -q 'hardening-' "$out/lintian"; then echo "FAIL: package: lintian's hardening tags"; exit 1; fi

dpkg-deb -x "$deb" "$out/root"
program="$out/root/usr/bin/Tarvik"
# Control-flow protection (x86's) is checked on the code: Debian 12's C library starts every
# program from files without the property note, so the linker marks none, the system's own
# programs neither.
# Fortification checks the calls whose buffer sizes the compiler knows. Where the program's only
# fortifiable calls are memcpy, memmove and memset on sizes known at run time (those inside the
# containers), there is none to check, and hardening-check counts them unprotected: then every
# part of the program must have been compiled with the fortification asked for.
verdict=$(hardening-check -v --nocfprotection "$program" || true)
fortify=()
if grep -q 'Fortify Source functions: no, only unprotected' <<<"$verdict" &&
   ! grep 'unprotected:' <<<"$verdict" | grep -qvE 'unprotected: (memcpy|memmove|memset)$'; then
  for part in app window platform/qt platform/rtl calc; do
    grep -q -- '-D_FORTIFY_SOURCE=2' "$1/$part/CMakeFiles/"*/flags.make ||
      { echo "FAIL: package: $part compiled without _FORTIFY_SOURCE"; exit 1; }
  done
  fortify=(--nofortify)
fi
hardening-check --nocfprotection "${fortify[@]}" "$program" || { echo "FAIL: package: hardening-check"; exit 1; }
if [ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ]; then
  entries=$(objdump -d "$program" | grep -c endbr64 || true)
  [ "$entries" -gt 100 ] || { echo "FAIL: package: $entries branch targets marked (endbr64)"; exit 1; }
  echo "package: $entries branch targets marked for control-flow protection"
fi

fail=0
agree() {  # WHAT FOUND
  if [ "$2" = "$version" ]; then echo "package: $1 $2"; else echo "FAIL: package: $1 '$2', not $version"; fail=1; fi
}
agree "the package's version" "$(dpkg-deb -f "$deb" Version)"
agree "the changelog's version" "$(zcat "$out/root/usr/share/doc/tarvik/changelog.gz" | sed -n '1s/^tarvik (\(.*\)).*/\1/p')"
agree "the manual page's version" "$(zcat "$out/root/usr/share/man/man1/Tarvik.1.gz" | sed -n 's/^\.TH .*"Tarvik \([^"]*\)".*/\1/p')"
agree "the metainfo's release" "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$out/root/usr/share/metainfo/org.tarvik.tarvik.metainfo.xml" | head -1)"
[ $fail = 0 ] || exit 1
echo "package: lintian and hardening-check pass $(basename "$deb")"

#!/usr/bin/env bash
# The Windows build's tests under Wine, in a prefix of this run's own, whose server ends with
# the run however it ends: the core's tests and the probe tables through the Windows probe,
# then that probe against this machine's on 200,000 random lines.
#   windows_test.sh WINDOWS_BUILD HOST_BUILD
set -u
build=$1 host=$2
here=$(dirname "$0")
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
end() {
  /usr/lib/wine/wineserver -k 2>/dev/null
  /usr/lib/wine/wineserver -w 2>/dev/null
  rm -rf "$WINEPREFIX"
}
trap end EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=d;mshtml=d" /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 ||
  { echo "FAIL: Wine did not make its prefix"; exit 1; }
# One server for the whole run: a program that starts while the server of the one before is
# ending would find no server and fail at once.
/usr/lib/wine/wineserver -p
ctest --test-dir "$build" --output-on-failure || exit 1
"$here/probe_agree.sh" "$host/probe-lines" 200000 20261216 "$host/tarvik-probe" -- \
  "$here/wine_run.sh" "$build/tarvik-probe.exe"

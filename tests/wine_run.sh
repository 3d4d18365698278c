#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix WINEPREFIX names (tests/windows_test.sh
# makes one for each run, and ends its server): the 64-bit loader itself, no debugger on a
# crash, which would otherwise end the program with exit code 0, and Wine's messages off.
#   wine_run.sh PROGRAM.exe [ARGS...]
set -u
[ -n "${WINEPREFIX:-}" ] || { echo "wine_run.sh: WINEPREFIX is not set" >&2; exit 2; }
export WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
exec /usr/lib/wine/wine64 "$@"

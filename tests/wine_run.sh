#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix WINEPREFIX names (tests/windows_test.sh
# makes one for each run, sets Wine's debugger to report without a dialog, and ends its
# server), with the 64-bit loader itself:
#   wine_run.sh PROGRAM.exe [ARGS...]
# Wine's own messages (its errors, and the DLLs it loads) are kept apart from the program's
# output and shown only when the program fails: a crash's address, or why Wine never started
# it. A crash fails the run whatever exit code the debugger leaves (0, for a windowed program
# with a crash dialog); the debugger writes a console program's backtrace. A program that Wine
# never started (its loader never loaded it) is started once more, and the log says so; a
# program that ran and failed never is.
set -u
[ -n "${WINEPREFIX:-}" ] || { echo "wine_run.sh: WINEPREFIX is not set" >&2; exit 2; }
export WINEDEBUG=fixme-all,+loaddll WINEDLLOVERRIDES="mscoree=d;mshtml=d"
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT

# The lines Wine writes on the program's stderr: "0024:err:channel:function ...", "wine: ...".
wine_lines='^[0-9a-f][0-9a-f][0-9a-f][0-9a-f]:(err|fixme|warn|trace):|^wine(server)?: |^wine client error|^Read the Wine Developers Guide'
run() {
  : >"$messages"
  exec 3> >(awk -v messages="$messages" -v wine="$wine_lines" \
    '$0 ~ wine { print >messages; fflush(messages); next } { print; fflush() }' >&2)
  local filter=$!
  /usr/lib/wine/wine64 "$@" 2>&3 3>&-
  status=$?
  exec 3>&-
  wait "$filter"  # every message written
  if [ "$status" -eq 0 ] && grep -q '^wine: Unhandled' "$messages"; then status=1; fi
}
said() {
  local lines
  lines=$(grep -v ':trace:loaddll:' "$messages" | head -n 40)
  sed 's/^/  /' <<<"${lines:-(nothing)}" >&2
}

# Wine's loader names the program's own file as it loads it.
started() { grep -qiF "\\\\$(basename "$1")\" at " "$messages"; }

run "$@"
if [ "$status" -ne 0 ] && ! started "$1"; then
  echo "wine_run.sh: Wine did not start $1 (exit status $status, the program never loaded); Wine said:" >&2
  said
  echo "wine_run.sh: starting it once more" >&2
  run "$@"
fi
if [ "$status" -ne 0 ]; then
  echo "wine_run.sh: $1 failed (exit status $status); Wine said:" >&2
  said
fi
exit "$status"

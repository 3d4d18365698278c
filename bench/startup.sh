#!/bin/sh
# Tarvik's start-up against its floor and its peers: the time to the first painted frame and
# the resident memory of Tarvik, tarvik-floor (the least Qt Widgets window), the minimal Qt 6
# window and galculator, measured round-robin by the startup-bench harness (HARNESS) in a
# bare X session, a GNOME-like and a KDE-like one. Prints each session's medians and ratios;
# compare only within one session's table: this kind of machine drifts between runs.
#   make startup-bench                  (installs what the sessions need, builds, runs)
#   [RUNS=21] [SESSIONS="bare gnome kde"] [HARNESS=../shared/tools/startup-bench]
#   [PEERS=/tmp/peers-build] [OUT=/tmp/tarvik-startup] sh bench/startup.sh
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build}
HARNESS=${HARNESS:-$ROOT/../shared/tools/startup-bench}
PEERS=${PEERS:-/tmp/peers-build}
OUT=${OUT:-/tmp/tarvik-startup}
RUNS=${RUNS:-21}
SESSIONS=${SESSIONS:-bare gnome kde}

[ -f "$HARNESS/session.sh" ] || { echo "startup.sh: no startup-bench at $HARNESS; set HARNESS" >&2; exit 1; }
for f in "$BUILD/app/Tarvik" "$BUILD/bench/tarvik-floor"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; run make bench" >&2; exit 1; }
done
[ -x "$PEERS/winbench" ] && [ -x "$PEERS/qt6_min" ] || OUT="$PEERS" sh "$HARNESS/build.sh" >/dev/null

for s in $SESSIONS; do
  case $s in
  bare) set -- SESSION=private ;;
  gnome) set -- SESSION=desktop ATSPI=1 "SESSION_ENV=XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome" \
           "SETUP=. $HARNESS/sessions/setup-gnome.sh" ;;
  kde) set -- SESSION=desktop "SESSION_ENV=XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5" \
         "SETUP=. $HARNESS/sessions/setup-kde.sh" ;;
  *) echo "startup.sh: unknown session $s (bare, gnome, kde)" >&2; exit 1 ;;
  esac
  env "$@" BUILD="$PEERS" OUT="$OUT/$s" RUNS="$RUNS" sh "$HARNESS/session.sh" \
    -p tarvik "$BUILD/app/Tarvik" -p floor "$BUILD/bench/tarvik-floor" \
    -p qt6 "$PEERS/qt6_min" -p galculator galculator >"$OUT.$s.log" 2>&1 ||
    { echo "startup.sh: the $s session failed; see $OUT.$s.log" >&2; exit 1; }
  # The harness's table: "| program | ok/runs | map | first frame | settled | RSS | ..." with
  # "min / med / max" in each measured column.
  awk -F'|' -v session="$s" -v runs="$RUNS" '
    function med(field,   p) { split(field, p, " / "); return p[2] + 0 }
    $2 ~ /^ (tarvik|floor|qt6|galculator) $/ {
      name = $2; gsub(/ /, "", name); n = $3; gsub(/ /, "", n)
      first[name] = med($5); rss[name] = med($7); ok[name] = n
    }
    END {
      printf "%s session, medians of %d runs (ok/runs: tarvik %s, floor %s, qt6 %s, galculator %s)\n",
             session, runs, ok["tarvik"], ok["floor"], ok["qt6"], ok["galculator"]
      printf "  first frame ms: tarvik %.1f  floor %.1f  qt6 %.1f  galculator %.1f\n",
             first["tarvik"], first["floor"], first["qt6"], first["galculator"]
      printf "  tarvik / qt6 %.2fx  tarvik / galculator %.2fx  floor / qt6 %.2fx  floor / galculator %.2fx\n",
             first["tarvik"] / first["qt6"], first["tarvik"] / first["galculator"],
             first["floor"] / first["qt6"], first["floor"] / first["galculator"]
      printf "  RSS MiB: tarvik %.1f  qt6 %.1f (tarvik %+.1f %%)\n",
             rss["tarvik"], rss["qt6"], 100 * (rss["tarvik"] / rss["qt6"] - 1)
    }' "$OUT/$s/summary.md"
done

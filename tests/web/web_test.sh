#!/usr/bin/env bash
# What the page needs of a browser (tests/web/compat), then the page in the three browser
# engines, against the site served on 127.0.0.1 by Python's
# http.server on a port of its own: tests/web/*.test.js in Debian's Chromium and Firefox ESR,
# driven by playwright-core (installed here by npm ci from the lock, with no browser of its own),
# and in WebKitGTK's MiniBrowser through WebKitWebDriver, on an Xvfb of the test's own. Each
# engine's run is a process group of its own, ended as a whole however it ends, so that no
# browser outlives it.
# Last, the engines' places and pictures side by side (in SITE/../engines/).
#   web_test.sh SITE [ENGINE...]     (chromium firefox webkit by default)
set -u
site=$(cd "$1" && pwd)
shift
engines=("$@")
[ $# -gt 0 ] || engines=(chromium firefox webkit)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/harness.sh"

"$here/npm_ci.sh" || { echo "FAIL: npm ci"; exit 1; }
# What the page needs of a browser, against the oldest it supports (MDN's data; no browser).
node --test "$here"/compat/ || { echo "FAIL: the page needs more than its oldest browsers have"; exit 1; }
serve "$site"
# Wide enough for a window of 2560 CSS pixels, and for a phone's at 3 device pixels to one.
start_xvfb 3840x2880x24

places=$(dirname "$site")/engines
rm -rf "$places"
failed=()
for engine in "${engines[@]}"; do
  echo "# the page in $engine"
  start=$(now_us)
  # MiniBrowsers side by side on one display mistyped (a field got other text than was typed):
  # WebKit's files one at a time.
  concurrency=()
  [ "$engine" = webkit ] && concurrency=(--test-concurrency=1)
  setsid env TARVIK_ENGINE="$engine" TARVIK_URL="$served_url" TARVIK_SITE="$site" TARVIK_PLACES="$places" \
    node --test "${concurrency[@]}" "$here"/*.test.js &
  group=$!
  wait "$group" || failed+=("$engine")
  # What the tests started and did not end (a driver, a browser) is a fault, and is ended here;
  # an ended process that its parent has not yet reaped is not.
  left=$(ps -e -o pgid=,stat=,pid=,args= | awk -v g="$group" '$1 == g && $2 !~ /^Z/')
  [ -z "$left" ] || { echo "FAIL: $engine left running: $left"; failed+=("$engine"); }
  kill -KILL -- -"$group" 2>/dev/null
  echo "# $engine: $((($(now_us) - start) / 1000000)) s"
done
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: the page's tests in ${failed[*]}"; exit 1; }
TARVIK_PLACES="$places" node --test "$here"/side_by_side/ || { echo "FAIL: the engines place the controls apart"; exit 1; }
echo "# the engines side by side: $places/{desk,box,phone}.png"

#!/usr/bin/env bash
# What the page needs of a browser (tests/web/compat), then the page in the three browser
# engines, against the site served on 127.0.0.1 by Python's
# http.server on a port of its own: tests/web/*.test.js in Debian's Chromium and Firefox ESR,
# driven by playwright-core (installed here by npm ci from the lock, with no browser of its own),
# and in WebKitGTK's MiniBrowser through WebKitWebDriver, on an Xvfb of the test's own. What each
# run starts is ended, however it ends, so that no browser outlives it.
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

# Each run's processes carry its mark in their environment, however they detach (playwright
# starts each browser in a session of its own): what is left of a run is found by it, and on
# every way out of this script whatever is left of any is ended.
marked() {
  local p
  for p in $(grep -lsz "^TARVIK_RUN=$1" /proc/[0-9]*/environ | cut -d/ -f3); do
    [[ "$(ps -o stat= -p "$p")" == Z* ]] || echo "$p"
  done
}
end_marked() {
  local left
  left=$(marked "$$.")
  [ -z "$left" ] || kill -KILL $left 2>/dev/null
  harness_cleanup
}
trap end_marked EXIT

places=$(dirname "$site")/engines
rm -rf "$places"
# Every file in the desktop's layout; the behaviours' files again in the touch layout (the
# measures of that layout, and the pictures, are in files of their own; the site's worker, its
# server and its install are the same in both).
touch_files=(window readers themes)
failed=()
for engine in "${engines[@]}"; do
  for layout in desk touch; do
    echo "# the page in $engine, $layout layout"
    start=$(now_us)
    files=("$here"/*.test.js)
    if [ $layout = touch ]; then
      files=()
      for f in "${touch_files[@]}"; do files+=("$here/$f.test.js"); done
    fi
    # MiniBrowsers side by side on one display mistyped (a field got other text than was typed):
    # WebKit's files one at a time.
    concurrency=()
    [ "$engine" = webkit ] && concurrency=(--test-concurrency=1)
    mark="$$.$engine.$layout."
    env TARVIK_RUN="$mark" TARVIK_ENGINE="$engine" TARVIK_LAYOUT=$layout TARVIK_URL="$served_url" TARVIK_SITE="$site" \
      TARVIK_PLACES="$places" node --test "${concurrency[@]}" "${files[@]}" &
    wait $! || failed+=("$engine ($layout)")
    # What the tests started and did not end (a driver, a browser) is a fault, and is ended here;
    # an ended process that its parent has not yet reaped is not.
    left=$(marked "$mark")
    if [ -n "$left" ]; then
      echo "FAIL: $engine ($layout) left running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
      failed+=("$engine ($layout)")
      kill -KILL $left 2>/dev/null
    fi
    echo "# $engine, $layout layout: $((($(now_us) - start) / 1000000)) s"
  done
done
[ ${#failed[@]} -eq 0 ] || { echo "FAIL: the page's tests in ${failed[*]}"; exit 1; }
TARVIK_PLACES="$places" node --test "$here"/side_by_side/ || { echo "FAIL: the engines place the controls apart"; exit 1; }
echo "# the engines side by side: $places/{desk,box,phone}.png"

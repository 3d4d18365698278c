#!/usr/bin/env bash
# The page's first frame against the least page (bench/web_first_frame.js), and its bytes:
# the site of WEB_BUILD (build-web) served on a port of its own, in each engine of the page's
# tests (ENGINES, by default chromium firefox webkit) and both layouts, on an Xvfb of its own.
#   make web-bench      [RUNS=21] [ENGINES="chromium firefox webkit"]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
site=$root/${WEB_BUILD:-build-web}/site
. "$root/tests/e2e/harness.sh"
"$root/tests/web/npm_ci.sh" || exit 1
for f in Tarvik.wasm Tarvik.js; do
  echo "$f: $(stat -c %s "$site/$f") bytes, $(gzip -9c "$site/$f" | wc -c) gzip -9"
done
# The least page beside the site, gone afterwards.
least=$site/least-page.html
trap 'rm -f "$least"; harness_cleanup' EXIT
serve "$site"
start_xvfb 1280x1024x24
for engine in ${ENGINES:-chromium firefox webkit}; do
  for layout in desk touch; do
    TARVIK_ENGINE=$engine TARVIK_LAYOUT=$layout node "$root/bench/web_first_frame.js" "$served_url" "$least" "${RUNS:-21}" || exit 1
  done
done

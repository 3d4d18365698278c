#!/usr/bin/env bash
# The page's first frame against the least page (bench/web_first_frame.js), and its bytes:
# the site of WEB_BUILD (build-web) served on a port of its own, in Debian's Chromium.
#   make web-bench      [RUNS=21]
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
spawn server --log "$harness_dir/server.log" python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site"
port() { sed -n 's/^Serving HTTP on 127.0.0.1 port \([0-9]*\).*/\1/p' "$harness_dir/server.log"; }
served() { [ -n "$(port)" ]; }
wait_for 30 served || { echo "web_first_frame: the server did not start"; exit 1; }
NODE_PATH=$root/tests/web/node_modules node "$root/bench/web_first_frame.js" "http://127.0.0.1:$(port)/" "$least" "${RUNS:-21}"

#!/usr/bin/env bash
# The page in Debian's Chromium, driven by playwright-core (installed here by npm ci from the
# lock, with no browser of its own), against the site served on 127.0.0.1 by Python's
# http.server on a port of its own: tests/web/*.test.js.
#   web_test.sh SITE
set -u
site=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/harness.sh"

"$here/npm_ci.sh" || { echo "FAIL: npm ci"; exit 1; }
spawn server --log "$harness_dir/server.log" python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site"
port() { sed -n 's/^Serving HTTP on 127.0.0.1 port \([0-9]*\).*/\1/p' "$harness_dir/server.log"; }
served() { [ -n "$(port)" ]; }
wait_for 30 served || { echo "FAIL: the server did not start"; exit 1; }
TARVIK_URL="http://127.0.0.1:$(port)/" TARVIK_SITE="$site" node --test "$here"/*.test.js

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
serve "$site"
TARVIK_URL="$served_url" TARVIK_SITE="$site" node --test "$here"/*.test.js

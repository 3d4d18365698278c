#!/bin/sh
# playwright-core at the version of tests/web/package-lock.json, installed by npm ci where it
# is not yet (it downloads no browser: the tests drive Debian's Chromium).
here=$(cd "$(dirname "$0")" && pwd)
cmp -s "$here/package-lock.json" "$here/node_modules/.package-lock.json" 2>/dev/null && exit 0
cd "$here" && npm ci --no-audit --no-fund --loglevel=error

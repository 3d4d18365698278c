#!/bin/sh
# The npm packages of DIR's package-lock.json (default: tests/web's, playwright-core and axe-core),
# installed by npm ci where they are not yet; no browser is downloaded (the tests drive Debian's
# Chromium). A copy of the lock that npm ci installed from marks the install as done.
#   npm_ci.sh [DIR]
dir=$(cd "${1:-$(dirname "$0")}" && pwd)
cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock.json" 2>/dev/null && exit 0
cd "$dir" && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json

#!/usr/bin/env bash
# Lighthouse (bench/lighthouse: lighthouse 12.2.3 from npm, pinned by its lock) over the site of
# WEB_BUILD (build-web) served on a port of its own, in Debian's Chromium: the scores for
# performance, accessibility, best practices and SEO, as a phone (Lighthouse's default: a mid-range
# phone on a throttled network) and as a desktop, and every audit that did not pass. Its reports
# are left in $WEB_BUILD/lighthouse/. Chromium runs without its sandbox, as playwright runs it for
# the tests (a root user has none).
#   make web-lighthouse
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/${WEB_BUILD:-build-web}
here=$root/bench/lighthouse
. "$root/tests/e2e/harness.sh"
trap harness_cleanup EXIT
"$root/tests/web/npm_ci.sh" "$here" || exit 1
serve "$build/site"
mkdir -p "$build/lighthouse"
status=0
for form in mobile desktop; do
  report=$build/lighthouse/$form.json
  preset=()
  [ "$form" = desktop ] && preset=(--preset=desktop)
  CHROME_PATH=${CHROMIUM:-$(command -v chromium)} "$here/node_modules/.bin/lighthouse" "$served_url" "${preset[@]}" \
    --only-categories=performance,accessibility,best-practices,seo --output=json --output-path="$report" --quiet \
    --chrome-flags="--headless=new --disable-gpu --no-first-run --no-sandbox" || { status=1; continue; }
  node -e '
    const r = require(process.argv[1]);
    const scores = Object.values(r.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(", ");
    const m = (id) => r.audits[id].displayValue;
    console.log(`${process.argv[2]}: ${scores}; FCP ${m("first-contentful-paint")}, LCP ${m("largest-contentful-paint")}, TBT ${m("total-blocking-time")}, CLS ${m("cumulative-layout-shift")}`);
    for (const c of Object.values(r.categories))
      for (const ref of c.auditRefs) {
        const a = r.audits[ref.id];
        if (ref.weight > 0 && a.score !== null && a.score < 1) console.log(`  ${c.title}: ${a.id} ${a.score} ${a.displayValue || ""}`);
      }' "$report" "$form"
done
exit $status

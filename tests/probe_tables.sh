#!/usr/bin/env bash
# Runs the tables under tests/tables through a probe program, line by line over its pipes:
# each command is followed by "< " and the answer expected for it.
#   probe_tables.sh PROBE [ARGS...]     e.g. build/tarvik-probe-soft, or qemu-aarch64 ... probe
set -u
tables=$(dirname "$0")/tables
failures=0
for table in "$tables"/*.txt; do
  commands=$(grep -v -e '^#' -e '^< ' -e '^$' "$table")
  expected=$(grep '^< ' "$table" | cut -c3-)
  actual=$(printf '%s\n' "$commands" | "$@")
  if [ "$actual" == "$expected" ]; then
    echo "ok: $(basename "$table"): $(wc -l <<<"$expected") lines"
  else
    echo "FAIL: $(basename "$table"):"
    diff <(paste -d '\n' <(printf '%s\n' "$commands") <(printf '%s\n' "$expected")) \
         <(paste -d '\n' <(printf '%s\n' "$commands") <(printf '%s\n' "$actual")) | head -20
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Two probes give the same answer, byte for byte, to each of N random lines.
#   probe_agree.sh PROBE_LINES N SEED PROBE_A -- PROBE_B [ARGS...]
set -u
lines=$1 count=$2 seed=$3 a=$4
shift 5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$lines" "$count" "$seed" >"$dir/lines"
"$a" <"$dir/lines" >"$dir/a"
"$@" <"$dir/lines" >"$dir/b"
if ! cmp -s "$dir/a" "$dir/b"; then
  n=$(cmp "$dir/a" "$dir/b" | awk '{print $NF}')
  echo "FAIL: the probes differ first on line $n:"
  for f in lines a b; do sed -n "${n}p" "$dir/$f"; done
  exit 1
fi
echo "ok: $(wc -l <"$dir/a") answers to $count random lines, the same"

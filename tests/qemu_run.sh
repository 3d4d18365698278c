#!/usr/bin/env bash
# Runs a program of a cross build under qemu-user, as ctest and the system tests start it:
#   qemu_run.sh EMULATOR PROGRAM [ARGS...]
# Where the program dies of a signal, qemu writes the program's core file in the current
# directory; the backtrace of each of its threads (gdb-multiarch, tests/qemu_core.py) goes to
# stderr, and the core is removed, with the one of qemu itself that the kernel may write
# beside it. The exit status is the program's.
set -u
emulator=$1 program=$2
shift 2
ulimit -c "$(ulimit -H -c)"

# Not exec'd, to read the core after; the program ends with this script however it ends.
setpriv --pdeathsig TERM -- "$emulator" "$program" "$@" <&0 &
child=$!
trap 'kill -TERM "$child" 2>/dev/null' TERM INT HUP
while :; do
  wait "$child"
  status=$?
  kill -0 "$child" 2>/dev/null || break  # a trapped signal ended the wait, not the program
done
# Only a signal that dumps core leaves one (not the TERM that ends a test's program).
case $((status - 128)) in 3 | 4 | 5 | 6 | 7 | 8 | 11 | 24 | 25 | 31) ;; *) exit "$status" ;; esac

for host_core in core "core.$child"; do
  [ -f "$host_core" ] && file -b "$host_core" | grep -q "from '$emulator" && rm -f "$host_core"
done
echo "qemu_run.sh: $program died of signal $((status - 128))" >&2
core=$(ls -t "qemu_$(basename "$program")_"*"_$child.core" 2>/dev/null | head -n 1)
if [ -z "$core" ]; then
  echo "qemu_run.sh: no core file (ulimit -c $(ulimit -c))" >&2
  exit "$status"
fi
gdb-multiarch -nx -batch -ex 'set sysroot /' -ex 'set auto-load off' \
  -ex "py PROGRAM, CORE = '$program', '$core'" -x "$(dirname "$0")/qemu_core.py" >&2 </dev/null &&
  rm -f "$core"
exit "$status"

# Sourced by the system tests. Helper processes that never outlive the test, waits for
# conditions with a deadline instead of fixed sleeps, a private X server, and the checks.
#
#   spawn VAR [--log FILE] COMMAND...
#                             starts COMMAND in the background, its output to FILE if given,
#                             and puts its PID in VAR. The command gets TERM when this shell
#                             dies, however it dies (a ctest timeout kills it outright), and is
#                             ended at exit otherwise.
#   wait_for SECONDS COMMAND...   runs COMMAND until it succeeds; fails after SECONDS.
#   start_xvfb [WxHxD]        a private Xvfb on a display it picks itself, its screen 1280x1024x24
#                             unless given; exports DISPLAY.
#   serve DIR                 Python's http.server for DIR on 127.0.0.1, on a port it picks
#                             itself; sets served_url to its address.
#   check WHAT EXPECTED ACTUAL    one check; finish NAME ends the test with their tally.
set -u

harness_pids=()
harness_dir=$(mktemp -d)
harness_failures=0

harness_cleanup() {
  local pid i
  # The last started first: a client before its server.
  for ((i = ${#harness_pids[@]} - 1; i >= 0; i--)); do
    pid=${harness_pids[i]}
    kill "$pid" 2>/dev/null || continue
    wait_for 10 harness_ended "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$harness_dir"
}
trap harness_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

harness_ended() { ! kill -0 "$1" 2>/dev/null; }

# Takes a process that has ended, and been waited for, off the list.
harness_forget() {
  local kept=() pid
  for pid in "${harness_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  harness_pids=("${kept[@]}")
}

now_us() { echo "${EPOCHREALTIME/./}"; }

wait_for() {
  local deadline=$(($(now_us) + $1 * 1000000))
  shift
  until "$@"; do
    (($(now_us) < deadline)) || return 1
    sleep 0.02
  done
}

spawn() {
  local -n harness_pid_ref=$1
  shift
  if [ "$1" = --log ]; then
    local log=$2
    shift 2
    setpriv --pdeathsig TERM -- "$@" >"$log" 2>&1 &
  else
    setpriv --pdeathsig TERM -- "$@" &
  fi
  harness_pid_ref=$!
  harness_pids+=("$harness_pid_ref")
}

start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps installs it)"; exit 1; }
  # The server writes the display it took to the pipe once it accepts connections. Without
  # -noreset it would reset when its first client leaves, and drop clients that connect then.
  mkfifo "$harness_dir/displayfd"
  setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${1:-1280x1024x24}" \
    3>"$harness_dir/displayfd" 2>"$harness_dir/xvfb.log" &
  harness_pids+=($!)
  local display=
  read -r -t 60 display <"$harness_dir/displayfd"
  if [ -z "$display" ]; then
    echo "FAIL: Xvfb did not start:"
    cat "$harness_dir/xvfb.log"
    exit 1
  fi
  export DISPLAY=":$display"
}

serve() {
  spawn harness_server --log "$harness_dir/server.log" python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$1"
  server_port() { sed -n 's/^Serving HTTP on 127.0.0.1 port \([0-9]*\).*/\1/p' "$harness_dir/server.log"; }
  server_up() { [ -n "$(server_port)" ]; }
  wait_for 30 server_up || { echo "FAIL: the web server did not start"; exit 1; }
  served_url="http://127.0.0.1:$(server_port)/"
}

check() {
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected '$2', got '$3'"
    harness_failures=$((harness_failures + 1))
  fi
}

finish() {
  [ "$harness_failures" -eq 0 ] || { echo "$1: $harness_failures checks failed"; exit 1; }
  echo "$1: all checks passed"
}

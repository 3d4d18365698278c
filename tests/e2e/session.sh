# Sourced by the screen-reader tests, after harness.sh: a desktop session of their own, as a
# blind user's desktop has it: a private X server, HOME and XDG_RUNTIME_DIR, a session bus,
# and the accessibility bus that the first client asks that bus for.
#
#   own_pid_namespace "$0" "$@"   first of all: runs the test again in a PID namespace of its
#                                 own, whose processes all end with it (the accessibility bus,
#                                 its registry and whatever the session bus starts among them),
#                                 where another Orca of the user's, beside which Orca refuses
#                                 to run, is not seen; with a /tmp of its own.
#   start_session                 Xvfb, the private directories, the session bus.
own_pid_namespace() {
  if [ -z "${TARVIK_OWN_NAMESPACE:-}" ]; then
    export TARVIK_OWN_NAMESPACE=1
    local ns=(unshare --pid --fork --kill-child --mount-proc)
    [ "$(id -u)" -eq 0 ] || ns=(unshare --user --map-root-user --pid --fork --kill-child --mount-proc)
    exec "${ns[@]}" bash "$@"
  fi
  # No process outside is alive here, so Xvfb would take every X server's lock in /tmp for a
  # stale one and the server's display for free.
  mount -t tmpfs -o mode=1777 tmpfs /tmp || { echo "FAIL: no /tmp of the test's own"; exit 1; }
}

start_session() {
  start_xvfb
  export HOME="$harness_dir/home" XDG_RUNTIME_DIR="$harness_dir/run"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
  spawn bus_pid --log "$harness_dir/bus" dbus-daemon --session --nofork --nopidfile --print-address=1
  wait_for 60 grep -q '^unix:' "$harness_dir/bus" || { echo "FAIL: the session bus did not start"; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS=$(grep -m 1 '^unix:' "$harness_dir/bus")
}

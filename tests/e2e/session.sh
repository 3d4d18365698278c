# Sourced by the screen-reader tests: a desktop session of their own, as a blind user's desktop
# has it: a private X server, HOME and XDG_RUNTIME_DIR, a session bus, and the accessibility
# bus that the first client asks that bus for.
#
#   own_pid_namespace "$0" "$@"   first of all: starts the X server, then runs the test again
#                                 in a PID namespace of its own, whose processes all end with
#                                 it (the accessibility bus, its registry and whatever the
#                                 session bus starts among them), and where another Orca of
#                                 the user's, beside which Orca refuses to run, is not seen.
#   start_session                 the private directories and the session bus.
own_pid_namespace() {
  [ -n "${TARVIK_OWN_NAMESPACE:-}" ] && return
  export TARVIK_OWN_NAMESPACE=1
  # The X server from outside: inside, no other server's lock in /tmp names a live process,
  # and Xvfb would take each for a stale one. It ends with unshare, which this shell becomes.
  local dir display=
  dir=$(mktemp -d)
  mkfifo "$dir/displayfd"
  setpriv --pdeathsig TERM -- Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
    3>"$dir/displayfd" 2>"$dir/xvfb.log" &
  read -r -t 60 display <"$dir/displayfd"
  [ -n "$display" ] || { echo "FAIL: Xvfb did not start:"; cat "$dir/xvfb.log"; rm -rf "$dir"; exit 1; }
  rm -rf "$dir"
  export DISPLAY=":$display"
  local ns=(unshare --pid --fork --kill-child --mount-proc)
  [ "$(id -u)" -eq 0 ] || ns=(unshare --user --map-root-user --pid --fork --kill-child --mount-proc)
  exec "${ns[@]}" bash "$@"
}

start_session() {
  export HOME="$harness_dir/home" XDG_RUNTIME_DIR="$harness_dir/run"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
  # A session bus that starts nothing but the accessibility bus and the settings' store (where
  # Orca says that a screen reader runs, and Chromium looks): with the standard services a
  # browser starts desktop portals too.
  mkdir "$harness_dir/services"
  cp /usr/share/dbus-1/services/{org.a11y.Bus,ca.desrt.dconf}.service "$harness_dir/services/"
  cat >"$harness_dir/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$harness_dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  spawn bus_pid --log "$harness_dir/bus" dbus-daemon --config-file="$harness_dir/bus.conf" --nofork --nopidfile --print-address=1
  wait_for 60 grep -q '^unix:' "$harness_dir/bus" || { echo "FAIL: the session bus did not start"; exit 1; }
  export DBUS_SESSION_BUS_ADDRESS=$(grep -m 1 '^unix:' "$harness_dir/bus")
}

#!/usr/bin/env bash
# The real Tarvik in a headless Wayland session (sway), seen through the compositor's IPC:
# with an X display there (XWayland) it runs on X11, without one natively on Wayland, and a
# platform the user names wins; a close request from the compositor ends it with exit code 0.
#   wayland_test.sh TARVIK
tarvik=$1
source "$(dirname "$0")/harness.sh"

for tool in sway swaymsg Xwayland jq xprop; do
  command -v "$tool" >/dev/null || { echo "wayland: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  { echo "wayland: Qt's Wayland platform is missing (scripts/install-deps installs qt6-wayland)"; exit 1; }

# sway will not run as root, and XWayland admits only the session's own user: as root, the
# session and the programs in it run as nobody.
as_user=()
runtime=$harness_dir/run
mkdir -m 700 "$runtime" "$harness_dir/home"
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chown nobody:nogroup "$harness_dir" "$runtime" "$harness_dir/home"
  # The build may lie where nobody may not look (under /root); the program's title comes from
  # its file name, which the copy keeps.
  mkdir "$harness_dir/bin"
  cp "$tarvik" "$harness_dir/bin/Tarvik"
  tarvik=$harness_dir/bin/Tarvik
fi
session_env=(env -i PATH="$PATH" HOME="$harness_dir/home" XDG_RUNTIME_DIR="$runtime")
for option in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do  # a sanitizer build's, kept
  [ -z "${!option:-}" ] || session_env+=("$option=${!option}")
done
# session VAR=VALUE...: the command prefix for a process in the session, in $session_cmd.
# The user change clears the parent-death signal; the inner setpriv sets it again.
session() { session_cmd=("${session_env[@]}" "$@" "${as_user[@]}" setpriv --pdeathsig TERM --); }

printf 'xwayland enable\n' >"$harness_dir/sway.conf"
session WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
spawn sway_pid --log "$harness_dir/sway.log" "${session_cmd[@]}" sway -c "$harness_dir/sway.conf"
found=
socket_of() { found=$(ls "$runtime"/$1 2>/dev/null | grep -v '\.lock$' | head -n 1); [ -n "$found" ]; }
wait_for 30 socket_of 'sway-ipc.*.sock' || { echo "FAIL: sway did not start:"; cat "$harness_dir/sway.log"; exit 1; }
export SWAYSOCK=$found
wait_for 30 socket_of 'wayland-*' || { echo "FAIL: sway has no Wayland socket"; exit 1; }
wayland=$(basename "$found")
# sway's own environment names its XWayland display.
swaymsg exec "printenv DISPLAY >$harness_dir/display" >/dev/null
wait_for 30 test -s "$harness_dir/display" || { echo "FAIL: sway has no X display"; exit 1; }
xdisplay=$(cat "$harness_dir/display")

view_of() {  # the compositor's view of the process's window
  found=$(swaymsg -t get_tree | jq -c --argjson pid "$1" '.. | objects | select(.pid? == $pid)
    | {shell, name, app_id, class: .window_properties.class, size: "\(.geometry.width)x\(.geometry.height)"}')
  [ -n "$found" ]
}
field() { jq -r ".$1" <<<"$view"; }

# run NAME ENV...: starts Tarvik in the session with these variables and checks its window.
run() {
  local name=$1
  shift
  session WAYLAND_DISPLAY="$wayland" "$@"
  spawn app_pid "${session_cmd[@]}" "$tarvik"
  if ! wait_for 30 view_of "$app_pid"; then
    check "$name: the window appears" yes no
    return 1
  fi
  view=$found
  check "$name: title" "Vezovor Oruvazo" "$(field name)"
  check "$name: client size" "867x458" "$(field size)"
}

close() {  # close NAME: the compositor's close request ends the process with 0
  swaymsg "[pid=$app_pid] kill" >/dev/null
  if wait_for 30 harness_ended "$app_pid"; then
    wait "$app_pid"
    check "$1: exit code after the close request" 0 "$?"
    harness_forget "$app_pid"
  else
    check "$1: the close request ends the process" ended running
  fi
}

# An X display is there: X11 through XWayland, where the position, the border without
# minimise and maximise and the centred boxes are the program's to ask for.
if run "with XWayland" DISPLAY="$xdisplay"; then
  check "with XWayland: platform" xwayland "$(field shell)"
  check "with XWayland: WM_CLASS" Tarvik "$(field class)"
  window=$("${session_env[@]}" DISPLAY="$xdisplay" "${as_user[@]}" xdotool search --name '^Vezovor Oruvazo$' | head -n 1)
  check "with XWayland: the position asked for" "user specified location: 73, 69" \
    "$("${session_env[@]}" DISPLAY="$xdisplay" "${as_user[@]}" xprop -id "$window" WM_NORMAL_HINTS | grep -o 'user specified location: .*')"
  close "with XWayland"
fi

# No X display: natively on Wayland, with the desktop entry's name as app id.
if run "without X" ; then
  check "without X: platform" xdg_shell "$(field shell)"
  check "without X: app id" org.tarvik.tarvik "$(field app_id)"
  close "without X"
fi

# The user's own choice wins over the X display.
if run "QT_QPA_PLATFORM=wayland" DISPLAY="$xdisplay" QT_QPA_PLATFORM=wayland; then
  check "QT_QPA_PLATFORM=wayland: platform" xdg_shell "$(field shell)"
  close "QT_QPA_PLATFORM=wayland"
fi

finish wayland

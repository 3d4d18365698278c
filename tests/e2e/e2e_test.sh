#!/usr/bin/env bash
# The real Tarvik on a private Xvfb with no window manager, checked from outside with
# ordinary X tools; then as a GNOME-like desktop starts it, and as a KDE-like one. Nothing
# here focuses a window: the program activates its own.
#   e2e_test.sh TARVIK WM_CLOSE [ENV_GUARD]
# With ENV_GUARD (tests/e2e/env_guard.cpp), every start ends the program where it writes the
# environment while it has another thread.
tarvik=$1 wm_close=$2
program=("$tarvik")
[ -z "${3:-}" ] || program=(env LD_PRELOAD="$3" "$tarvik")
source "$(dirname "$0")/harness.sh"

for tool in xprop xdotool xwininfo xclip; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

start_xvfb
export HOME="$harness_dir" XDG_RUNTIME_DIR="$harness_dir"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_CURRENT_DESKTOP  # the program's own choices

# Conditions to wait for; each leaves what it saw in $found.
found=
window_named() {  # a visible window with exactly this name
  found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}
focused() {  # the X input focus is on this window
  found=$(xdotool getwindowfocus 2>/dev/null)
  [ "$found" = "$1" ]
}
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
clipboard_is() {
  found=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
  [ "$found" = "$1" ]
}

# X delivers the keys in order, and the program handles them in order; only a window that
# opens or closes needs a wait before the next key.
keys() { xdotool key --clearmodifiers --delay 20 "$@"; }
type_text() { xdotool type --delay 20 -- "$1"; }
# Every copy of a run gives a new text, so an old clipboard text never passes for a new one.
expect_copy() {  # expect_copy WHAT TEXT KEYS...: the keys copy TEXT to the clipboard
  local what=$1 text=$2
  shift 2
  keys "$@"
  wait_for 20 clipboard_is "$text"
  check "$what" "$text" "$found"
}
expect_box() {  # expect_box WHAT: a box titled Tarvik opens with the focus; Enter closes it
  if ! wait_for 20 window_named Tarvik; then
    check "$1 appears" yes no
    return
  fi
  local box=$found
  box_size=$(xwininfo -id "$box" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  check "$1 is transient for the window" yes \
    "$(xprop -id "$box" WM_TRANSIENT_FOR | grep -q 'window id' && echo yes)"
  wait_for 20 focused "$box"
  check "$1 has the focus" "$box" "$found"
  keys Return
  check "Enter closes $1" yes "$(wait_for 20 gone "$box" && echo yes)"
}

expect_larger_boxes() {  # DESKTOP: R1 "abc" on a desktop's larger font, its two boxes larger than bare X's
  wait_for 20 focused "$main"
  keys Tab ctrl+a; type_text "abc"
  keys Tab Tab Return
  expect_box "the input's message box on $1"
  read -r width height <<<"$box_size"
  check "the box grows with the desktop's larger font on $1" yes \
    "$( ((width > bare_width && height > bare_height)) && echo yes)"
  expect_box "the CALC's message box on $1"
}

close_and_expect_zero() {  # PID [WHERE]: the close request ends the program with exit code 0
  "$wm_close" "$main"
  if wait_for 20 harness_ended "$1"; then
    wait "$1"
    check "exit code after the close request${2:-}" 0 "$?"
    harness_forget "$1"
  else
    check "the close request ends the process${2:-}" ended running
  fi
}

spawn app_pid "${program[@]}"
wait_for 20 window_named "Vezovor Oruvazo" || { echo "FAIL: the main window did not appear"; exit 1; }
main=$found

check "caption" '_NET_WM_NAME(UTF8_STRING) = "Vezovor Oruvazo"' "$(xprop -id "$main" _NET_WM_NAME)"
check "WM_CLASS" 'WM_CLASS(STRING) = "Tarvik", "Tarvik"' "$(xprop -id "$main" WM_CLASS)"
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
check "minimum size" "program specified minimum size: 867 by 458" "$(grep -o 'minimum size: .*' <<<"$hints" | sed 's/^/program specified /')"
check "maximum size" "program specified maximum size: 867 by 458" "$(grep -o 'maximum size: .*' <<<"$hints" | sed 's/^/program specified /')"
geometry=$(xwininfo -id "$main")
check "client size" "867x458" "$(awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}' <<<"$geometry")"
check "position" "73,69" "$(awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x "," y}' <<<"$geometry")"
# _MOTIF_WM_HINTS: flags, functions, decorations; no maximise (function 16, decoration 64),
# no minimise (function 8, decoration 32). Equal minimum and maximum sizes forbid resizing.
motif=$(xprop -id "$main" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
read -r _ functions decorations _ <<<"$motif"
check "no maximise or minimise" "0 0" "$(( functions & (16 | 8) )) $(( decorations & (64 | 32) ))"
check "the icon" "Icon (32 x 32):" "$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*):' | sort -u)"

# Activated at start: the focus in R_par, its whole text selected, so a copy alone takes it.
wait_for 20 focused "$main"
check "the window activates itself" "$main" "$found"
expect_copy "R_par selected at start" "3.197 KOhm" ctrl+c

keys Tab ctrl+a; type_text "1K"
keys Tab ctrl+a; type_text "1K"
keys Tab Return
expect_copy "R_par after CALC" "0.500 KOhm" shift+Tab shift+Tab shift+Tab ctrl+a ctrl+c
expect_copy "R_ser after CALC" "2.000 KOhm" Tab Tab Tab Tab ctrl+a ctrl+c

# R1 'abc': the parser's box, then CALC's; each gives the activation back to the window.
keys shift+Tab shift+Tab shift+Tab ctrl+a; type_text "abc"
keys Tab Tab Return
expect_box "the input's message box"
read -r bare_width bare_height <<<"$box_size"
expect_box "the CALC's message box"
wait_for 20 focused "$main"
check "the window is active again" "$main" "$found"

keys shift+Tab shift+Tab ctrl+a; type_text "10K"
keys Tab ctrl+a; type_text "-10K"
keys Tab Return
expect_box "the error box"
wait_for 20 focused "$main"
expect_copy "the focus where it was, on CALC, with the fields as they were" "0.500 KOhm" \
  Tab Tab Tab ctrl+a ctrl+c

close_and_expect_zero "$app_pid"

# A GNOME-like desktop, with Qt's GTK theme plugin installed as Debian recommends it: the
# plugin, and GTK with it, stays out, and the boxes take the desktop's font from XSETTINGS.
plugin=$(ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so 2>/dev/null | head -n 1)
check "the GTK theme plugin is installed" yes "$([ -n "$plugin" ] && echo yes)"
printf 'Gtk/FontName "DejaVu Serif 16"\n' >"$harness_dir/xsettingsd.conf"
spawn settings_pid --log "$harness_dir/xsettingsd.log" xsettingsd -c "$harness_dir/xsettingsd.conf"
wait_for 20 grep -q "Took ownership" "$harness_dir/xsettingsd.log"
check "the settings manager runs" yes "$(grep -q "Took ownership" "$harness_dir/xsettingsd.log" && echo yes)"

XDG_CURRENT_DESKTOP=GNOME spawn gnome_pid "${program[@]}"
wait_for 20 window_named "Vezovor Oruvazo" || { echo "FAIL: the main window did not appear on GNOME"; exit 1; }
main=$found
# The files mapped into a process and its children (under an emulator, the program is a child
# of the script that runs it).
maps() {
  cat "/proc/$1/maps" 2>/dev/null
  local child
  for child in $(pgrep -P "$1"); do maps "$child"; done
}
check "the program's libraries seen on GNOME" yes "$(maps "$gnome_pid" | grep -q 'libQt6Widgets' && echo yes)"
check "no GTK in the process on GNOME" 0 "$(maps "$gnome_pid" | grep -c 'libgtk-3\|libqgtk3')"
expect_larger_boxes GNOME
close_and_expect_zero "$gnome_pid" " on GNOME"

# A KDE-like desktop: Qt reads the desktop's kdeglobals itself, and the boxes take its font.
mkdir -p "$HOME/.config"
printf '[General]\nfont=DejaVu Serif,16,-1,5,50,0,0,0,0,0\n' >"$HOME/.config/kdeglobals"
XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 spawn kde_pid "${program[@]}"
wait_for 20 window_named "Vezovor Oruvazo" || { echo "FAIL: the main window did not appear on KDE"; exit 1; }
main=$found
expect_larger_boxes KDE
close_and_expect_zero "$kde_pid" " on KDE"

finish e2e

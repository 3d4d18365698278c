#!/usr/bin/env bash
# The real Tarvik on a private Xvfb, checked from outside with ordinary X tools.
#   e2e_test.sh TARVIK WM_CLOSE
set -u
tarvik=$1 wm_close=$2

for tool in Xvfb xprop xdotool xwininfo xclip; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

display=
for n in $(seq 90 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "e2e: no free display number"; exit 1; }

home=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$home"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display" HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

failures=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi
}
window_named() {  # the id of the visible window with exactly this name, waiting up to 5 s
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
gone() {  # waits up to 5 s until this window is no longer visible
  for _ in $(seq 50); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}
keys() { xdotool key --clearmodifiers --delay 30 "$@"; sleep 0.2; }
copy() {  # copies the focused field's whole text and prints it, waiting up to 5 s for it
  printf '' | xclip -selection clipboard
  keys ctrl+a ctrl+c
  for _ in $(seq 50); do
    text=$(xclip -o -selection clipboard 2>/dev/null)
    [ -n "$text" ] && break
    sleep 0.1
  done
  printf '%s' "$text"
}

"$tarvik" &
app_pid=$!
main=$(window_named "Vezovor Oruvazo")
[ -n "$main" ] || { echo "FAIL: the main window did not appear"; exit 1; }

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

xdotool windowfocus --sync "$main"
sleep 0.3
keys Tab ctrl+a; xdotool type --delay 30 "1K"
keys Tab ctrl+a; xdotool type --delay 30 "1K"
keys Tab Return
keys shift+Tab shift+Tab shift+Tab
check "R_par after CALC" "0.500 KOhm" "$(copy)"
keys Tab Tab Tab Tab
check "R_ser after CALC" "2.000 KOhm" "$(copy)"

keys shift+Tab shift+Tab shift+Tab ctrl+a; xdotool type --delay 30 "abc"
keys Tab Tab Return
for message in "the input's" "the CALC's"; do
  box=$(window_named Tarvik)
  check "$message message box appears" yes "$([ -n "$box" ] && echo yes)"
  [ -n "$box" ] || break
  check "$message box is transient for the window" yes \
    "$(xprop -id "$box" WM_TRANSIENT_FOR | grep -q 'window id' && echo yes)"
  xdotool windowfocus --sync "$box"; keys Return
  check "Enter closes $message box" yes "$(gone "$box" && echo yes)"
done

xdotool windowfocus --sync "$main"; sleep 0.2
keys shift+Tab shift+Tab ctrl+a; xdotool type --delay 30 "10K"
keys Tab ctrl+a; xdotool type --delay 30 -- "-10K"
keys Tab Return
box=$(window_named Tarvik)
check "a fault opens the error box" yes "$([ -n "$box" ] && echo yes)"
if [ -n "$box" ]; then
  xdotool windowfocus --sync "$box"; keys Return
  check "Enter closes the error box" yes "$(gone "$box" && echo yes)"
fi

"$wm_close" "$main"
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  check "the close request ends the process" ended running
else
  wait "$app_pid"; code=$?; app_pid=
  check "exit code after the close request" 0 "$code"
fi

[ "$failures" -eq 0 ] || { echo "e2e: $failures checks failed"; exit 1; }
echo "e2e: all checks passed"

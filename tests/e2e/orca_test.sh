#!/usr/bin/env bash
# The real Tarvik used as a blind user uses it: Orca, Debian's screen reader, in a session of
# its own, its speech caught by speech-dispatcher's generic module, which writes each
# utterance to a file; the window driven from the keyboard alone. The checks are on what Orca
# says. Orca echoes keys ("tab", "left control"), so they look for names and texts, and wait
# for each with a deadline: utterances come in either order, and an interrupted one is lost.
#   orca_test.sh TARVIK
source "$(dirname "$0")/session.sh"
own_pid_namespace "$0" "$@"
tarvik=$1
source "$(dirname "$0")/harness.sh"

for tool in orca speech-dispatcher xdotool; do
  command -v "$tool" >/dev/null || { echo "orca: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

start_session
# speech-dispatcher starts no output module unless ALSA has a device: a null one.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
spoken=$harness_dir/spoken
: >"$spoken"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
EOF
# One line an utterance: the language it is spoken in, "|", the text.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s|%s\\\\n' \\'\$LANGUAGE\\' \\'\$DATA\\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOF
spawn speech_pid --log "$harness_dir/speechd.log" speech-dispatcher --run-single --timeout 0
# TARVIK_ORCA_DEBUG=FILE keeps Orca's own account of the run (it slows Orca down).
spawn orca_pid --log "$harness_dir/orca.log" orca ${TARVIK_ORCA_DEBUG:+--debug-file "$TARVIK_ORCA_DEBUG"}

# What Orca says after the mark: each check waits for a line with the text.
mark=0
set_mark() { mark=$(wc -l <"$spoken"); }
said_since_mark() { tail -n +$((mark + 1)) "$spoken" | grep -qF -- "$1"; }
expect_said() {  # expect_said WHAT TEXT...: each text is said, in any order, since the mark
  local what=$1 text
  shift
  for text in "$@"; do
    if wait_for 60 said_since_mark "$text"; then
      check "$what: \"$text\"" said said
    else
      check "$what: \"$text\"" said "not said; since then: $(tail -n +$((mark + 1)) "$spoken" | cut -d'|' -f2- | paste -sd'/')"
    fi
  done
}
keys() { set_mark; xdotool key --delay 20 "$@"; }

wait_for 60 said_since_mark "Screen reader on" || { echo "FAIL: Orca did not start:"; cat "$harness_dir/orca.log"; exit 1; }

spawn app_pid "$tarvik"
expect_said "the window, the focus in R_par" "Vezovor Oruvazo frame" "R_par: text" "3.197 KOhm selected"

keys Tab
expect_said "Tab to R1: its label, its whole text" "R1: text" "10K selected"

# Typed over the selection; then a word left, with Ctrl held until Orca has read the word, as
# a person holds it: Orca reads a word only while the last key it saw is Ctrl+Left.
set_mark
xdotool type --delay 50 22K
expect_said "typed" "K"
set_mark
xdotool keydown ctrl key Left
expect_said "Ctrl+Left says the word" "22K"
xdotool keyup ctrl
keys Tab
expect_said "the program still answers: Tab to R2" "R2 text" "4,7K selected"

keys Tab
expect_said "Tab to CALC" "CALC push button"
keys space
expect_said "CALC says the new results" "R_par 3.873 KOhm, R_ser 26.700 KOhm"

keys Tab Tab
expect_said "the selected unit" "KOhm" "selected radio button"
keys Left
expect_said "the arrow moves to MOhm" "MOhm" "not selected radio button"
keys space
expect_said "a unit says the results in it" "R_par 0.004 MOhm, R_ser 0.027 MOhm"
keys KP_Enter
expect_said "where am I: its place in the group" "MOhm radio button" "1 of 3"

# The boxes: back to R1 (Edit3, then Edit4), a text that is no number, CALC.
keys Tab Tab
expect_said "Tab to R1" "R1: text"
set_mark
xdotool type --delay 50 abc
expect_said "typed" "c"
keys Tab Tab
expect_said "Tab to CALC" "CALC push button"
keys space
expect_said "the message box" "Tarvik dialog" "Error, invalid input data [1] !" "OK push button"
keys Return
expect_said "the second message box" "Error, invalid input!"
keys Return
expect_said "the boxes closed, the focus back on CALC" "CALC push button"

keys shift+Tab shift+Tab
expect_said "back to R1" "R1: text"
set_mark
xdotool type --delay 50 1e4930T
expect_said "typed" "T"
keys Tab Tab
expect_said "Tab to CALC" "CALC push button"
keys space
expect_said "the error box" "Gleitkommaüberlauf." "OK push button"
keys Return
expect_said "the error box closed, the focus back on CALC" "CALC push button"

finish orca

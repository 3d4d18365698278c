# Sourced by the screen-reader tests, after start_session: Orca, Debian's screen reader, its
# speech caught by speech-dispatcher's generic module, which writes each utterance to a file,
# and the checks on what it says. Orca echoes keys ("tab", "left control"), so the checks look
# for names and texts, and wait for each with a deadline: utterances come in either order, and
# an interrupted one is lost.
#
#   start_orca                    speech-dispatcher, then Orca, once it has said it is on.
#   keys KEY...                   the keys pressed, after a mark.
#   type_text TEXT                the text typed, after a mark, once Orca has echoed its last key.
#   set_mark                      what Orca says from now on is what the checks look at.
#   expect_said WHAT TEXT...      each text is said, in any order, since the mark.
#   expect_said_once WHAT TEXT    the text said exactly once since the mark, within a while.
#   expect_not_said WHAT TEXT     the text not said since the mark, within a while.
for tool in orca speech-dispatcher xdotool flock; do
  command -v "$tool" >/dev/null || { echo "orca: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

start_orca() {
  # One Orca a user at a time: another test's would take the same keys and speech.
  exec {orca_lock}>"/tmp/tarvik-orca-$(id -u).lock"
  flock "$orca_lock"
  # speech-dispatcher starts no output module unless ALSA has a device: a null one.
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
  spoken=$harness_dir/spoken
  : >"$spoken"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOC
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
EOC
  # One line an utterance: the language it is spoken in, "|", the text.
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<EOC
GenericExecuteSynth "printf '%s|%s\\\\n' \\'\$LANGUAGE\\' \\'\$DATA\\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOC
  spawn speech_pid --log "$harness_dir/speechd.log" speech-dispatcher --run-single --timeout 0
  # TARVIK_ORCA_DEBUG=FILE keeps Orca's own account of the run (it slows Orca down).
  spawn orca_pid --log "$harness_dir/orca.log" orca ${TARVIK_ORCA_DEBUG:+--debug-file "$TARVIK_ORCA_DEBUG"}
  wait_for 60 said_since_mark "Screen reader on" || { echo "FAIL: Orca did not start:"; cat "$harness_dir/orca.log"; exit 1; }
}

mark=0
set_mark() { mark=$(wc -l <"$spoken"); }
said() { tail -n +$((mark + 1)) "$spoken" | cut -d'|' -f2-; }
said_since_mark() { said | grep -qF -- "$1"; }
times_said() { said | grep -cF -- "$1"; }
# Waits for the text to be said. Orca at times holds an event it has been given until the next
# key (seen under load: a field's focus said only at the following Tab); after 20 s with nothing,
# a Shift, which the page and the program ignore, and the log says so.
await_said() {
  wait_for 20 said_since_mark "$1" && return
  echo "orca: \"$1\" not said in 20 s; Shift pressed"
  xdotool key shift
  wait_for 40 said_since_mark "$1"
}
expect_said() {
  local what=$1 text
  shift
  for text in "$@"; do
    if await_said "$text"; then
      check "$what: \"$text\"" said said
    else
      check "$what: \"$text\"" said "not said; since then: $(said | paste -sd'/')"
    fi
  done
}
# Orca has said all it will of what went before once it has been quiet a while (at most 30 s).
quiet_for() { local lines; lines=$(wc -l <"$spoken"); sleep "$1"; [ "$(wc -l <"$spoken")" = "$lines" ]; }
wait_quiet() { wait_for 30 quiet_for 2; }
expect_said_once() {
  await_said "$2"
  wait_quiet
  local n
  n=$(times_said "$2")
  check "$1: \"$2\" once" 1 "$n$( [ "$n" = 1 ] || echo " times; since then: $(said | paste -sd'/')")"
}
expect_not_said() {
  wait_quiet
  local n
  n=$(times_said "$2")
  check "$1: not \"$2\"" 0 "$n$( [ "$n" = 0 ] || echo " times; since then: $(said | paste -sd'/')")"
}
keys() { set_mark; xdotool key --delay 20 "$@"; }
type_text() { set_mark; xdotool type --delay 50 "$1"; expect_said "typed $1" "${1: -1}"; }

#!/usr/bin/env bash
# The page used as a blind user uses it: Orca in a session of its own (orca.sh), Debian's
# Chromium showing the served site as an app window, driven from the keyboard alone, the checks
# on what Orca says: each box read once with its text, nothing of the window said again as a
# box opens or closes, the results said only when they are new.
#   orca_page_test.sh SITE
source "$(dirname "$0")/session.sh"
own_pid_namespace "$0" "$@"
site=$1
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/orca.sh"
command -v chromium >/dev/null || { echo "orca-page: chromium is missing (scripts/install-deps web installs it)"; exit 1; }

start_session
start_orca
serve "$site"
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)  # Chromium's sandbox refuses root
spawn browser_pid --log "$harness_dir/chromium.log" chromium "${sandbox[@]}" --user-data-dir="$HOME/chromium" \
  --no-first-run --no-default-browser-check --password-store=basic --app="$served_url"
# Orca says the field that has the focus, or, where the page has loaded before the program gave
# it the focus, reads the page from the top.
expect_said "the start, with R_par" "R_par:" "3.197 KOhm"
wait_quiet

keys Tab
expect_said "Tab to R1" "R1: entry" "10K selected"
type_text 22K
keys Tab
expect_said "Tab to R2" "R2 entry" "4,7K selected"
keys Tab
expect_said "Tab to CALC" "CALC push button"
# (Not "once": Chromium reports the page loaded again some seconds after the start, and
# Orca, in browse mode there, reads the page again, the announcer's text with it.)
keys space
expect_said "CALC says the new results" "R_par 3.873 KOhm, R_ser 26.700 KOhm"
keys Tab
expect_said "Tab to R_ser" "R_ser: entry" "26.700 KOhm"
keys Tab
expect_said "Tab to the selected unit, Orca in browse mode there" "KOhm." "selected radio button" "Browse mode"

# The arrows move between the units in Orca's focus mode, as a user switches to it.
keys Insert+a
expect_said "focus mode" "Focus mode"
keys Left
expect_said "the arrow moves to MOhm" "MOhm" "not selected radio button"
keys space
expect_said_once "a unit says the results in it" "R_par 0.004 MOhm, R_ser 0.027 MOhm"
keys KP_Enter
expect_said "where am I" "MOhm radio button" "selected"

# The boxes of an empty R1: back to it (R_par, then R1), its text deleted, CALC.
keys Tab Tab
expect_said "Tab to R1" "R1: entry" "22K selected"
keys Delete Tab Tab
expect_said "Tab to CALC" "CALC push button"
keys space
expect_said_once "the first box, with its text" "Error, invalid input data [1] !"
keys Return
expect_said_once "the second box, with its text" "Error, invalid input!"
keys Return
expect_said "the boxes closed, the focus back on CALC" "CALC push button"
expect_not_said "no old results as the window comes back" "R_par 0.004 MOhm"
keys space
expect_said_once "CALC again at once: the first box" "Error, invalid input data [1] !"
keys Return
expect_said_once "and the second" "Error, invalid input!"
keys Return
expect_said "closed again" "CALC push button"

# The fault's error box: R1 over the largest number.
keys shift+Tab shift+Tab
expect_said "back to R1" "R1: entry"
type_text 1e4930T
keys Tab Tab
expect_said "Tab to CALC" "CALC push button"
keys space
expect_said_once "the error box, with its text" "Gleitkommaüberlauf."
keys Return
expect_said "the error box closed, the focus back on CALC" "CALC push button"
expect_not_said "no old results" "R_par 0.004 MOhm"
keys KP_Enter
expect_said "where am I: on CALC" "CALC push button"
keys Tab
expect_said "the page still answers: Tab to R_ser" "R_ser: entry"

# Browse mode, line by line from the top: each unit with its field, the announcer not at all
# while it has nothing to say.
keys Insert+a
expect_said "browse mode" "Browse mode"
keys ctrl+Home
expect_said "the top" "Vezovor Oruvazo heading level 1"
reading=
for _ in $(seq 20); do
  keys Down
  wait_quiet
  line=$(said | grep -vx 'down ' | paste -sd' ')
  reading+="$line/"
  [ -n "$line" ] || break  # the end: Orca says nothing more
done
units="R1, R2"
grep -qE 'R1: entry [^/]* Ohm\./R2 entry [^/]* Ohm\./' <<<"$reading" || units=$reading
check "each unit read with its field, on its line" "R1, R2" "$units"
check "no empty status read" "" "$(grep -io 'status[^/]*' <<<"$reading")"

finish orca-page

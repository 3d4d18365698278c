#!/usr/bin/env bash
# The real Tarvik used as a blind user uses it: Orca in a session of its own (orca.sh), the
# window driven from the keyboard alone, the checks on what Orca says.
#   orca_test.sh TARVIK
source "$(dirname "$0")/session.sh"
own_pid_namespace "$0" "$@"
tarvik=$1
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/orca.sh"

start_session
start_orca

spawn app_pid "$tarvik"
expect_said "the window, the focus in R_par" "Vezovor Oruvazo frame" "R_par: text" "3.197 KOhm selected"

keys Tab
expect_said "Tab to R1: its label, its whole text" "R1: text" "10K selected"

# Typed over the selection; then a word left, with Ctrl held until Orca has read the word, as
# a person holds it: Orca reads a word only while the last key it saw is Ctrl+Left.
type_text 22K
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
type_text abc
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
type_text 1e4930T
keys Tab Tab
expect_said "Tab to CALC" "CALC push button"
keys space
expect_said "the error box" "Gleitkommaüberlauf." "OK push button"
keys Return
expect_said "the error box closed, the focus back on CALC" "CALC push button"

finish orca

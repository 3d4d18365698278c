"""Tarvik's window and boxes as assistive tools read them over AT-SPI: roles, states,
relations, each field's text read whole through its attribute runs, and every text query at
every offset. Every call has a deadline, so a query that hangs the program fails the check
instead of the test. Run by atspi_test.sh with the program started; keys come from xdotool."""

import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
warnings.simplefilter("ignore", DeprecationWarning)  # the text calls that Orca makes
from gi.repository import Atspi  # noqa: E402

DEADLINE_MS = 10000  # per call: a hang, not a slow answer
Atspi.set_timeout(DEADLINE_MS, DEADLINE_MS)

failures = 0


def check(what, expected, actual):
    global failures
    if expected == actual:
        print(f"ok: {what}")
    else:
        failures += 1
        print(f"FAIL: {what}: expected {expected!r}, got {actual!r}")


def wait_for(what, find, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    print(f"FAIL: {what} did not appear")
    sys.exit(1)


def children(o):
    return [o.get_child_at_index(i) for i in range(o.get_child_count())]


def descendants(o):
    for c in children(o):
        yield c
        yield from descendants(c)


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_name() == "Tarvik":
            return app
    return None


def window(role, name):
    app = application()
    if app is None:
        return None
    return next((w for w in children(app) if w.get_role_name() == role and w.get_name() == name), None)


def states(o):
    return {s.value_nick for s in o.get_state_set().get_states()}


def relations(o):
    return {r.get_relation_type().value_nick: [r.get_target(i).get_name() for i in range(r.get_n_targets())]
            for r in o.get_relation_set()}


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def text_of(o):
    return Atspi.Text.get_text(o, 0, -1)


def read_through_runs(o):
    """The text as a reader reads it, one attribute run after another."""
    n = Atspi.Text.get_character_count(o)
    pieces, offset = [], 0
    while offset < n:
        _, start, end = Atspi.Text.get_attribute_run(o, offset, False)
        if not start <= offset < end:
            return f"a run [{start}, {end}) that does not hold offset {offset}"
        pieces.append(Atspi.Text.get_text(o, start, end)[offset - start:])
        offset = end
    return "".join(pieces)


BOUNDARIES = [Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.WORD_END,
              Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.SENTENCE_END,
              Atspi.TextBoundaryType.LINE_START, Atspi.TextBoundaryType.LINE_END]
QUERIES = [Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset, Atspi.Text.get_text_after_offset]


def boundary_faults(o, text, offsets):
    """Every query at every offset answers, with a piece that lies in the text and is the
    text between its ends; the piece at an offset holds it."""
    faults = []
    for offset in offsets:
        for boundary in BOUNDARIES:
            for query in QUERIES:
                try:
                    r = query(o, offset, boundary)
                except Exception as e:  # the call's deadline passed, or the program is gone
                    return [f"{query.__name__}({offset}, {boundary.value_nick}): {e}"]
                where = f"{query.__name__}({offset}, {boundary.value_nick}) = [{r.start_offset}, {r.end_offset})"
                if not 0 <= r.start_offset <= r.end_offset <= len(text) or r.content != text[r.start_offset:r.end_offset]:
                    faults.append(f"{where} {r.content[:20]!r}")
                elif query == Atspi.Text.get_text_at_offset and offset < len(text) and \
                        not r.start_offset <= offset < r.end_offset:
                    faults.append(f"{where} does not hold the offset")
    return faults


with_window = wait_for("the window", lambda: window("frame", "Vezovor Oruvazo"))
controls = {c.get_name(): c for c in children(with_window)}

# Roles and states, as a reader names them.
for name in ["R_par", "R1", "R2", "R_ser"]:
    check(f"{name} is a text field", "text", controls[name].get_role_name())
    check(f"{name} is editable", True, "editable" in states(controls[name]))
check("CALC is a push button", "push button", controls["CALC"].get_role_name())
check("the focus starts in R_par", True, "focused" in states(controls["R_par"]))
units = ["MOhm", "KOhm", "Ohm"]
for unit in units:
    check(f"{unit} is a radio button", "radio button", controls[unit].get_role_name())
    check(f"{unit} is one of the group", sorted(units), sorted(relations(controls[unit]).get("member-of", [])))
check("KOhm alone is checked", ["KOhm"], [u for u in units if "checked" in states(controls[u])])

# The announcer: hidden from a reader walking the window until there is something to say.
announcers = [c for c in children(with_window) if c.get_role_name() == "notification"]
check("one announcer", 1, len(announcers))
announcer = announcers[0]
check("before any result the announcer is hidden and says nothing", (False, False, ""),
      ("showing" in states(announcer), "visible" in states(announcer), announcer.get_name()))

# Each label tied to its field, the field keeping its own name.
for label, field in [("R_par:", "R_par"), ("R1:", "R1"), ("R2", "R2"), ("R_ser:", "R_ser")]:
    labels = [c for c in children(with_window) if c.get_role_name() == "label" and c.get_name() == label]
    check(f"'{label}' labels {field}", [[field]], [relations(lab).get("label-for") for lab in labels])
    check(f"{field} is labelled by '{label}'", [label], relations(controls[field]).get("labelled-by"))

# Each field's text read whole through its attribute runs.
for name, text in [("R_par", "3.197 KOhm"), ("R1", "10K"), ("R2", "4,7K"), ("R_ser", "14.700 KOhm")]:
    check(f"{name} read through its runs", text, read_through_runs(controls[name]))

# Every boundary at every offset, on the texts a field can hold; a long paste at its ends and
# in its middle.
r1 = controls["R1"]
megabyte = "4k7 " * (1 << 18)
for what, text in [("the empty text", ""), ("one character", "K"), ("blanks", "  4 k7  1e3 "),
                   ("a start text", "4,7K"), ("a megabyte", megabyte)]:
    Atspi.EditableText.set_text_contents(r1, text)
    check(f"{what}: the field holds it", len(text), Atspi.Text.get_character_count(r1))
    n = len(text)
    offsets = range(n + 1) if n < 100 else [0, 1, 2, 3, 4, n // 2 - 1, n // 2, n - 2, n - 1, n]
    check(f"{what}: every query at every offset", [], boundary_faults(r1, text, offsets))
    check(f"{what}: read through its runs", True, text == read_through_runs(r1))
    check(f"{what}: the extents of the whole text", True,
          Atspi.Text.get_range_extents(r1, 0, n, Atspi.CoordType.SCREEN) is not None)
Atspi.EditableText.set_text_contents(r1, "22K")
word = Atspi.Text.get_text_at_offset(r1, 3, Atspi.TextBoundaryType.WORD_START)
check("the word at the end of '22K'", ("22K", 0, 3), (word.content, word.start_offset, word.end_offset))

# The boxes: modal, each with its text; the error box names its icon and gives its text's
# language. CALC by the keyboard, as a user presses it.
def calc_shows(r1_text, role):
    Atspi.EditableText.set_text_contents(r1, r1_text)
    Atspi.Component.grab_focus(controls["CALC"])
    wait_for("the focus on CALC", lambda: "focused" in states(controls["CALC"]))
    keys("space")
    return wait_for(f"a {role}", lambda: window(role, "Tarvik"))


box = calc_shows("abc", "dialog")
check("the message box is modal", True, "modal" in states(box))
check("the message box's text", ["Error, invalid input data [1] !"],
      [c.get_name() for c in descendants(box) if c.get_role_name() == "label"])
keys("Return")
box = wait_for("the second box", lambda: (b := window("dialog", "Tarvik")) and
               any(c.get_name() == "Error, invalid input!" for c in descendants(b)) and b)
check("the second box is modal", True, "modal" in states(box))
keys("Return")
wait_for("the boxes closed", lambda: window("dialog", "Tarvik") is None)

box = calc_shows("1e4930T", "alert")
check("the error box is modal", True, "modal" in states(box))
check("the error box's icon is named", ["Error"], [c.get_name() for c in descendants(box) if c.get_role_name() == "image"])
texts = [c for c in descendants(box) if c.get_role_name() == "label"]
check("the error box's text", ["Gleitkommaüberlauf."], [text_of(c) for c in texts])
attributes, start, end = Atspi.Text.get_attribute_run(texts[0], 0, False)
check("the error box's text is German throughout", ({"language": "de"}, 0, len("Gleitkommaüberlauf.")),
      (dict(attributes), start, end))
keys("Return")
wait_for("the error box closed", lambda: window("alert", "Tarvik") is None)

# A CALC that succeeds: the announcer shows its results.
Atspi.EditableText.set_text_contents(r1, "10K")
Atspi.Component.grab_focus(controls["CALC"])
wait_for("the focus on CALC", lambda: "focused" in states(controls["CALC"]))
keys("space")
said = "R_par 3.197 KOhm, R_ser 14.700 KOhm"
wait_for("the results announced", lambda: announcer.get_name() == said)
check("the announcer shows the results", (True, True), ("showing" in states(announcer), "visible" in states(announcer)))

if failures:
    print(f"atspi: {failures} checks failed")
    sys.exit(1)
print("atspi: all checks passed")

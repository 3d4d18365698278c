// The program's windows and controls as a screen reader sees them, over Qt's accessibility
// bridge. Qt's own view of them falls short in ways that cost a blind user the program:
//   - an edit field's text queries: Qt 6.4 spins for good on the word at the end of a text,
//     and reports empty attribute runs, at which readers cut the line short; ours answer every
//     boundary at every offset and give the whole text as one run;
//   - the radio buttons, whose group rules are ours, not Qt's: they are radio buttons of one
//     group (the AT-SPI member-of relation), not check boxes;
//   - the forms are frames; the boxes carry their modal state; the error box names its icon
//     and gives its text's language where the text has one (the dynamic property "Language",
//     a BCP 47 tag, on the box's text label);
//   - what the program writes into a field the user is not in is said (Announce).
// Sighted use is untouched: nothing here runs unless a reader asks.
#pragma once

class QString;
class QWidget;

namespace tarvik {

// Once, after the application object is made.
void InstallAccessibility();

// Tells a screen reader that the program wrote the text into the control, by the control's
// name: "R_par 3.197 KOhm". What one event writes is said together once the event is done,
// so that the later text does not cut the earlier one off. Nothing without a reader.
void Announce(QWidget* control, const QString& text);

}  // namespace tarvik

/*
 * Connects the resistor calculation to the window's controls. The constructor loads the form and
 * binds handlers by name, FormCreate puts in a worked example, and the small overrides at the end
 * let the calculation read inputs and write results without knowing the controls.
 */
#include "window/Unit2.h"

#include "platform/message_box.h"
#include "window/ui_Unit2.h"

namespace tarvik {

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  // This helper ends with the constructor, so its control pointers are copied into the form's own
  // members, which the handlers and overrides use.
  Ui::TForm1 ui;
  ui.setupUi(this);
  Label3 = ui.Label3;
  Edit3 = ui.Edit3;
  Image2 = ui.Image2;
  Label7 = ui.Label7;
  Label8 = ui.Label8;
  Edit4 = ui.Edit4;
  Edit5 = ui.Edit5;
  Button2 = ui.Button2;
  Label10 = ui.Label10;
  Label11 = ui.Label11;
  Label13 = ui.Label13;
  Edit7 = ui.Edit7;
  RadioButton1 = ui.RadioButton1;
  RadioButton2 = ui.RadioButton2;
  RadioButton3 = ui.RadioButton3;
  Loaded({{"FormCreate", MethodOf(this, &TForm1::FormCreate)},
          {"Button2Click", MethodOf(this, &TForm1::Button2Click)},
          {"RadioButton2Click", MethodOf(this, &TForm1::RadioButton2Click)},
          {"RadioButton1Click", MethodOf(this, &TForm1::RadioButton1Click)},
          {"RadioButton3Click", MethodOf(this, &TForm1::RadioButton3Click)}});
}

void TForm1::FormCreate(TObject*) {
  Edit4->SetText("10K");
  Edit5->SetText("4,7K");
  Edit7->SetText("14.700 KOhm");
  Edit3->SetText("3.197 KOhm");
  // The values of the start texts, not the parallel value of the start inputs (3197.2789...).
  RPar = calc::Extended::FromUint64(3197);
  // Results are held in ohms: 10K and 4,7K in series give 10000 + 4700 = 14700, shown as 14.700
  // KOhm.
  RSer = calc::Extended::FromUint64(14700);
  // Last: its click shows the stored results once more.
  RadioButton2->SetChecked(true);
}

std::string TForm1::Edit4Text() const { return Edit4->Text(); }
std::string TForm1::Edit5Text() const { return Edit5->Text(); }
void TForm1::SetEdit3Text(const std::string& text) { Edit3->SetText(text); }
void TForm1::SetEdit7Text(const std::string& text) { Edit7->SetText(text); }
bool TForm1::RadioButton1Checked() const { return RadioButton1->Checked(); }
// The calculation asks about two buttons only; with neither checked, the unit left is Ohm.
bool TForm1::RadioButton2Checked() const { return RadioButton2->Checked(); }
// The qualifier is needed: a bare ShowMessage would find this member and recurse without end.
void TForm1::ShowMessage(const std::string& text) { tarvik::ShowMessage(text); }

}  // namespace tarvik

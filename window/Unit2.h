// The main window: two resistance inputs, CALC, the two results and the unit choice, on a
// picture of the series and the parallel circuit. The calculation itself is the core's; the
// window gives it its fields, its radio buttons and the message box.
#pragma once

#include "calc/resistor_calc.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/radio_button.h"

namespace tarvik {

class TForm1 : public TForm, private calc::ResistorCalc {
 public:  // published: filled from the window description
  TLabel* Label3;
  TEdit* Edit3;
  TImage* Image2;
  TLabel* Label7;
  TLabel* Label8;
  TEdit* Edit4;
  TEdit* Edit5;
  TButton* Button2;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label13;
  TEdit* Edit7;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;

 public:  // published: bound to their events by name from the window description
  void FormCreate(TObject* Sender);
  void Button2Click(TObject* Sender) { ResistorCalc::Button2Click(Sender); }
  void RadioButton2Click(TObject* Sender) { ResistorCalc::RadioButton2Click(Sender); }
  void RadioButton1Click(TObject* Sender) { ResistorCalc::RadioButton1Click(Sender); }
  void RadioButton3Click(TObject* Sender) { ResistorCalc::RadioButton3Click(Sender); }

 public:
  TForm1();

 private:
  std::string Edit4Text() const override;
  std::string Edit5Text() const override;
  void SetEdit3Text(const std::string& text) override;
  void SetEdit7Text(const std::string& text) override;
  bool RadioButton1Checked() const override;
  bool RadioButton2Checked() const override;
  void ShowMessage(const std::string& text) override;
};

// The one instance, set by the application.
extern TForm1* Form1;

}  // namespace tarvik

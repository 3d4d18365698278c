// The calculator: two resistance texts in, their parallel and series resistance out, kept in
// ohms and shown with three decimals in the chosen unit.
//
// The window derives from this class and gives it the few things the calculation needs of
// it: the two input texts, the two output texts, which unit is checked, and a modal message
// box. Invalid input is told in that box; a floating-point fault (EOverflow, EZeroDivide)
// ends the handler at the faulting operation, with nothing stored.
#pragma once

#include <string>

#include "calc/extended.h"
#include "platform/rtl/object.h"

namespace tarvik::calc {

class ResistorCalc {
 public:
  // CALC: parses R1 (Edit4) and R2 (Edit5), stores RPar and RSer, shows them. A rejected
  // input gets its own message, R1's first, then "Error, invalid input!".
  void Button2Click(TObject* Sender);
  // The unit radio buttons (MOhm, KOhm, Ohm): each shows the stored results again.
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);

 protected:
  ResistorCalc() = default;
  ~ResistorCalc() = default;

  // The window as the calculation sees it.
  virtual std::string Edit4Text() const = 0;
  virtual std::string Edit5Text() const = 0;
  virtual void SetEdit3Text(const std::string& text) = 0;
  virtual void SetEdit7Text(const std::string& text) = 0;
  virtual bool RadioButton1Checked() const = 0;
  virtual bool RadioButton2Checked() const = 0;
  // Returns once the user has closed the box.
  virtual void ShowMessage(const std::string& text) = 0;

  // Ohms, or 0 after showing "Error, invalid input data [N] !" (N: the position where the
  // number stopped fitting, or 0 for a zero). 0 without a message where the value
  // underflows. Accepts a decimal comma and one suffix letter p n u m k K M G T, at the end
  // ("4,7K" -> 4700) or in the place of the point ("4k7" -> 4700, "2M2" -> 2200000).
  // Raises EOverflow for a number beyond the range.
  Extended ParseResistance(std::string Text);

  // Edit3 := RPar, then Edit7 := RSer, in the unit checked: "3.197 KOhm".
  void ShowResults();

  // The results of the last CALC in ohms; the window sets their start values.
  Extended RPar;
  Extended RSer;
};

}  // namespace tarvik::calc

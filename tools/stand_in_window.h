// A plain window for the calculator: fields and radio buttons as members, message boxes
// recorded instead of shown. The probe and the tests drive the real core through it.
#pragma once

#include <string>
#include <vector>

#include "calc/resistor_calc.h"

namespace tarvik::tools {

enum class Unit { MOhm, KOhm, Ohm };

class StandInWindow : public calc::ResistorCalc {
 public:
  using ResistorCalc::ParseResistance;
  using ResistorCalc::RPar;
  using ResistorCalc::RSer;
  using ResistorCalc::ShowResults;

  std::string Edit3, Edit4, Edit5, Edit7;
  Unit unit = Unit::KOhm;
  std::vector<std::string> boxes;  // every message box shown, in order

 private:
  std::string Edit4Text() const override { return Edit4; }
  std::string Edit5Text() const override { return Edit5; }
  void SetEdit3Text(const std::string& text) override { Edit3 = text; }
  void SetEdit7Text(const std::string& text) override { Edit7 = text; }
  bool RadioButton1Checked() const override { return unit == Unit::MOhm; }
  bool RadioButton2Checked() const override { return unit == Unit::KOhm; }
  void ShowMessage(const std::string& text) override { boxes.push_back(text); }
};

}  // namespace tarvik::tools

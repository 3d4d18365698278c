// The colours the Win32 platform draws in, decided from the system's colours and its contrast
// theme: with colours that are neither black nor white and not the same read either way round,
// so that a colour taken from the wrong surface, or read with red and blue swapped, shows;
// and with the theme's answer both ways, which Wine cannot set.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/colours.h"

namespace tarvik {
namespace {

std::string Print(COLORREF c) {
  return "(" + std::to_string(GetRValue(c)) + ", " + std::to_string(GetGValue(c)) + ", " + std::to_string(GetBValue(c)) + ")";
}
std::string Print(TDrawColours c) { return Print(c.text) + " on " + Print(c.background); }

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kNavy = RGB(0, 0, 128);
constexpr COLORREF kPanel = RGB(247, 244, 240), kResults = RGB(238, 253, 193), kFace = RGB(240, 240, 240);

TEST(Colours, WithoutAThemeTheFixedGroundStaysUnderTheWindowTextWhereItReads) {
  const TSystemColours navy_buttons{kBlack, kWhite, kNavy, kFace, false};
  const TSystemColours navy_text{kNavy, kWhite, kBlack, kFace, false};
  const TSystemColours light_text{kWhite, kBlack, kWhite, RGB(32, 32, 48), false};  // a dark desktop
  const struct {
    COLORREF fixed;
    bool field;
    TSystemColours system;
    TDrawColours drawn;
  } cases[] = {
      {kPanel, false, navy_buttons, {kBlack, kPanel}},  // the window's text, not the buttons'
      {kResults, true, navy_buttons, {kBlack, kResults}},
      {kPanel, false, navy_text, {kNavy, kPanel}},
      {kResults, true, navy_text, {kNavy, kResults}},
      {kPanel, false, light_text, {kBlack, kPanel}},  // white would not read on the panel
      {kResults, true, light_text, {kBlack, kResults}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Print(FixedColours(c.fixed, c.field, c.system)), Print(c.drawn))
        << Print(c.fixed) << (c.field ? " field" : "") << ", window text " << Print(c.system.window_text);
  }
}

TEST(Colours, AContrastThemeIsOnOnlyWhereTheSystemSaysSoAndThenItsPairsWin) {
  const HIGHCONTRASTW on{sizeof(HIGHCONTRASTW), HCF_HIGHCONTRASTON | HCF_AVAILABLE, nullptr};
  const HIGHCONTRASTW off{sizeof(HIGHCONTRASTW), HCF_AVAILABLE, nullptr};
  EXPECT_TRUE(ContrastThemeOn(true, on));
  EXPECT_FALSE(ContrastThemeOn(true, off));
  EXPECT_FALSE(ContrastThemeOn(false, on));
  EXPECT_FALSE(SystemColours().contrast_theme);  // Wine answers, with no theme on

  const COLORREF yellow = RGB(255, 255, 0), cyan = RGB(0, 255, 255);
  const TSystemColours theme{yellow, RGB(0, 0, 64), cyan, RGB(64, 0, 0), true};
  EXPECT_EQ(Print(FixedColours(kResults, true, theme)), Print({yellow, RGB(0, 0, 64)}));
  EXPECT_EQ(Print(FixedColours(kPanel, false, theme)), Print({cyan, RGB(64, 0, 0)}));
  EXPECT_EQ(Print(DialogColours(theme)), Print({cyan, RGB(64, 0, 0)}));
}

TEST(Colours, TheMessageBoxsTextReadsOnTheBoxsOwnFace) {
  const COLORREF dark_face = RGB(40, 20, 90);  // black reads on white, not on this face
  EXPECT_EQ(Print(DialogColours({kBlack, kWhite, kBlack, dark_face, false})), Print({kWhite, dark_face}));
  EXPECT_EQ(Print(DialogColours({kNavy, kWhite, kBlack, kFace, false})), Print({kNavy, kFace}));
  EXPECT_EQ(Print(DialogColours({kBlack, kWhite, kNavy, kFace, false})), Print({kBlack, kFace}));
}

}  // namespace
}  // namespace tarvik

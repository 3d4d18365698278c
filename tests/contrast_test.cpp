// The one rule for readable text that every window system's platform follows.
#include <gtest/gtest.h>

#include "platform/rtl/contrast.h"

namespace tarvik {

void PrintTo(const TRgb& c, std::ostream* os) { *os << '(' << c.r << ", " << c.g << ", " << c.b << ')'; }
void PrintTo(const TColours& c, std::ostream* os) {
  *os << "text ";
  PrintTo(c.text, os);
  *os << " on ";
  PrintTo(c.background, os);
}

namespace {

constexpr TRgb kBlack{0, 0, 0}, kWhite{255, 255, 255};
constexpr TRgb kPanel{247, 243, 240};  // the window's light panel
constexpr TRgb kYellow{255, 255, 0};

TEST(Contrast, RatiosAsWcagDefinesThem) {
  EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21);
  EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21);
  EXPECT_DOUBLE_EQ(ContrastRatio(kPanel, kPanel), 1);
  EXPECT_NEAR(ContrastRatio({118, 118, 118}, kWhite), 4.54, 0.01);  // the lightest grey that passes on white
  EXPECT_NEAR(ContrastRatio({119, 119, 119}, kWhite), 4.48, 0.01);
}

TEST(Contrast, TheSystemsTextStaysWhereItReadsElseBlackOrWhite) {
  const struct {
    TRgb text, background, drawn;
  } cases[] = {
      {kBlack, kPanel, kBlack},
      {{118, 118, 118}, kWhite, {118, 118, 118}},
      {{119, 119, 119}, kWhite, kBlack},
      {kWhite, kPanel, kBlack},  // a dark theme's text on the light panel
      {kBlack, {20, 20, 60}, kWhite},
      {kYellow, kBlack, kYellow},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableText(c.text, c.background), c.drawn) << ::testing::PrintToString(c.text);
}

TEST(Contrast, AContrastThemesOwnPairWinsOverAFixedBackground) {
  const TColours dark{kWhite, kBlack}, light{kBlack, kWhite};
  EXPECT_EQ(FixedBackground(kPanel, dark, true), dark);
  EXPECT_EQ(FixedBackground(kPanel, light, true), light);
  // Without one, the fixed background stays and only a text colour that fails gives way.
  EXPECT_EQ(FixedBackground(kPanel, dark, false), (TColours{kBlack, kPanel}));
  EXPECT_EQ(FixedBackground(kPanel, {{0, 0, 128}, kWhite}, false), (TColours{{0, 0, 128}, kPanel}));
}

// The pair a surface takes: the window-text colour on its fixed ground; under a theme, a field
// the window's pair, the rest the buttons'.
TEST(Contrast, AFieldTakesTheWindowsPairAndTheRestTheButtonsUnderATheme) {
  constexpr TRgb kNavy{0, 0, 128}, kCyan{0, 255, 255}, kFace{240, 240, 240};
  const TThemeColours navy_buttons{kBlack, kWhite, kNavy, kFace, false};
  EXPECT_EQ(SurfaceColours(kPanel, false, navy_buttons), (TColours{kBlack, kPanel}));
  EXPECT_EQ(SurfaceColours(kPanel, true, {kNavy, kWhite, kBlack, kFace, false}), (TColours{kNavy, kPanel}));
  const TThemeColours theme{kYellow, {0, 0, 64}, kCyan, {64, 0, 0}, true};
  EXPECT_EQ(SurfaceColours(kPanel, true, theme), (TColours{kYellow, {0, 0, 64}}));
  EXPECT_EQ(SurfaceColours(kPanel, false, theme), (TColours{kCyan, {64, 0, 0}}));
}

}  // namespace
}  // namespace tarvik

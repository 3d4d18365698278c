// The measures of our message box, from the message font's W and H, for texts that the window
// shows and for one longer than the box may be wide, which the window never shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/win32/message_box.h"

namespace tarvik {
namespace {

class MessageLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, font_);
    SIZE letters{};
    GetTextExtentPoint32W(dc_, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    w = letters.cx / 52;
    h = letters.cy;
  }
  void TearDown() override {
    DeleteDC(dc_);
    DeleteObject(font_);
  }
  int Width(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }
  // The box's measures around a text block of that size.
  void ExpectAround(const TMessageLayout& l, int text_w, int text_h) const {
    EXPECT_EQ(l.text.left, 2 * w);
    EXPECT_EQ(l.text.top, h);
    EXPECT_EQ(l.text.right - l.text.left, text_w);
    EXPECT_EQ(l.text.bottom - l.text.top, text_h);
    const int button_w = std::max<int>(std::lround(12.5 * w), Width(L"OK") + 8);
    EXPECT_EQ(l.button.right - l.button.left, button_w);
    EXPECT_EQ(l.button.bottom - l.button.top, std::lround(1.75 * h));
    EXPECT_EQ(l.button.top, l.text.bottom + std::lround(1.25 * h));
    EXPECT_EQ(l.client.cx, std::max(text_w, button_w) + 4 * w);
    EXPECT_EQ(l.button.left, (l.client.cx - button_w) / 2);
    EXPECT_EQ(l.client.cy, l.button.bottom + h);
  }

  HFONT font_ = nullptr;
  HDC dc_ = nullptr;
  int w = 0, h = 0;
};

TEST_F(MessageLayout, OneLineTextsAndTheButtonAtTheirMeasures) {
  for (const std::wstring text : {L"Error, invalid input!", L"Error, invalid input data [1] !", L"x"}) {
    SCOPED_TRACE(::testing::PrintToString(text));
    ExpectAround(LayOutMessage(dc_, text, 960), Width(text), h);
  }
}

TEST_F(MessageLayout, ATextWiderThanItsShareOfTheScreenIsBrokenIntoLines) {
  std::wstring text;
  for (int i = 0; i < 12; ++i) text += L"Error, invalid input data [1] ! ";
  const int share = 40 * w;
  const TMessageLayout l = LayOutMessage(dc_, text, share);
  const int text_w = l.text.right - l.text.left, text_h = l.text.bottom - l.text.top;
  EXPECT_LE(text_w, share);
  EXPECT_GT(text_w, share / 2);
  EXPECT_GE(text_h, 5 * h);  // some 390 letters in lines of at most 40 W
  EXPECT_EQ(text_h % h, 0);
  ExpectAround(l, text_w, text_h);
}

}  // namespace
}  // namespace tarvik

// The larger icons are MAINICON's pixel design, each pixel a square of whole pixels; the
// window's picture at each scale keeps its one-pixel wires whole pixels wide and black.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cmath>

#include "platform/rtl/picture_scale.h"

namespace {

TEST(Icons, EachLargerIconRepeatsMainiconPixelForPixel) {
  const QImage icon(QStringLiteral(TARVIK_SOURCE_DIR "/resources/MAINICON.png"));
  ASSERT_EQ(icon.size(), QSize(32, 32));
  for (const int factor : {2, 4, 8}) {
    const int size = 32 * factor;
    const QString path = QStringLiteral(TARVIK_ICONS_DIR "/%1/org.tarvik.tarvik.png").arg(size);
    const QImage large(path);
    ASSERT_EQ(large.size(), QSize(size, size)) << path.toStdString();
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) wrong += large.pixel(x, y) != icon.pixel(x / factor, y / factor);
    EXPECT_EQ(wrong, 0) << path.toStdString();
  }
}

// Both window systems choose by this rule: a scale's own picture, else the next larger one.
TEST(Pictures, EachScaleShowsItsOwnPictureAndBetweenTwoTheLarger) {
  const std::pair<int, int> shown[] = {{100, 100}, {101, 125}, {110, 125}, {125, 125}, {126, 150},
                                       {150, 150}, {175, 175}, {190, 200}, {200, 200}, {300, 200}};
  for (const auto& [display, picture] : shown) EXPECT_EQ(tarvik::PictureScaleFor(display), picture) << display;
  const std::pair<int, const char*> suffixes[] = {{100, ""}, {125, "@1.25x"}, {150, "@1.5x"}, {175, "@1.75x"}, {200, "@2x"}};
  for (const auto& [percent, suffix] : suffixes) EXPECT_EQ(tarvik::PictureSuffix(percent), suffix);
}

// The wires of the circuits in the 100 % picture, one pixel wide, away from their ends and crossings: the
// horizontal ones at their y from x 90 to 200, the vertical ones at their x over a stretch.
struct Wire {
  bool horizontal;
  int at, from, to;
};
constexpr Wire kWires[] = {{true, 98, 90, 200},   {true, 229, 90, 200}, {true, 296, 90, 145},
                           {true, 384, 90, 145},  {false, 80, 158, 168}, {false, 80, 300, 315},
                           {false, 156, 365, 380}};

TEST(Pictures, EveryScalesWiresAreWholeBlackPixelsWithNoGreyEdge) {
  for (const int percent : tarvik::kPictureScales) {
    const std::string suffix = tarvik::PictureSuffix(percent);
    const QImage picture(QString::fromStdString(TARVIK_SOURCE_DIR "/resources/background" + suffix + ".png"));
    SCOPED_TRACE(percent);
    const double s = percent / 100.0;
    ASSERT_EQ(picture.size(), QSize(std::lround(867 * s), std::lround(458 * s)));
    for (const Wire& w : kWires) {
      // Across the wire, from a pixel before it to one after it, at each place along it.
      // Black on the whole pixels that the wire's edges round to (one at least), white around.
      const int across_from = std::lround((w.at - 1) * s), across_to = std::lround((w.at + 2) * s);
      const int first = std::lround(w.at * s), end = std::max<int>(std::lround((w.at + 1) * s), first + 1);
      int wrong = 0;
      std::string where;
      for (int along = std::lround(w.from * s); along <= std::lround(w.to * s); ++along) {
        for (int across = across_from; across < across_to; ++across) {
          const QRgb c = w.horizontal ? picture.pixel(along, across) : picture.pixel(across, along);
          if (c == (first <= across && across < end ? qRgb(0, 0, 0) : qRgb(255, 255, 255))) continue;
          if (!wrong++) where = std::to_string(across) + " across at " + std::to_string(along) + " along";
        }
      }
      EXPECT_EQ(wrong, 0) << (w.horizontal ? "y " : "x ") << w.at << ", first " << where;
    }
  }
}

}  // namespace

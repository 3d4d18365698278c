// The larger icons are MAINICON's pixel design, each pixel a square of whole pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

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

}  // namespace

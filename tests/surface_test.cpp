// What the window does before its first frame: the surface mapped in one call, and no fill
// beneath a picture that covers its control.
#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "platform/image.h"
#include "platform/surface.h"
#include "tests/window_fixture.h"

namespace tarvik::testing {
namespace {

// How many pages of the image, of those wholly inside it, are mapped.
std::pair<size_t, size_t> MappedPages(const QImage& image) {
  const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<quintptr>(image.constBits());
  const quintptr begin = (first + page - 1) & ~(page - 1);
  const quintptr end = (first + static_cast<quintptr>(image.sizeInBytes())) & ~(page - 1);
  std::vector<unsigned char> resident((end - begin) / page);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) return {0, 0};
  size_t mapped = 0;
  for (unsigned char r : resident) mapped += r & 1;
  return {mapped, resident.size()};
}

TEST(Surface, PreparingMapsEveryPageOfTheWindowsSurfaceAndChangesNoPixel) {
  QWidget window;
  window.resize(867, 458);
  window.winId();
  QBackingStore* store = window.backingStore();
  ASSERT_NE(store, nullptr);
  store->resize(window.size());
  store->beginPaint(QRegion(window.rect()));
  auto* image = dynamic_cast<QImage*>(store->paintDevice());
  ASSERT_NE(image, nullptr);
  const auto [before, pages] = MappedPages(*image);
  ASSERT_GT(pages, 300u);
  PrepareSurface(&window);
  const auto [after, same_pages] = MappedPages(*image);
  EXPECT_EQ(after, pages) << before << " of " << pages << " were mapped before";
  // Fresh memory reads as zeros, prepared or not.
  EXPECT_EQ(std::count(image->constBits(), image->constBits() + image->sizeInBytes(), 0),
            image->sizeInBytes());
  store->endPaint();
  // Without a window surface there is nothing to prepare.
  QWidget hidden;
  PrepareSurface(&hidden);
}

TEST(Picture, OnlyAnOpaquePictureThatCoversItsControlSparesTheFillBeneath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto save = [&](const char* name, QImage::Format format) {
    QImage picture(40, 30, format);
    picture.fill(Qt::red);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
  };
  const QString opaque = save("opaque.png", QImage::Format_RGB32);
  const QString alpha = save("alpha.png", QImage::Format_ARGB32);
  QWidget form;
  TImage image(&form);
  form.show();  // a hidden control hears of its new size only when it is shown
  image.SetPicture(opaque);
  EXPECT_EQ(image.size(), QSize(40, 30));
  EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
  image.resize(41, 30);  // a strip the picture leaves bare
  EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
  image.resize(40, 30);
  EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
  image.SetPicture(alpha);
  EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
  image.SetPicture(dir.filePath("missing.png"));
  EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
}

}  // namespace
}  // namespace tarvik::testing

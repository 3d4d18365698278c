// What the window does before its first frame: the surface mapped in one call, and no fill
// beneath a picture that covers its control.
#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "platform/qt/image.h"
#include "platform/qt/surface.h"
#include "tests/window_fixture.h"

namespace tarvik::testing {
namespace {

// The pages wholly inside the image, and whether each is mapped.
struct Pages {
  const uchar* begin;
  size_t size;
  std::vector<bool> mapped;
};

Pages PagesOf(const QImage& image) {
  const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<quintptr>(image.constBits());
  const quintptr begin = (first + page - 1) & ~(page - 1);
  const quintptr end = (first + static_cast<quintptr>(image.sizeInBytes())) & ~(page - 1);
  std::vector<unsigned char> resident((end - begin) / page);
  EXPECT_EQ(mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()), 0);
  Pages pages{reinterpret_cast<const uchar*>(begin), page, {}};
  for (unsigned char r : resident) pages.mapped.push_back(r & 1);
  return pages;
}

// Whether the system maps pages on request and says so (Linux 5.14 and later; not the
// emulation of qemu-user, whose mincore reports no page resident).
bool SystemPopulates() {
#ifdef MADV_POPULATE_WRITE
  const long page = sysconf(_SC_PAGESIZE);
  void* p = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return false;
  unsigned char resident = 0;
  const bool populates = madvise(p, page, MADV_POPULATE_WRITE) == 0 && mincore(p, page, &resident) == 0 &&
                         (resident & 1);
  munmap(p, page);
  return populates;
#else
  return false;
#endif
}

TEST(Surface, PreparingMapsEveryPageOfTheWindowsSurfaceAndChangesNoPixel) {
  if (!SystemPopulates()) GTEST_SKIP() << "the system maps no pages on request";
  QWidget window;
  window.resize(867, 458);
  window.winId();
  QBackingStore* store = window.backingStore();
  ASSERT_NE(store, nullptr);
  store->resize(window.size());
  store->beginPaint(QRegion(window.rect()));
  auto* image = dynamic_cast<QImage*>(store->paintDevice());
  ASSERT_NE(image, nullptr);
  const Pages before = PagesOf(*image);
  ASSERT_GT(before.mapped.size(), 300u);
  ASSERT_TRUE(std::count(before.mapped.begin(), before.mapped.end(), false) > 0);
  // What the mapped pages hold; a page not yet mapped (and not read here, which would map
  // it) holds zeros when it first is.
  std::vector<uchar> held(before.mapped.size() * before.size, 0);
  for (size_t i = 0; i < before.mapped.size(); ++i)
    if (before.mapped[i])
      std::copy_n(before.begin + i * before.size, before.size, held.begin() + i * before.size);
  PrepareSurface(&window);
  const Pages after = PagesOf(*image);
  EXPECT_EQ(std::count(after.mapped.begin(), after.mapped.end(), true), after.mapped.size());
  EXPECT_TRUE(std::equal(held.begin(), held.end(), after.begin));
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

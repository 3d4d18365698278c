#include "platform/qt/surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>

namespace tarvik {

void PrepareSurface(const QWidget* widget) {
#ifdef MADV_POPULATE_WRITE
  QBackingStore* store = widget->backingStore();
  const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  if (!image || image->isNull()) return;
  // Only the pages that lie wholly inside the image: the memory around it is not ours.
  const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<quintptr>(image->constBits());
  const quintptr begin = (first + page - 1) & ~(page - 1);
  const quintptr end = (first + static_cast<quintptr>(image->sizeInBytes())) & ~(page - 1);
  // An older kernel refuses the advice; the pages then come as the drawing reaches them.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)widget;
#endif
}

}  // namespace tarvik

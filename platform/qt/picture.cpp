#include "platform/qt/picture.h"

#include <QResource>
#include <QtEndian>
#include <cstring>

namespace tarvik {

QImage LoadPicture(const QString& path) {
  if (!path.endsWith(".pic")) return QImage(path);
  const QResource resource(path);
  const auto* data = resource.data();
  constexpr qint64 kHeader = 12;
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() < kHeader || std::memcmp(data, "TPIC", 4) != 0)
    return QImage();
  const int width = static_cast<int>(qFromLittleEndian<quint32>(data + 4));
  const int height = static_cast<int>(qFromLittleEndian<quint32>(data + 8));
  if (width <= 0 || height <= 0 || resource.size() != kHeader + 4LL * width * height) return QImage();
  // The resource lives as long as the program, so the image may use its bytes as they lie.
  return QImage(data + kHeader, width, height, 4 * width, QImage::Format_RGB32);
}

}  // namespace tarvik

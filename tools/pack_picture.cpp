// pack-picture IN.png OUT.pic: a picture as the program loads it without decoding: "TPIC",
// the width and the height as 32-bit little-endian numbers, then the pixels as 32-bit
// 0xffRRGGBB words, row by row. Run by the build on the pictures under resources/.
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack-picture IN.png OUT.pic\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (image.isNull() || !out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "pack-picture: cannot convert %s to %s\n", argv[1], argv[2]);
    return 1;
  }
  out.write("TPIC", 4);
  for (const quint32 n : {quint32(image.width()), quint32(image.height())}) {
    const quint32 le = qToLittleEndian(n);
    out.write(reinterpret_cast<const char*>(&le), 4);
  }
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const quint32 le = qToLittleEndian(quint32(image.pixel(x, y)) | 0xFF000000u);
      out.write(reinterpret_cast<const char*>(&le), 4);
    }
  return out.error() == QFile::NoError ? 0 : 1;
}

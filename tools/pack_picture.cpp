// pack-picture [--runs] IN.png OUT.pic: a picture as the program loads it without decoding:
// "TPIC", the width and the height as 32-bit little-endian numbers, then the pixels as 32-bit
// 0xffRRGGBB words, row by row. With --runs, "TRUN" and the same sizes, then the pixels as
// runs: a count and a pixel, 32 bits each, the rows running on into each other; a few
// milliseconds to unpack, and a fraction of the size, for the Windows program, where the
// pictures lie in the .exe. Run by the build on the pictures under resources/.
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>
#include <cstring>

namespace {

void Put32(QFile& out, quint32 v) {
  const quint32 le = qToLittleEndian(v);
  out.write(reinterpret_cast<const char*>(&le), 4);
}

}  // namespace

int main(int argc, char** argv) {
  const bool runs = argc == 4 && std::strcmp(argv[1], "--runs") == 0;
  if (argc != 3 && !runs) {
    std::fprintf(stderr, "usage: pack-picture [--runs] IN.png OUT.pic\n");
    return 2;
  }
  const char* in_path = argv[argc - 2];
  const char* out_path = argv[argc - 1];
  const QImage image = QImage(QString::fromLocal8Bit(in_path)).convertToFormat(QImage::Format_RGB32);
  QFile out(QString::fromLocal8Bit(out_path));
  if (image.isNull() || !out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "pack-picture: cannot convert %s to %s\n", in_path, out_path);
    return 1;
  }
  out.write(runs ? "TRUN" : "TPIC", 4);
  Put32(out, image.width());
  Put32(out, image.height());
  quint32 run = 0, last = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const quint32 pixel = quint32(image.pixel(x, y)) | 0xFF000000u;
      if (!runs) {
        Put32(out, pixel);
      } else if (run > 0 && pixel == last) {
        ++run;
      } else {
        if (run > 0) Put32(out, run), Put32(out, last);
        run = 1, last = pixel;
      }
    }
  if (run > 0) Put32(out, run), Put32(out, last);
  return out.error() == QFile::NoError ? 0 : 1;
}

// scale-picture IN.png FACTOR OUT.png: each pixel of the picture as a FACTOR x FACTOR square,
// so that a larger icon keeps the pixel design of the small one. Run by the build.
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int factor = argc == 4 ? std::atoi(argv[2]) : 0;
  if (factor < 1) {
    std::fprintf(stderr, "usage: scale-picture IN.png FACTOR OUT.png\n");
    return 2;
  }
  const QImage in = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (in.isNull()) {
    std::fprintf(stderr, "scale-picture: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage out(in.width() * factor, in.height() * factor, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, in.pixel(x / factor, y / factor));
  return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}

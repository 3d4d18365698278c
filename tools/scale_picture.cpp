// scale-picture IN.png FACTOR OUT.png [SIZE]: each pixel of the picture as a FACTOR x FACTOR
// square, so that a larger icon keeps the pixel design of the small one; with SIZE, in the
// middle of a SIZE x SIZE square of the colour of its top-left pixel, its ground (an icon that a
// launcher crops to its own shape). Run by the build.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int factor = argc == 4 || argc == 5 ? std::atoi(argv[2]) : 0;
  if (factor < 1) {
    std::fprintf(stderr, "usage: scale-picture IN.png FACTOR OUT.png [SIZE]\n");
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
  if (argc == 5) {
    const int size = std::atoi(argv[4]);
    if (size < out.width() || size < out.height()) {
      std::fprintf(stderr, "scale-picture: %d x %d does not fit in %d\n", out.width(), out.height(), size);
      return 2;
    }
    QImage ground(size, size, QImage::Format_ARGB32);
    ground.fill(in.pixelColor(0, 0));
    QPainter(&ground).drawImage((size - out.width()) / 2, (size - out.height()) / 2, out);
    out = ground;
  }
  return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}

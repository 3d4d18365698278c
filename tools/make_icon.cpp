// make-icon IN.png OUT.ico: the icon file that Windows takes its program icon from, with the
// sizes it asks for at 100 % to 200 %: 16, 20, 24, 32, 40, 48 and 64 pixels, and 256 for
// Explorer's largest view. Whole multiples of the picture repeat its pixels, so the pixel
// design stays; the sizes between are scaled smoothly. Each image is a 32-bit bitmap with
// its mask, the 256-pixel one a PNG, as the format has them. Run by the Windows build.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

namespace {

void Put16(QByteArray& out, int v) {
  const quint16 le = qToLittleEndian(quint16(v));
  out.append(reinterpret_cast<const char*>(&le), 2);
}

void Put32(QByteArray& out, quint32 v) {
  const quint32 le = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&le), 4);
}

QImage Sized(const QImage& in, int size) {
  if (size % in.width() != 0) return in.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const int factor = size / in.width();
  QImage out(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.setPixel(x, y, in.pixel(x / factor, y / factor));
  return out;
}

// A bitmap entry: the header (twice the height, for the mask), the pixels bottom-up, then
// the mask, one bit per pixel, rows padded to 32 bits; every pixel's alpha says the rest.
QByteArray Bitmap(const QImage& image) {
  QByteArray out;
  const int size = image.width();
  Put32(out, 40);
  Put32(out, size);
  Put32(out, 2 * size);
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; ++x) Put32(out, image.pixel(x, y));
  const int mask_row = (size + 31) / 32 * 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < mask_row; ++x) out.append('\0');
  return out;
}

QByteArray Png(const QImage& image) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make-icon IN.png OUT.ico\n");
    return 2;
  }
  const QImage in = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (in.isNull() || in.width() != in.height()) {
    std::fprintf(stderr, "make-icon: %s is not a square picture\n", argv[1]);
    return 1;
  }
  const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
  QList<QByteArray> images;
  for (const int size : sizes) images << (size == 256 ? Png(Sized(in, size)) : Bitmap(Sized(in, size)));
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);  // an icon
  Put16(out, images.size());
  quint32 offset = 6 + 16 * images.size();
  for (int i = 0; i < images.size(); ++i) {
    out.append(char(sizes[i] & 0xFF));  // 0 stands for 256
    out.append(char(sizes[i] & 0xFF));
    out.append('\0');  // no palette
    out.append('\0');
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, images[i].size());
    Put32(out, offset);
    offset += images[i].size();
  }
  for (const QByteArray& image : images) out += image;
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "make-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

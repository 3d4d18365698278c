// draw-pictures: draws the window's background picture, 867 x 458 at 100 %, at each scale of
// platform/rtl/picture_scale.h, and the icon MAINICON, 32 x 32 in the 16 colours of the VGA
// palette, fully opaque. Rectangles (the wires, the frames, the resistors) are drawn on whole
// pixels at every scale, so that a one-pixel line of 100 % is one or more black pixels wide,
// with no grey edge; curves and letters are smoothed.
//   QT_QPA_PLATFORM=offscreen build/tools/draw-pictures resources
// writes resources/background.png, background@1.25x.png ... background@2x.png, MAINICON.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "platform/rtl/picture_scale.h"

namespace {

constexpr int kWidth = 867, kHeight = 458;

// A rectangle of the 100 % picture filled on the whole pixels its edges round to.
void Fill(QPainter& p, const QRect& r, QBrush brush) {
  const QTransform t = p.transform();
  const QPointF a = t.map(QPointF(r.left(), r.top())), b = t.map(QPointF(r.left() + r.width(), r.top() + r.height()));
  const int left = qRound(a.x()), top = qRound(a.y());
  const QRect device(left, top, std::max(qRound(b.x()) - left, 1), std::max(qRound(b.y()) - top, 1));
  brush.setTransform(brush.transform() * t);
  p.save();
  p.resetTransform();
  p.fillRect(device, brush);
  p.restore();
}

void Line(QPainter& p, int x1, int y1, int x2, int y2, QColor c = Qt::black) {
  Fill(p, QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), c);
}

// A soft grey frame about 20 pixels wide, light at the edge and darker inwards.
void Frame(QPainter& p) {
  Fill(p, QRect(0, 0, kWidth, kHeight), QColor(239, 239, 239));
  for (int i = 0; i < 19; ++i) {
    const int g = 239 - (239 - 138) * i / 18;
    p.setPen(Qt::NoPen);
    Fill(p, QRect(i, i, kWidth - 2 * i, kHeight - 2 * i), QColor(g, g, g));
  }
  Fill(p, QRect(19, 18, 847 - 19 + 1, 437 - 18 + 1), QColor(170, 170, 170));
  Fill(p, QRect(20, 19, 847 - 20, 437 - 19), Qt::white);
}

void Panel(QPainter& p) {
  for (int i = 7; i >= 1; --i) {  // drop shadow along the right and bottom edges
    const int g = 255 - 90 / (i + 1);
    Fill(p, QRect(261 + i, 30 + i, 832 - 261 + 1, 413 - 30 + 1), QColor(g, g, g));
  }
  Fill(p, QRect(261, 30, 832 - 261 + 1, 413 - 30 + 1), QColor(232, 230, 204));
  Fill(p, QRect(262, 31, 832 - 262, 413 - 31), QColor(247, 244, 240));
}

void Heading(QPainter& p) {
  const QRect strip(289, 43, 772 - 289 + 1, 70 - 43 + 1);
  Fill(p, strip, QColor(170, 170, 170));
  QLinearGradient fill(0, 44, 0, 70);
  fill.setColorAt(0, QColor(252, 254, 255));
  fill.setColorAt(1, QColor(244, 250, 252));
  Fill(p, strip.adjusted(1, 1, -1, -1), fill);
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0, 128, 255));
  p.drawText(strip, Qt::AlignCenter, "RESISTOR CALCULATOR");
}

void SmallText(QPainter& p, int x, int y, const QString& text) {
  QFont font("DejaVu Sans");
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRect(x, y - 6, 60, 12), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void Resistor(QPainter& p, int left, int top, int right, int bottom, const QString& name) {
  Fill(p, QRect(left, top, right - left + 1, bottom - top + 1), Qt::black);
  Fill(p, QRect(left + 1, top + 1, right - left - 1, bottom - top - 1), Qt::white);
  SmallText(p, right + 4, (top + bottom) / 2, name);
}

// A half circle open to the right at the end of a wire.
void Terminal(QPainter& p, int y) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(210.5, y - 3.5, 7, 7), 90 * 16, 180 * 16);
}

// The red measuring line between two terminals, broken by its name.
void Measure(QPainter& p, int top, int bottom, const QString& name) {
  const int middle = (top + bottom) / 2;
  Line(p, 215, top + 5, 215, middle - 9, Qt::red);
  Line(p, 215, middle + 9, 215, bottom - 5, Qt::red);
  SmallText(p, 203, middle, name);
}

void Series(QPainter& p) {
  Line(p, 80, 98, 210, 98);
  Line(p, 80, 229, 210, 229);
  Line(p, 80, 98, 80, 111);
  Line(p, 80, 153, 80, 173);
  Line(p, 80, 214, 80, 229);
  Resistor(p, 71, 111, 88, 153, "R1");
  Resistor(p, 71, 173, 88, 214, "R2");
  Terminal(p, 98);
  Terminal(p, 229);
  Measure(p, 98, 229, "R_ser");
}

void Parallel(QPainter& p) {
  Line(p, 80, 296, 210, 296);
  Line(p, 80, 384, 210, 384);
  for (const int x : {80, 156}) {
    Line(p, x, 296, x, 319);
    Line(p, x, 361, x, 384);
  }
  Resistor(p, 71, 319, 88, 361, "R1");
  Resistor(p, 147, 319, 165, 361, "R2");
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(153.5, 293.5, 6, 6));
  p.drawEllipse(QRectF(153.5, 381.5, 6, 6));
  Terminal(p, 296);
  Terminal(p, 384);
  Measure(p, 296, 384, "R_par");
}

QImage Draw(int percent) {
  const double scale = percent / 100.0;
  QImage image(qRound(kWidth * scale), qRound(kHeight * scale), QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(scale, scale);
  Frame(p);
  Panel(p);
  Heading(p);
  Series(p);
  Parallel(p);
  return image.convertToFormat(QImage::Format_RGB888);
}

// A film strip in a white frame with eight sprocket holes along each edge, and a red arrow
// pointing right from a short upright bar across its light grey middle.
QImage DrawIcon() {
  const QColor grey(192, 192, 192), red(255, 0, 0);
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(grey);
  QPainter p(&icon);
  p.fillRect(1, 5, 30, 22, Qt::white);
  p.fillRect(2, 6, 28, 20, Qt::black);
  for (int i = 0; i < 8; ++i) {
    p.fillRect(4 + 3 * i, 7, 2, 2, Qt::white);
    p.fillRect(4 + 3 * i, 23, 2, 2, Qt::white);
  }
  p.fillRect(3, 10, 26, 12, grey);
  p.fillRect(5, 12, 2, 8, red);
  p.fillRect(7, 15, 15, 2, red);
  for (int x = 21; x <= 26; ++x) {  // the head, narrowing to its point
    const int half = 26 - x;
    p.fillRect(x, 15 - half, 1, 2 + 2 * half, red);
  }
  p.end();
  QList<QRgb> vga;
  for (const QColor c : {QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0),
                         QColor(0, 0, 128), QColor(128, 0, 128), QColor(0, 128, 128),
                         QColor(192, 192, 192), QColor(128, 128, 128), QColor(255, 0, 0),
                         QColor(0, 255, 0), QColor(255, 255, 0), QColor(0, 0, 255),
                         QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)})
    vga.append(c.rgb());
  return icon.convertToFormat(QImage::Format_Indexed8, vga, Qt::ThresholdDither);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-pictures FOLDER\n");
    return 2;
  }
  const QString folder = argv[1];
  bool saved = DrawIcon().save(folder + "/MAINICON.png");
  for (const int percent : tarvik::kPictureScales) {
    const QString name = folder + "/background" + QString::fromStdString(tarvik::PictureSuffix(percent)) + ".png";
    saved = Draw(percent).save(name) && saved;
  }
  return saved ? 0 : 1;
}

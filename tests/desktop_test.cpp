// The desktop's settings as the program reads them, and the window under a dark palette.
#include <QApplication>
#include <QtEndian>

#include "platform/desktop.h"
#include "tests/window_fixture.h"

namespace tarvik::testing {
namespace {

// An _XSETTINGS_SETTINGS property in either byte order.
class XSettingsWriter {
 public:
  explicit XSettingsWriter(bool msb) : msb_(msb) {
    data_.append(char(msb));
    data_.append(3, '\0');
    Card(7, 4);  // serial
    Card(0, 4);  // count, filled in by Data()
  }
  XSettingsWriter& Integer(const QByteArray& name, int value) {
    Head(0, name);
    Card(quint32(value), 4);
    return *this;
  }
  XSettingsWriter& Text(const QByteArray& name, const QByteArray& value) {
    Head(1, name);
    Card(value.size(), 4);
    Padded(value);
    return *this;
  }
  XSettingsWriter& Colour(const QByteArray& name) {
    Head(2, name);
    Card(0x1234, 4);
    Card(0x5678, 4);
    return *this;
  }
  QByteArray Data() const {
    QByteArray data = data_;
    uchar* count = reinterpret_cast<uchar*>(data.data() + 8);
    msb_ ? qToBigEndian<quint32>(count_, count) : qToLittleEndian<quint32>(count_, count);
    return data;
  }

 private:
  void Card(quint32 v, int bytes) {
    uchar b[4];
    if (bytes == 2)
      msb_ ? qToBigEndian<quint16>(v, b) : qToLittleEndian<quint16>(v, b);
    else if (bytes == 4)
      msb_ ? qToBigEndian<quint32>(v, b) : qToLittleEndian<quint32>(v, b);
    else
      b[0] = uchar(v);
    data_.append(reinterpret_cast<const char*>(b), bytes);
  }
  void Padded(const QByteArray& b) {
    data_.append(b);
    data_.append((4 - b.size() % 4) % 4, '\0');
  }
  void Head(int type, const QByteArray& name) {
    ++count_;
    Card(type, 1);
    Card(0, 1);
    Card(name.size(), 2);
    Padded(name);
    Card(3, 4);  // last change
  }
  bool msb_;
  quint32 count_ = 0;
  QByteArray data_;
};

TEST(XSettings, ReadsIntegersAndTextsInEitherByteOrderAndSkipsColours) {
  for (const bool msb : {false, true}) {
    const QByteArray data = XSettingsWriter(msb)
                                .Integer("Net/DoubleClickTime", 250)
                                .Colour("Gtk/Color")
                                .Text("Gtk/FontName", "Cantarell 11")
                                .Integer("Net/CursorBlink", 0)
                                .Text("Net/ThemeName", "")
                                .Data();
    const std::map<QString, QVariant> expected = {{"Net/DoubleClickTime", 250},
                                                  {"Gtk/FontName", "Cantarell 11"},
                                                  {"Net/CursorBlink", 0},
                                                  {"Net/ThemeName", ""}};
    EXPECT_EQ(ParseXSettings(data), expected) << "msb " << msb;
    // Cut anywhere, or with another byte order mark, the property is not read at all.
    for (qsizetype cut = 0; cut < data.size() - 4; ++cut)
      EXPECT_TRUE(ParseXSettings(data.left(cut)).empty()) << "cut at " << cut;
    QByteArray marked = data;
    marked[0] = 'l';
    EXPECT_TRUE(ParseXSettings(marked).empty());
  }
}

TEST(XSettings, FontDescriptionsAsGtkWritesThem) {
  const struct {
    const char* description;
    const char* family;
    double points;  // 0: not given
    QFont::Weight weight;
    bool italic;
  } cases[] = {
      {"Cantarell 11", "Cantarell", 11, QFont::Normal, false},
      {"DejaVu Sans Bold Italic 10", "DejaVu Sans", 10, QFont::Bold, true},
      {"Noto Sans Semi-Bold 9.5", "Noto Sans", 9.5, QFont::DemiBold, false},
      {"Ubuntu, Sans 12", "Ubuntu", 12, QFont::Normal, false},
      {"DejaVu Serif", "DejaVu Serif", 0, QFont::Normal, false},
      {"Bold 10", "Bold", 10, QFont::Normal, false},  // a family alone is never a style
  };
  for (const auto& c : cases) {
    const QFont font = FontFromDescription(c.description);
    EXPECT_EQ(font.families().value(0), c.family) << c.description;
    if (c.points) {
      EXPECT_EQ(font.pointSizeF(), c.points) << c.description;
    }
    EXPECT_EQ(font.weight(), c.weight) << c.description;
    EXPECT_EQ(font.italic(), c.italic) << c.description;
  }
}

// The contrast ratio of two colours, as WCAG defines it.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// A dark desktop's palette, set before the window is made, as a platform theme would.
class DarkDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    QApplication::setPalette(dark);
    form_ = std::make_unique<TForm1>();
  }
  void TearDown() override {
    form_.reset();
    QApplication::setPalette(saved_);
  }
  QPalette saved_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(DarkDesktop, TextOnTheFixedLightBackgroundsStaysReadable) {
  TForm1& f = *form_;
  QWidget* const fixed[] = {&f,        f.Label3,       f.Label7,       f.Label8,
                            f.Label10, f.Label11,      f.Label13,      f.Edit3,
                            f.Edit7,   f.RadioButton1, f.RadioButton2, f.RadioButton3};
  for (QWidget* w : fixed) {
    const QPalette& p = w->palette();
    const QColor background = p.color(w->backgroundRole());
    EXPECT_GT(background.lightness(), 180) << w->objectName().toStdString();
    EXPECT_GE(Contrast(p.color(w->foregroundRole()), background), 4.5)
        << w->objectName().toStdString();
  }
  // The input fields and the button keep the desktop's own pair.
  for (QWidget* w : {static_cast<QWidget*>(f.Edit4), static_cast<QWidget*>(f.Edit5)}) {
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(30, 30, 30));
    EXPECT_EQ(w->palette().color(QPalette::Text), QColor(238, 238, 236));
  }
  EXPECT_EQ(f.Button2->palette().color(QPalette::ButtonText), QColor(238, 238, 236));
}

TEST_F(DarkDesktop, OnALightDesktopTheSystemsTextColourStays) {
  form_.reset();
  QApplication::setPalette(saved_);
  form_ = std::make_unique<TForm1>();
  for (QWidget* w : {static_cast<QWidget*>(form_->Label7), static_cast<QWidget*>(form_->Edit3),
                     static_cast<QWidget*>(form_->RadioButton1)})
    EXPECT_EQ(w->palette().color(w->foregroundRole()), saved_.color(w->foregroundRole()))
        << w->objectName().toStdString();
}

TEST(DesktopFont, TheWindowKeepsTheFontsItsDescriptionGivesBeforeAndAfterTheDesktopsFont) {
  const QFont saved = QApplication::font();
  QFont desktop("DejaVu Serif", 14, QFont::Bold, true);
  for (const bool before : {true, false}) {
    if (before) QApplication::setFont(desktop);
    TForm1 form;
    if (!before) QApplication::setFont(desktop);
    const std::pair<QWidget*, std::pair<const char*, int>> controls[] = {
        {&form, {"DejaVu Sans Mono", 19}},        {form.Edit4, {"DejaVu Sans Mono", 19}},
        {form.Button2, {"DejaVu Sans Mono", 19}}, {form.RadioButton2, {"DejaVu Sans Mono", 19}},
        {form.Label7, {"DejaVu Sans", 16}},       {form.Label10, {"DejaVu Sans Mono", 19}}};
    for (const auto& [w, font] : controls) {
      const QFontInfo info(w->font());
      EXPECT_EQ(w->font().family(), font.first) << w->objectName().toStdString() << before;
      EXPECT_EQ(info.pixelSize(), font.second) << w->objectName().toStdString() << before;
      EXPECT_EQ(w->font().weight(), QFont::Normal) << w->objectName().toStdString() << before;
      EXPECT_FALSE(w->font().italic()) << w->objectName().toStdString() << before;
    }
    QApplication::setFont(saved);
  }
  // The boxes take the desktop's font.
  QApplication::setFont(desktop);
  EXPECT_TRUE(QApplication::font("QMessageBox").bold());
  QApplication::setFont(saved);
}

}  // namespace
}  // namespace tarvik::testing

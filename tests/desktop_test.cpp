// The desktop's settings as the program reads them, and the window under a dark palette.
#include <QApplication>
#include <QtEndian>

#include "platform/qt/desktop.h"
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
  // A setting of a type the format does not have, with four bytes of value.
  XSettingsWriter& Unknown(const QByteArray& name) {
    Head(3, name);
    Card(250, 4);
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
    // A type the format does not have: where its value ends is not known.
    const QByteArray unknown = XSettingsWriter(msb).Integer("Net/DoubleClickTime", 250).Unknown("X/New").Data();
    EXPECT_TRUE(ParseXSettings(unknown).empty());
  }
}

// No environment written: a test's setenv would race the fixture's threads, which read it.
TEST(Platform, X11WhereThereIsADisplayElseWaylandAndThePlatformTheUserNamesWins) {
  const struct {
    const char* display;
    const char* named;  // QT_QPA_PLATFORM before
    const char* chosen;
  } cases[] = {
      {":0", "", "xcb;wayland"},      {":1.0", "", "xcb;wayland"},     {"", "", "wayland;xcb"},
      {":0", "wayland", "wayland"},   {"", "offscreen", "offscreen"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlatformFor(c.display, c.named).toStdString(), c.chosen) << "DISPLAY=" << c.display << ", named " << c.named;
  }
}

TEST(XSettings, TheGtkDesktopsByTheNamesTheyGiveThemselves) {
  const std::pair<const char*, bool> cases[] = {
      {"GNOME", true},  {"ubuntu:GNOME", true}, {"X-Cinnamon", true}, {"Unity", true},
      {"mate", true},   {"XFCE", true},         {"LXDE", true},       {"KDE", false},
      {"LXQt", false},  {"", false},            {"Cinnamon", false},  {"GNOME-Flashback", false}};
  for (const auto& [desktop, gtk] : cases) EXPECT_EQ(IsGtkDesktop(desktop), gtk) << desktop;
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
      {"Ubuntu, Noto Sans, Sans 12", "Ubuntu", 12, QFont::Normal, false},
      {"Ubuntu,Noto Sans,Sans Bold 12", "Ubuntu", 12, QFont::Bold, false},
      {"Cantarell, Sans Light 11", "Cantarell", 11, QFont::Light, false},
      {"DejaVu Sans Oblique 9", "DejaVu Sans", 9, QFont::Normal, true},
      {"DejaVu Serif", "DejaVu Serif", 0, QFont::Normal, false},
      {"Bold 10", "Bold", 10, QFont::Normal, false},  // a family alone is never a style
  };
  for (const auto& c : cases) {
    const QFont font = FontFromDescription(c.description);
    EXPECT_EQ(font.families().value(0).toStdString(), c.family) << c.description;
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

// The system's text colour on each fixed background: kept where its contrast is 4.5 or more,
// black where it is less. The ratios, from WCAG's definition: grey 112 is 4.64, 4.52 and 4.59
// on the form, the panel and the result fields; grey 113 4.58, 4.45 and 4.52; grey 114 4.51,
// 4.39 and 4.46; an orange of 160, 100, 0, whose green lies just above the linear segment of
// the luminance, 4.56, 4.44 and 4.51. Red 3.7 on each, blue 8.0, a green of 128 4.8, a red of
// 200 5.6; greys of 40 and of 8, the latter in the linear segment, 13 and 18 or more.
TEST(Contrast, TheSystemsTextColourStaysWhereItReadsOnEachFixedBackground) {
  const struct {
    QColor text;
    bool form, panel, result;  // kept
  } cases[] = {
      {QColor(112, 112, 112), true, true, true},   {QColor(113, 113, 113), true, false, true},
      {QColor(114, 114, 114), true, false, false}, {QColor(160, 100, 0), true, false, true},
      {QColor(255, 0, 0), false, false, false},
      {QColor(0, 0, 255), true, true, true},       {QColor(0, 128, 0), true, true, true},
      {QColor(200, 0, 0), true, true, true},       {QColor(40, 40, 40), true, true, true},
      {QColor(8, 8, 8), true, true, true}};
  const QPalette saved = QApplication::palette();
  for (const auto& c : cases) {
    QPalette system = saved;
    system.setColor(QPalette::WindowText, c.text);
    system.setColor(QPalette::Text, c.text);
    QApplication::setPalette(system);
    TForm1 form;
    const std::pair<QWidget*, bool> fixed[] = {{&form, c.form},         {form.Label10, c.form},
                                               {form.Label7, c.panel},  {form.RadioButton2, c.panel},
                                               {form.Edit3, c.result}};
    for (const auto& [w, kept] : fixed)
      EXPECT_EQ(w->palette().color(w->foregroundRole()), kept ? c.text : QColor(Qt::black))
          << w->objectName().toStdString() << " " << c.text.name().toStdString();
  }
  QApplication::setPalette(saved);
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

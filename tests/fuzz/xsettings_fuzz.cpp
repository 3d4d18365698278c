// The desktop's XSETTINGS property, which any X client may set on the settings manager's
// window: never a crash or a read past the data; every name and text value lies in the data;
// all or nothing, so that the property cut short gives either no settings or all of them (the
// cut fell after the last); and each text setting read as a font description, as the font's
// is, gives the family from the text, or the default one, and a positive size where it has one.
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>

#include "platform/qt/desktop.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool Inside(const QString& s, const QByteArray& data) {
  // A name or text that is not UTF-8 reads with replacement characters, which the data lacks.
  return s.contains(QChar::ReplacementCharacter) || data.contains(s.toUtf8());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Fonts need the application's font database; the offscreen platform needs no display.
  static const bool ready = [] {
    static int argc = 1;
    static char name[] = "fuzz_xsettings";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv) != nullptr;
  }();
  FUZZ_CHECK(ready);

  const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const auto settings = tarvik::ParseXSettings(data);
  for (const auto& [key, value] : settings) {
    FUZZ_CHECK(Inside(key, data));
    if (value.typeId() != QMetaType::QString) continue;
    const QString text = value.toString();
    FUZZ_CHECK(Inside(text, data));
    const QFont font = tarvik::FontFromDescription(text);
    FUZZ_CHECK(font.pointSizeF() == -1 || font.pointSizeF() > 0);
    const QStringList families = font.families();
    FUZZ_CHECK(families == QFont().families() || text.simplified().contains(families.value(0)));
  }
  const qsizetype step = data.size() <= 256 ? 1 : data.size() / 64;
  for (qsizetype cut = 0; cut < data.size(); cut += step) {
    const auto part = tarvik::ParseXSettings(data.left(cut));
    FUZZ_CHECK(part.empty() || part == settings);
  }
  return 0;
}

/*
 * Settles which Qt platform plugin and theme the program starts with, then reads a few desktop
 * settings straight from the X server. The two Choose functions work by environment variables,
 * which Qt reads while the application object is made, so they must run before it.
 * ApplyDesktopSettings comes later and acts only if ChooseDesktopTheme set taken_over: the raw
 * property goes through ParseXSettings into a map, and the font text from there through
 * FontFromDescription. A failure along the way yields an empty result, which leaves Qt's own
 * values standing.
 */
#include "platform/qt/desktop.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QStringList>
#include <QtEndian>
#include <cstdlib>
#include <memory>

namespace tarvik {
namespace {

// Set once by ChooseDesktopTheme, read by ApplyDesktopSettings.
bool taken_over = false;

// xcb hands out its replies as malloc'ed blocks that the caller must free, so the deleter is free,
// not delete.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Waits for the server's answer. A failed request gives XCB_ATOM_NONE, which ReadXSettings checks
// before using either atom.
xcb_atom_t Atom(xcb_connection_t* c, const QByteArray& name) {
  Owned<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, false, name.size(), name.constData()), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property that the desktop's settings manager publishes for this screen.
QByteArray ReadXSettings(xcb_connection_t* c, int screen) {
  const xcb_atom_t selection = Atom(c, "_XSETTINGS_S" + QByteArray::number(screen));
  const xcb_atom_t property = Atom(c, "_XSETTINGS_SETTINGS");
  if (selection == XCB_ATOM_NONE || property == XCB_ATOM_NONE) return {};
  Owned<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
  // No owner means that no settings manager runs on this screen.
  if (!owner || owner->owner == XCB_WINDOW_NONE) return {};
  Owned<xcb_get_property_reply_t> value(
      xcb_get_property_reply(
          c, xcb_get_property(c, false, owner->owner, property, XCB_ATOM_ANY, 0, 1 << 16), nullptr),
      &std::free);
  // An absent property comes back with format 0, so this turns it away along with data that is not
  // made of bytes.
  if (!value || value->format != 8) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                    xcb_get_property_value_length(value.get()));
}

// The screen is the number after a dot that follows the last colon: ":0.1" gives 1, ":0" gives 0.
// A dot in a host name stands before the colon and does not count.
int ScreenOfDisplay() {
  const QByteArray display = qgetenv("DISPLAY");
  const int dot = display.lastIndexOf('.');
  return dot > display.lastIndexOf(':') ? display.mid(dot + 1).toInt() : 0;
}

}  // namespace

QByteArray PlatformFor(const QByteArray& display, const QByteArray& named) {
  if (!named.isEmpty()) return named;
  // Qt takes the first of the list that starts.
  return display.isEmpty() ? "wayland;xcb" : "xcb;wayland";
}

void ChoosePlatform() {
  const QByteArray named = qgetenv("QT_QPA_PLATFORM");
  if (named.isEmpty()) qputenv("QT_QPA_PLATFORM", PlatformFor(qgetenv("DISPLAY"), named));
}

bool IsGtkDesktop(const QByteArray& current_desktop) {
  // Whole names are compared, so "ubuntu:GNOME" matches by its second part.
  const QByteArrayList names = current_desktop.toUpper().split(':');
  for (const char* gtk : {"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"})
    if (names.contains(gtk)) return true;
  return false;
}

void ChooseDesktopTheme() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") || !IsGtkDesktop(qgetenv("XDG_CURRENT_DESKTOP")))
    return;
  // Without desktop settings Qt names no theme of its own; "gnome" is then found only among
  // its built-in themes, as no plugin bears that name.
  QGuiApplication::setDesktopSettingsAware(false);
  qputenv("QT_QPA_PLATFORMTHEME", "gnome");
  taken_over = true;
}

void ApplyDesktopSettings() {
  if (!taken_over) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Null where the program runs on Wayland, which taken_over does not rule out.
  if (!x11) return;
  const auto settings = ParseXSettings(ReadXSettings(x11->connection(), ScreenOfDisplay()));
  // A missing setting becomes an invalid QVariant, which fails the type checks below just as a
  // value of the wrong type does.
  const auto get = [&](const char* name) {
    const auto it = settings.find(QString::fromLatin1(name));
    return it == settings.end() ? QVariant() : it->second;
  };
  if (const QVariant font = get("Gtk/FontName"); font.typeId() == QMetaType::QString)
    QApplication::setFont(FontFromDescription(font.toString()));
  if (const QVariant time = get("Net/DoubleClickTime"); time.typeId() == QMetaType::Int)
    QApplication::setDoubleClickInterval(time.toInt());
  // A blink of 0 turns flashing off and outranks any blink time.
  if (const QVariant blink = get("Net/CursorBlink"); blink.typeId() == QMetaType::Int && !blink.toInt())
    QApplication::setCursorFlashTime(0);
  else if (const QVariant time = get("Net/CursorBlinkTime"); time.typeId() == QMetaType::Int)
    QApplication::setCursorFlashTime(time.toInt());
}

bool AccessibilityUsesSessionBus() {
  const QString platform = QGuiApplication::platformName();
  return (platform == "xcb" || platform == "wayland") &&
         qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS");
}

std::map<QString, QVariant> ParseXSettings(const QByteArray& data) {
  // byte order (0 LSB first, 1 MSB first), 3 unused, serial, count; then each setting: type
  // (0 integer, 1 text, 2 colour), 1 unused, name length, name padded to 4, serial, value.
  std::map<QString, QVariant> settings;
  if (data.size() < 12 || (data[0] != 0 && data[0] != 1)) return {};
  const bool msb = data[0] == 1;
  qsizetype at = 0;
  bool ok = true;
  // Once a read would pass the end, ok stays false: later reads give 0 or nothing, and the loop
  // stops.
  const auto need = [&](qsizetype n) { return ok = ok && n >= 0 && at + n <= data.size(); };
  const auto card = [&](int bytes) -> quint32 {
    if (!need(bytes)) return 0;
    const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
    at += bytes;
    if (bytes == 1) return *p;
    if (bytes == 2) return msb ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    return msb ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
  };
  const auto bytes = [&](qsizetype n) {
    if (!need(n)) return QByteArray();
    QByteArray b = data.mid(at, n);
    // A 15-byte name such as "Net/CursorBlink" advances by 16.
    at += (n + 3) / 4 * 4;  // padded to 4; the padding of the last may be missing
    if (at > data.size()) at = data.size();
    return b;
  };
  // Skips byte order, padding and serial; reading the count then leaves at on 12, the first
  // setting.
  at = 8;
  const quint32 count = card(4);
  for (quint32 i = 0; i < count && ok; ++i) {
    const quint32 type = card(1);
    card(1);
    const QString name = QString::fromUtf8(bytes(card(2)));
    card(4);
    switch (type) {
      case 0: settings[name] = static_cast<int>(card(4)); break;
      case 1: settings[name] = QString::fromUtf8(bytes(card(4))); break;
      case 2: card(4), card(4); break;
      // The length of an unknown type is unknown too, so nothing after it could be located.
      default: ok = false;
    }
  }
  return ok ? settings : std::map<QString, QVariant>{};
}

// Works from the end backwards: "DejaVu Sans Bold Italic 10" gives up 10, Italic and Bold, stops
// at Sans, and leaves the family "DejaVu Sans".
QFont FontFromDescription(const QString& description) {
  QStringList words = description.simplified().split(' ', Qt::SkipEmptyParts);
  QFont font;
  bool number = false;
  if (!words.isEmpty()) {
    const double size = words.last().toDouble(&number);
    if (number && size > 0) {
      font.setPointSizeF(size);
      words.removeLast();
    }
  }
  // The style words that follow the family.
  static const std::pair<const char*, QFont::Weight> kWeights[] = {
      {"thin", QFont::Thin},          {"ultra-light", QFont::ExtraLight},
      {"light", QFont::Light},        {"book", QFont::Normal},
      {"regular", QFont::Normal},     {"normal", QFont::Normal},
      {"medium", QFont::Medium},      {"semi-bold", QFont::DemiBold},
      {"bold", QFont::Bold},          {"ultra-bold", QFont::ExtraBold},
      {"heavy", QFont::Black}};
  // The last remaining word is kept as the family even if it reads as a style: "Bold 10" asks for
  // a family "Bold".
  while (words.size() > 1) {
    const QString word = words.last().toLower();
    bool style = false;
    if (word == "italic" || word == "oblique") {
      font.setItalic(true);
      style = true;
    }
    for (const auto& [name, weight] : kWeights) {
      if (word == name) {
        font.setWeight(weight);
        style = true;
      }
    }
    if (!style) break;
    words.removeLast();
  }
  QString family = words.join(' ');
  // Of a list of families only the first is kept.
  family = family.left(family.indexOf(',') < 0 ? family.size() : family.indexOf(',')).trimmed();
  if (!family.isEmpty()) font.setFamilies({family});
  return font;
}

}  // namespace tarvik

// The desktop around the program. On GNOME and the other GTK desktops Qt would take its theme
// from its GTK 3 plugin, which loads GTK, cairo and pango into the process and parses the
// desktop's CSS at start-up (some 85 ms and 14 MiB), for a window whose fonts and colours its
// description fixes. There the program takes Qt's built-in GNOME theme instead (its key
// bindings and dialog conventions) and reads what the plugin would have given a user from
// the desktop's XSETTINGS: the font, which the boxes use, the double-click time and the
// cursor blink. Elsewhere (KDE, whose theme Qt reads itself; no desktop) nothing changes, and
// a theme the user names in QT_QPA_PLATFORMTHEME always wins.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVariant>
#include <map>

namespace tarvik {

// The platforms for Qt to try, given DISPLAY and QT_QPA_PLATFORM: X11 where an X display is
// there (XWayland on a Wayland session), so that the window's fixed position, its dialog
// border and the centred boxes hold, which a Wayland client cannot ask for; native Wayland
// where there is none. A platform the user names wins.
QByteArray PlatformFor(const QByteArray& display, const QByteArray& named);

// Before the application object and before any other thread, as they set the environment
// (setenv is no safe neighbour of a getenv on another thread): QT_QPA_PLATFORM from
// PlatformFor.
void ChoosePlatform();

// The same: keeps the GTK plugin out where it would be loaded.
void ChooseDesktopTheme();

// Whether XDG_CURRENT_DESKTOP's value, names with ":" between them in any case, names a
// desktop for which Qt's theme names lead it to the GTK 3 plugin.
bool IsGtkDesktop(const QByteArray& current_desktop);

// After it, once the forms are made: on X11, where ChooseDesktopTheme kept the plugin out,
// applies the desktop's XSETTINGS.
void ApplyDesktopSettings();

// After it: whether Qt's accessibility bridge will ask the session bus for the accessibility
// bus, as on X11 and Wayland unless AT_SPI_BUS_ADDRESS names that bus itself.
bool AccessibilityUsesSessionBus();

// The settings of an _XSETTINGS_SETTINGS property: integers and texts by name (colours are
// left out). Empty for a malformed property.
std::map<QString, QVariant> ParseXSettings(const QByteArray& data);

// A font description as GTK writes it, "Cantarell 11" or "DejaVu Sans Bold Italic 10".
QFont FontFromDescription(const QString& description);

}  // namespace tarvik

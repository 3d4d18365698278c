#include "platform/qt/application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include "platform/qt/accessible.h"
#include "platform/qt/desktop.h"
#include "platform/qt/picture.h"
#include "platform/rtl/fpu.h"

namespace tarvik {

TApplication* Application = nullptr;

QString TitleFromPath(const QString& path) {
  QString name = path.mid(path.lastIndexOf('/') + 1);
  name.truncate(name.indexOf('.') < 0 ? name.size() : name.indexOf('.'));
  return name.left(1) + name.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv) {
  // The environment set while this is the only thread: fontconfig's reads it.
  ChoosePlatform();
  ChooseDesktopTheme();
  // fontconfig reads its configuration and scans the fonts when the first font is looked up;
  // begun here, on a thread of its own, it overlaps Qt's loading of its platform plugin.
  fontconfig_ = std::thread([] { FcInit(); });
  // The control word that all the arithmetic relies on, before any of it runs.
  fpu::Reset();
  app_ = std::make_unique<QApplication>(argc, argv);
  InstallAccessibility();
  // Qt's accessibility bridge connects to the session bus when the first control is made, and
  // waits for the connection; begun here, on a thread of its own, it overlaps the form's making.
  if (AccessibilityUsesSessionBus())
    session_bus_ = std::thread([] { QDBusConnection::sessionBus(); });
  // The desktop entry's name, which Wayland compositors match the window's app id against.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvik.tarvik"));
  // The running executable's own file, not a name the caller passes in argv[0].
  title_ = TitleFromPath(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
  // The application's name becomes the class of its windows' WM_CLASS. Not the display name:
  // Qt would append that to every window caption.
  QApplication::setApplicationName(title_);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(LoadPicture(QStringLiteral(":/MAINICON.pic")))));
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
  if (fontconfig_.joinable()) fontconfig_.join();
  if (session_bus_.joinable()) session_bus_.join();
}

void TApplication::Adopt(TForm* form) { forms_.emplace_back(form); }

void TApplication::Run() {
  // Only now: an edit field lays out its first, empty text in the application's font when it
  // is made, and would load the desktop's font, which only the boxes use, for nothing.
  ApplyDesktopSettings();
  if (!forms_.empty()) {
    // Activated as well as shown, so that the focus is in the first field even where no
    // window manager activates new windows. Qt defers it until the window is mapped.
    forms_.front()->show();
    forms_.front()->activateWindow();
  }
  app_->exec();
}

void TApplication::HandleException(const Exception& e) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (dynamic_cast<const EAbort*>(&e)) return;
  const QString text = QString::fromUtf8(ErrorBoxText(e));
  fpu::Reset();
  if (!translated_) {  // the box's button in the system's language, loaded when first needed
    translated_ = true;
    auto* translator = new QTranslator(app_.get());
    if (translator->load(QLocale::system(), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QApplication::installTranslator(translator);
  }
  QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok, ActiveForm());
  box.setWindowModality(Qt::ApplicationModal);
  const QString language = QString::fromStdString(e.Language());
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (!label->pixmap().isNull())
      label->setAccessibleName(QStringLiteral("Error"));
    else if (label->text() == text && !language.isEmpty())
      label->setProperty("Language", language);
  }
  ExecBox(box);
}

}  // namespace tarvik

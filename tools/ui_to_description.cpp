// ui-to-description FORM.ui UI.h DESCRIPTION.h: the window description made into code for the
// platforms that read it as data (Win32, the web), in the shape uic gives it for Qt: UI.h holds a class Ui::<class> with a reference
// to each control and setupUi(form), which loads the description into the form and fills the
// references by name. The description itself is data (platform/rtl/description.h), in
// DESCRIPTION.h, which needs no window system: the form's caption, position, size, colour and
// font, then each control with its class, bounds, text, colour, font, picture, handler, tab
// order, the control it names (a label's buddy) and its accessible name, in the order of the
// file. Run by the Windows and the web builds on window/*.ui.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

struct Widget {
  QString klass, name;
  QMap<QString, QString> props;  // a rect as "x, y, width, height"
};

// A C++ literal of a text: wide for what the window shows, narrow for names.
QString Literal(const QString& s, bool wide) {
  QString out = wide ? "L\"" : "\"";
  for (const QChar c : s) {
    if (c == '"' || c == '\\') out += '\\', out += c;
    else if (c.unicode() < 0x20 || c.unicode() > 0x7E) out += QString("\\x%1\" L\"").arg(c.unicode(), 0, 16);
    else out += c;
  }
  return out + '"';
}

QString OrNull(const QMap<QString, QString>& props, const QString& key, bool wide) {
  return props.contains(key) ? Literal(props[key], wide) : "nullptr";
}

QString Number(const QMap<QString, QString>& props, const QString& key, const char* none) {
  return props.contains(key) ? props[key] : none;
}

// The widget whose start element was just read, to its end; its child widgets, at any depth,
// go to `children` in the order of the file.
Widget ReadWidget(QXmlStreamReader& xml, QList<Widget>& children) {
  Widget w{xml.attributes().value("class").toString().section("::", -1),
           xml.attributes().value("name").toString(), {}};
  while (xml.readNextStartElement()) {
    if (xml.name() == u"widget") {
      children << ReadWidget(xml, children);
    } else if (xml.name() == u"property") {
      const QString key = xml.attributes().value("name").toString();
      xml.readNextStartElement();
      if (xml.name() == u"rect") {
        QStringList v;
        while (xml.readNextStartElement()) v << xml.readElementText();
        w.props[key] = v.join(", ");
      } else {
        w.props[key] = xml.readElementText();
      }
      xml.skipCurrentElement();  // to </property>
    } else {
      xml.skipCurrentElement();
    }
  }
  return w;
}

bool Write(const char* path, const QString& text) {
  QFile file(QString::fromLocal8Bit(path));
  if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0) return true;
  std::fprintf(stderr, "ui-to-description: cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: ui-to-description FORM.ui UI.h DESCRIPTION.h\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "ui-to-description: cannot read %s\n", argv[1]);
    return 1;
  }
  QXmlStreamReader xml(&in);
  QString klass;
  Widget form;
  QList<Widget> controls;
  QStringList tabstops;
  xml.readNextStartElement();  // <ui>
  while (xml.readNextStartElement()) {
    if (xml.name() == u"class") {
      klass = xml.readElementText();
    } else if (xml.name() == u"widget") {
      form = ReadWidget(xml, controls);
    } else if (xml.name() == u"tabstops") {
      while (xml.readNextStartElement()) tabstops << xml.readElementText();
    } else {
      xml.skipCurrentElement();
    }
  }
  if (xml.hasError() || klass.isEmpty() || controls.isEmpty()) {
    std::fprintf(stderr, "ui-to-description: %s: %s\n", argv[1],
                 qPrintable(xml.hasError() ? xml.errorString() : "no form with controls"));
    return 1;
  }

  const QString made = QString("// Made by ui-to-description from %1; do not edit.\n#pragma once\n\n").arg(QFileInfo(in).fileName());
  QString out = made + "#include <iterator>\n\n#include \"platform/rtl/description.h\"\n\nnamespace Ui {\n\n";
  out += QString("inline const tarvik::TControlDescription k%1Controls[] = {\n").arg(klass);
  for (const Widget& c : controls) {
    // ":/background.pic" names the picture "background".
    const QString picture = c.props.value("Picture").section('/', -1).section('.', 0, 0);
    out += QString("    {tarvik::TControlClass::%1, \"%2\", {%3}, %4, %5, %6, %7, %8, %9, %10, %11, %12},\n")
               .arg(c.klass.mid(1), c.name, c.props.value("geometry"),
                    OrNull(c.props, "text", true), Number(c.props, "Color", "-1"),
                    OrNull(c.props, "FontName", true), Number(c.props, "FontHeight", "0"),
                    picture.isEmpty() ? "nullptr" : Literal(picture, false))
               .arg(OrNull(c.props, "OnClick", false))
               .arg(tabstops.indexOf(c.name))
               .arg(OrNull(c.props, "buddy", false), OrNull(c.props, "accessibleName", true));
  }
  const QStringList size = form.props.value("geometry").split(", ");
  out += QString("};\n\ninline const tarvik::TFormDescription k%1 = {%2, %3, %4, %5, %6, %7, %8, %9, %10,\n"
                 "    k%1Controls, static_cast<int>(std::size(k%1Controls))};\n\n")
             .arg(klass, OrNull(form.props, "windowTitle", true), Number(form.props, "Left", "0"),
                  Number(form.props, "Top", "0"), size.value(2), size.value(3),
                  Number(form.props, "Color", "-1"), OrNull(form.props, "FontName", true),
                  Number(form.props, "FontHeight", "0"), OrNull(form.props, "OnCreate", false));
  out += "}  // namespace Ui\n";

  QString ui = made + QString("#include \"%1\"\n").arg(QFileInfo(QString::fromLocal8Bit(argv[3])).fileName()) +
               "#include \"platform/button.h\"\n#include \"platform/edit.h\"\n"
               "#include \"platform/form.h\"\n#include \"platform/image.h\"\n"
               "#include \"platform/label.h\"\n#include \"platform/radio_button.h\"\n\n"
               "namespace Ui {\n\n" +
               QString("class %1 {\n public:\n").arg(klass);
  for (const Widget& c : controls) ui += QString("  tarvik::%1* %2;\n").arg(c.klass, c.name);
  ui += QString("\n  void setupUi(tarvik::TForm* form) {\n    form->Load(k%1);\n").arg(klass);
  for (const Widget& c : controls)
    ui += QString("    %1 = form->Find<tarvik::%2>(\"%1\");\n").arg(c.name, c.klass);
  ui += "  }\n};\n\n}  // namespace Ui\n";
  return Write(argv[2], ui) && Write(argv[3], out) ? 0 : 1;
}

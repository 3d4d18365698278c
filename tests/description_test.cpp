// The window description as the Win32 build holds it (ui-to-description's data) against the same
// description as Qt's own uic reads it: every control, with its class, place, text, colour,
// font, picture, handler, tab order, the field a label names and the accessible name, and the
// form's settings.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <cstring>
#include <set>

#include "Unit2_description.h"  // ui-to-description
#include "ui_Unit2.h"           // uic

namespace tarvik::testing {
namespace {

const char* ClassName(TControlClass c) {
  switch (c) {
    case TControlClass::Image: return "tarvik::TImage";
    case TControlClass::Label: return "tarvik::TLabel";
    case TControlClass::Edit: return "tarvik::TEdit";
    case TControlClass::Button: return "tarvik::TButton";
    case TControlClass::RadioButton: return "tarvik::TRadioButton";
  }
  return "";
}

QString Wide(const wchar_t* s) { return s ? QString::fromWCharArray(s) : QString(); }
QString Narrow(const char* s) { return s ? QString::fromLatin1(s) : QString(); }

// What the description gives a number; a property it leaves out is `none`.
int Number(const QWidget* w, const char* property, int none) {
  const QVariant v = w->property(property);
  return v.isValid() ? v.toInt() : none;
}

class Description : public ::testing::Test {
 protected:
  void SetUp() override { ui.setupUi(&form); }
  TForm form;  // loaded from the description, with nothing of the program run on it
  Ui::TForm1 ui;
};

TEST_F(Description, TheFormsSettingsAsUicReadsThem) {
  const TFormDescription& d = Ui::kTForm1;
  EXPECT_EQ(Wide(d.Caption), form.windowTitle());
  EXPECT_EQ(d.Left, Number(&form, "Left", 0));
  EXPECT_EQ(d.Top, Number(&form, "Top", 0));
  EXPECT_EQ(QSize(d.ClientWidth, d.ClientHeight), form.size());
  EXPECT_EQ(d.Color, Number(&form, "Color", -1));
  EXPECT_EQ(Wide(d.FontName), form.property("FontName").toString());
  EXPECT_EQ(d.FontHeight, Number(&form, "FontHeight", 0));
  EXPECT_EQ(Narrow(d.OnCreate), form.property("OnCreate").toString());
}

TEST_F(Description, EveryControlAsUicReadsIt) {
  std::set<QString> described;
  for (int i = 0; i < Ui::kTForm1.ControlCount; ++i) {
    const TControlDescription& d = Ui::kTForm1.Controls[i];
    SCOPED_TRACE(d.Name);
    const QWidget* w = form.findChild<QWidget*>(d.Name);
    ASSERT_NE(w, nullptr);
    described.insert(d.Name);
    EXPECT_STREQ(ClassName(d.Class), w->metaObject()->className());
    EXPECT_EQ(QRect(d.Bounds.Left, d.Bounds.Top, d.Bounds.Width, d.Bounds.Height), w->geometry());
    EXPECT_EQ(Wide(d.Caption), w->property("text").toString());
    // Without a colour of its own a control shows its kind's (a label the form's, a field the
    // system's window colour): never a colour number of its own, black among them.
    EXPECT_EQ(d.Color, Number(w, "Color", -1));
    EXPECT_EQ(Wide(d.FontName), w->property("FontName").toString());
    EXPECT_EQ(d.FontHeight, Number(w, "FontHeight", 0));
    const QString picture = w->property("Picture").toString();  // ":/background.pic"
    EXPECT_EQ(Narrow(d.Picture), picture.section('/', -1).section('.', 0, 0));
    EXPECT_EQ(Narrow(d.OnClick), w->property("OnClick").toString());
    const auto* label = qobject_cast<const QLabel*>(w);
    EXPECT_EQ(Narrow(d.Buddy), label && label->buddy() ? label->buddy()->objectName() : QString());
    EXPECT_EQ(Wide(d.AccessibleName), w->accessibleName());
  }
  // No control of the description left out.
  for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(described.count(w->objectName())) << w->objectName().toStdString();
}

TEST_F(Description, TheTabOrderAsUicReadsIt) {
  // Qt's focus chain from the first control in tab order.
  QStringList chain;
  QWidget* first = form.findChild<QWidget*>("Edit3");
  ASSERT_NE(first, nullptr);
  for (QWidget* w = first; chain.size() < 20; w = w->nextInFocusChain()) {
    if (w == first && !chain.isEmpty()) break;
    if (w != &form && w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
  }
  QStringList ordered(Ui::kTForm1.ControlCount);
  int stops = 0;
  for (int i = 0; i < Ui::kTForm1.ControlCount; ++i) {
    const TControlDescription& d = Ui::kTForm1.Controls[i];
    if (d.TabOrder < 0) continue;
    ASSERT_LT(d.TabOrder, ordered.size()) << d.Name;
    ordered[d.TabOrder] = d.Name;
    ++stops;
  }
  ordered.resize(stops);
  EXPECT_EQ(ordered, chain);
}

}  // namespace
}  // namespace tarvik::testing

// The application object: its title and its error box.
#include <QApplication>
#include <QTest>

#include "platform/qt/application.h"
#include "tests/window_fixture.h"

namespace tarvik::testing {
namespace {

TEST(Title, ComesFromTheExecutablesFileName) {
  // The name runs from the last slash to the first dot after it, so "Tarvik.old.exe" loses both
  // endings and ".hidden" leaves nothing. The first letter keeps its case and the rest become
  // lower case, beyond ASCII too.
  const std::pair<const char*, const char*> cases[] = {
      {"C:/Programs/Tarvik.exe", "Tarvik"}, {"TARVIK.EXE", "Tarvik"},
      {"tarvik.exe", "tarvik"},             {"/usr/bin/Tarvik.old.exe", "Tarvik"},
      {"/opt/x.y/TarVIK", "Tarvik"},        {"/usr/bin/.hidden", ""},
      {"/usr/bin/Ärger.bin", "Ärger"},      {"/usr/bin/ÄRGER", "Ärger"}};
  for (const auto& [path, title] : cases)
    EXPECT_EQ(TitleFromPath(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
  // The running file, not what argv[0] says.
  EXPECT_EQ(Application->Title(), "application_test");
  EXPECT_EQ(QGuiApplication::applicationName(), "application_test");
}

using ErrorBox = WindowTest;

// The last character is compared by its code: '!', ')' and ',' come before '.', so they stay as
// they are, while '?', ']' and digits come after it and get a period. An empty message stays
// empty.
TEST_F(ErrorBox, AddsAPeriodAfterACharacterBeyondThePeriodOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Overflow", "Overflow."},   {"Overflow.", "Overflow."}, {"Overflow!", "Overflow!"},
      {"Overflow,", "Overflow,"},  {"(Overflow)", "(Overflow)"}, {"Overflow?", "Overflow?."},
      {"Code [3]", "Code [3]."},   {"Code 3", "Code 3."},     {"", ""}};
  for (const auto& [message, shown] : cases) {
    const auto boxes = Boxes([&] { Application->HandleException(Exception(message)); });
    EXPECT_EQ(boxes, (std::vector<Box>{{"application_test", shown, true}})) << message;
  }
}

TEST_F(ErrorBox, DropsEAbort) {
  EXPECT_TRUE(Boxes([&] { Application->HandleException(EAbort()); }).empty());
}

#if defined(__x86_64__)
TEST_F(ErrorBox, ResetsTheFloatingPointUnit) {
  // An x87 control word that rounds toward zero at double precision. The handler must leave
  // 0x037F, the state FNINIT sets: round to nearest, extended precision, exceptions masked.
  const unsigned short spoiled = 0x0E7F;
  asm volatile("fldcw %0" : : "m"(spoiled));
  Boxes([&] { Application->HandleException(EOverflow()); });
  unsigned short control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  EXPECT_EQ(control, 0x037F);
}
#endif

}  // namespace
}  // namespace tarvik::testing

// Tarvik.exe under Wine, as its users meet it: the window and its start values, CALC and the
// units, the keyboard rules, the message boxes and the error box, its texts in any system
// colours, its layout at every display scale and after a move to another, the show request at
// the start, and closing with exit code 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/rtl/picture_scale.h"
#include "tests/windows/program.h"
#include "window/Unit2_description.h"

namespace tarvik::test {
namespace {

// The whole text of the field is selected.
bool AllSelected(const Program& p, HWND edit) {
  const auto [start, end] = p.Selection(edit);
  return start == 0 && end == static_cast<int>(TextOf(edit).size());
}

TEST(Program, OpensWithItsStartValuesItsDialogBorderAndTheFocusInRPar) {
  Program p;
  EXPECT_EQ(TextOf(p.Form()), L"Vezovor Oruvazo");
  EXPECT_EQ(TextOf(p.App()), L"Tarvik");
  EXPECT_EQ(TextOf(p.Edit4()), L"10K");
  EXPECT_EQ(TextOf(p.Edit5()), L"4,7K");
  EXPECT_EQ(TextOf(p.Edit7()), L"14.700 KOhm");
  EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  EXPECT_EQ(TextOf(p.Button2()), L"CALC");
  EXPECT_FALSE(p.Checked(p.Radio(1)));
  EXPECT_TRUE(p.Checked(p.Radio(2)));
  EXPECT_FALSE(p.Checked(p.Radio(3)));
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit3(); }));
  EXPECT_TRUE(AllSelected(p, p.Edit3()));

  // At its stored place, the picture's size inside, owned by the application's window.
  RECT outer, client;
  GetWindowRect(p.Form(), &outer);
  GetClientRect(p.Form(), &client);
  EXPECT_EQ(outer.left, Scaled(73));
  EXPECT_EQ(outer.top, Scaled(69));
  EXPECT_EQ(client.right, Scaled(867));
  EXPECT_EQ(client.bottom, Scaled(458));
  EXPECT_EQ(GetWindow(p.Form(), GW_OWNER), p.App());
  const LONG style = GetWindowLongW(p.Form(), GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  // The application's window: zero size, standing for the program.
  RECT app;
  GetWindowRect(p.App(), &app);
  EXPECT_EQ(app.right - app.left, 0);
  EXPECT_EQ(app.bottom - app.top, 0);
  EXPECT_TRUE(IsWindowVisible(p.App()));
}

RECT PlaceIn(HWND window, HWND control);

// The form's child windows by their names in the description.
std::vector<std::pair<std::string, HWND>> WindowedControls(const Program& p) {
  return {{"Edit3", p.Edit3()},         {"Edit4", p.Edit4()},         {"Edit5", p.Edit5()},
          {"Edit7", p.Edit7()},         {"Button2", p.Button2()},     {"RadioButton1", p.Radio(1)},
          {"RadioButton2", p.Radio(2)}, {"RadioButton3", p.Radio(3)}};
}

RECT OnScreen(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The colour most of the picture has.
unsigned Commonest(const Pixels& picture) {
  std::map<unsigned, int> counts;
  for (const unsigned c : picture.rgb) ++counts[c];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// One past the last column of the screen's rectangle that holds a pixel unlike the colour
// most of the rectangle has: where the ink of a text shown there ends.
int ShownInkRight(const RECT& r) {
  const Pixels shown = Screen(r);
  const unsigned ground = Commonest(shown);
  int right = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = right; x < shown.width; ++x)
      if (shown.At(x, y) != ground) right = x + 1;
  return right;
}

// Every text whole in the font its control draws it in, as the program measures it (a hook
// in its thread): each label's text inside its window, ink and all, and shown whole; each edit field's start
// text inside its margins; each caption inside its button, a unit button's beside its circle.
void ExpectNoTextCut(const Program& p, int dpi) {
  const Hook measure(p, WH_CALLWNDPROC, "MeasureTextsOnRequest");
  DWORD_PTR unused;
  SendMessageTimeoutW(p.Form(), RegisterWindowMessageW(L"TarvikTestMeasureTexts"), 0, 0, SMTO_NORMAL, 60000, &unused);
  for (HWND c = FindWindowExW(p.Form(), nullptr, nullptr, nullptr); c; c = FindWindowExW(p.Form(), c, nullptr, nullptr)) {
    const std::wstring text = TextOf(c);
    const std::string name = "\"" + std::string(text.begin(), text.end()) + "\" at " + std::to_string(dpi);
    RECT r;
    GetClientRect(c, &r);
    if (r.right == 0 || text.empty()) continue;  // the announcer, which shows nothing
    const int width = Counted(c, L"TextWidth"), ink = Counted(c, L"InkRight");
    int room = r.right;
    if (c == p.Button2()) {
      room -= 2 * MulDiv(4, dpi, 96);  // its edges
    } else if (ClassOf(c) == L"Button") {
      room -= MulDiv(18, dpi, 96);  // its circle
    } else if (ClassOf(c) == L"Edit") {
      const LRESULT margins = SendMessageW(c, EM_GETMARGINS, 0, 0);
      room -= LOWORD(margins) + HIWORD(margins);
    } else {
      std::printf("%ls at %d dpi: %ld x %ld, its text %d x %d\n", text.c_str(), dpi, r.right, r.bottom, width,
                  Counted(c, L"TextHeight"));
      EXPECT_LE(Counted(c, L"TextHeight"), r.bottom) << name;
      // In the window's pixels, a label's ink ends where the whole text's does, not at its edge
      // (once painted: where the window has just opened, Wine may not have painted it yet).
      WaitFor([&] { return ShownInkRight(OnScreen(c)) == ink; }, 5);
      EXPECT_EQ(ShownInkRight(OnScreen(c)), ink) << name;
    }
    EXPECT_GT(width, 0) << name;
    EXPECT_LE(width, room) << name;
    EXPECT_LE(ink, room) << name;
  }
}

// The form laid out at a scale: its client area and every control at their places and sizes
// times the scale, and the picture drawn for the scale (platform/rtl/picture_scale.h), pixel
// for pixel, over the circuits, where no control lies; at a scale of its own, not the 100 %
// picture enlarged.
void ExpectLaidOutAt(const Program& p, int dpi) {
  const auto at = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  RECT client;
  GetClientRect(p.Form(), &client);
  EXPECT_EQ(client.right, at(Ui::kTForm1.ClientWidth)) << dpi;
  EXPECT_EQ(client.bottom, at(Ui::kTForm1.ClientHeight)) << dpi;
  for (const auto& [name, window] : WindowedControls(p)) {
    const auto& d = *std::find_if(std::begin(Ui::kTForm1Controls), std::end(Ui::kTForm1Controls),
                                  [&](const auto& c) { return std::string(c.Name) == name; });
    const RECT r = PlaceIn(p.Form(), window);
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}),
              std::vector<LONG>({at(d.Bounds.Left), at(d.Bounds.Top), at(d.Bounds.Left + d.Bounds.Width),
                                 at(d.Bounds.Top + d.Bounds.Height)}))
        << name << " at " << dpi;
  }
  // Each label, a static text the size of its text, at its place.
  for (const auto& d : Ui::kTForm1Controls) {
    if (d.Class != TControlClass::Label) continue;
    bool placed = false;
    for (HWND c = FindWindowExW(p.Form(), nullptr, L"Static", nullptr); c; c = FindWindowExW(p.Form(), c, L"Static", nullptr)) {
      const RECT r = PlaceIn(p.Form(), c);
      placed |= TextOf(c) == d.Caption && r.left == at(d.Bounds.Left) && r.top == at(d.Bounds.Top);
    }
    EXPECT_TRUE(placed) << d.Name << " at " << dpi;
  }
  ExpectNoTextCut(p, dpi);
  const int percent = PictureScaleFor(MulDiv(dpi, 100, 96));
  const std::wstring name = percent == 100 ? L"BACKGROUND" : L"BACKGROUND_" + std::to_wstring(percent);
  const Pixels picture = Resource(name.c_str());
  ASSERT_EQ(picture.width, std::lround(867 * percent / 100.0)) << dpi;
  POINT origin{0, 0};
  ClientToScreen(p.Form(), &origin);
  const RECT circuits{origin.x + at(60), origin.y + at(90), origin.x + at(240), origin.y + at(400)};
  const auto shown_at = [&](int x, int y) { return picture.At(at(60) + x, at(90) + y); };
  const auto differing = [&] {
    const Pixels shown = Screen(circuits);
    int differ = 0;
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x) differ += shown.At(x, y) != shown_at(x, y);
    return differ;
  };
  WaitFor([&] { return differing() == 0; });  // drawn anew after a change of scale
  EXPECT_EQ(differing(), 0) << dpi;
  const Pixels small = Resource(L"BACKGROUND");
  int unlike_small = 0;
  for (int y = 0; y < circuits.bottom - circuits.top; ++y)
    for (int x = 0; x < circuits.right - circuits.left; ++x)
      unlike_small += shown_at(x, y) != small.At((at(60) + x) * 96 / dpi, (at(90) + y) * 96 / dpi);
  if (percent != 100) {
    EXPECT_GT(unlike_small, 100) << dpi;
  }
}

TEST(Program, ScalesItsLayoutAndShowsThePictureMadeForTheScale) {
  Program p;
  p.Activate();
  ExpectLaidOutAt(p, Dpi());
}

// MAINICON in the program's resources, at every size Windows asks for at 100 % to 200 % and
// Explorer's largest, each loadable as an icon of exactly that size.
TEST(Program, CarriesMainiconAtTheSizesWindowsAsksFor) {
  const HMODULE exe = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(exe, nullptr);
  for (const int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    HRSRC group = FindResourceW(exe, L"MAINICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(exe, group)));
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    HRSRC image = FindResourceW(exe, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3));  // RT_ICON
    ASSERT_NE(image, nullptr) << size;
    HICON icon = CreateIconFromResourceEx(static_cast<BYTE*>(LockResource(LoadResource(exe, image))),
                                          SizeofResource(exe, image), TRUE, 0x00030000, size, size, 0);
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info{};
    GetIconInfo(icon, &info);
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, size);
    EXPECT_EQ(bitmap.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  FreeLibrary(exe);
}

// The version information that Explorer's properties and the installer's entry show.
TEST(Program, CarriesItsVersionInformation) {
  const std::wstring path = ProgramPath();
  std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  const auto value = [&](const wchar_t* name) {
    void* text = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    return VerQueryValueW(info.data(), key.c_str(), &text, &length) && length
               ? std::wstring(static_cast<const wchar_t*>(text))
               : std::wstring();
  };
  EXPECT_EQ(value(L"ProductName"), L"Tarvik");
  // The project's version.
  EXPECT_EQ(value(L"ProductVersion"), TARVIK_VERSION);
  EXPECT_EQ(value(L"FileVersion"), TARVIK_VERSION);
  EXPECT_EQ(value(L"OriginalFilename"), L"Tarvik.exe");
  EXPECT_EQ(value(L"FileDescription"), L"Tarvik: two resistors in parallel and in series");
}

TEST(Program, CalcShowsTheResultsAndTheUnitsShowThemAgain) {
  Program p;
  p.Activate();
  p.Enter(p.Edit4(), L"2,2M");
  p.Enter(p.Edit5(), L"1M5");
  p.Click(p.Button2());
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit7()) == L"3700.000 KOhm"; })) << TextOf(p.Edit7());
  EXPECT_EQ(TextOf(p.Edit3()), L"891.892 KOhm");
  p.Click(p.Radio(3));
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit3()) == L"891891.892 Ohm"; })) << TextOf(p.Edit3());
  EXPECT_EQ(TextOf(p.Edit7()), L"3700000.000 Ohm");
  EXPECT_TRUE(p.Checked(p.Radio(3)));
  EXPECT_FALSE(p.Checked(p.Radio(2)));
  // Edited inputs are not read by a change of unit.
  p.Enter(p.Edit4(), L"1");
  p.Click(p.Radio(1));
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit3()) == L"0.892 MOhm"; })) << TextOf(p.Edit3());
  EXPECT_EQ(TextOf(p.Edit7()), L"3.700 MOhm");
}

TEST(Program, TabGoesRoundTheTabStopsAndTheArrowsMoveFromButtonsOnly) {
  Program p;
  p.Activate();
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit3(); }));
  const HWND cycle[] = {p.Edit4(), p.Edit5(), p.Button2(), p.Edit7(), p.Radio(2), p.Edit3()};
  for (HWND next : cycle) {
    p.Key(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return p.Focus() == next; })) << ClassOf(p.Focus());
    if (ClassOf(next) == L"Edit") {
      EXPECT_TRUE(AllSelected(p, next));
    }
  }
  p.Key(VK_TAB, true);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Radio(2); }));
  // On a radio button the arrows go to every control in tab order, selecting none.
  p.Key(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Radio(3); }, 3)) << [&] { for (int i = 1; i <= 3; ++i) if (p.Focus() == p.Radio(i)) return i; return p.Focus() == p.Edit3() ? 10 : 0; }();
  EXPECT_FALSE(p.Checked(p.Radio(3)));
  p.Key(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit3(); }));  // wrapping round
  // In an edit field the arrows stay there; Enter and Esc do nothing.
  p.Key(VK_LEFT);
  p.Key(VK_RETURN);
  p.Key(VK_ESCAPE);
  p.Key(VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit4(); }));
  EXPECT_EQ(p.Box(L"TMessageForm", 0), nullptr);
  EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  // Enter on CALC calculates.
  p.Key(VK_TAB);
  p.Key(VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Button2(); }));
  p.Key(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit3()) == L"3.197 KOhm" && TextOf(p.Edit7()) == L"14.700 KOhm"; }));
  p.Key(VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit7(); }));
  p.Key(VK_TAB);
  p.Key(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Radio(3); }));
  // Space selects it; the R_par of that CALC (not the start's 3197) shows in Ohm.
  p.Key(VK_SPACE);
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit3()) == L"3197.279 Ohm"; })) << TextOf(p.Edit3());
}

// Which unit buttons carry the tab-stop style, which other programs read: the checked one alone.
std::vector<bool> TabStops(const Program& p) {
  std::vector<bool> stops;
  for (int i = 1; i <= 3; ++i) stops.push_back(GetWindowLongW(p.Radio(i), GWL_STYLE) & WS_TABSTOP);
  return stops;
}

// Seen from inside the program's thread: Enter and Esc in a field are the form's, and no
// character of theirs reaches the edit control, which would beep at it on Windows; a unit
// button that takes the focus by an arrow is not selected even where the system reports a
// click as it takes the focus, as Windows' own radio buttons do.
TEST(Program, EnterAndEscStayFromTheFieldsAndAnArrowSelectsNoUnit) {
  Program p;
  p.Activate();
  {
    const Hook chars(p, WH_GETMESSAGE, "CountEditChars");
    p.Enter(p.Edit4(), L"7");
    // The hook is in place once it has counted a character.
    for (int i = 0; i < 5 && !WaitFor([&] { return Counted(p.Edit4(), L"Chars") > 0; }, 2); ++i) p.Type(L"7");
    ASSERT_GT(Counted(p.Edit4(), L"Chars"), 0) << "the hook is not in place";
    const std::wstring before = TextOf(p.Edit4());
    const int counted = Counted(p.Edit4(), L"Chars");
    p.Key(VK_RETURN);
    p.Key(VK_ESCAPE);
    p.Type(L"8");
    ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit4()) == before + L"8"; })) << TextOf(p.Edit4());
    EXPECT_EQ(Counted(p.Edit4(), L"Chars"), counted + 1);
    EXPECT_EQ(Counted(p.Edit4(), L"ControlChars"), 0);
  }
  const Hook clicks(p, WH_CALLWNDPROC, "ClickRadioOnFocus");
  EXPECT_EQ(TabStops(p), (std::vector<bool>{false, true, false}));
  p.Click(p.Edit7());
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit7(); }));
  p.Key(VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Radio(2); }));
  p.Key(VK_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Radio(3); }));
  EXPECT_EQ(Counted(p.Radio(3), L"FocusClicks"), 1);  // the system's click came
  EXPECT_FALSE(p.Checked(p.Radio(3)));
  EXPECT_TRUE(p.Checked(p.Radio(2)));
  EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  // Space selects it; the tab stop goes with the check.
  p.Key(VK_SPACE);
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit3()) == L"3197.000 Ohm"; })) << TextOf(p.Edit3());
  EXPECT_EQ(TabStops(p), (std::vector<bool>{false, false, true}));
}

TEST(Program, RejectedInputGetsItsMessagesInTurnEachClosedAnotherWay) {
  Program p;
  p.Activate();
  p.Enter(p.Edit4(), L"abc");
  p.Enter(p.Edit5(), L"x");
  p.Click(p.Button2());
  struct Close {
    const wchar_t* text;
    std::function<void(HWND)> close;
  };
  const Close boxes[] = {
      {L"Error, invalid input data [1] !", [&](HWND) { p.Key(VK_RETURN); }},
      {L"Error, invalid input data [1] !", [&](HWND) { p.Key(VK_ESCAPE); }},
      {L"Error, invalid input!", [&](HWND box) { p.Click(FindWindowExW(box, nullptr, L"Button", nullptr)); }},
  };
  for (const Close& expected : boxes) {
    const HWND box = p.Box(L"TMessageForm");
    ASSERT_NE(box, nullptr) << "no box for " << testing::PrintToString(std::wstring(expected.text));
    EXPECT_EQ(TextOf(box), L"Tarvik");
    EXPECT_EQ(p.BoxText(box), expected.text);
    EXPECT_FALSE(IsWindowEnabled(p.Form()));  // modal
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
    expected.close(box);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  }
  ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(p.Form()) && GetForegroundWindow() == p.Form(); }));
  EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  // The box's own close button and Space close it too.
  for (int way = 0; way < 2; ++way) {
    p.Enter(p.Edit4(), L"0");
    p.Enter(p.Edit5(), L"1");
    p.Click(p.Button2());
    for (const wchar_t* text : {L"Error, invalid input data [0] !", L"Error, invalid input!"}) {
      const HWND box = p.Box(L"TMessageForm");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(p.BoxText(box), text);
      ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
      if (way == 0) PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
      else p.Key(VK_SPACE);
      ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    }
  }
}

// The contrast ratio of two 0xRRGGBB colours, as WCAG 2 defines it (the test's own).
double Contrast(unsigned a, unsigned b) {
  const auto luminance = [](unsigned c) {
    const auto linear = [](unsigned v) {
      const double x = v / 255.0;
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c >> 16 & 0xFF) + 0.7152 * linear(c >> 8 & 0xFF) + 0.0722 * linear(c & 0xFF);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a text reads on the screen in a rectangle that holds it: the background is the colour
// most of the rectangle has, the text the pixels that stand out from it most. A text that
// fails has no pixel at 4.5 : 1; one that is not there has fewer than a letter's.
struct Legibility {
  unsigned background = 0;
  double contrast = 1;  // of the text's colour on the background
  int pixels = 0;       // of the text at 4.5 : 1 or more
  std::map<unsigned, int> counts;  // of each colour
};
Legibility Read(const RECT& r) {
  const Pixels shown = Screen(r);
  Legibility l;
  l.background = Commonest(shown);
  for (const unsigned c : shown.rgb) ++l.counts[c];
  const unsigned background = l.background;
  for (const auto& [colour, n] : l.counts) {
    const double c = Contrast(colour, background);
    l.contrast = std::max(l.contrast, c);
    if (c >= 4.5) l.pixels += n;
  }
  return l;
}

// Each text of the window where it is drawn: the labels at their places, the fields' text
// areas, the captions of the unit buttons beside their circles, CALC.
std::vector<std::pair<std::string, RECT>> TextsOf(const Program& p) {
  POINT origin{0, 0};
  ClientToScreen(p.Form(), &origin);
  std::vector<std::pair<std::string, RECT>> texts;
  for (const auto& c : Ui::kTForm1Controls) {
    if (c.Class != tarvik::TControlClass::Label) continue;
    const RECT r{origin.x + Scaled(c.Bounds.Left), origin.y + Scaled(c.Bounds.Top),
                 origin.x + Scaled(c.Bounds.Left + c.Bounds.Width), origin.y + Scaled(c.Bounds.Top + c.Bounds.Height)};
    texts.emplace_back(c.Name, r);
  }
  for (const auto& [name, window] : WindowedControls(p)) {
    RECT r = OnScreen(window);
    if (ClassOf(window) == L"Button" && window != p.Button2()) r.left += Scaled(18);  // past the circle
    texts.emplace_back(name, r);
  }
  return texts;
}

// The fixed ground a text of the description stands on, as 0xRRGGBB (a label without a colour
// has the form's); none (-1) where the system's colours fill it.
long FixedGround(const std::string& name) {
  for (const auto& c : Ui::kTForm1Controls) {
    if (name != c.Name) continue;
    const int n = c.Color >= 0 ? c.Color : c.Class == TControlClass::Label ? Ui::kTForm1.Color : -1;
    return n < 0 ? -1 : (n & 0xFF) << 16 | (n & 0xFF00) | (n >> 16 & 0xFF);
  }
  return -1;
}

void ExpectReadable(const Program& p, const char* colours) {
  for (const auto& [name, r] : TextsOf(p)) {
    // Drawn, where the window has just opened: a part still unpainted is black under Wine,
    // with the text of a part already painted in it.
    const auto drawn = [&, r = r, name = name] {
      const Legibility l = Read(r);
      return l.pixels >= 10 && (FixedGround(name) < 0 || l.background == static_cast<unsigned>(FixedGround(name)));
    };
    WaitFor(drawn, 5);
    const Legibility l = Read(r);
    std::printf("%s, %s: %.2f : 1 on %06x\n", colours, name.c_str(), l.contrast, l.background);
    EXPECT_GE(l.pixels, 10) << colours << ": " << name << " at " << l.contrast << " : 1";
    // With no contrast theme (Wine has none) the description's grounds stay, to the bit.
    if (FixedGround(name) >= 0) {
      EXPECT_EQ(l.background, static_cast<unsigned>(FixedGround(name))) << colours << ": " << name;
    }
  }
}

// Every text, in the system's colours of this prefix and in the opposite ones set while the
// program runs, stands out from what it is drawn on, the fixed grounds kept; a new window text
// reaches every text drawn in it; our message box's text stands out too.
TEST(Program, EveryTextReadsInTheSystemsColoursAndAfterTheyChange) {
  const bool dark = Contrast(0xFFFFFF, GetSysColor(COLOR_WINDOWTEXT) & 0xFFFFFF) < 4.5;  // light text
  Program p;
  p.Activate();
  p.Click(p.Edit4());  // the result field's selection off, the caret in an input field
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit4(); }));
  ExpectReadable(p, dark ? "dark" : "light");

  const Hook colours(p, WH_CALLWNDPROC, "SetSysColorsOnRequest");
  DWORD_PTR unused;
  SendMessageTimeoutW(p.Form(), RegisterWindowMessageW(L"TarvikTestSysColors"), !dark, 0, SMTO_NORMAL, 60000, &unused);
  // Redrawn once the input field shows the new window colour.
  const RECT field = OnScreen(p.Edit4());
  const unsigned ground = dark ? 0xFFFFFF : 0x000000;
  ASSERT_TRUE(WaitFor([&] { return Screen(field).At(field.right - field.left - 2, 1) == ground; }))
      << "not redrawn in the new colours";
  ExpectReadable(p, dark ? "changed to light" : "changed to dark");

  // A window text that shows as itself on every light ground: the labels, the unit buttons and
  // the results take it.
  SendMessageTimeoutW(p.Form(), RegisterWindowMessageW(L"TarvikTestSysColors"), 2, 0, SMTO_NORMAL, 60000, &unused);
  constexpr unsigned kNavy = 0x000080;
  for (const auto& [name, r] : TextsOf(p)) {
    if (name == "Button2" || name == "Edit4" || name == "Edit5") continue;  // the system's own colours
    const auto navy = [&, r = r] { return Read(r).counts[kNavy]; };
    WaitFor([&] { return navy() >= 10; }, 10);
    EXPECT_GE(navy(), 10) << name << " not in the new window text";
  }

  p.Enter(p.Edit4(), L"abc");
  p.Click(p.Button2());
  const HWND box = p.Box(L"TMessageForm");
  ASSERT_NE(box, nullptr);
  const RECT text = OnScreen(FindWindowExW(box, nullptr, L"Static", nullptr));
  EXPECT_TRUE(WaitFor([&] { return Read(text).pixels >= 10; }, 10))
      << "the message box's text at " << Read(text).contrast << " : 1";
}

// A control's place in its window's client area.
RECT PlaceIn(HWND window, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The box as its measures say, from W (the average width of the 52 letters) and H (their
// height) in the desktop's message font: the text 2W from the sides and H from the top, OK
// 1.25H below it, 1.75H high and 12.5W wide (or its caption and 8 more), centred, H below it.
void ExpectBoxMeasuredAt(const Program& p, int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ASSERT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi));
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  const auto extent = [&](const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
  };
  const SIZE letters = extent(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int w = letters.cx / 52, h = letters.cy;
  const std::wstring message = L"Error, invalid input data [1] !";
  const int text_w = extent(message).cx, ok_w = extent(L"OK").cx;
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);

  p.Enter(p.Edit4(), L"abc");
  p.Click(p.Button2());
  const HWND box = p.Box(L"TMessageForm");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(p.BoxText(box), message);
  const int button_w = std::max<int>(std::lround(12.5 * w), ok_w + 8), button_h = std::lround(1.75 * h);
  const int client_w = std::max(text_w, button_w) + 4 * w, button_top = h + h + std::lround(1.25 * h);
  RECT client;
  GetClientRect(box, &client);
  EXPECT_EQ(client.right, client_w) << "W " << w << ", H " << h << " at " << dpi;
  EXPECT_EQ(client.bottom, button_top + button_h + h);
  const RECT text = PlaceIn(box, FindWindowExW(box, nullptr, L"Static", nullptr));
  EXPECT_EQ(std::vector<LONG>({text.left, text.top, text.right, text.bottom}),
            std::vector<LONG>({2 * w, h, 2 * w + text_w, 2 * h}));
  const RECT ok = PlaceIn(box, FindWindowExW(box, nullptr, L"Button", nullptr));
  const int ok_left = (client_w - button_w) / 2;
  EXPECT_EQ(std::vector<LONG>({ok.left, ok.top, ok.right, ok.bottom}),
            std::vector<LONG>({ok_left, button_top, ok_left + button_w, button_top + button_h}));
  for (int i = 0; i < 2; ++i) {
    const HWND open = p.Box(L"TMessageForm");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == open; }));
    p.Key(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(open); }));
  }
}

TEST(Program, OurMessageBoxIsMeasuredOnTheMessageFont) {
  Program p;
  p.Activate();
  ExpectBoxMeasuredAt(p, Dpi());
}

// Moved to a monitor of another scale, the form is laid out as a start at that scale lays it
// out, and its message box opens at that scale; back again, as before.
TEST(Program, LaysItselfOutAnewOnAMonitorOfAnotherScale) {
  Program p;
  p.Activate();
  const Hook dpi_changes(p, WH_CALLWNDPROC, "SendDpiChangedOnRequest");
  const UINT request = RegisterWindowMessageW(L"TarvikTestDpiChanged");
  std::vector<int> scales;
  for (const int dpi : {120, 144, 168, 192, 96})
    if (dpi != Dpi()) scales.push_back(dpi);
  scales.push_back(Dpi());
  for (const int dpi : scales) {
    // What Windows suggests: the window's place kept, its size for the client area at the scale.
    RECT outer;
    GetWindowRect(p.Form(), &outer);
    RECT r{0, 0, MulDiv(Ui::kTForm1.ClientWidth, dpi, 96), MulDiv(Ui::kTForm1.ClientHeight, dpi, 96)};
    AdjustWindowRectExForDpi(&r, GetWindowLongW(p.Form(), GWL_STYLE), FALSE, GetWindowLongW(p.Form(), GWL_EXSTYLE), dpi);
    const auto pack = [](LONG v, int at) { return static_cast<LPARAM>(static_cast<unsigned short>(v)) << (16 * at); };
    const LPARAM suggested = pack(outer.left, 0) | pack(outer.top, 1) | pack(r.right - r.left, 2) | pack(r.bottom - r.top, 3);
    DWORD_PTR unused;
    SendMessageTimeoutW(p.Form(), request, dpi, suggested, SMTO_NORMAL, 60000, &unused);
    ExpectLaidOutAt(p, dpi);
    RECT now;
    GetWindowRect(p.Form(), &now);
    EXPECT_EQ(now.right - now.left, r.right - r.left) << dpi;  // as suggested (Wine's frame keeps its height)
    EXPECT_EQ(now.left, outer.left) << dpi;
    EXPECT_EQ(now.top, outer.top) << dpi;
    if (dpi == scales.front()) ExpectBoxMeasuredAt(p, dpi);
  }
}

TEST(Program, AFaultGoesToTheSystemsErrorBoxAndTheWindowGoesOn) {
  Program p;
  p.Activate();
  p.Enter(p.Edit4(), L"10K");
  p.Enter(p.Edit5(), L"-10K");
  p.Click(p.Button2());
  const HWND box = p.Box(L"#32770");
  ASSERT_NE(box, nullptr) << p.Describe();
  EXPECT_EQ(TextOf(box), L"Tarvik");
  EXPECT_EQ(p.BoxText(box), L"Gleitkommadivision durch Null.");
  EXPECT_EQ(GetWindow(box, GW_OWNER), p.App());
  // The stop icon, and the one button, the system's OK.
  DWORD_PTR icon = 0;
  for (HWND c = FindWindowExW(box, nullptr, L"Static", nullptr); c; c = FindWindowExW(box, c, L"Static", nullptr))
    if ((GetWindowLongW(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      SendMessageTimeoutW(c, STM_GETICON, 0, 0, SMTO_NORMAL, 60000, &icon);
  EXPECT_NE(icon, 0u);
  EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
  EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr);
  EXPECT_FALSE(IsWindowEnabled(p.Form()));
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
  p.Key(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(p.Form()) && GetForegroundWindow() == p.Form(); }));
  EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  EXPECT_EQ(TextOf(p.Edit7()), L"14.700 KOhm");
  // The arithmetic starts clean again.
  p.Enter(p.Edit5(), L"10K");
  p.Click(p.Button2());
  ASSERT_TRUE(WaitFor([&] { return TextOf(p.Edit3()) == L"5.000 KOhm"; })) << TextOf(p.Edit3()) << p.Describe();
}

TEST(Program, ClosingEndsWithExitCodeZero) {
  {
    Program p;
    p.Activate();
    PostMessageW(p.Form(), WM_SYSCOMMAND, SC_CLOSE, 0);  // the close button, Alt+F4
    EXPECT_EQ(p.Wait(), 0u);
  }
  {
    Program p;
    PostMessageW(p.App(), WM_SYSCOMMAND, SC_CLOSE, 0);  // Close in the taskbar entry's menu
    EXPECT_EQ(p.Wait(), 0u);
  }
}

TEST(Program, TheShowRequestAtTheStartIsFollowed) {
  {
    Program p(SW_SHOWNORMAL, L"cmd.exe /c start /max \"\" \"" + ProgramPath() + L"\"");
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(p.Form()) != FALSE; }));
    EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  }
  {
    Program p(SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(IsIconic(p.App()));
    EXPECT_FALSE(IsWindowVisible(p.Form()));
    // Restored from the taskbar entry: the window as an ordinary start shows it.
    PostMessageW(p.App(), WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(p.Form()) != FALSE; }));
    EXPECT_FALSE(IsZoomed(p.Form()));
    ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit3(); }));
    PostMessageW(p.App(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(p.Wait(), 0u);
  }
}

// The installed program, started from its Start-menu shortcut (tests/windows_test.sh installs
// it and names the shortcut in TARVIK_SHORTCUT).
TEST(Installed, StartsFromItsShortcut) {
  const wchar_t* shortcut = _wgetenv(L"TARVIK_SHORTCUT");
  if (!shortcut) GTEST_SKIP() << "not installed";
  Program p(SW_SHOWNORMAL, L"cmd.exe /c start \"\" \"" + std::wstring(shortcut) + L"\"");
  EXPECT_EQ(TextOf(p.App()), L"Tarvik");
  EXPECT_EQ(TextOf(p.Edit3()), L"3.197 KOhm");
  PostMessageW(p.App(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(p.Wait(), 0u);
}

}  // namespace
}  // namespace tarvik::test

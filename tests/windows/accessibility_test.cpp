// Tarvik.exe as a screen reader meets it: asked from this process through oleacc, as NVDA and
// JAWS ask (AccessibleObjectFromWindow, AccessibleChildren, get_acc*), with the events it
// raises hooked out of context (SetWinEventHook) while the test drives the window: focus
// moves, CALC, a change of unit, a rejected input and its boxes.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/windows/program.h"

namespace tarvik::test {
namespace {

const IID& kIAccessible = __uuidof(IAccessible);  // mingw-w64's import library has none usable

struct Release {
  void operator()(IUnknown* p) const { p->Release(); }
};
using Accessible = std::unique_ptr<IAccessible, Release>;

VARIANT Self() {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

std::wstring Take(BSTR s) {
  std::wstring text = s ? std::wstring(s, SysStringLen(s)) : L"";
  SysFreeString(s);
  return text;
}

Accessible ObjectOf(HWND window, long object = OBJID_CLIENT) {
  IAccessible* a = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, object, kIAccessible, reinterpret_cast<void**>(&a)))) return {};
  return Accessible(a);
}

// What a client reads of an object.
struct Facts {
  std::wstring name;
  long role = 0;
  long state = 0;
  std::wstring value, action;
};

Facts Read(IAccessible* a, VARIANT child = Self()) {
  Facts f;
  BSTR s = nullptr;
  if (a->get_accName(child, &s) == S_OK) f.name = Take(s);
  VARIANT v;
  VariantInit(&v);
  if (SUCCEEDED(a->get_accRole(child, &v)) && v.vt == VT_I4) f.role = v.lVal;
  VariantClear(&v);
  if (SUCCEEDED(a->get_accState(child, &v)) && v.vt == VT_I4) f.state = v.lVal;
  VariantClear(&v);
  s = nullptr;
  if (a->get_accValue(child, &s) == S_OK) f.value = Take(s);
  s = nullptr;
  if (a->get_accDefaultAction(child, &s) == S_OK) f.action = Take(s);
  return f;
}

std::string Role(long role) {
  char text[64] = {};
  GetRoleTextA(static_cast<DWORD>(role), text, sizeof(text));
  return text;
}

std::string Print(const std::wstring& s) { return testing::PrintToString(s); }

// The windows of an object's children, in the order the object gives them.
std::vector<HWND> ChildWindows(IAccessible* a) {
  long n = 0;
  a->get_accChildCount(&n);
  std::vector<VARIANT> children(static_cast<size_t>(n));
  LONG got = 0;
  std::vector<HWND> windows;
  if (n <= 0 || FAILED(AccessibleChildren(a, 0, n, children.data(), &got))) return windows;
  for (LONG i = 0; i < got; ++i) {
    HWND w = nullptr;
    if (children[i].vt == VT_DISPATCH) {
      IAccessible* child = nullptr;
      if (SUCCEEDED(children[i].pdispVal->QueryInterface(kIAccessible, reinterpret_cast<void**>(&child)))) {
        WindowFromAccessibleObject(child, &w);
        child->Release();
      }
    }
    windows.push_back(w);
    VariantClear(&children[i]);
  }
  return windows;
}

class Com {
 public:
  Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~Com() { CoUninitialize(); }
};

// An event as the client saw it, the object's name and state read when it arrived.
struct Event {
  DWORD event;
  HWND window;
  std::wstring name;
  long state;
};

// The events of one process that a screen reader acts on, hooked out of context: they arrive
// through this thread's messages, so every wait pumps them.
class Recorder {
 public:
  explicit Recorder(DWORD pid) {
    current_ = this;
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, Arrived, pid, 0,
                            WINEVENT_OUTOFCONTEXT);
  }
  ~Recorder() {
    UnhookWinEvent(hook_);
    current_ = nullptr;
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool Until(const std::function<bool()>& condition, double seconds = 60) {
    return WaitFor([&] {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      return condition();
    }, seconds);
  }
  std::vector<Event> Of(DWORD event, HWND window = nullptr) const {
    std::vector<Event> found;
    for (const Event& e : events_)
      if (e.event == event && (!window || e.window == window)) found.push_back(e);
    return found;
  }
  // The events so far are done with.
  void Clear() { events_.clear(); }
  bool hooked() const { return hook_ != nullptr; }

 private:
  static void CALLBACK Arrived(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (!current_ || (event != EVENT_OBJECT_FOCUS && event != EVENT_OBJECT_VALUECHANGE &&
                      event != EVENT_OBJECT_STATECHANGE && event != EVENT_OBJECT_LIVEREGIONCHANGED))
      return;
    IAccessible* a = nullptr;
    VARIANT id;
    VariantInit(&id);
    Event e{event, window, L"", 0};
    if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &a, &id))) {
      const Facts f = Read(a, id);
      e.name = f.name;
      e.state = f.state;
      a->Release();
    }
    current_->events_.push_back(e);
  }

  static inline Recorder* current_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<Event> events_;
};

struct Expected {
  const wchar_t* window_class;
  const wchar_t* name;
  long role;
  const wchar_t* action;  // null: none
};

// The form's children in the order a reader meets them: each field after the label that
// names it, in tab order, then the labels that name none, then the announcer. The picture,
// drawn on the form, is not among them: it shows nothing a reader needs.
const Expected kChildren[] = {
    {L"Static", L"R_par:", ROLE_SYSTEM_STATICTEXT, nullptr},
    {L"Edit", L"R_par:", ROLE_SYSTEM_TEXT, nullptr},
    {L"Static", L"R1:", ROLE_SYSTEM_STATICTEXT, nullptr},
    {L"Edit", L"R1:", ROLE_SYSTEM_TEXT, nullptr},
    {L"Static", L"R2", ROLE_SYSTEM_STATICTEXT, nullptr},
    {L"Edit", L"R2", ROLE_SYSTEM_TEXT, nullptr},
    {L"Button", L"CALC", ROLE_SYSTEM_PUSHBUTTON, L"Press"},
    {L"Static", L"R_ser:", ROLE_SYSTEM_STATICTEXT, nullptr},
    {L"Edit", L"R_ser:", ROLE_SYSTEM_TEXT, nullptr},
    {L"Button", L"MOhm", ROLE_SYSTEM_RADIOBUTTON, L"Check"},
    {L"Button", L"KOhm", ROLE_SYSTEM_RADIOBUTTON, L"Check"},
    {L"Button", L"Ohm", ROLE_SYSTEM_RADIOBUTTON, L"Check"},
    {L"Static", L"Ohm", ROLE_SYSTEM_STATICTEXT, nullptr},
    {L"Static", L"Ohm", ROLE_SYSTEM_STATICTEXT, nullptr},
    {L"Static", nullptr, ROLE_SYSTEM_STATICTEXT, nullptr},  // the announcer: what it said last
};

// Every child as the table has it, its value its text where it is a field; focusable but a
// static text, focused where the focus is, checked where the unit is.
void ExpectChildren(const Program& p, const std::vector<HWND>& windows, HWND checked, const std::wstring& said) {
  ASSERT_EQ(windows.size(), std::size(kChildren));
  for (size_t i = 0; i < windows.size(); ++i) {
    const Expected& e = kChildren[i];
    SCOPED_TRACE(testing::Message() << "child " << i << " " << Print(e.name ? e.name : said));
    ASSERT_NE(windows[i], nullptr);
    EXPECT_EQ(ClassOf(windows[i]), e.window_class);
    const Accessible a = ObjectOf(windows[i]);
    ASSERT_TRUE(a);
    const Facts f = Read(a.get());
    EXPECT_EQ(f.name, e.name ? e.name : said);
    EXPECT_EQ(Role(f.role), Role(e.role));
    EXPECT_EQ(f.action, e.action ? e.action : L"");
    if (e.role == ROLE_SYSTEM_TEXT) {
      EXPECT_EQ(f.value, TextOf(windows[i]));
    }
    const bool focusable = e.role != ROLE_SYSTEM_STATICTEXT;
    EXPECT_EQ((f.state & STATE_SYSTEM_FOCUSABLE) != 0, focusable) << std::hex << f.state;
    EXPECT_EQ((f.state & STATE_SYSTEM_FOCUSED) != 0, windows[i] == p.Focus()) << std::hex << f.state;
    EXPECT_EQ((f.state & STATE_SYSTEM_CHECKED) != 0, windows[i] == checked) << std::hex << f.state;
    EXPECT_EQ(f.state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE), 0) << std::hex << f.state;
  }
}

// What a client reads, for the record of a run.
void PrintChildren(const std::vector<HWND>& windows) {
  for (HWND w : windows) {
    const Accessible a = ObjectOf(w);
    if (!a) continue;
    const Facts f = Read(a.get());
    std::printf("  %-7ls %-10s %-18s state %06lx value %-14s action %ls\n", ClassOf(w).c_str(),
                Print(f.name).c_str(), Role(f.role).c_str(), static_cast<unsigned long>(f.state),
                Print(f.value).c_str(), f.action.c_str());
  }
}

TEST(Accessibility, TheFormAndEachControlTellTheirNameRoleStateAndValue) {
  Com com;
  Program p;
  p.Activate();
  p.WaitActive();
  const Accessible form = ObjectOf(p.Form());
  ASSERT_TRUE(form);
  EXPECT_EQ(Read(form.get()).name, L"Vezovor Oruvazo");
  const std::vector<HWND> windows = ChildWindows(form.get());
  PrintChildren(windows);
  ExpectChildren(p, windows, p.Radio(2), L"");
  // The unit buttons are one group, and only they.
  const auto group_starts = [](HWND w) { return (GetWindowLongPtrW(w, GWL_STYLE) & WS_GROUP) != 0; };
  EXPECT_TRUE(group_starts(p.Radio(1)));
  EXPECT_FALSE(group_starts(p.Radio(2)));
  EXPECT_FALSE(group_starts(p.Radio(3)));
  for (HWND w = GetWindow(p.Radio(3), GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) EXPECT_TRUE(group_starts(w));
  for (HWND w = GetWindow(p.Radio(1), GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) EXPECT_TRUE(group_starts(w));

  // After a focus move and a change of unit, the states follow.
  p.Key(VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return p.Focus() == p.Edit4(); })) << p.Describe();
  p.Click(p.Radio(3));
  ASSERT_TRUE(WaitFor([&] { return p.Checked(p.Radio(3)); })) << p.Describe();
  ExpectChildren(p, windows, p.Radio(3), L"R_par 3197.000 Ohm, R_ser 14700.000 Ohm");
}

// Only the client object of a window is ours: its window object (the frame a reader walks
// through) and its caret are the system's, whatever our object says of the client.
TEST(Accessibility, TheWindowAndCaretObjectsOfOurControlsAreTheSystems) {
  Com com;
  Program p;
  p.Activate();
  p.WaitActive();
  const HWND label = FindWindowExW(p.Form(), nullptr, L"Static", nullptr);
  for (const HWND w : {p.Button2(), p.Radio(2), label}) {
    const std::string name = Print(TextOf(w));
    const Accessible window = ObjectOf(w, OBJID_WINDOW);
    ASSERT_TRUE(window) << name;
    // Windows' says it is a window; Wine's gives no role at all.
    const long role = Read(window.get()).role;
    EXPECT_TRUE(role == ROLE_SYSTEM_WINDOW || role == 0) << name << ": " << Role(role);
    // Wine makes no caret object; Windows makes the system's, with its own role.
    if (const Accessible caret = ObjectOf(w, OBJID_CARET)) {
      EXPECT_EQ(Role(Read(caret.get()).role), Role(ROLE_SYSTEM_CARET)) << name;
    }
  }
}

TEST(Accessibility, OurMessageBoxIsADialogWithItsTextAndItsButton) {
  Com com;
  Program p;
  p.Activate();
  p.Enter(p.Edit4(), L"abc");
  p.Click(p.Button2());
  const HWND box = p.Box(L"TMessageForm");
  ASSERT_NE(box, nullptr) << p.Describe();
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
  const Accessible dialog = ObjectOf(box);
  ASSERT_TRUE(dialog);
  const Facts d = Read(dialog.get());
  EXPECT_EQ(d.name, L"Tarvik");
  EXPECT_EQ(Role(d.role), Role(ROLE_SYSTEM_DIALOG));
  const std::vector<HWND> children = ChildWindows(dialog.get());
  ASSERT_EQ(children.size(), 2u);
  const Accessible text = ObjectOf(children[0]), ok = ObjectOf(children[1]);
  ASSERT_TRUE(text && ok);
  const Facts t = Read(text.get()), o = Read(ok.get());
  EXPECT_EQ(t.name, L"Error, invalid input data [1] !");
  EXPECT_EQ(Role(t.role), Role(ROLE_SYSTEM_STATICTEXT));
  EXPECT_EQ(o.name, L"OK");
  EXPECT_EQ(Role(o.role), Role(ROLE_SYSTEM_PUSHBUTTON));
  EXPECT_EQ(o.action, L"Press");
  EXPECT_EQ(o.state & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_DEFAULT), STATE_SYSTEM_FOCUSED | STATE_SYSTEM_DEFAULT)
      << std::hex << o.state;
  // Its default action closes it, as the button does.
  VARIANT self = Self();
  EXPECT_EQ(ok->accDoDefaultAction(self), S_OK);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  const HWND next = p.Box(L"TMessageForm");
  ASSERT_NE(next, nullptr);
  p.Key(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(next); }));
}

TEST(Accessibility, EventsTellOfFocusTextsChecksAndTheResultsOnce) {
  Com com;
  Program p;
  Recorder events(p.Pid());
  ASSERT_TRUE(events.hooked());
  p.Activate();
  p.WaitActive();
  events.Clear();

  // A focus move: the field that took it, by its label's name, focused.
  p.Key(VK_TAB);
  ASSERT_TRUE(events.Until([&] { return !events.Of(EVENT_OBJECT_FOCUS, p.Edit4()).empty(); })) << p.Describe();
  const Event focus = events.Of(EVENT_OBJECT_FOCUS).back();
  EXPECT_EQ(focus.window, p.Edit4());
  EXPECT_EQ(focus.name, L"R1:");
  EXPECT_NE(focus.state & STATE_SYSTEM_FOCUSED, 0) << std::hex << focus.state;

  // CALC: both results written, and said once, together, while the focus stays on CALC. Once:
  // nothing more came by the time the next focus move arrived.
  const auto said = [&] {
    std::vector<std::wstring> texts;
    for (const Event& e : events.Of(EVENT_OBJECT_LIVEREGIONCHANGED)) texts.push_back(e.name);
    return texts;
  };
  const auto results = [&] { return L"R_par " + TextOf(p.Edit3()) + L", R_ser " + TextOf(p.Edit7()); };
  events.Clear();
  p.Enter(p.Edit4(), L"22K");
  p.Click(p.Button2());
  ASSERT_TRUE(events.Until([&] { return !said().empty(); })) << p.Describe();
  EXPECT_EQ(TextOf(p.Edit3()), L"3.873 KOhm");
  EXPECT_EQ(said().front(), L"R_par 3.873 KOhm, R_ser 26.700 KOhm");
  for (HWND field : {p.Edit3(), p.Edit7()}) {
    const auto changes = events.Of(EVENT_OBJECT_VALUECHANGE, field);
    ASSERT_FALSE(changes.empty()) << ClassOf(field);
    EXPECT_EQ(changes.back().name, field == p.Edit3() ? L"R_par:" : L"R_ser:");
  }
  EXPECT_EQ(p.Focus(), p.Button2());
  p.Key(VK_TAB);
  ASSERT_TRUE(events.Until([&] { return !events.Of(EVENT_OBJECT_FOCUS, p.Edit7()).empty(); })) << p.Describe();
  EXPECT_EQ(said().size(), 1u);

  // A change of unit by a click: both buttons' checks change, the results said once again.
  events.Clear();
  p.Click(p.Radio(3));
  ASSERT_TRUE(events.Until([&] { return !said().empty(); })) << p.Describe();
  EXPECT_EQ(said().front(), L"R_par 3872.659 Ohm, R_ser 26700.000 Ohm");
  EXPECT_EQ(said().front(), results());
  ASSERT_FALSE(events.Of(EVENT_OBJECT_STATECHANGE, p.Radio(3)).empty());
  EXPECT_NE(events.Of(EVENT_OBJECT_STATECHANGE, p.Radio(3)).back().state & STATE_SYSTEM_CHECKED, 0);
  ASSERT_FALSE(events.Of(EVENT_OBJECT_STATECHANGE, p.Radio(2)).empty());
  EXPECT_EQ(events.Of(EVENT_OBJECT_STATECHANGE, p.Radio(2)).back().state & STATE_SYSTEM_CHECKED, 0);

  // And by a reader's default action on MOhm: the focus stays on Ohm.
  events.Clear();
  const Accessible mohm = ObjectOf(p.Radio(1));
  ASSERT_TRUE(mohm);
  EXPECT_EQ(mohm->accDoDefaultAction(Self()), S_OK);
  ASSERT_TRUE(events.Until([&] { return !said().empty(); })) << p.Describe();
  EXPECT_EQ(said().front(), L"R_par 0.004 MOhm, R_ser 0.027 MOhm");
  EXPECT_TRUE(p.Checked(p.Radio(1)));
  EXPECT_EQ(p.Focus(), p.Radio(3));
  p.Key(VK_TAB);
  ASSERT_TRUE(events.Until([&] { return !events.Of(EVENT_OBJECT_FOCUS, p.Edit3()).empty(); })) << p.Describe();
  EXPECT_EQ(said().size(), 1u);

  // A rejected input: the focus goes to each box's OK, and back to CALC after the last.
  events.Clear();
  p.Enter(p.Edit4(), L"abc");
  p.Click(p.Button2());
  for (const wchar_t* text : {L"Error, invalid input data [1] !", L"Error, invalid input!"}) {
    const HWND box = p.Box(L"TMessageForm");
    ASSERT_NE(box, nullptr) << p.Describe();
    const HWND ok = FindWindowExW(box, nullptr, L"Button", nullptr);
    ASSERT_TRUE(events.Until([&] { return !events.Of(EVENT_OBJECT_FOCUS, ok).empty(); })) << p.Describe();
    EXPECT_EQ(events.Of(EVENT_OBJECT_FOCUS, ok).back().name, L"OK");
    EXPECT_EQ(p.BoxText(box), text);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
    p.Key(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  }
  ASSERT_TRUE(events.Until([&] { return !events.Of(EVENT_OBJECT_FOCUS, p.Button2()).empty(); })) << p.Describe();
  EXPECT_EQ(events.Of(EVENT_OBJECT_FOCUS, p.Button2()).back().name, L"CALC");
}

}  // namespace
}  // namespace tarvik::test

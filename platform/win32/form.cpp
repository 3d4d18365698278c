/*
 * Builds a window and its controls from a description, then runs them from the messages Windows
 * sends. Load must come first, since it sets the description, the scale, the brush and the window
 * that the other methods use; Loaded then binds the handlers and runs OnCreate. Messages reach
 * Dispatch through WindowProc and are passed to a control by way of ControlOf, while keys go
 * through PreTranslate, which moves the focus with Next and FocusByKey. A change of scale or of
 * colours replaces the shared fonts or brush first and calls on each control to update afterwards.
 */
#include "platform/win32/form.h"

#include <algorithm>
#include <cstdlib>

#include "platform/application.h"
#include "platform/events.h"
#include "platform/rtl/controls.h"
#include "platform/win32/button.h"
#include "platform/win32/edit.h"
#include "platform/win32/image.h"
#include "platform/win32/label.h"
#include "platform/win32/radio_button.h"
#include "platform/win32/window_class.h"

namespace tarvik {
namespace {

constexpr wchar_t kWindowClass[] = L"TForm";
// Used both to work out the outer size and to create the window, so the two agree. WS_CLIPCHILDREN
// keeps the form's own painting off its child windows.
constexpr DWORD kStyle = WS_OVERLAPPED | kDialogStyle | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = kDialogExStyle;
constexpr UINT kSayPending = WM_APP + 1;  // the event that announced is done

// Set on activation and left as it is on deactivation; the destructor clears it, so that it does
// not point to a form that is gone.
TForm* active_form = nullptr;

// A description that names a handler the form does not publish is a fault of the program.
TNotifyEvent Bound(const TMethodTable& methods, const char* name) {
  // Having no name is allowed and leaves the event empty; only a name that the table lacks stops
  // the program.
  if (!name) return {};
  TNotifyEvent code = MethodAddress(methods, name);
  if (!code) {
    MessageBoxA(nullptr, name, "No published method", MB_OK | MB_ICONERROR);
    std::abort();
  }
  return code;
}

}  // namespace

TForm* ActiveForm() { return active_form; }

TForm::TForm() = default;

// Members are destroyed only after this body has run, so the controls and the announcer are
// released by hand here, while the window and the fonts still exist. The fonts and the brush go
// last, once no window can draw with them.
TForm::~TForm() {
  if (active_form == this) active_form = nullptr;
  controls_.clear();
  announcer_.reset();
  if (handle_) DestroyWindow(handle_);
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  if (brush_) DeleteObject(brush_);
}

void TForm::Load(const TFormDescription& description) {
  // Only the pointer is kept, and Font, TakeColours and Rescale read through it later, so the
  // description must outlive the form.
  description_ = &description;
  WNDCLASSEXW wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = WindowProc;
  wc.lpszClassName = kWindowClass;
  RegisterWindowClass(wc);
  const HDC screen = GetDC(nullptr);
  dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  TakeColours();

  // The description gives the client area; the frame is added around it, and only the width and
  // height of the result are used, because its left and top come out negative.
  RECT r{0, 0, Scale(description.ClientWidth), Scale(description.ClientHeight)};
  AdjustWindowRectExForDpi(&r, kStyle, FALSE, kExStyle, dpi_);
  handle_ = CreateWindowExW(kExStyle, kWindowClass, description.Caption, kStyle, Scale(description.Left),
                            Scale(description.Top), r.right - r.left, r.bottom - r.top,
                            Application->Handle(), nullptr, GetModuleHandleW(nullptr), this);
  KeepMoveAndClose(handle_);

  for (int i = 0; i < description.ControlCount; ++i)
    controls_.push_back(MakeControl<TControl, TImage, TLabel, TEdit, TButton, TRadioButton>(this, description.Controls[i]));
  // The tab order holds plain pointers into controls_, so it is taken once all the controls are
  // made.
  tab_order_ = TabOrder(Controls());
  announcer_ = std::make_unique<TAnnouncer>(handle_);
  OrderWindows();
}

void TForm::OrderWindows() {
  const std::vector<TControl*> order =
      ReadingOrder(Controls(), tab_order_, [](TControl* c) { return dynamic_cast<TLabel*>(c) != nullptr; });
  // Each window is placed directly below the one before it, starting at the top, so the z-order of
  // the children becomes the reading order. The announcer, made earlier, is left below them.
  HWND after = HWND_TOP;
  bool in_group = false;
  for (TControl* c : order) {
    SetWindowPos(c->Handle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = c->Handle();
    // A group starts at every window but a radio button that follows one.
    const bool radio = dynamic_cast<TRadioButton*>(c) != nullptr;
    const LONG_PTR style = GetWindowLongPtrW(c->Handle(), GWL_STYLE);
    // For a label, an edit field, two radio buttons and a button, WS_GROUP is set on all but the
    // second radio button, which therefore shares the group of the first.
    SetWindowLongPtrW(c->Handle(), GWL_STYLE, radio && in_group ? style & ~WS_GROUP : style | WS_GROUP);
    in_group = radio;
  }
}

void TForm::Announce(const std::wstring& message) {
  // What is announced while the form is hidden is dropped, not kept for later.
  if (!IsWindowVisible(handle_)) return;
  // Only the first message of a batch posts kSayPending; the later ones join the list that is
  // already waiting. The post must depend on the list being empty, or each message would bring its
  // own round of speech.
  if (pending_.empty()) PostMessageW(handle_, kSayPending, 0, 0);
  pending_.push_back(message);
}

void TForm::Loaded(const TMethodTable& methods) {
  // The click handlers are bound before OnCreate runs, because OnCreate may change a control in a
  // way that calls its OnClick, as TRadioButton::SetChecked can.
  for (const auto& c : controls_) c->OnClick = Bound(methods, c->ClickHandler());
  OnCreate = Bound(methods, description_->OnCreate);
  CallEvent(OnCreate, this);
}

TControl* TForm::FindControl(std::string_view name) const {
  for (const auto& c : controls_)
    if (name == c->Name()) return c.get();
  return nullptr;
}

// Null gives null: GetFocus returns null when no window of the thread has the focus, and that must
// not match a control whose own handle is null.
TControl* TForm::ControlOf(HWND window) const {
  for (const auto& c : controls_)
    if (window && c->Handle() == window) return c.get();
  return nullptr;
}

std::vector<TControl*> TForm::Controls() const {
  std::vector<TControl*> all;
  for (const auto& c : controls_) all.push_back(c.get());
  return all;
}

HFONT TForm::Font(const wchar_t* name, int height) {
  if (!name) name = description_->FontName, height = description_->FontHeight;
  // A negative height asks for a character height and a positive one for a cell height, so the
  // sign is kept through scaling. At 144 pixels per inch, -11 becomes -17, as 16.5 is rounded up.
  const int pixels = height < 0 ? -Scale(-height) : Scale(height);
  // The key is the name asked for and the scaled height, not the scale, though the scale also
  // decides the face and precision below. The map is therefore valid for one scale only, and
  // Rescale empties it. A new entry starts as null and is filled in at once.
  HFONT& font = fonts_[{name, pixels}];
  if (!font) {
    // "Terminal" is the OEM font: its characters are the OEM code page's. Both faces that the
    // description names are bitmap fonts on Windows, made for 96 pixels per inch; on a display
    // with more, a TrueType face of the same kind stands in for them, so the text stays sharp.
    // "MS Sans Serif" has its TrueType successor by name; for "Terminal" the font mapper
    // picks a fixed-pitch TrueType face.
    const bool terminal = std::wstring_view(name) == L"Terminal";
    const bool scaled = dpi_ != 96;
    const wchar_t* face = scaled && std::wstring_view(name) == L"MS Sans Serif" ? L"Microsoft Sans Serif" : name;
    font = CreateFontW(pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, terminal ? OEM_CHARSET : DEFAULT_CHARSET,
                       scaled ? OUT_TT_ONLY_PRECIS : OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       terminal ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS, face);
  }
  return font;
}

// IsWindowVisible takes the parents into account too, so while the form is hidden no control
// qualifies.
TControl* TForm::Next(TControl* from, bool forward, bool tab_stops) const {
  return NextInTabOrder(tab_order_, from, forward, [tab_stops](TControl* c) {
    return IsWindowEnabled(c->Handle()) && IsWindowVisible(c->Handle()) && (!tab_stops || c->TabStop());
  });
}

void TForm::FocusByKey(TControl* control) {
  if (!control) return;
  // Windows sends a radio button's click when it merely takes the focus. SetFocus delivers that
  // before it returns, so the flag has to be up around the call for TRadioButton::Command to
  // ignore it.
  focusing_ = true;
  SetFocus(control->Handle());
  focusing_ = false;
  if (dynamic_cast<TEdit*>(control)) SendMessageW(control->Handle(), EM_SETSEL, 0, -1);
}

bool TForm::PreTranslate(const MSG& msg) {
  // Keys for windows other than the form and its direct children are left to the normal dispatch.
  if (msg.message != WM_KEYDOWN || (msg.hwnd != handle_ && GetParent(msg.hwnd) != handle_)) return false;
  TControl* focused = ControlOf(GetFocus());
  const bool ctrl_or_alt = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
  switch (msg.wParam) {
    case VK_TAB:
      if (ctrl_or_alt) return false;
      FocusByKey(Next(focused, GetKeyState(VK_SHIFT) >= 0, true));
      return true;
    case VK_RETURN:
      if (auto* button = dynamic_cast<TButton*>(focused)) button->Click();
      return true;  // nothing else calculates on Enter, and no field beeps
    case VK_ESCAPE:
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (!dynamic_cast<TButton*>(focused) && !dynamic_cast<TRadioButton*>(focused)) return false;
      // Tab stops are not asked for here, so the arrows also reach a control that Tab passes over.
      // Right and Down go forward, Left and Up back.
      FocusByKey(Next(focused, msg.wParam == VK_RIGHT || msg.wParam == VK_DOWN, false));
      return true;
    default:
      return false;
  }
}

void TForm::Rescale(int dpi, const RECT& window) {
  // The new scale comes first, since Scale and Font work from it. The old fonts are set aside
  // rather than deleted, because the controls still use them until each has been rescaled with a
  // font from the emptied map.
  dpi_ = dpi;
  std::map<std::pair<std::wstring, int>, HFONT> old;
  old.swap(fonts_);
  for (const auto& c : controls_) c->Rescale();
  for (const auto& [key, font] : old) DeleteObject(font);  // no control holds them now
  SetWindowPos(handle_, nullptr, window.left, window.top, window.right - window.left, window.bottom - window.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The client area a start at that scale makes, where the frame has not grown as foreseen.
  FitClientArea(handle_, Scale(description_->ClientWidth), Scale(description_->ClientHeight));
  InvalidateRect(handle_, nullptr, TRUE);
}

void TForm::TakeColours() {
  colours_ = FixedColours(ColorOf(description_->Color), false);
  if (brush_) DeleteObject(brush_);
  brush_ = CreateSolidBrush(colours_.background);
}

void TForm::UpdateColours() {
  TakeColours();
  for (const auto& c : controls_) c->UpdateColours();
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm::Activated() {
  active_form = this;
  // The remembered window may have been destroyed since, so it is checked to be a living child of
  // this form before it gets the focus.
  if (focus_ && IsWindow(focus_) && GetParent(focus_) == handle_) {
    SetFocus(focus_);
  } else {
    // The first activation: the first tab stop, as Tab would give it.
    FocusByKey(Next(nullptr, true, true));
  }
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The form arrives as the last argument of CreateWindowExW. handle_ is set here because Dispatch
  // needs it for messages that come before that call returns. Windows sends some messages even
  // before WM_NCCREATE; those find no form and get the default handling.
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return form ? form->Dispatch(message, wparam, lparam) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT TForm::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(handle_, &ps);
      // Drawn off screen first, so the fill is never seen without the picture over it.
      RECT client;
      GetClientRect(handle_, &client);
      const HDC memory = CreateCompatibleDC(dc);
      const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      const HGDIOBJ old = SelectObject(memory, bitmap);
      FillRect(memory, &client, brush_);
      for (const auto& c : controls_) c->Paint(memory);
      // Only the part that needs painting is copied, though the whole client area was drawn in
      // memory.
      BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
             ps.rcPaint.bottom - ps.rcPaint.top, memory, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
      // A bitmap cannot be deleted properly while it is selected into a device context, so the old
      // one is put back first.
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
      EndPaint(handle_, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills every pixel
    case kSayPending: {
      std::wstring said;
      for (const std::wstring& message : pending_) said += (said.empty() ? L"" : L", ") + message;
      // Emptying the list lets the next Announce post again. Two messages "A 1" and "B 2" are said
      // as "A 1, B 2".
      pending_.clear();
      announcer_->Say(said);
      return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (TControl* c = ControlOf(reinterpret_cast<HWND>(lparam)))
        if (HBRUSH brush = c->Background(reinterpret_cast<HDC>(wparam))) return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_COMMAND:
      if (TControl* c = ControlOf(reinterpret_cast<HWND>(lparam))) c->Command(HIWORD(wparam));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        // The focus is noted only when it is on a control of this form, so an earlier note
        // survives otherwise.
        if (ControlOf(GetFocus())) focus_ = GetFocus();
      } else if (!HIWORD(wparam)) {
        Activated();
      }
      // The default handling would give the focus to the form's window itself and undo what
      // Activated has chosen.
      return 0;
    case WM_CLOSE:
      Application->CloseForm(this);
      return 0;
    case WM_DPICHANGED:  // moved to a monitor of another scale
      Rescale(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_SYSCOLORCHANGE:  // the system's colours
    case WM_SETTINGCHANGE:   // a contrast theme on or off, among others
    case WM_THEMECHANGED:
      UpdateColours();
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

}  // namespace tarvik

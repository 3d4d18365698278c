/*
 * Drives the program under test from a separate process and reads back what it shows. A Program
 * starts the executable, finds its windows by process id and class, and keeps the form's
 * non-static children in enumeration order, on which the positional getters depend. Keys and
 * clicks go through the system's input to the foreground window, so the form is activated first;
 * sending returns before the program has handled them, so their effect is polled for with WaitFor.
 * Results come back through window messages with a timeout, the GUI thread's state and the
 * screen's pixels.
 */
#include "tests/windows/program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace tarvik::test {
namespace {

// Carries the query into Collect and the matches back out through the one LPARAM of EnumWindows. A
// pid of 0 matches windows of any process.
struct Search {
  DWORD pid;
  std::wstring window_class;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if ((s->pid == 0 || pid == s->pid) && ClassOf(window) == s->window_class && IsWindowVisible(window)) s->found.push_back(window);
  // TRUE keeps the enumeration going, so all matches are gathered and not just the first.
  return TRUE;
}

BOOL CALLBACK Child(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

// Hands the whole sequence over in one call, so that no other input can come between its events,
// such as between Shift and the key it modifies.
void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT KeyInput(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return in;
}

// The tests see the display's real pixels, as Tarvik does.
const BOOL kDpiAware = SetProcessDPIAware();

}  // namespace

int Dpi() {
  (void)kDpiAware;
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// MulDiv rounds to the nearest pixel: 867 at 120 dpi is 1083.75 and gives 1084, where integer
// division would give 1083.
int Scaled(int pixels) { return MulDiv(pixels, Dpi(), 96); }

Pixels Screen(const RECT& r) {
  Pixels p{r.right - r.left, r.bottom - r.top, {}};
  p.rgb.resize(static_cast<size_t>(p.width) * p.height);
  BITMAPINFO bmi{};
  // The negative height puts the top row first, as Pixels::At expects. At 32 bits a pixel the rows
  // have no padding, so the bitmap can be read with one running index.
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, p.width, p.height, screen, r.left, r.top, SRCCOPY);
  // GDI may batch the copy; it must be finished before the bitmap's memory is read directly.
  GdiFlush();
  const auto* px = static_cast<const unsigned*>(bits);
  // Each pixel's top byte carries no colour; masking it leaves 0xRRGGBB, which compares equal to
  // the pixels of Resource.
  for (size_t i = 0; i < p.rgb.size(); ++i) p.rgb[i] = px[i] & 0xFFFFFF;
  // The bitmap has to be out of the device context before it can be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return p;
}

// Returns an empty picture of size 0 x 0 if the executable cannot be loaded or has no such
// resource.
Pixels Resource(const wchar_t* name) {
  Pixels p;
  const HMODULE exe = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (HRSRC info = exe ? FindResourceW(exe, name, MAKEINTRESOURCEW(10)) : nullptr) {  // RT_RCDATA
    // "TRUN", width, height, then runs: a count and a pixel.
    const auto* data = static_cast<const unsigned*>(LockResource(LoadResource(exe, info)));
    const size_t words = SizeofResource(exe, info) / 4;
    p.width = static_cast<int>(data[1]);
    p.height = static_cast<int>(data[2]);
    // Words 0 to 2 are the header. The runs 3, 0xFF0000, 2, 0x0000FF unpack to three red pixels
    // and two blue ones; a last count without its pixel is left out.
    for (size_t i = 3; i + 1 < words; i += 2) p.rgb.insert(p.rgb.end(), data[i], data[i + 1] & 0xFFFFFF);
  }
  // The resource data lies in the loaded module, so this comes after the pixels have been copied
  // out.
  if (exe) FreeLibrary(exe);
  return p;
}

// The condition is tested before the deadline, so it is tried at least once even with 0 seconds,
// and once more after the last sleep. A condition that itself blocks can outlast the deadline.
bool WaitFor(const std::function<bool()>& condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// Asks by message because GetWindowTextW does not fetch the text of a control in another process.
// The length leaves out the terminating null, which the buffer needs: "10K" reports 3, takes a
// buffer of 4 and is cut back to the 3 copied.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL,
                      60000, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::vector<HWND> WindowsOf(DWORD pid, const std::wstring& window_class) {
  Search s{pid, window_class, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

Hook::Hook(const Program& program, int id, const char* procedure) {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  // Keeps the directory with its backslash, so the DLL is taken from beside the test executable
  // whatever the current directory is.
  path = path.substr(0, path.find_last_of(L'\\') + 1) + L"test_hooks.dll";
  dll_ = LoadLibraryW(path.c_str());
  const auto proc = dll_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll_, procedure))) : nullptr;
  // The hooked thread belongs to another process, so the procedure must live in a DLL that the
  // system can load there.
  if (proc) hook_ = SetWindowsHookExW(id, proc, dll_, GetWindowThreadProcessId(program.Form(), nullptr));
  if (!hook_) throw std::runtime_error(std::string("cannot hook ") + procedure);
}

Hook::~Hook() {
  // The hook goes first, as its procedure lies in the DLL released next.
  UnhookWindowsHookEx(hook_);
  FreeLibrary(dll_);
}

// The property holds a plain number in place of a handle. A missing property reads as 0, the same
// as nothing counted.
int Counted(HWND control, const wchar_t* property) {
  return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(control, property)));
}

std::wstring ProgramPath() {
  const wchar_t* path = _wgetenv(L"TARVIK_EXE");
  if (!path) throw std::runtime_error("TARVIK_EXE is not set");
  return path;
}

Program::Program(int show, const std::wstring& command_line) {
  // The quotes keep a path with spaces in one piece. The string is a modifiable copy because
  // CreateProcessW may write into its command line.
  std::wstring command = command_line.empty() ? L"\"" + ProgramPath() + L"\"" : command_line;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
    throw std::runtime_error("cannot start the program");
  pid_ = process_.dwProcessId;
  if (!command_line.empty()) {
    // Started by another program (start, a shortcut): Tarvik's process is the one whose
    // application window appears; the tests start one program at a time.
    HWND app = nullptr;
    if (!WaitFor([&] {
          const auto apps = WindowsOf(0, L"TApplication");
          app = apps.empty() ? nullptr : apps.front();
          return app != nullptr;
        }))
      throw std::runtime_error("no program started from the command line");
    // These handles belong to the starter, such as cmd.exe. They are replaced by the program's
    // own, so that Wait and the destructor act on the program.
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    GetWindowThreadProcessId(app, &pid_);
    process_.hThread = nullptr;
    // The rights match the later uses: waiting, reading the exit code, and ending the process in
    // the destructor.
    process_.hProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, pid_);
  }
  const bool up = WaitFor([&] {
    const auto apps = WindowsOf(pid_, L"TApplication");
    const auto forms = WindowsOf(pid_, L"TForm");
    if (!apps.empty()) app_ = apps.front();
    if (!forms.empty()) form_ = forms.front();
    // A minimised start leaves the form hidden, and WindowsOf skips hidden windows, so an iconic
    // application window is enough.
    return app_ && (form_ || IsIconic(app_));
  });
  if (!up) throw std::runtime_error("the program's windows did not appear");
  // A first start in a new prefix can keep the program busy for seconds (Wine's font cache).
  WaitForInputIdle(process_.hProcess, 120000);
  // The form exists hidden from the start; its controls are there either way.
  if (!form_) form_ = FindWindowExW(nullptr, nullptr, L"TForm", nullptr);
  std::vector<HWND> all;
  EnumChildWindows(form_, Child, reinterpret_cast<LPARAM>(&all));
  for (HWND w : all)
    if (ClassOf(w) != L"Static") children_.push_back(w);
  // The getters address the controls by position, so a different count would make them return the
  // wrong windows.
  if (children_.size() != 8) throw std::runtime_error("the form has not its eight controls");
}

Program::~Program() {
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    // Termination is asynchronous; waiting lets the old windows go before another Program searches
    // by class.
    WaitForSingleObject(process_.hProcess, 10000);
  }
  if (process_.hThread) CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

// Asks for the state of the form's own thread, as GetFocus would answer for the calling thread.
// Null if nothing there has the focus.
HWND Program::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(form_, nullptr), &info);
  return info.hwndFocus;
}

std::pair<int, int> Program::Selection(HWND edit) const {
  DWORD_PTR r = 0;
  SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_NORMAL, 60000, &r);
  // EM_GETSEL packs start and end into 16 bits each, so positions up to 65535 can be told.
  return {LOWORD(r), HIWORD(r)};
}

bool Program::Checked(HWND radio) const {
  DWORD_PTR r = 0;
  SendMessageTimeoutW(radio, BM_GETCHECK, 0, 0, SMTO_NORMAL, 60000, &r);
  return r == BST_CHECKED;
}

void Program::Activate() const {
  SetForegroundWindow(form_);
  if (!WaitFor([&] { return GetForegroundWindow() == form_; }))
    throw std::runtime_error("the form did not become the foreground window");
  WaitActive();
}

void Program::WaitActive() const {
  // The program's thread has handled its activation once its focus is in the form: a click
  // before that would have its focus taken back by the activation.
  const DWORD thread = GetWindowThreadProcessId(form_, nullptr);
  if (!WaitFor([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        return GetGUIThreadInfo(thread, &info) && info.hwndActive == form_ && info.hwndFocus &&
               GetParent(info.hwndFocus) == form_ && GetForegroundWindow() == form_;  // where keys go
      }))
    throw std::runtime_error("the form did not take the focus" + Describe());
}

void Program::Key(WORD vk, bool shift) const {
  std::vector<INPUT> in;
  if (shift) in.push_back(KeyInput(VK_SHIFT, false));
  in.push_back(KeyInput(vk, false));
  in.push_back(KeyInput(vk, true));
  if (shift) in.push_back(KeyInput(VK_SHIFT, true));
  Send(in);
}

// Sends characters, not virtual keys, so the result does not depend on the keyboard layout.
void Program::Type(const std::wstring& text) const {
  std::vector<INPUT> in;
  for (const wchar_t c : text)
    for (const bool up : {false, true}) {
      INPUT i{};
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = c;
      i.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      in.push_back(i);
    }
  Send(in);
}

void Program::Click(HWND control) const {
  RECT r;
  GetWindowRect(control, &r);
  const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  SetCursorPos(at.x, at.y);
  // The press and the release each say where they happen. Without a place of their own they
  // take the cursor's, which a pointer motion that the X server reports late to the program
  // (from an earlier move, or from a window that opened or closed under the pointer) can have
  // set back to where the pointer was before, under load.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  INPUT in[2] = {};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 across the virtual screen, whose left edge can be
    // negative. With a width of 1920, an offset of 960 becomes 32768. The 64-bit product avoids an
    // overflow from an offset of 32768 on.
    i.mi.dx = static_cast<LONG>((static_cast<LONGLONG>(at.x - left) * 65536 + width / 2) / width);
    i.mi.dy = static_cast<LONG>((static_cast<LONGLONG>(at.y - top) * 65536 + height / 2) / height);
  }
  constexpr DWORD kPlace = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  in[0].mi.dwFlags = kPlace | MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = kPlace | MOUSEEVENTF_LEFTUP;
  SendInput(2, in, sizeof(INPUT));
}

std::string Program::Describe() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(form_, nullptr), &info);
  POINT pt;
  GetCursorPos(&pt);
  // Codes for the message: 0 to 7 a control by its position, 100 the form, 200 the application
  // window, 300 another window, -1 none.
  const auto which = [&](HWND w) {
    for (size_t i = 0; i < children_.size(); ++i) if (children_[i] == w) return static_cast<int>(i);
    return w == form_ ? 100 : w == app_ ? 200 : w ? 300 : -1;
  };
  char text[400];
  std::snprintf(text, sizeof text, " [focus %d capture %d active %d fg %d cursor %ld,%ld at %d flags %lx]", which(info.hwndFocus),
                which(info.hwndCapture), which(info.hwndActive), which(GetForegroundWindow()), pt.x, pt.y,
                which(WindowFromPoint(pt)), info.flags);
  return text;
}

// Each step waits for the one before to show in the program: focus, then selection, then text.
// Typing before the selection is complete would leave some of the old text.
void Program::Enter(HWND edit, const std::wstring& text) const {
  WaitActive();
  Click(edit);
  if (!WaitFor([&] { return Focus() == edit; })) throw std::runtime_error("the field took no focus" + Describe());
  Key(VK_HOME);
  Key(VK_END, true);
  const auto selected = [&] {
    const auto [start, end] = Selection(edit);
    // An empty field counts as selected, with start, end and length all 0.
    return start == 0 && end == static_cast<int>(TextOf(edit).size());
  };
  if (!WaitFor(selected)) throw std::runtime_error("the field's text was not selected" + Describe());
  Type(text);
  if (!WaitFor([&] { return TextOf(edit) == text; }))
    throw std::runtime_error("the typed text did not arrive" + Describe());
}

HWND Program::Box(const std::wstring& window_class, double seconds) const {
  HWND box = nullptr;
  // The result of the wait is not needed: box stays null if the deadline passes. With 0 seconds
  // this looks once.
  WaitFor([&] {
    const auto boxes = WindowsOf(pid_, window_class);
    box = boxes.empty() ? nullptr : boxes.front();
    return box != nullptr;
  }, seconds);
  return box;
}

std::wstring Program::BoxText(HWND box) const {
  // The system's box keeps its text in the static control 0xFFFF; ours in its only one.
  if (HWND text = GetDlgItem(box, 0xFFFF)) return TextOf(text);
  return TextOf(FindWindowExW(box, nullptr, L"Static", nullptr));
}

DWORD Program::Wait(double seconds) {
  WaitForSingleObject(process_.hProcess, static_cast<DWORD>(seconds * 1000));
  // GetExitCodeProcess reports this same value while the process is running, so a wait that timed
  // out returns it.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

}  // namespace tarvik::test

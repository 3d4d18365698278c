#include "platform/win32/accessible.h"

#include <commctrl.h>
#include <oleacc.h>

#include "platform/win32/text.h"

namespace tarvik {
namespace {

// mingw-w64's import library holds no usable IID_IAccessible; the header's own is right.
const IID& kIAccessible = __uuidof(IAccessible);
constexpr UINT_PTR kSubclass = 0x7A11;  // ours among the window's subclasses

bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Give(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

// An object of ours over the system's object for the same window: the role, the name, the
// state and the default action are ours, read from the window when asked; everything else
// is the system's.
class TAccessible final : public IAccessible, public IOleWindow {
 public:
  TAccessible(HWND window, long role, IAccessible* system) : window_(window), role_(role), system_(system) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == kIAccessible) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      // The children as the system's object enumerates them (AccessibleChildren asks for
      // IEnumVARIANT first).
      *out = nullptr;
      return iid == __uuidof(IEnumVARIANT) ? system_->QueryInterface(iid, out) : E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = InterlockedDecrement(&references_);
    if (!left) delete this;
    return left;
  }

  // IOleWindow: which window it is (WindowFromAccessibleObject).
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch: as the system's object answers it.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return system_->GetTypeInfoCount(n); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID lcid, ITypeInfo** info) override {
    return system_->GetTypeInfo(i, lcid, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT n, LCID lcid, DISPID* ids) override {
    return system_->GetIDsOfNames(iid, names, n, lcid, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* arg) override {
    return system_->Invoke(id, iid, lcid, flags, params, result, exception, arg);
  }

  // IAccessible: ours.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!Self(child)) return system_->get_accName(child, name);
    if (!IsWindow(window_)) return E_FAIL;
    return Give(WindowText(window_), name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!Self(child)) return system_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = role_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!Self(child)) return system_->get_accState(child, state);
    if (!state) return E_POINTER;
    if (!IsWindow(window_)) return E_FAIL;
    state->vt = VT_I4;
    state->lVal = State();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!Self(child)) return system_->get_accDefaultAction(child, action);
    if (!action) return E_POINTER;
    *action = nullptr;
    if (role_ == ROLE_SYSTEM_PUSHBUTTON) return Give(L"Press", action);
    if (role_ == ROLE_SYSTEM_RADIOBUTTON) return Give(L"Check", action);
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Self(child)) return system_->accDoDefaultAction(child);
    if (role_ != ROLE_SYSTEM_PUSHBUTTON && role_ != ROLE_SYSTEM_RADIOBUTTON) return DISP_E_MEMBERNOTFOUND;
    if (!IsWindow(window_) || !IsWindowEnabled(window_)) return E_FAIL;
    // Posted, as a click is: the handler may open a box, which must not run inside the
    // client's call. The focus stays where it is.
    const HWND parent = GetParent(window_);
    PostMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED), reinterpret_cast<LPARAM>(window_));
    return S_OK;
  }

  // IAccessible: the system's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return system_->get_accChildCount(n); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return system_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return system_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override { return system_->get_accHelp(child, text); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return system_->get_accKeyboardShortcut(child, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return system_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return system_->get_accSelection(children); }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return system_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT child) override {
    return system_->accLocation(x, y, w, h, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return system_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return system_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  ~TAccessible() { system_->Release(); }

  long State() const {
    long state = 0;
    if (!IsWindowVisible(window_)) state |= STATE_SYSTEM_INVISIBLE;
    if (!IsWindowEnabled(window_)) state |= STATE_SYSTEM_UNAVAILABLE;
    switch (role_) {
      case ROLE_SYSTEM_STATICTEXT:
        return state | STATE_SYSTEM_READONLY;
      case ROLE_SYSTEM_RADIOBUTTON:
        if (SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED) state |= STATE_SYSTEM_CHECKED;
        break;
      case ROLE_SYSTEM_PUSHBUTTON:
        if ((GetWindowLongPtrW(window_, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) state |= STATE_SYSTEM_DEFAULT;
        break;
    }
    state |= STATE_SYSTEM_FOCUSABLE;
    if (GetFocus() == window_) state |= STATE_SYSTEM_FOCUSED;
    return state;
  }

  HWND window_;
  long role_;
  IAccessible* system_;
  LONG references_ = 1;
};

// Our object for a window, made when a client first asks and kept until the window goes (a
// client may compare what it got twice).
struct TExposed {
  long role;
  TAccessible* object = nullptr;
};

LRESULT CALLBACK ExposedProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  auto* exposed = reinterpret_cast<TExposed*>(data);
  switch (message) {
    case WM_GETOBJECT:
      if (static_cast<long>(lparam) != OBJID_CLIENT) break;
      if (!exposed->object) {
        IAccessible* system = nullptr;
        if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kIAccessible, reinterpret_cast<void**>(&system))))
          break;
        exposed->object = new TAccessible(window, exposed->role, system);
      }
      return LresultFromObject(kIAccessible, wparam, static_cast<IAccessible*>(exposed->object));
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, ExposedProc, kSubclass);
      if (exposed->object) {
        CoDisconnectObject(static_cast<IAccessible*>(exposed->object), 0);  // clients that still hold it are told it is gone
        exposed->object->Release();
      }
      delete exposed;
      break;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

// The live region's setting for a client that reads it through the system's bridge
// (LiveSetting_Property_GUID, Polite). Wine answers "not implemented": its clients see the
// event alone.
void MarkLiveRegion(HWND window) {
  static const CLSID kAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
  static const IID kIAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
  static const GUID kLiveSetting = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                              reinterpret_cast<void**>(&services))))
    return;
  VARIANT polite;
  polite.vt = VT_I4;
  polite.lVal = 1;
  services->SetHwndProp(window, OBJID_CLIENT, CHILDID_SELF, kLiveSetting, polite);
  services->Release();
}

// UI Automation's notification, where the system has it (Windows 10 1709 and later), asked for
// only while a client listens. Only the provider's side is used, never the client's (whose
// class factory aborts the process under Wine 8). Returns whether it was raised.
bool RaiseNotification(HWND window, const std::wstring& message) {
  using Listening = BOOL(WINAPI*)();
  using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
  using Notify = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
  static const HMODULE uia = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!uia) return false;
  const auto listening = reinterpret_cast<Listening>(reinterpret_cast<void*>(GetProcAddress(uia, "UiaClientsAreListening")));
  const auto host = reinterpret_cast<HostProvider>(reinterpret_cast<void*>(GetProcAddress(uia, "UiaHostProviderFromHwnd")));
  const auto notify = reinterpret_cast<Notify>(reinterpret_cast<void*>(GetProcAddress(uia, "UiaRaiseNotificationEvent")));
  if (!listening || !host || !notify || !listening()) return false;
  IUnknown* provider = nullptr;
  if (FAILED(host(window, &provider)) || !provider) return false;
  constexpr int kActionCompleted = 2, kImportantMostRecent = 1;
  BSTR text = SysAllocString(message.c_str());
  BSTR activity = SysAllocString(L"Tarvik.Results");
  const HRESULT raised = notify(provider, kActionCompleted, kImportantMostRecent, text, activity);
  SysFreeString(text);
  SysFreeString(activity);
  provider->Release();
  return SUCCEEDED(raised);
}

}  // namespace

void Expose(HWND window, long role) {
  SetWindowSubclass(window, ExposedProc, kSubclass, reinterpret_cast<DWORD_PTR>(new TExposed{role}));
}

void NotifyChange(HWND window, DWORD event) { NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF); }

TAnnouncer::TAnnouncer(HWND form)
    : form_(form),
      region_(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOPREFIX, 0, 0, 0, 0, form, nullptr,
                              GetModuleHandleW(nullptr), nullptr)) {
  SetWindowPos(region_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Expose(region_, ROLE_SYSTEM_STATICTEXT);
  MarkLiveRegion(region_);
}

TAnnouncer::~TAnnouncer() { DestroyWindow(region_); }

void TAnnouncer::Say(const std::wstring& message) {
  SetWindowTextW(region_, message.c_str());
  // One or the other: a reader that hears both would say it twice.
  if (!RaiseNotification(form_, message)) NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, region_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace tarvik

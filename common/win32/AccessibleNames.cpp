#include "common/win32/AccessibleNames.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <oleauto.h>
#include <oleidl.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "common/win32/SystemLibrary.h"

namespace win32 {

namespace {

// COM and the platform's accessible objects come from ole32 and oleacc when a
// client first asks, so the program does not load them at start; the name is
// handed out as a string of oleaut32, which oleacc brings along. Once loaded,
// each stays.
constexpr wchar_t kComLibrary[] = L"ole32.dll";
constexpr wchar_t kAccessibilityLibrary[] = L"oleacc.dll";
constexpr wchar_t kAutomationLibrary[] = L"oleaut32.dll";
constexpr char kInitialize[] = "CoInitializeEx";
constexpr char kUninitialize[] = "CoUninitialize";
constexpr char kCreateStandardObject[] = "CreateStdAccessibleObject";
constexpr char kResultFromObject[] = "LresultFromObject";
constexpr char kAllocateString[] = "SysAllocStringLen";

constexpr UINT_PTR kSubclassId = 1;

struct ComReleaser {
  void operator()(IUnknown* object) const noexcept {
    if (object) object->Release();
  }
};
template <typename Interface>
using ComPointer = std::unique_ptr<Interface, ComReleaser>;

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The platform's accessible object of a control with a name of its own; every
// other question goes to the platform's object. It keeps its own copy of the
// name, so a client that still holds it after the control has gone reads
// nothing of the control's.
class NamedAccessible final : public IAccessible, public IOleWindow {
 public:
  // The object with one reference, the caller's.
  static ComPointer<IAccessible> Wrap(ComPointer<IAccessible> standard, std::wstring name) {
    auto object = std::make_unique<NamedAccessible>(std::move(standard), std::move(name));
    return ComPointer<IAccessible>(static_cast<IAccessible*>(object.release()));
  }

  NamedAccessible(ComPointer<IAccessible> standard, std::wstring name)
      : standard_(std::move(standard)),
        window_(WindowOf(standard_.get())),
        name_(std::move(name)) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;
  ~NamedAccessible() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
    } else if (id == __uuidof(IOleWindow) && window_) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      const std::unique_ptr<NamedAccessible> owned(this);
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    if (!name) return E_POINTER;
    static const auto allocate =
        SystemFunction<decltype(&SysAllocStringLen)>(kAutomationLibrary, kAllocateString);
    *name = allocate ? allocate(name_.data(), static_cast<UINT>(name_.size())) : nullptr;
    return *name ? S_OK : E_OUTOFMEMORY;
  }

  // Everything else is the platform's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* dispatchIds) override {
    return standard_->GetIDsOfNames(id, names, count, locale, dispatchIds);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                             argumentError);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return standard_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override { return window_->GetWindow(window); }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override {
    return window_->ContextSensitiveHelp(enter);
  }

 private:
  // The platform's answer to which window the object stands for, when it has one.
  static ComPointer<IOleWindow> WindowOf(IAccessible* standard) {
    IOleWindow* window = nullptr;
    if (FAILED(standard->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&window))))
      return nullptr;
    return ComPointer<IOleWindow>(window);
  }

  ComPointer<IAccessible> standard_;
  ComPointer<IOleWindow> window_;
  std::wstring name_;
  std::atomic<ULONG> references_{1};
};

template <typename Function>
Function Com(const char* name) {
  return SystemFunction<Function>(kComLibrary, name);
}

template <typename Function>
Function Accessibility(const char* name) {
  return SystemFunction<Function>(kAccessibilityLibrary, name);
}

// One control's name, and COM on the control's thread from the time a client
// first asks for it until the control goes.
class ControlName {
 public:
  explicit ControlName(std::wstring name) : name_(std::move(name)) {}
  ControlName(const ControlName&) = delete;
  ControlName& operator=(const ControlName&) = delete;
  ~ControlName() {
    if (comStarted_) Com<decltype(&CoUninitialize)>(kUninitialize)();
  }

  // The answer to a client's request for the control's client object: the
  // named object, or 0 when it cannot be made, which leaves the answer to the
  // platform.
  LRESULT Answer(HWND control, WPARAM request) noexcept {
    if (!StartCom()) return 0;
    static const auto createStandard =
        Accessibility<decltype(&CreateStdAccessibleObject)>(kCreateStandardObject);
    static const auto resultFromObject =
        Accessibility<decltype(&LresultFromObject)>(kResultFromObject);
    if (!createStandard || !resultFromObject) return 0;
    IAccessible* made = nullptr;
    if (FAILED(createStandard(control, OBJID_CLIENT, __uuidof(IAccessible),
                              reinterpret_cast<void**>(&made)))) {
      return 0;
    }
    ComPointer<IAccessible> standard(made);
    try {
      // The result holds references of its own until the client takes the
      // object; ours goes at the end of this block.
      const auto named = NamedAccessible::Wrap(std::move(standard), name_);
      const LRESULT result = resultFromObject(__uuidof(IAccessible), request, named.get());
      return FAILED(static_cast<HRESULT>(result)) ? 0 : result;
    } catch (...) {
      return 0;
    }
  }

 private:
  // The first time only: COM on this thread, which marshals the answer. A
  // thread already in the other apartment model can marshal it too.
  bool StartCom() noexcept {
    if (comTried_) return comReady_;
    comTried_ = true;
    const auto initialize = Com<decltype(&CoInitializeEx)>(kInitialize);
    if (!initialize || !Com<decltype(&CoUninitialize)>(kUninitialize)) return false;
    const HRESULT started = initialize(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    comReady_ = comStarted_ || started == RPC_E_CHANGED_MODE;
    return comReady_;
  }

  std::wstring name_;
  bool comTried_ = false;
  bool comReady_ = false;
  bool comStarted_ = false;
};

LRESULT CALLBACK NamingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  auto* name = reinterpret_cast<ControlName*>(data);
  switch (message) {
    case WM_GETOBJECT:
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const LRESULT answer = name->Answer(control, wParam)) return answer;
      }
      break;
    case WM_NCDESTROY: {
      RemoveWindowSubclass(control, NamingProc, kSubclassId);
      const std::unique_ptr<ControlName> owned(name);
      break;
    }
    default:
      break;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

bool NameForAssistiveTechnology(HWND control, std::wstring_view name) {
  try {
    auto owned = std::make_unique<ControlName>(std::wstring(name));
    if (!SetWindowSubclass(control, NamingProc, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(owned.get()))) {
      return false;
    }
    owned.release();  // the control owns it now, until WM_NCDESTROY
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace win32

#include "common/win32/AccessibleNames.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include <memory>
#include <string>

#include "common/win32/SystemLibrary.h"

namespace win32 {

namespace {

// oleacc's annotation service, its interface and the name property, with
// the identifiers oleacc documents for them.
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// COM comes from ole32 when a client first asks, so the program does not load
// it at start; once loaded it stays.
constexpr wchar_t kComLibrary[] = L"ole32.dll";
constexpr char kInitialize[] = "CoInitializeEx";
constexpr char kUninitialize[] = "CoUninitialize";
constexpr char kCreateInstance[] = "CoCreateInstance";

constexpr UINT_PTR kSubclassId = 1;

template <typename Function>
Function Com(const char* name) {
  return SystemFunction<Function>(kComLibrary, name);
}

struct ComReleaser {
  void operator()(IUnknown* object) const noexcept {
    if (object) object->Release();
  }
};

// One control's name, and once a client has asked for it, the annotation
// that carries it; the annotation is cleared when the control goes.
class Annotation {
 public:
  explicit Annotation(std::wstring name) : name_(std::move(name)) {}
  Annotation(const Annotation&) = delete;
  Annotation& operator=(const Annotation&) = delete;

  ~Annotation() {
    if (services_)
      services_->ClearHwndProps(window_, OBJID_CLIENT, CHILDID_SELF, &kNameProperty, 1);
    services_.reset();
    if (comStarted_) Com<decltype(&CoUninitialize)>(kUninitialize)();
  }

  // The first time only: starts COM on this thread and annotates the control.
  void Apply(HWND window) noexcept {
    if (tried_) return;
    tried_ = true;
    const auto initialize = Com<decltype(&CoInitializeEx)>(kInitialize);
    const auto create = Com<decltype(&CoCreateInstance)>(kCreateInstance);
    if (!initialize || !create || !Com<decltype(&CoUninitialize)>(kUninitialize)) return;
    comStarted_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    if (!comStarted_) return;
    IAccPropServices* services = nullptr;
    if (FAILED(create(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                      kAccPropServicesInterface, reinterpret_cast<void**>(&services)))) {
      return;
    }
    services_.reset(services);
    window_ = window;
    if (FAILED(services_->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, kNameProperty,
                                         name_.c_str()))) {
      services_.reset();  // nothing to clear later
    }
  }

 private:
  std::wstring name_;
  bool tried_ = false;
  bool comStarted_ = false;
  std::unique_ptr<IAccPropServices, ComReleaser> services_;
  HWND window_ = nullptr;
};

LRESULT CALLBACK NamingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR data) {
  auto* annotation = reinterpret_cast<Annotation*>(data);
  switch (message) {
    case WM_GETOBJECT:
      // Annotated before the control answers, so the object made from the
      // answer already carries the name.
      annotation->Apply(window);
      break;
    case WM_NCDESTROY: {
      RemoveWindowSubclass(window, NamingProc, kSubclassId);
      const std::unique_ptr<Annotation> owned(annotation);
      break;
    }
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

bool NameForAssistiveTechnology(HWND control, std::wstring_view name) {
  try {
    auto annotation = std::make_unique<Annotation>(std::wstring(name));
    if (!SetWindowSubclass(control, NamingProc, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(annotation.get()))) {
      return false;
    }
    annotation.release();  // the control owns it now, until WM_NCDESTROY
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace win32

// Active Accessibility as a screen reader uses it: a window's client object
// and what it tells of itself, read the way a client in any process reads it.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <optional>
#include <string>

namespace accessible {

// COM on the calling thread for as long as this lives, as a client needs it.
class ComOnThisThread {
 public:
  ComOnThisThread() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComOnThisThread() {
    if (started_) CoUninitialize();
  }
  ComOnThisThread(const ComOnThisThread&) = delete;
  ComOnThisThread& operator=(const ComOnThisThread&) = delete;

 private:
  bool started_;
};

struct ComReleaser {
  void operator()(IUnknown* object) const noexcept {
    if (object) object->Release();
  }
};
using Accessible = std::unique_ptr<IAccessible, ComReleaser>;

// The window's client object as a client gets it, through the window.
inline Accessible ClientObjectOf(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return Accessible(object);
}

inline VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// The text a property call gave, which is freed; nullopt when it gave none.
inline std::optional<std::wstring> TakeText(HRESULT result, BSTR text) {
  std::optional<std::wstring> copy;
  if (result == S_OK && text) copy.emplace(text, SysStringLen(text));
  SysFreeString(text);
  return copy;
}

// A text property of the object itself; nullopt when it gives none.
template <typename Getter>
std::optional<std::wstring> TextProperty(IAccessible* object, Getter getter) {
  BSTR text = nullptr;
  const HRESULT result = (object->*getter)(Self(), &text);
  return TakeText(result, text);
}

inline std::optional<std::wstring> NameOf(IAccessible* object) {
  return TextProperty(object, &IAccessible::get_accName);
}

// The name Active Accessibility gives the window's client object; nullopt
// when it gives none.
inline std::optional<std::wstring> AccessibleName(HWND control) {
  const Accessible object = ClientObjectOf(control);
  return object ? NameOf(object.get()) : std::nullopt;
}

}  // namespace accessible

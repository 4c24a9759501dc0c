#include "parameters/win32/OptionMenu.h"

#include <string>

#include "common/win32/Controls.h"
#include "common/win32/Handles.h"
#include "common/win32/PressSource.h"

namespace parameters::win32 {

namespace {

constexpr wchar_t kMenuWindowClass[] = L"#32768";

// The button the menu now showing must leave clear; set only while it shows.
thread_local const RECT* keptClear = nullptr;

// Not every platform keeps a menu off the rectangle TrackPopupMenuEx is told
// to exclude (Wine pushes a menu that does not fit below the button up over
// it). Once the menu window is placed, this moves a menu that covers the
// button to just above it; the eight items take far less than half a screen,
// so where they do not fit below the button they fit above it.
LRESULT CALLBACK AfterMenuPlaced(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && keptClear && sent->message == WM_WINDOWPOSCHANGED &&
      ::win32::IsOfClass(sent->hwnd, kMenuWindowClass)) {
    RECT menu{};
    RECT covered{};
    GetWindowRect(sent->hwnd, &menu);
    if (IntersectRect(&covered, &menu, keptClear)) {
      SetWindowPos(sent->hwnd, nullptr, menu.left, keptClear->top - (menu.bottom - menu.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Keeps `button` clear of the menus shown on this thread while it lives.
class KeepClear {
 public:
  explicit KeepClear(const RECT& button)
      : hook_(
            SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMenuPlaced, nullptr, GetCurrentThreadId())) {
    keptClear = &button;
  }
  ~KeepClear() { keptClear = nullptr; }
  KeepClear(const KeepClear&) = delete;
  KeepClear& operator=(const KeepClear&) = delete;

 private:
  ::win32::UniqueHook hook_;
};

}  // namespace

::win32::UniqueMenu CreateOptionMenu(int firstCommand) {
  ::win32::UniqueMenu menu(CreatePopupMenu());
  if (!menu) return menu;
  int command = firstCommand;
  for (const auto& option : kOptions) {
    const std::wstring caption(option.caption);
    AppendMenuW(menu.get(), MF_STRING, static_cast<UINT_PTR>(command++), caption.c_str());
  }
  return menu;
}

void ShowOptionMenu(HWND owner, HMENU menu, HWND button) {
  constexpr UINT kFlags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON;
  if (::win32::PressSourceOf(button) == ::win32::PressSource::Pointer) {
    POINT pointer{};
    GetCursorPos(&pointer);
    TrackPopupMenuEx(menu, kFlags, pointer.x, pointer.y, owner, nullptr);
    return;
  }
  // Below the button, or above it where the screen ends, never over it.
  TPMPARAMS around{};
  around.cbSize = sizeof(around);
  GetWindowRect(button, &around.rcExclude);
  // The menu takes the keys waiting in the queue as its own: a Down waiting
  // there selects its first item as soon as it opens.
  PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 1);
  const KeepClear keeper(around.rcExclude);
  if (!TrackPopupMenuEx(menu, kFlags | TPM_VERTICAL, around.rcExclude.left, around.rcExclude.bottom,
                        owner, &around)) {
    MSG unused{};
    PeekMessageW(&unused, owner, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
  }
}

std::optional<OptionId> OptionForCommand(int command, int firstCommand) {
  const int index = command - firstCommand;
  if (index < 0 || index >= static_cast<int>(kOptions.size())) return std::nullopt;
  return kOptions[static_cast<std::size_t>(index)].id;
}

}  // namespace parameters::win32

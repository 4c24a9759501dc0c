#include "parameters/win32/OptionMenu.h"

#include <string>

#include "common/win32/PressSource.h"

namespace parameters::win32 {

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

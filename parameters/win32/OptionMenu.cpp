#include "parameters/win32/OptionMenu.h"

#include <string>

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

void ShowOptionMenu(HWND owner, HMENU menu) {
  POINT pointer{};
  GetCursorPos(&pointer);
  TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, pointer.x, pointer.y, owner,
                   nullptr);
}

std::optional<OptionId> OptionForCommand(int command, int firstCommand) {
  const int index = command - firstCommand;
  if (index < 0 || index >= static_cast<int>(kOptions.size())) return std::nullopt;
  return kOptions[static_cast<std::size_t>(index)].id;
}

}  // namespace parameters::win32

#include "editor/win32/MessageLoop.h"

#include <commctrl.h>

#include <iterator>

#include "common/win32/Controls.h"
#include "common/win32/Handles.h"
#include "editor/win32/MainWindowIds.h"
#include "editor/win32/MainWindowState.h"

namespace editor::win32 {

namespace {

// The keys that work from every control of the window.
constexpr ACCEL kAccelerators[] = {
    {FCONTROL | FVIRTKEY, 'O', ids::kMnuFileOpenModlist},
    {FCONTROL | FVIRTKEY, 'E', ids::kMnuEditEntry},
    {FCONTROL | FVIRTKEY, 'D', ids::kMnuEditDuplicateEntry},
    {FCONTROL | FVIRTKEY, 'F', ids::kMnuEditFind},
    {FVIRTKEY, VK_F3, ids::kMnuEditFindNext},
    {FSHIFT | FVIRTKEY, VK_F3, ids::kMnuEditFindPrevious},
    {FCONTROL | FVIRTKEY, 'H', ids::kMnuEditReplace},
    {FVIRTKEY, VK_F5, ids::kMnuToolsPlayEntry},
    {FCONTROL | FVIRTKEY, VK_F5, ids::kMnuToolsPlayFields},
    {FVIRTKEY, VK_F7, ids::kMnuToolsCheckModlist},
};

// Made on first use and kept for the life of the program.
HACCEL Accelerators() {
  static const ::win32::UniqueAccelerators table(CreateAcceleratorTableW(
      const_cast<ACCEL*>(kAccelerators), static_cast<int>(std::size(kAccelerators))));
  return table.get();
}

bool IsMultiLineBoxOf(HWND window, HWND control) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
  return IsChild(window, control) && ::win32::IsOfClass(control, WC_EDITW) &&
         (style & ES_MULTILINE) != 0;
}

// Alt+Up and Alt+Down move the entry, but only in the mod list box: elsewhere
// they keep their own meaning (Alt+Down opens the IWAD list).
void MoveEntryOnAltArrow(HWND window, const MSG& message) {
  if (message.message != WM_SYSKEYDOWN || (message.wParam != VK_UP && message.wParam != VK_DOWN) ||
      message.hwnd != GetDlgItem(window, ids::kTxtModlist)) {
    return;
  }
  const int command =
      message.wParam == VK_UP ? ids::kMnuEditMoveEntryUp : ids::kMnuEditMoveEntryDown;
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);  // as the menu item sends it
}

}  // namespace

void DispatchProgramMessage(HWND window, MSG& message) {
  if (IsWindow(window)) {
    // Tab, Enter and Esc in the modeless Find or Replace dialog.
    if (const WindowState* state = StateOf(window);
        state && state->findDialogs.Dialog() &&
        IsDialogMessageW(state->findDialogs.Dialog(), &message)) {
      return;
    }
    // In dialog mode a multi-line box answers Esc by closing its parent; here
    // that would throw the mod list away, so Esc is not passed on.
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
        IsMultiLineBoxOf(window, message.hwnd)) {
      return;
    }
    // The key still goes on to the box, and from there to the system's own
    // handling of keys pressed with Alt, as any other such key does.
    MoveEntryOnAltArrow(window, message);
    // Before the dialog-style keys, so that the shortcuts work from every control.
    const HACCEL accelerators = Accelerators();
    if (accelerators && (message.hwnd == window || IsChild(window, message.hwnd)) &&
        TranslateAcceleratorW(window, accelerators, &message)) {
      return;
    }
    if (IsDialogMessageW(window, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(HWND window) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchProgramMessage(window, message);
  return static_cast<int>(message.wParam);
}

void MoveFocusAsAsked(HWND window, WPARAM wParam, LPARAM lParam) {
  const HWND next = LOWORD(lParam) != 0
                        ? reinterpret_cast<HWND>(wParam)
                        : GetNextDlgTabItem(window, GetFocus(), wParam != 0 ? TRUE : FALSE);
  if (next) SetFocus(next);
}

HWND FocusedButton(HWND window) {
  const HWND focus = GetFocus();
  if (!focus || GetParent(focus) != window || !::win32::IsOfClass(focus, WC_BUTTONW)) {
    return nullptr;
  }
  return focus;
}

}  // namespace editor::win32

#include "editor/win32/MainControls.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "common/win32/EditText.h"
#include "editor/win32/MainWindowIds.h"

namespace editor::win32 {

namespace {

bool IsTextBox(const ControlEntry& entry) {
  return entry.className == std::wstring_view(WC_EDITW);
}

}  // namespace

void CreateMainControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font) {
  // Each control is made where it stays, with its font, so nothing is laid
  // out twice before the window first shows.
  for (const auto& entry : kMainControls) {
    const std::wstring caption(entry.caption);
    const HWND control =
        CreateWindowExW(entry.exStyle, entry.className, caption.c_str(), entry.style,
                        ::win32::Scale(entry.left, dpi), ::win32::Scale(entry.top, dpi),
                        ::win32::Scale(entry.width, dpi), ::win32::Scale(entry.height, dpi), window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), instance, nullptr);
    if (!control) continue;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // No limit of our own: the box holds as much as the platform lets it.
    if (IsTextBox(entry)) SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    // Tab into the list or the description keeps the caret where it was, so
    // the next key never replaces the whole text.
    if (IsTextBox(entry) && (entry.style & ES_MULTILINE) != 0) ::win32::KeepSelectionOnTab(control);
    // A drop-down list's height follows its font, which it has only now.
    if (entry.className == std::wstring_view(WC_COMBOBOXW)) {
      ::win32::PlaceControl(control, entry.left, entry.top, entry.width, entry.height, dpi);
    }
  }
  ::win32::KeepLabelsUnder(window);
  const HWND iwads = GetDlgItem(window, ids::kCmbDoomIWADneeded);
  for (const auto item : kIwadItems) {
    const std::wstring text(item);
    SendMessageW(iwads, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void LayoutMainControls(HWND window, UINT dpi, HFONT font) {
  for (const auto& entry : kMainControls) {
    const HWND control = GetDlgItem(window, entry.id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::win32::PlaceControl(control, entry.left, entry.top, entry.width, entry.height, dpi);
  }
  ::win32::KeepLabelsUnder(window);
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace editor::win32

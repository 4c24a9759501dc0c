#include "editor/win32/ButtonTooltips.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "editor/win32/PlusButtonHints.h"

namespace editor::win32 {

namespace {

// Shown also while another program is active; "&" is shown as it stands.
constexpr DWORD kTooltipStyle = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX;
constexpr UINT_PTR kSubclassId = 1;

void AddTool(HWND tooltip, HWND window, HWND button, std::wstring_view text) {
  std::wstring copy(text);  // the control keeps its own copy
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(button);
  tool.lpszText = copy.data();
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The tooltip control, an owned pop-up that the window destroys when it goes
// itself, with a tool for each button.
HWND CreateTooltip(HWND window) {
  const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
  const HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, kTooltipStyle,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                       window, nullptr, instance, nullptr);
  if (!tooltip) return nullptr;
  for (const auto& hint : kPlusButtonHints)
    AddTool(tooltip, window, GetDlgItem(window, hint.button), hint.text);
  return tooltip;
}

// A pop-up window is costly enough to keep out of the start: the tooltip is
// made when the pointer first moves over one of the buttons, and takes that
// move as the start of its wait. This hook then leaves both buttons, and the
// tooltip control watches the pointer over them itself (TTF_SUBCLASS).
LRESULT CALLBACK FirstHoverProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
  if (message == WM_MOUSEMOVE || message == WM_NCDESTROY) {
    const HWND window = GetParent(button);
    for (const auto& hint : kPlusButtonHints) {
      RemoveWindowSubclass(GetDlgItem(window, hint.button), FirstHoverProc, kSubclassId);
    }
    if (message == WM_MOUSEMOVE) {
      if (const HWND tooltip = CreateTooltip(window)) {
        MSG move{};
        move.hwnd = button;
        move.message = message;
        move.wParam = wParam;
        move.lParam = lParam;
        move.time = static_cast<DWORD>(GetMessageTime());
        GetCursorPos(&move.pt);
        SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
      }
    }
  }
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

void AddPlusButtonTooltips(HWND window) {
  for (const auto& hint : kPlusButtonHints)
    SetWindowSubclass(GetDlgItem(window, hint.button), FirstHoverProc, kSubclassId, 0);
}

}  // namespace editor::win32

#include "editor/win32/Hints.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <string_view>

#include "common/win32/AccessibleNames.h"
#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"

namespace editor::win32 {

namespace {

struct Hint {
  int button;
  std::wstring_view text;
};

constexpr std::array kHints{
    Hint{ids::kCmdDoomIWADneeded, kIwadButtonHint},
    Hint{ids::kCmdCommandLineParameters, kParametersButtonHint},
};

// Shown also while another program is active; "&" is shown as it stands.
constexpr DWORD kTooltipStyle = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX;

void AddTooltip(HWND tooltip, HWND window, HWND button, std::wstring_view text) {
  std::wstring copy(text);  // the control keeps its own copy
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(button);
  tool.lpszText = copy.data();
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

void AddHints(HWND window, HINSTANCE instance) {
  const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  // An owned pop-up: the window destroys it when it goes itself.
  const HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, kTooltipStyle,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                       window, nullptr, instance, nullptr);
  for (const auto& hint : kHints) {
    const HWND button = GetDlgItem(window, hint.button);
    if (tooltip) AddTooltip(tooltip, window, button, hint.text);
    ::win32::NameForAssistiveTechnology(button, hint.text);
  }
}

}  // namespace editor::win32

// How the main window looks to the system: its class, its styles and the one
// table of its controls (kinds, captions, styles and positions in pixels at
// 96 DPI, in tab order). The window is made from these, and so is the plain
// window the benchmark measures it against, so the yardstick cannot drift
// from the window it measures.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"
#include "resources/ResourceIds.h"

namespace editor::win32 {

inline constexpr int kClientWidth = 412;
inline constexpr int kClientHeight = 281;

// Fixed single border with a close box; no minimize or maximize button.
inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
inline constexpr DWORD kMainWindowExStyle = WS_EX_APPWINDOW;
inline constexpr int kIconSize = 32;

// The main window's class, with `procedure` and `name` of the caller's own:
// its icons, its cursor and its background.
inline WNDCLASSEXW MainWindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_PLENVAR), IMAGE_ICON, kIconSize, kIconSize, 0));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PLENVAR),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  return windowClass;
}

struct ControlEntry {
  int id;
  const wchar_t* className;
  std::wstring_view caption;
  DWORD style;
  DWORD exStyle;
  int left;
  int top;
  int width;
  int height;
};

inline constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
inline constexpr DWORD kLabel = kChild | SS_LEFT | SS_NOPREFIX;
inline constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
inline constexpr DWORD kLineBox = kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
inline constexpr DWORD kPageBox = kChild | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_WANTRETURN |
                                  ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL;
// The list shows its selection while the focus is elsewhere, as in the Find dialog.
inline constexpr DWORD kListBox = kPageBox | ES_NOHIDESEL;
inline constexpr DWORD kEditableList =
    kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
inline constexpr DWORD kSunken = WS_EX_CLIENTEDGE;

// Creation order is the window order. Each label comes directly before its
// field, so assistive technology names the field after it; labels take no
// focus, so the Tab order is that of the other controls as listed.
inline constexpr std::array kMainControls{
    ControlEntry{ids::kLblModname, WC_STATICW, kModNameLabel, kLabel, 0, 8, 16, 57, 17},
    ControlEntry{ids::kTxtModname, WC_EDITW, L"", kLineBox, kSunken, 8, 32, 177, 21},
    ControlEntry{ids::kLblDoomIWADneeded, WC_STATICW, kIwadLabel, kLabel, 0, 8, 64, 105, 17},
    ControlEntry{ids::kCmbDoomIWADneeded, WC_COMBOBOXW, L"", kEditableList, 0, 8, 80, 177, 21},
    ControlEntry{ids::kCmdDoomIWADneeded, WC_BUTTONW, kMoreButton, kButton, 0, 168, 64, 17, 13},
    ControlEntry{ids::kLblCommandLineParameters, WC_STATICW, kParametersLabel, kLabel, 0, 8, 112,
                 161, 17},
    ControlEntry{ids::kTxtCommandLineParameters, WC_EDITW, L"", kLineBox, kSunken, 8, 128, 177, 21},
    ControlEntry{ids::kCmdCommandLineParameters, WC_BUTTONW, kMoreButton, kButton, 0, 168, 112, 17,
                 13},
    ControlEntry{ids::kLblDescription, WC_STATICW, kDescriptionLabel, kLabel, 0, 8, 160, 105, 17},
    ControlEntry{ids::kTxtDescription, WC_EDITW, L"", kPageBox, kSunken, 8, 176, 177, 49},
    ControlEntry{ids::kCmdAddtoModlist, WC_BUTTONW, kAddButton, kButton, 0, 104, 240, 81, 25},
    ControlEntry{ids::kLblModlist, WC_STATICW, kModlistLabel, kLabel, 0, 208, 16, 41, 17},
    ControlEntry{ids::kTxtModlist, WC_EDITW, L"", kListBox, kSunken, 208, 32, 193, 193},
    ControlEntry{ids::kCmdCreateModlist, WC_BUTTONW, kCreateButton, kButton, 0, 312, 240, 89, 25},
};

// The entry of the control `id`.
inline constexpr const ControlEntry& MainControl(int id) {
  const auto found = std::find_if(kMainControls.begin(), kMainControls.end(),
                                  [id](const ControlEntry& entry) { return entry.id == id; });
  return found != kMainControls.end() ? *found : kMainControls.front();
}

}  // namespace editor::win32

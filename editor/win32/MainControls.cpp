#include "editor/win32/MainControls.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "common/win32/EditText.h"
#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"

namespace editor::win32 {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr DWORD kLabel = kChild | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kLineBox = kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kPageBox = kChild | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_WANTRETURN |
                           ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL;
// The list shows its selection while the focus is elsewhere, as in the Find dialog.
constexpr DWORD kListBox = kPageBox | ES_NOHIDESEL;
constexpr DWORD kEditableList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
constexpr DWORD kSunken = WS_EX_CLIENTEDGE;

// Creation order is the window order. Each label comes directly before its
// field, so assistive technology names the field after it; labels take no
// focus, so the Tab order is that of the other controls as listed.
constexpr std::array kControls{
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

bool IsTextBox(const ControlEntry& entry) {
  return entry.className == std::wstring_view(WC_EDITW);
}

}  // namespace

void CreateMainControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font) {
  // Each control is made where it stays, with its font, so nothing is laid
  // out twice before the window first shows.
  for (const auto& entry : kControls) {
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
  for (const auto& entry : kControls) {
    const HWND control = GetDlgItem(window, entry.id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::win32::PlaceControl(control, entry.left, entry.top, entry.width, entry.height, dpi);
  }
  ::win32::KeepLabelsUnder(window);
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace editor::win32

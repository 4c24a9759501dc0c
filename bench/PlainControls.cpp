#include "bench/PlainControls.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <string_view>

#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"

namespace bench {

namespace {

namespace ids = editor::ids;

constexpr int kPointsPerInch = 72;
constexpr int kDesignDpi = 96;
constexpr int kDroppedItems = 10;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr DWORD kLabel = kChild | SS_LEFT | SS_NOPREFIX;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kLineBox = kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kPageBox = kChild | WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_WANTRETURN |
                           ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL;
constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;

struct Control {
  int id;
  const wchar_t* className;
  std::wstring_view caption;
  DWORD style;
  DWORD exStyle;
  int left, top, width, height;
};

constexpr std::array kControls{
    Control{ids::kLblModname, WC_STATICW, editor::kModNameLabel, kLabel, 0, 8, 16, 57, 17},
    Control{ids::kTxtModname, WC_EDITW, L"", kLineBox, WS_EX_CLIENTEDGE, 8, 32, 177, 21},
    Control{ids::kCmbDoomIWADneeded, WC_COMBOBOXW, L"", kList, 0, 8, 80, 177, 21},
    Control{ids::kCmdDoomIWADneeded, WC_BUTTONW, editor::kMoreButton, kButton, 0, 168, 64, 17, 13},
    Control{ids::kTxtCommandLineParameters, WC_EDITW, L"", kLineBox, WS_EX_CLIENTEDGE, 8, 128, 177,
            21},
    Control{ids::kCmdCommandLineParameters, WC_BUTTONW, editor::kMoreButton, kButton, 0, 168, 112,
            17, 13},
    Control{ids::kTxtDescription, WC_EDITW, L"", kPageBox, WS_EX_CLIENTEDGE, 8, 176, 177, 49},
    Control{ids::kCmdAddtoModlist, WC_BUTTONW, editor::kAddButton, kButton, 0, 104, 240, 81, 25},
    Control{ids::kTxtModlist, WC_EDITW, L"", kPageBox | ES_NOHIDESEL, WS_EX_CLIENTEDGE, 208, 32,
            193, 193},
    Control{ids::kCmdCreateModlist, WC_BUTTONW, editor::kCreateButton, kButton, 0, 312, 240, 89,
            25},
    Control{ids::kLblDoomIWADneeded, WC_STATICW, editor::kIwadLabel, kLabel, 0, 8, 64, 105, 17},
    Control{ids::kLblCommandLineParameters, WC_STATICW, editor::kParametersLabel, kLabel, 0, 8, 112,
            161, 17},
    Control{ids::kLblDescription, WC_STATICW, editor::kDescriptionLabel, kLabel, 0, 8, 160, 105,
            17},
    Control{ids::kLblModlist, WC_STATICW, editor::kModlistLabel, kLabel, 0, 208, 16, 41, 17},
};

}  // namespace

HFONT CreatePlainFont(int dpi) {
  return CreateFontW(-MulDiv(kPlainFontPoints, dpi, kPointsPerInch), 0, 0, 0, FW_NORMAL, FALSE,
                     FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, kPlainFontFace);
}

void CreatePlainControls(HWND window, HINSTANCE instance, HFONT font, int dpi) {
  const auto scale = [dpi](int pixels) { return MulDiv(pixels, dpi, kDesignDpi); };
  for (const auto& control : kControls) {
    const bool list = control.className == std::wstring_view(WC_COMBOBOXW);
    const int boxHeight =
        list ? scale(control.height) * (kDroppedItems + 1) : scale(control.height);
    const HWND child = CreateWindowExW(
        control.exStyle, control.className, std::wstring(control.caption).c_str(), control.style,
        scale(control.left), scale(control.top), scale(control.width), boxHeight, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (control.className == std::wstring_view(WC_EDITW)) {
      SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
    }
  }
  const HWND iwads = GetDlgItem(window, ids::kCmbDoomIWADneeded);
  for (const auto item : editor::kIwadItems) {
    SendMessageW(iwads, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(item).c_str()));
  }
}

}  // namespace bench

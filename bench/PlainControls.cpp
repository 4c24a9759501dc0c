#include "bench/PlainControls.h"

#include <commctrl.h>

#include <string>
#include <string_view>

#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"
#include "editor/win32/MainWindowLook.h"

namespace bench {

namespace {

namespace ids = editor::ids;

constexpr int kPointsPerInch = 72;
constexpr int kDesignDpi = 96;
constexpr int kDroppedItems = 10;

}  // namespace

// A negative height asks for the character height without internal leading. Eight points at 96 DPI
// give 8 * 96 / 72 = 10.67, which MulDiv rounds to 11.
HFONT CreatePlainFont(int dpi) {
  return CreateFontW(-MulDiv(kPlainFontPoints, dpi, kPointsPerInch), 0, 0, 0, FW_NORMAL, FALSE,
                     FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, kPlainFontFace);
}

void CreatePlainControls(HWND window, HINSTANCE instance, HFONT font, int dpi) {
  const auto scale = [dpi](int pixels) { return MulDiv(pixels, dpi, kDesignDpi); };
  for (const auto& control : editor::win32::kMainControls) {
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

// The yardstick for Plenvar's start: a plain program that makes the same
// window (class, icon, menu bar, the fourteen controls with their styles,
// font and positions, the IWAD items, centred, focus in the name box) in the
// most direct way, and does nothing else. The class, the styles and the
// controls come from the main window's own, through bench/PlainControls,
// which the command measures use too. Built with the same toolchain and
// resources, so the manifest is the same.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>

#include "bench/PlainControls.h"
#include "common/win32/Handles.h"
#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"
#include "editor/win32/MainWindowLook.h"
#include "resources/ResourceIds.h"

namespace {

namespace ids = editor::ids;

constexpr wchar_t kClass[] = L"PlenvarPlainWindow";
constexpr wchar_t kTitle[] = L"Plenvar";
constexpr int kDesignDpi = 96;

// Closing runs through DefWindowProcW: WM_CLOSE destroys the window, WM_DESTROY posts the quit
// message, and that ends the loop in wWinMain and with it the process. The start measure waits for
// this exit.
LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The popups belong to the bar once appended, and the bar belongs to the window it is given to, so
// nothing here is destroyed by hand.
HMENU MenuBar() {
  const HMENU bar = CreateMenu();
  const HMENU file = CreatePopupMenu();
  const HMENU edit = CreatePopupMenu();
  const HMENU help = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, ids::kMnuFileExit, std::wstring(editor::kFileExitItem).c_str());
  for (const auto& [id, text] :
       {std::pair{ids::kMnuEditEntry, editor::kEditEntryItem},
        std::pair{ids::kMnuEditDuplicateEntry, editor::kEditDuplicateEntryItem},
        std::pair{ids::kMnuEditMoveEntryUp, editor::kEditMoveEntryUpItem},
        std::pair{ids::kMnuEditMoveEntryDown, editor::kEditMoveEntryDownItem}}) {
    AppendMenuW(edit, MF_STRING, id, std::wstring(text).c_str());
  }
  AppendMenuW(edit, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(edit, MF_STRING, ids::kMnuEditDeleteEntry,
              std::wstring(editor::kEditDeleteEntryItem).c_str());
  AppendMenuW(help, MF_STRING, ids::kMnuHelpAbout, std::wstring(editor::kHelpAboutItem).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file),
              std::wstring(editor::kFileMenu).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
              std::wstring(editor::kEditMenu).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help),
              std::wstring(editor::kHelpMenu).c_str());
  return bar;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);

  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const auto scale = [dpi](int pixels) { return MulDiv(pixels, dpi, kDesignDpi); };

  const auto windowClass = editor::win32::MainWindowClass(instance, Proc, kClass);
  RegisterClassExW(&windowClass);

  RECT frame{0, 0, scale(editor::win32::kClientWidth), scale(editor::win32::kClientHeight)};
  AdjustWindowRectEx(&frame, editor::win32::kMainWindowStyle, TRUE,
                     editor::win32::kMainWindowExStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const HWND window = CreateWindowExW(
      editor::win32::kMainWindowExStyle, kClass, kTitle, editor::win32::kMainWindowStyle,
      (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
      width, height, nullptr, MenuBar(), instance, nullptr);

  const win32::UniqueFont font(bench::CreatePlainFont(dpi));
  bench::CreatePlainControls(window, instance, font.get(), dpi);

  ShowWindow(window, showCommand);
  UpdateWindow(window);
  SetFocus(GetDlgItem(window, ids::kTxtModname));

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

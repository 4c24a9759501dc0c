// The yardstick for Plenvar's start: a plain program that makes the same
// window (class, icon, menu bar, the fourteen controls with their styles,
// font and positions, the IWAD items, centred, focus in the name box) in the
// most direct way, and does nothing else. The controls come from the table of
// bench/PlainControls, which the command measures use too. Built with the same toolchain and
// resources, so the manifest is the same.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>

#include "bench/PlainControls.h"
#include "common/win32/Handles.h"
#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"
#include "resources/ResourceIds.h"

namespace {

namespace ids = editor::ids;

constexpr wchar_t kClass[] = L"PlenvarPlainWindow";
constexpr wchar_t kTitle[] = L"Plenvar";
constexpr int kDesignDpi = 96;
constexpr int kIconSize = 32;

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

  // One DPI for the whole window, read from the screen. At 120 DPI the client width 412 becomes
  // 412 * 120 / 96 = 515 pixels.
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const auto scale = [dpi](int pixels) { return MulDiv(pixels, dpi, kDesignDpi); };

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_PLENVAR), IMAGE_ICON, kIconSize, kIconSize, 0));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PLENVAR),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The class takes a system colour as its index plus one, so that index 0 is not confused with no
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClass;
  RegisterClassExW(&windowClass);

  // Starts from the client area and grows it by the frame, caption and menu bar (the TRUE); the
  // left and top edges become negative, hence the subtractions for width and height.
  RECT frame{0, 0, scale(bench::kPlainClientWidth), scale(bench::kPlainClientHeight)};
  AdjustWindowRectEx(&frame, bench::kPlainStyle, TRUE, WS_EX_APPWINDOW);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const HWND window = CreateWindowExW(WS_EX_APPWINDOW, kClass, kTitle, bench::kPlainStyle,
                                      (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                      nullptr, MenuBar(), instance, nullptr);

  // WM_SETFONT does not pass on ownership, so the font lives to the end of wWinMain, after the
  // loop has ended and the window is gone.
  const win32::UniqueFont font(bench::CreatePlainFont(dpi));
  bench::CreatePlainControls(window, instance, font.get(), dpi);

  ShowWindow(window, showCommand);
  UpdateWindow(window);
  // Set after the window is shown, since activating it puts the focus on the window itself.
  SetFocus(GetDlgItem(window, ids::kTxtModname));

  MSG message{};
  // Greater than 0 ends the loop on WM_QUIT (0) and on an error (-1) alike.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab and the other dialog keys; a message it has processed must not be dispatched a
    // second time.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

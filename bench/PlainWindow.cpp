// The yardstick for Plenvar's start: a plain program that makes the same
// window (class, icon, menu bar, the fourteen controls with their styles,
// font and positions, the IWAD items, centred, focus in the name box) in the
// most direct way, and does nothing else. Built with the same toolchain and
// resources, so the manifest is the same.
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>
#include <utility>

#include "common/win32/Handles.h"
#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"
#include "resources/ResourceIds.h"

namespace {

namespace ids = editor::ids;

constexpr wchar_t kClass[] = L"PlenvarPlainWindow";
constexpr wchar_t kTitle[] = L"Plenvar";
constexpr wchar_t kFontFace[] = L"MS Sans Serif";
constexpr int kFontPoints = 8;
constexpr int kPointsPerInch = 72;
constexpr int kDesignDpi = 96;
constexpr int kIconSize = 32;
constexpr int kClientWidth = 412;
constexpr int kClientHeight = 281;
constexpr int kDroppedItems = 10;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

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
    Control{ids::kTxtModlist, WC_EDITW, L"", kPageBox, WS_EX_CLIENTEDGE, 208, 32, 193, 193},
    Control{ids::kCmdCreateModlist, WC_BUTTONW, editor::kCreateButton, kButton, 0, 312, 240, 89,
            25},
    Control{ids::kLblDoomIWADneeded, WC_STATICW, editor::kIwadLabel, kLabel, 0, 8, 64, 105, 17},
    Control{ids::kLblCommandLineParameters, WC_STATICW, editor::kParametersLabel, kLabel, 0, 8, 112,
            161, 17},
    Control{ids::kLblDescription, WC_STATICW, editor::kDescriptionLabel, kLabel, 0, 8, 160, 105,
            17},
    Control{ids::kLblModlist, WC_STATICW, editor::kModlistLabel, kLabel, 0, 208, 16, 41, 17},
};

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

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
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClass;
  RegisterClassExW(&windowClass);

  RECT frame{0, 0, scale(kClientWidth), scale(kClientHeight)};
  AdjustWindowRectEx(&frame, kStyle, TRUE, WS_EX_APPWINDOW);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const HWND window = CreateWindowExW(WS_EX_APPWINDOW, kClass, kTitle, kStyle,
                                      (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                      nullptr, MenuBar(), instance, nullptr);

  const win32::UniqueFont font(CreateFontW(-MulDiv(kFontPoints, dpi, kPointsPerInch), 0, 0, 0,
                                           FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                           CLEARTYPE_QUALITY, 0, kFontFace));
  for (const auto& control : kControls) {
    const bool list = control.className == std::wstring_view(WC_COMBOBOXW);
    const int boxHeight =
        list ? scale(control.height) * (kDroppedItems + 1) : scale(control.height);
    const HWND child = CreateWindowExW(
        control.exStyle, control.className, std::wstring(control.caption).c_str(), control.style,
        scale(control.left), scale(control.top), scale(control.width), boxHeight, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    if (control.className == std::wstring_view(WC_EDITW)) {
      SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
    }
  }
  const HWND iwads = GetDlgItem(window, ids::kCmbDoomIWADneeded);
  for (const auto item : editor::kIwadItems) {
    SendMessageW(iwads, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::wstring(item).c_str()));
  }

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

#include "editor/win32/MainWindow.h"

#include <commctrl.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "common/Text.h"
#include "common/win32/Ansi.h"
#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "common/win32/Handles.h"
#include "common/win32/MessageBoxes.h"
#include "common/win32/PressSource.h"
#include "editor/About.h"
#include "editor/EditorState.h"
#include "editor/MainWindowTexts.h"
#include "editor/document/CommandLine.h"
#include "editor/document/OpenModlist.h"
#include "editor/document/SaveModlist.h"
#include "editor/entries/EntryCommands.h"
#include "editor/entries/IwadChooser.h"
#include "editor/entries/ModlistEntry.h"
#include "editor/files/DropCommand.h"
#include "editor/files/RecentLists.h"
#include "editor/files/win32/ShellDrop.h"
#include "editor/find/FindCommands.h"
#include "editor/find/win32/FindDialogs.h"
#include "editor/find/win32/PlatformRules.h"
#include "editor/win32/ButtonNames.h"
#include "editor/win32/ButtonTooltips.h"
#include "editor/win32/DocumentLifecycle.h"
#include "editor/win32/MainControls.h"
#include "editor/win32/MainDesktop.h"
#include "editor/win32/MainWindowIds.h"
#include "editor/win32/MainWindowState.h"
#include "editor/win32/MessageLoop.h"
#include "editor/win32/RecentMenu.h"
#include "parameters/OptionCommands.h"
#include "parameters/win32/OptionMenu.h"
#include "resources/ResourceIds.h"
#include "zorvane/CheckModlist.h"
#include "zorvane/PlayCommands.h"
#include "zorvane/ZorvaneLocation.h"

namespace editor::win32 {

namespace {

constexpr wchar_t kUnexpected[] = L"The command stopped because of an unexpected problem.";
constexpr wchar_t kCannotStart[] = L"Plenvar could not start.";
// What a failed start that set no error of its own reports.
constexpr DWORD kStartFailure = ERROR_INTERNAL_ERROR;

PlantedFaults planted;
// WM_COMMAND's notification code for a command that came from an accelerator.
constexpr int kFromAccelerator = 1;

// The Edit menu's items, in order; a separator (id 0) stands before Delete
// Entry, and another between the entry commands and Find.
HMENU CreateEditMenu() {
  const HMENU edit = CreatePopupMenu();
  const struct {
    int id;
    std::wstring_view text;
  } items[] = {{ids::kMnuEditEntry, kEditEntryItem},
               {ids::kMnuEditDuplicateEntry, kEditDuplicateEntryItem},
               {ids::kMnuEditMoveEntryUp, kEditMoveEntryUpItem},
               {ids::kMnuEditMoveEntryDown, kEditMoveEntryDownItem},
               {0, {}},
               {ids::kMnuEditDeleteEntry, kEditDeleteEntryItem},
               {0, {}},
               {ids::kMnuEditFind, kEditFindItem},
               {ids::kMnuEditFindNext, kEditFindNextItem},
               {ids::kMnuEditFindPrevious, kEditFindPreviousItem},
               {ids::kMnuEditReplace, kEditReplaceItem}};
  for (const auto& item : items) {
    if (item.id == 0) {
      AppendMenuW(edit, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(edit, MF_STRING, item.id, std::wstring(item.text).c_str());
    }
  }
  return edit;
}

// The Tools menu's items: the two plays and the check of the list, then
// Zorvane's location after a separator.
HMENU CreateToolsMenu() {
  const HMENU tools = CreatePopupMenu();
  AppendMenuW(tools, MF_STRING, ids::kMnuToolsPlayEntry, std::wstring(kToolsPlayEntryItem).c_str());
  AppendMenuW(tools, MF_STRING, ids::kMnuToolsPlayFields,
              std::wstring(kToolsPlayFieldsItem).c_str());
  AppendMenuW(tools, MF_STRING, ids::kMnuToolsCheckModlist,
              std::wstring(kToolsCheckModlistItem).c_str());
  AppendMenuW(tools, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(tools, MF_STRING, ids::kMnuToolsZorvaneLocation,
              std::wstring(kToolsZorvaneLocationItem).c_str());
  return tools;
}

::win32::UniqueMenu CreateMenuBar() {
  ::win32::UniqueMenu bar(CreateMenu());
  const HMENU file = CreatePopupMenu();
  const HMENU edit = CreateEditMenu();
  const HMENU tools = CreateToolsMenu();
  const HMENU help = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, ids::kMnuFileOpenModlist,
              std::wstring(kFileOpenModlistItem).c_str());
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, ids::kMnuFileExit, std::wstring(kFileExitItem).c_str());
  AppendMenuW(help, MF_STRING, ids::kMnuHelpAbout, std::wstring(kHelpAboutItem).c_str());
  AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(file),
              std::wstring(kFileMenu).c_str());
  AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(edit),
              std::wstring(kEditMenu).c_str());
  AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(tools),
              std::wstring(kToolsMenu).c_str());
  AppendMenuW(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(help),
              std::wstring(kHelpMenu).c_str());
  return bar;
}

// Scales the fonts and controls for `dpi` and sizes the window to its client area.
void ApplyDpi(HWND window, WindowState& state, UINT dpi) {
  ::win32::ApplyDpi(window, dpi, SIZE{kClientWidth, kClientHeight}, state.font,
                    [&](HFONT font) { LayoutMainControls(window, dpi, font); });
}

RECT PrimaryScreen() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcMonitor;
}

void CentreOnScreen(HWND window) {
  ::win32::CentreOver(window, PrimaryScreen());
}

void OnCommand(HWND window, WindowState& state, int id, int code, HWND control);

// Enter reaches the window as IDOK, since it has no default button. On a
// focused button it presses that button, as Enter does in any dialog; in the
// boxes it does nothing.
void OnEnter(HWND window, WindowState& state) {
  if (const HWND button = FocusedButton(window)) {
    OnCommand(window, state, GetDlgCtrlID(button), BN_CLICKED, button);
  }
}

// F3 and Shift+F3; with nothing searched yet, Find opens.
void FindAgain(HWND window, WindowState& state, find::Again again) {
  if (!find::FindAgain(state.desktop, state.editor.find, again, find::win32::PlatformRules())) {
    state.findDialogs.ShowFind(window, state.desktop, state.editor.find);
  }
}

// A button of the Find or Replace dialog, or its closing. The boxes a
// command shows stand over the dialog, so that it has the focus again after.
void OnFindNotification(HWND window, WindowState& state) {
  const MessagesOver over(state.desktop, state.findDialogs.Dialog());
  state.findDialogs.OnNotification(window, state.desktop, state.editor);
}

void RunCommand(HWND window, WindowState& state, int id) {
  Desktop& desktop = state.desktop;
  if (planted.onCommand) planted.onCommand();
  switch (id) {
    case ids::kCmdAddtoModlist:
      AddToModlist(desktop, state.editor);
      return;
    case ids::kCmdCreateModlist:
      CreateModlist(desktop, state.editor);
      return;
    case ids::kCmdDoomIWADneeded:
      ChooseIwad(desktop);
      return;
    case ids::kCmdCommandLineParameters:
      parameters::win32::ShowOptionMenu(window, state.optionMenu.get(),
                                        GetDlgItem(window, ids::kCmdCommandLineParameters));
      return;
    case ids::kMnuFileOpenModlist:
      OpenModlist(desktop, state.editor);
      return;
    case ids::kMnuEditEntry:
      EditEntry(desktop, state.editor);
      return;
    case ids::kMnuEditDuplicateEntry:
      DuplicateEntry(desktop, state.editor);
      return;
    case ids::kMnuEditMoveEntryUp:
      MoveEntryUp(desktop, state.editor);
      return;
    case ids::kMnuEditMoveEntryDown:
      MoveEntryDown(desktop, state.editor);
      return;
    case ids::kMnuEditDeleteEntry:
      DeleteEntry(desktop, state.editor);
      return;
    case ids::kMnuToolsPlayEntry:
      zorvane::PlayEntry(desktop, state.settings, state.launcher, state.check);
      return;
    case ids::kMnuToolsPlayFields:
      zorvane::PlayFields(desktop, state.settings, state.launcher, state.check);
      return;
    case ids::kMnuToolsCheckModlist:
      zorvane::CheckModlist(desktop, state.settings, state.launcher, state.check);
      return;
    case ids::kMnuToolsZorvaneLocation:
      zorvane::ChooseLocation(desktop, state.settings);
      return;
    case ids::kMnuEditFind:
      state.findDialogs.ShowFind(window, desktop, state.editor.find);
      return;
    case ids::kMnuEditReplace:
      state.findDialogs.ShowReplace(window, desktop, state.editor.find);
      return;
    case ids::kMnuEditFindNext:
    case ids::kMnuEditFindPrevious:
      FindAgain(window, state,
                id == ids::kMnuEditFindNext ? find::Again::Next : find::Again::Previous);
      return;
    case ids::kMnuFileExit:
      OnClose(window, state);
      return;
    case ids::kMnuHelpAbout:
      ShowAbout(desktop);
      return;
    case IDOK:
      OnEnter(window, state);
      return;
    default:
      break;
  }
  if (id >= ids::kMnuFileRecentFirst &&
      id < ids::kMnuFileRecentFirst + static_cast<int>(kRecentListsKept)) {
    OnRecentList(window, state, static_cast<std::size_t>(id - ids::kMnuFileRecentFirst));
    return;
  }
  if (const auto option =
          parameters::win32::OptionForCommand(id, ids::kMnuCommandLineParametersFirst)) {
    parameters::RunOptionCommand(desktop, *option);
  }
}

void OnCommand(HWND window, WindowState& state, int id, int code, HWND control) {
  if (OnTextChange(state, id, code)) return;
  // Buttons and menu items come with code 0, accelerators with code 1 and no control.
  const bool fromAccelerator = code == kFromAccelerator && control == nullptr;
  if (code != BN_CLICKED && !fromAccelerator) return;
  RunCommand(window, state, id);
}

// Keeps the focus where the user left it when the window is activated again:
// after every message box and dialog, and after the user went to another
// program and came back.
void OnActivate(HWND window, WindowState& state, bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) state.lastFocus = focus;
    return;
  }
  SetFocus(state.lastFocus ? state.lastFocus : GetDlgItem(window, ids::kTxtModname));
}

// Files from the file manager. While a dialog or message box is open the
// window is disabled and the drop is not taken; the shell gets it back either way.
void OnDropFiles(HWND window, WindowState& state, HDROP drop) {
  const UniqueDrop finished(drop);
  if (!IsWindowEnabled(window)) return;
  DropFiles(state.desktop, state.editor, ReadDrop(drop));
}

void OnDpiChanged(HWND window, WindowState& state, UINT dpi, const RECT& suggested) {
  SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyDpi(window, state, dpi);
}

LRESULT OnMessage(HWND window, WindowState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BeginSessionMessage() && lParam != 0) {
    OnBeginSession(window, state, *reinterpret_cast<const std::vector<std::wstring>*>(lParam),
                   planted.onSessionStart);
    return 0;
  }
  switch (message) {
    case WM_COMMAND:
      OnCommand(window, state, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_ACTIVATE:
      OnActivate(window, state, LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_NEXTDLGCTL:
      MoveFocusAsAsked(window, wParam, lParam);
      return 0;
    case WM_DROPFILES:
      OnDropFiles(window, state, reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(window, state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      OnClose(window, state);
      return 0;
    case WM_TIMER:
      if (wParam != kRecoveryTimer) break;
      OnRecoveryTimer(window, state);
      return 0;
    case WM_QUERYENDSESSION:
      OnEndOfSession(state);
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) OnEndOfSession(state);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      state.destroyed = true;  // let go when its last message is handled
      return 0;
    default:
      if (message != find::win32::FindDialogMessage()) break;
      OnFindNotification(window, state);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void ShowUnexpected(HWND window) {
  ::win32::ShowMessageOver(window, ErrorBox(kUnexpected));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    try {
      if (planted.onCreate) planted.onCreate();
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      auto state = std::make_unique<WindowState>(window, create->hInstance);
      state->optionMenu = parameters::win32::CreateOptionMenu(ids::kMnuCommandLineParametersFirst);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));
    } catch (const std::bad_alloc&) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return FALSE;  // the window is not created
    } catch (...) {
      SetLastError(kStartFailure);
      return FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
  WindowState* state = StateOf(window);
  if (!state) return DefWindowProcW(window, message, wParam, lParam);
  ++state->handling;
  LRESULT result = 0;
  try {
    result = OnMessage(window, *state, message, wParam, lParam);
  } catch (...) {
    ShowUnexpected(window);
  }
  // The outermost message is handled: the upkeep follows whatever it changed.
  if (state->handling == 1 && !state->destroyed) {
    try {
      FollowChanges(window, *state);
    } catch (...) {
      ShowUnexpected(window);
    }
  }
  if (--state->handling == 0 && state->destroyed) std::unique_ptr<WindowState>(state).reset();
  return result;
}

bool RegisterMainClass(HINSTANCE instance) {
  const auto windowClass = MainWindowClass(instance, WindowProc, kMainWindowClass);
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

HWND CreateMainWindow(HINSTANCE instance, int showCommand) {
  if (!RegisterMainClass(instance)) return nullptr;
  auto menuBar = CreateMenuBar();
  // Made at once at its size and centred, for the DPI it will most likely
  // show at; only what the platform really draws is checked afterwards.
  const UINT expectedDpi = ::win32::SystemDpi();
  const int width = ::win32::Scale(kClientWidth, expectedDpi);
  const int height = ::win32::Scale(kClientHeight, expectedDpi);
  const SIZE size = ::win32::WindowSizeForClient(width, height, kMainWindowStyle,
                                                 kMainWindowExStyle, true, expectedDpi);
  const POINT place = ::win32::CentredIn(PrimaryScreen(), size);
  const std::wstring title(kApplicationTitle);
  const HWND window = CreateWindowExW(kMainWindowExStyle, kMainWindowClass, title.c_str(),
                                      kMainWindowStyle, place.x, place.y, size.cx, size.cy, nullptr,
                                      menuBar.get(), instance, nullptr);
  if (!window) return nullptr;
  menuBar.release();  // the window owns its menu bar now
  // The window's own icons, for its title bar and the task switcher, are the class's.
  SendMessageW(window, WM_SETICON, ICON_BIG, GetClassLongPtrW(window, GCLP_HICON));
  SendMessageW(window, WM_SETICON, ICON_SMALL, GetClassLongPtrW(window, GCLP_HICONSM));
  AcceptFileDrops(window);

  WindowState& state = *StateOf(window);
  ShowRecentLists(window, state);
  const UINT dpi = ::win32::DpiForWindow(window);
  state.font = ::win32::CreateDialogFont(dpi);
  CreateMainControls(window, instance, dpi, state.font.get());
  AddPlusButtonTooltips(window);
  NamePlusButtons(window);
  ::win32::WatchPressSource(GetDlgItem(window, ids::kCmdCommandLineParameters));
  bool resized = true;
  if (dpi == expectedDpi) {
    resized = ::win32::CorrectClientSize(window, width, height);
  } else {
    ::win32::SizeToClient(window, ::win32::Scale(kClientWidth, dpi),
                          ::win32::Scale(kClientHeight, dpi), dpi);
  }
  if (resized) CentreOnScreen(window);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  SetFocus(GetDlgItem(window, ids::kTxtModname));
  return window;
}

int RunProgram(HINSTANCE instance, int showCommand) {
  SetLastError(ERROR_SUCCESS);
  const HWND window = CreateMainWindow(instance, showCommand);
  if (!window) {
    std::wstring report(kCannotStart);
    report += text::kCrLf;
    report += ::win32::SystemErrorText(::win32::LastErrorOr(kStartFailure));
    ::win32::ShowMessageOver(
        nullptr, Message{report, std::wstring(kApplicationTitle), box::kIconError | box::kOk});
    return kStartFailed;
  }
  // Windows may start the program again after it restarts for an update; the
  // recovery copy is then offered. Not after a crash or a hang.
  RegisterApplicationRestart(L"", RESTART_NO_CRASH | RESTART_NO_HANG);
  auto arguments = SplitCommandLine(GetCommandLineW());
  if (!arguments.empty()) arguments.erase(arguments.begin());  // the program itself
  BeginSession(window, arguments);
  return RunMessageLoop(window);
}

void PlantFaultsForTests(const PlantedFaults& faults) {
  planted = faults;
}

}  // namespace editor::win32

// The main window driven from the keyboard: the option menu opened with
// Space, and the focus coming back after every modal window.
#include <windows.h>

#include <functional>
#include <string>

#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Press;
using driver::Responder;

// What the responder saw of the option menu before it dismissed it.
struct MenuSeen {
  RECT rect{};
  bool firstSelected = false;
};

bool FirstItemSelected(HWND menuWindow) {
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
  const UINT state = GetMenuState(menu, 0, MF_BYPOSITION);
  return state != static_cast<UINT>(-1) && (state & MF_HILITE) != 0;
}

// A key on the focused control as the keyboard gives it: the character the
// key makes is handled before the key comes up.
void PressOnFocus(HWND window, WPARAM key) {
  const HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  driver::PumpUntilIdle(window);
  PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
  driver::PumpUntilIdle(window);
}

void PressSpace(HWND window) {
  PressOnFocus(window, VK_SPACE);
}

// Reads the menu once it is open (and, for `waitForSelection`, once its
// first item is selected), then gives it `key`.
Responder::Handler ReadMenuThen(MenuSeen& seen, bool waitForSelection, WPARAM key) {
  return [&seen, waitForSelection, key](HWND menuWindow) {
    driver::WaitUntilAnswering(menuWindow);
    if (waitForSelection) driver::WaitUntil([&] { return FirstItemSelected(menuWindow); });
    seen.firstSelected = FirstItemSelected(menuWindow);
    GetWindowRect(menuWindow, &seen.rect);
    driver::PostKey(menuWindow, key);
  };
}

void ClickWithTheMouse(POINT at) {
  SetCursorPos(at.x, at.y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof(INPUT));
}

// Clicks at `at` with the mouse and reads the menu the click opens, which Esc
// then closes; an empty rectangle when no menu opened.
MenuSeen MenuOfAClick(HWND window, POINT at) {
  MenuSeen menu;
  Responder responder;
  responder.Expect(L"", ReadMenuThen(menu, false, VK_ESCAPE), driver::kMenuClass);
  responder.Run([&] {
    ClickWithTheMouse(at);
    // The click arrives as input; the menu it opens runs inside this pump.
    driver::PumpUntil(window, [&] { return menu.rect.right != 0; });
    driver::PumpUntilIdle(window);
  });
  return menu;
}

// Space or Enter on the focused parameters "+" is a key press, not a click.
TEST_F(MainWindowTest, AKeyOnThePlusOpensTheMenuBelowTheButtonWithTheFirstItemSelected) {
  const struct {
    const char* name;
    WPARAM key;
  } keys[] = {{"Space", VK_SPACE}, {"Enter", VK_RETURN}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    SetCursorPos(300, 300);  // far from the button: the menu must not open there
    const HWND button = Control(ids::kCmdCommandLineParameters);
    SetFocus(button);
    RECT buttonRect{};
    GetWindowRect(button, &buttonRect);
    MenuSeen menu;
    Responder responder;
    responder.Expect(L"", ReadMenuThen(menu, true, VK_ESCAPE), driver::kMenuClass);
    responder.Run([&] { PressOnFocus(window, key.key); });
    EXPECT_EQ(menu.rect.left, buttonRect.left);
    EXPECT_EQ(menu.rect.top, buttonRect.bottom);
    EXPECT_TRUE(menu.firstSelected);
    EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"") << "dismissed, nothing chosen";
    EXPECT_EQ(GetFocus(), button);
  }
}

// Enter on a focused button presses it; the two buttons' first checks show it.
TEST_F(MainWindowTest, EnterOnAFocusedButtonPressesIt) {
  const struct {
    int button;
    const wchar_t* message;
  } cases[] = {{ids::kCmdAddtoModlist, L"Set the mod name before continuing."},
               {ids::kCmdCreateModlist, L"Add at least one mod entry before continuing."}};
  for (const auto& item : cases) {
    SCOPED_TRACE(ControlName(item.button));
    SetFocus(Control(item.button));
    Responder responder;
    responder.ExpectBox(L"Error", IDOK);
    responder.Run([&] { PressOnFocus(window, VK_RETURN); });
    ASSERT_EQ(responder.seen.size(), 1U);
    EXPECT_EQ(responder.seen[0].text, item.message);
    EXPECT_EQ(GetFocus(), Control(item.button));
  }
}

TEST_F(MainWindowTest, SpaceThenEnterChoosesTheFirstOption) {
  SetFocus(Control(ids::kCmdCommandLineParameters));
  MenuSeen menu;
  Responder responder;
  responder.Expect(L"", ReadMenuThen(menu, true, VK_RETURN), driver::kMenuClass);
  responder.Run([&] { PressSpace(window); });
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
}

TEST_F(MainWindowTest, AMouseClickOnThePlusOpensTheMenuAtThePointer) {
  const HWND button = Control(ids::kCmdCommandLineParameters);
  RECT buttonRect{};
  GetWindowRect(button, &buttonRect);
  const POINT inside{buttonRect.left + 5, buttonRect.top + 4};
  const MenuSeen menu = MenuOfAClick(window, inside);
  EXPECT_EQ(menu.rect.left, inside.x);
  EXPECT_EQ(menu.rect.top, inside.y);
  EXPECT_FALSE(menu.firstSelected);
  SetCursorPos(0, 0);
}

// A key on the "+" after a mouse click on it is a key press again: the menu
// opens below the button with its first item selected, not at the pointer.
TEST_F(MainWindowTest, AKeyOnThePlusAfterAMouseClickOpensTheMenuBelowTheButton) {
  const HWND button = Control(ids::kCmdCommandLineParameters);
  RECT buttonRect{};
  GetWindowRect(button, &buttonRect);
  const struct {
    const char* name;
    WPARAM key;
  } keys[] = {{"Space", VK_SPACE}, {"Enter", VK_RETURN}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    const MenuSeen clicked = MenuOfAClick(window, POINT{buttonRect.left + 5, buttonRect.top + 4});
    ASSERT_NE(clicked.rect.right, 0) << "the click opened no menu";
    SetCursorPos(300, 300);  // away from the button
    SetFocus(button);
    MenuSeen pressed;
    Responder press;
    press.Expect(L"", ReadMenuThen(pressed, true, VK_ESCAPE), driver::kMenuClass);
    press.Run([&] { PressOnFocus(window, key.key); });
    EXPECT_EQ(pressed.rect.left, buttonRect.left);
    EXPECT_EQ(pressed.rect.top, buttonRect.bottom);
    EXPECT_TRUE(pressed.firstSelected);
  }
  SetCursorPos(0, 0);
}

// Where the screen ends below the button the menu opens above it, its
// bottom at the button's top: it never covers the button.
TEST_F(MainWindowTest, AtTheBottomOfTheScreenTheMenuOpensAboveThePlus) {
  const HWND button = Control(ids::kCmdCommandLineParameters);
  RECT buttonRect{};
  GetWindowRect(button, &buttonRect);
  RECT windowRect{};
  GetWindowRect(window, &windowRect);
  // The window dragged down until the button is just above the screen's edge.
  const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
  const int down = screenBottom - 8 - buttonRect.bottom;
  SetWindowPos(window, nullptr, windowRect.left, windowRect.top + down, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  driver::PumpUntilIdle(window);
  GetWindowRect(button, &buttonRect);
  ASSERT_EQ(buttonRect.bottom, screenBottom - 8);
  SetFocus(button);
  MenuSeen menu;
  Responder responder;
  responder.Expect(L"", ReadMenuThen(menu, true, VK_RETURN), driver::kMenuClass);
  responder.Run([&] { PressSpace(window); });
  ASSERT_NE(menu.rect.right, 0) << "no menu opened";
  EXPECT_EQ(menu.rect.left, buttonRect.left);
  EXPECT_EQ(menu.rect.bottom, buttonRect.top);
  EXPECT_TRUE(menu.firstSelected);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ") << "Enter there chose the first option";
}

struct FocusCase {
  const char* name;
  int focus;                               // the control that has the focus first
  std::function<void()> start;             // starts the command from there
  std::function<void(Responder&)> answer;  // closes what it opens
};

TEST_F(MainWindowTest, FocusComesBackToTheControlThatHadItWhenAModalWindowCloses) {
  const FocusCase cases[] = {
      {"error box from Add to Modlist, pressed with Space", ids::kCmdAddtoModlist,
       [this] { PressSpace(window); },
       [](Responder& responder) { responder.ExpectBox(L"Error", IDOK); }},
      {"error box from Add to Modlist, run while in the description", ids::kTxtDescription,
       [this] { Choose(ids::kCmdAddtoModlist); },
       [](Responder& responder) { responder.ExpectBox(L"Error", IDOK); }},
      {"cancelled value dialog", ids::kTxtCommandLineParameters,
       [this] { Choose(OptionCommand(parameters::OptionId::Skill)); },
       [](Responder& responder) {
         responder.Expect(L"Set your skill", [](HWND dialog) { Press(dialog, IDCANCEL); });
       }},
      {"cancelled open dialog of the IWAD +", ids::kCmdDoomIWADneeded,
       [this] { PressSpace(window); },
       [](Responder& responder) {
         responder.Expect(L"Open", [](HWND dialog) { Press(dialog, IDCANCEL); });
       }},
      {"About box", ids::kTxtModlist, [this] { Choose(ids::kMnuHelpAbout); },
       [](Responder& responder) { responder.ExpectBox(L"About 0.1", IDOK); }},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const HWND control = Control(item.focus);
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);
    Responder responder;
    item.answer(responder);
    responder.Run(item.start);
    EXPECT_FALSE(responder.timedOut);
    EXPECT_EQ(GetFocus(), control)
        << "as the command ended, the focus is on #" << GetDlgCtrlID(GetFocus());
    driver::PumpUntilIdle(window);
    EXPECT_EQ(GetFocus(), control)
        << "once all is handled, the focus is on #" << GetDlgCtrlID(GetFocus());
  }
}

TEST_F(MainWindowTest, FocusComesBackWhenTheUserReturnsFromAnotherWindow) {
  const HWND control = Control(ids::kTxtDescription);
  SetFocus(control);
  ASSERT_EQ(GetFocus(), control);
  const HWND other =
      CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                      100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  SetForegroundWindow(other);
  ASSERT_TRUE(driver::PumpUntil(window, [&] { return GetActiveWindow() == other; }));
  EXPECT_NE(GetFocus(), control);

  SetForegroundWindow(window);
  ASSERT_TRUE(driver::PumpUntil(window, [&] { return GetActiveWindow() == window; }));
  driver::PumpUntilIdle(window);
  EXPECT_EQ(GetFocus(), control) << "the focus is on #" << GetDlgCtrlID(GetFocus());
  DestroyWindow(other);
}

// Characters typed where the focus is.
void Type(HWND window, const std::wstring& text) {
  for (const wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
  driver::PumpUntilIdle(window);
}

TEST_F(MainWindowTest, AWholeListIsBuiltAndSavedWithTheKeyboardAlone) {
  driver::TempFolder folder;
  const auto path = folder.File(L"Modlist.txt");
  const DWORD uiThread = GetCurrentThreadId();
  const auto tab = [&](int times) {
    for (int i = 0; i < times; ++i) PressKey(VK_TAB);
  };
  ASSERT_EQ(GetFocus(), Control(ids::kTxtModname));
  Type(window, L"Castle");
  tab(1);
  Type(window, L"DOOM2.WAD");
  tab(3);  // past the IWAD + and the parameters box to the parameters +
  ASSERT_EQ(GetFocus(), Control(ids::kCmdCommandLineParameters));

  // The menu opens on its first item; five down is -skill. In the skill
  // dialog the fourth entry, then Enter.
  Responder options;
  options.Expect(
      L"",
      [](HWND menuWindow) {
        driver::WaitUntil([&] { return FirstItemSelected(menuWindow); });
        for (int i = 0; i < 5; ++i) driver::PostKey(menuWindow, VK_DOWN);
        driver::PostKey(menuWindow, VK_RETURN);
      },
      driver::kMenuClass);
  options.Expect(L"Set your skill", [uiThread](HWND dialog) {
    driver::WaitUntilAnswering(dialog);
    const HWND list = driver::FocusOf(uiThread);
    for (int i = 0; i < 4; ++i) driver::PostKey(list, VK_DOWN);
    driver::PostKey(list, VK_RETURN);
  });
  options.Run([&] { PressSpace(window); });
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-skill 4 ");
  ASSERT_EQ(GetFocus(), Control(ids::kCmdCommandLineParameters));

  tab(1);
  Type(window, L"Great");
  tab(1);
  ASSERT_EQ(GetFocus(), Control(ids::kCmdAddtoModlist));
  PressSpace(window);
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD,-skill 4,Great\r\n");

  tab(2);
  ASSERT_EQ(GetFocus(), Control(ids::kCmdCreateModlist));
  Responder save;
  save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); });
  save.ExpectBox(L"Information", IDNO);
  save.Run([&] { PressSpace(window); });
  EXPECT_EQ(driver::ReadBytes(path), "Castle,DOOM2.WAD,-skill 4,Great\r\n\r\n");
  EXPECT_EQ(GetFocus(), Control(ids::kCmdCreateModlist));
}

}  // namespace

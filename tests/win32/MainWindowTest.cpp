/*
 * Checks the main window's look and its first behaviour against a real window: layout and scaling,
 * styles, icon, menu captions, focus order, text entry and background colour. The fixture creates
 * and activates a new window before each test and destroys it afterwards, so text, selection and
 * focus set by one test do not reach the next. Expected positions sit in one table at 96 DPI,
 * which the layout checks scale to the DPI they are given. Most tests set a state through window
 * messages, press a key or send a message, and read the controls back. Keys are posted, so the
 * queue has to be pumped until idle before a result is read.
 */
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <utility>

#include "common/win32/Dpi.h"
#include "tests/shared/TestText.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::ClassOf;
using driver::TextOf;

// One row of the layout table. The position is relative to the main window's client area, and `id`
// is what GetDlgItem finds the control by.
struct Expected {
  int id;
  const wchar_t* className;
  const wchar_t* caption;
  int left, top, width, height;
};

// The window as the user is promised it, in pixels at 96 DPI.
constexpr std::array kLayout{
    Expected{ids::kLblModname, L"Static", L"Mod name:", 8, 16, 57, 17},
    Expected{ids::kTxtModname, L"Edit", L"", 8, 32, 177, 21},
    Expected{ids::kLblDoomIWADneeded, L"Static", L"Doom IWAD needed:", 8, 64, 105, 17},
    Expected{ids::kCmdDoomIWADneeded, L"Button", L"+", 168, 64, 17, 13},
    Expected{ids::kCmbDoomIWADneeded, L"ComboBox", L"", 8, 80, 177, 21},
    Expected{ids::kLblCommandLineParameters, L"Static", L"Command Line Parameters (opt.):", 8, 112,
             161, 17},
    Expected{ids::kCmdCommandLineParameters, L"Button", L"+", 168, 112, 17, 13},
    Expected{ids::kTxtCommandLineParameters, L"Edit", L"", 8, 128, 177, 21},
    Expected{ids::kLblDescription, L"Static", L"Description (optional):", 8, 160, 105, 17},
    Expected{ids::kTxtDescription, L"Edit", L"", 8, 176, 177, 49},
    Expected{ids::kCmdAddtoModlist, L"Button", L"Add to Modlist", 104, 240, 81, 25},
    Expected{ids::kLblModlist, L"Static", L"Modlist:", 208, 16, 41, 17},
    Expected{ids::kTxtModlist, L"Edit", L"", 208, 32, 193, 193},
    Expected{ids::kCmdCreateModlist, L"Button", L"Create Modlist", 312, 240, 89, 25},
};

// Declared ahead of its definition because ExpectLayoutAt below calls it.
void ExpectControlsAt(HWND window, UINT dpi);

// The fatal check returns from this helper before any control is compared, so a screen at another
// DPI gives one clear failure instead of a mismatch for nearly every control.
void ExpectLayoutAt(HWND window, UINT dpi) {
  ASSERT_EQ(win32::DpiForWindow(window), dpi) << "the screen is not at the DPI this test needs";
  ExpectControlsAt(window, dpi);
}

// Takes the DPI as an argument instead of asking the window, so that the WM_DPICHANGED test can
// expect 144 on a screen that has another DPI.
void ExpectControlsAt(HWND window, UINT dpi) {
  // MulDiv rounds to the nearest pixel, halves upwards: at 144 DPI the client width 412 becomes
  // 618, the height 281 (421.5) becomes 422 and a label height of 17 (25.5) becomes 26. Plain
  // integer division would give 421 and 25.
  const auto scale = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), 96); };
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, scale(412));
  EXPECT_EQ(client.bottom, scale(281));
  for (const auto& control : kLayout) {
    SCOPED_TRACE(test_text::Utf8(control.caption) + " #" + std::to_string(control.id));
    const HWND child = GetDlgItem(window, control.id);
    // Leaves the helper at the first missing control, since the checks after it would read a null
    // window.
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(ClassOf(child), control.className);
    EXPECT_EQ(TextOf(child), control.caption);
    const RECT rect = driver::ClientRectIn(child, window);
    EXPECT_EQ(rect.left, scale(control.left));
    EXPECT_EQ(rect.top, scale(control.top));
    // Width and height are scaled by themselves, not as the difference of two scaled edges, so the
    // window must round the same way: 57 wide at 144 DPI is 85.5, expected as 86.
    EXPECT_EQ(rect.right - rect.left, scale(control.width));
    EXPECT_EQ(rect.bottom - rect.top, scale(control.height));
    EXPECT_TRUE(driver::DrawsInDialogFont(child, dpi))
        << test_text::Utf8(driver::FontOf(child).lfFaceName) << " "
        << driver::FontOf(child).lfHeight;
  }
}

TEST_F(MainWindowTest, ControlsSitWhereTheyBelongAt96Dpi) {
  ExpectLayoutAt(window, 96);
}

TEST_F(MainWindowTest, ControlsAreScaledAtDpi144) {
  ExpectLayoutAt(window, 144);
}

// Plays the message Windows sends when a window reaches a screen of another DPI. From the
// suggested rectangle just the corner (10, 20) is expected back. Its size, 690 by 580, is not:
// ExpectControlsAt still wants a client area of 618 by 422.
TEST_F(MainWindowTest, MovingToAScreenOfAnotherDpiScalesTheWindow) {
  RECT suggested{10, 20, 700, 600};
  // Sent, not posted, so the window has handled it on return and `suggested` is still alive while
  // it is read. The two words of wParam carry the horizontal and vertical DPI.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  ExpectControlsAt(window, 144);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
}

TEST_F(MainWindowTest, WindowIsAFixedCentredPlenvarWindowWithIcon) {
  EXPECT_EQ(TextOf(window), L"Plenvar");
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the masked value is compared
  // whole; a test for nonzero would pass on a window with a border and no title bar.
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_TRUE(style & WS_SYSMENU) << "close box";
  EXPECT_FALSE(style & WS_THICKFRAME) << "not resizable";
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW) << "task bar button";
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);

  RECT rect{};
  GetWindowRect(window, &rect);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // The centre is measured on the full primary screen, not the work area without the task bar. One
  // pixel of tolerance covers the halving of odd sizes.
  EXPECT_NEAR(rect.left + (rect.right - rect.left) / 2, screenWidth / 2, 1);
  EXPECT_NEAR(rect.top + (rect.bottom - rect.top) / 2, screenHeight / 2, 1);

  // The icon is read from the window class and belongs to it, so it is not destroyed here.
  const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP bitmap{};
  // An icon without colour has no colour bitmap; `bitmap` would then stay zeroed and the size
  // checks below would fail.
  GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
  EXPECT_EQ(bitmap.bmWidth, 32);
  EXPECT_EQ(bitmap.bmHeight, 32);
  // GetIconInfo hands out new copies of both bitmaps, which the caller has to delete.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST_F(MainWindowTest, ControlsHaveTheirKindsAndRoles) {
  const auto style = [&](int id) {
    return static_cast<DWORD>(GetWindowLongPtrW(Control(id), GWL_STYLE));
  };
  for (const int id : {ids::kTxtDescription, ids::kTxtModlist}) {
    SCOPED_TRACE(ControlName(id));
    EXPECT_TRUE(style(id) & ES_MULTILINE);
    EXPECT_TRUE(style(id) & ES_WANTRETURN) << "Enter inserts a line break";
    EXPECT_TRUE(style(id) & WS_HSCROLL);
    EXPECT_TRUE(style(id) & WS_VSCROLL);
    EXPECT_TRUE(style(id) & ES_AUTOHSCROLL) << "no word wrap";
  }
  for (const int id : {ids::kTxtModname, ids::kTxtCommandLineParameters}) {
    EXPECT_FALSE(style(id) & ES_MULTILINE) << ControlName(id);
  }
  // The low two bits hold the combo box kind as a number: simple is 1, drop-down 2, drop-down list
  // 3. Testing the bit of CBS_DROPDOWN alone would also accept the list kind, which takes no
  // typing.
  EXPECT_EQ(style(ids::kCmbDoomIWADneeded) & 0x3, static_cast<DWORD>(CBS_DROPDOWN)) << "editable";
  EXPECT_FALSE(style(ids::kCmbDoomIWADneeded) & CBS_SORT);
  for (const int id : {ids::kCmdDoomIWADneeded, ids::kCmdCommandLineParameters,
                       ids::kCmdAddtoModlist, ids::kCmdCreateModlist}) {
    // BS_PUSHBUTTON is zero, so it shows just as an empty type field. A default button has type 1
    // and would fail here.
    EXPECT_EQ(style(id) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON))
        << ControlName(id) << " is a plain button";
  }
  for (const int id : {ids::kLblModname, ids::kLblDoomIWADneeded, ids::kLblCommandLineParameters,
                       ids::kLblDescription, ids::kLblModlist}) {
    SCOPED_TRACE(ControlName(id));
    EXPECT_FALSE(style(id) & WS_TABSTOP);
    EXPECT_TRUE(style(id) & SS_NOPREFIX) << "no access keys";
  }
}

// No button is the window's default: Enter in the mod name box (a box that
// takes no line break) neither adds the entry nor saves, and types nothing.
TEST_F(MainWindowTest, EnterInTheModNameBoxPressesNoButton) {
  SetText(ids::kTxtModname, L"Castle");
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");  // an entry Add to Modlist would take
  SetText(ids::kTxtModlist, L"Old,TNT.WAD\r\n");   // a list Create Modlist would save
  SetFocus(Control(ids::kTxtModname));
  // Puts the caret after the six letters with nothing selected, so a character typed by Enter
  // would be added to the text and show in the check below.
  SendMessageW(Control(ids::kTxtModname), EM_SETSEL, 6, 6);
  driver::Responder responder;  // any dialog that opens fails the test
  responder.Run([&] { PressKey(VK_RETURN); });
  EXPECT_EQ(Text(ids::kTxtModname), L"Castle");
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM2.WAD");
  EXPECT_EQ(Text(ids::kTxtModlist), L"Old,TNT.WAD\r\n");
  EXPECT_EQ(GetFocus(), Control(ids::kTxtModname));
  EXPECT_TRUE(IsWindow(window));
}

TEST_F(MainWindowTest, IwadListOffersTheSevenItemsUnsorted) {
  const HWND list = Control(ids::kCmbDoomIWADneeded);
  const wchar_t* const items[] = {L"DOOM.WAD",   L"DOOM1.WAD",    L"DOOMU.WAD", L"DOOM2.WAD",
                                  L"DOOM2F.WAD", L"PLUTONIA.WAD", L"TNT.WAD"};
  // Fatal, so that the loop does not ask for items that are not there.
  ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 7);
  for (int i = 0; i < 7; ++i) {
    wchar_t item[64] = {};
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, items[i]) << "item " << i;
  }
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"");
}

TEST_F(MainWindowTest, StartsEmptyWithTheFocusInTheModName) {
  for (const int id : {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtCommandLineParameters,
                       ids::kTxtDescription, ids::kTxtModlist}) {
    EXPECT_EQ(Text(id), L"") << ControlName(id);
  }
  EXPECT_EQ(GetFocus(), Control(ids::kTxtModname));
}

// A drop-down combo box gives the focus to the edit control inside it, so comparing with the combo
// box alone would fail for the IWAD field. With no focus window at all the result is false.
bool HasFocus(HWND control) {
  const HWND focus = GetFocus();
  return focus == control || IsChild(control, focus);
}

TEST_F(MainWindowTest, TabVisitsTheControlsInOrder) {
  SetFocus(Control(ids::kTxtModname));
  // Round the window once: the last Tab comes back to the mod name.
  for (std::size_t i = 1; i <= std::size(kTabOrder); ++i) {
    // The first Tab is expected at index 1, as the test starts on index 0. With nine controls the
    // ninth Tab gives 9 % 9 = 0, the mod name again.
    const int expected = kTabOrder[i % std::size(kTabOrder)];
    PressKey(VK_TAB);
    EXPECT_TRUE(HasFocus(Control(expected)))
        << "Tab " << i << " should reach " << ControlName(expected) << ", focus is on "
        << ControlName(GetDlgCtrlID(GetFocus()));
  }
}

// Tab and Shift+Tab into a multi-line box leave its caret and selection as
// they were when it lost the focus, as in every editor: the next key typed
// does not replace the whole list, and an entry command works on the line
// of the caret. A one-line box still selects its whole text.
TEST_F(MainWindowTest, TabIntoAMultiLineBoxKeepsItsCaretAndSelection) {
  const struct {
    int box;
    int before;  // the controls that Tab and Shift+Tab come from
    int after;
  } boxes[] = {{ids::kTxtDescription, ids::kCmdCommandLineParameters, ids::kCmdAddtoModlist},
               {ids::kTxtModlist, ids::kCmdAddtoModlist, ids::kCmdCreateModlist}};
  // The ends are fetched through the two pointers because the message's return value has room for
  // just 16 bits of each.
  const auto selection = [this](int id) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Control(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return std::pair{start, end};
  };
  for (const auto& item : boxes) {
    SCOPED_TRACE(ControlName(item.box));
    SetText(item.box, L"A,1\r\nB,2\r\nC,3\r\n");
    SetFocus(Control(item.box));
    // Each line takes five characters with its line break, so 6 to 8 is the ",2" of the second
    // line. That differs from a caret at the start and from the whole text, 0 to 15, so either
    // kind of reset would be noticed.
    SendMessageW(Control(item.box), EM_SETSEL, 6, 8);
    SetFocus(Control(item.before));
    PressKey(VK_TAB);
    ASSERT_TRUE(HasFocus(Control(item.box)));
    EXPECT_EQ(selection(item.box), (std::pair<DWORD, DWORD>{6, 8})) << "after Tab";
    SetFocus(Control(item.after));
    ASSERT_TRUE(driver::PressChord(window, {VK_SHIFT}, VK_TAB));
    ASSERT_TRUE(HasFocus(Control(item.box)));
    EXPECT_EQ(selection(item.box), (std::pair<DWORD, DWORD>{6, 8})) << "after Shift+Tab";
  }
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  SetFocus(Control(ids::kCmdDoomIWADneeded));
  PressKey(VK_TAB);
  ASSERT_TRUE(HasFocus(Control(ids::kTxtCommandLineParameters)));
  // 0 to 5 is the whole of "-avg ", its trailing space included.
  EXPECT_EQ(selection(ids::kTxtCommandLineParameters), (std::pair<DWORD, DWORD>{0, 5}));
}

TEST_F(MainWindowTest, EnterInAMultiLineBoxInsertsALineBreak) {
  for (const int id : {ids::kTxtDescription, ids::kTxtModlist}) {
    SCOPED_TRACE(ControlName(id));
    SetText(id, L"first");
    SetFocus(Control(id));
    SendMessageW(Control(id), EM_SETSEL, 5, 5);
    // PressKey pumps until idle, so the line break is in the text before the "n" is posted. The
    // "n" then shows that the caret moved to the new line.
    PressKey(VK_RETURN);
    PostMessageW(Control(id), WM_CHAR, L'n', 1);
    driver::PumpUntilIdle(window);
    EXPECT_EQ(Text(id), L"first\r\nn");
  }
}

// A multi-line edit control in a dialog can turn Esc into a WM_CLOSE for its parent. PressKey
// pumps the queue, so a close posted that way would have been handled before the window is
// checked.
TEST_F(MainWindowTest, EscInAMultiLineBoxKeepsTheWindowOpen) {
  SetText(ids::kTxtModlist, L"Castle,DOOM2.WAD\r\n");
  SetFocus(Control(ids::kTxtModlist));
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
}

TEST_F(MainWindowTest, MenuBarHasFileOpenExitAndHelpAbout) {
  const HMENU bar = GetMenu(window);
  ASSERT_NE(bar, nullptr);
  // The Edit and Tools menus between them have tests of their own.
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  // Returns the raw caption: the & of the access key and the tab before the shortcut are part of
  // the text compared.
  const auto caption = [](HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return std::wstring(text);
  };
  EXPECT_EQ(caption(bar, 0), L"&File");
  EXPECT_EQ(caption(bar, 3), L"&Help");
  const HMENU file = GetSubMenu(bar, 0);
  const HMENU help = GetSubMenu(bar, 3);
  ASSERT_EQ(GetMenuItemCount(file), 3);
  ASSERT_EQ(GetMenuItemCount(help), 1);
  EXPECT_EQ(caption(file, 0), L"&Open Modlist...\tCtrl+O");
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(caption(file, 2), L"E&xit");
  EXPECT_EQ(caption(help, 0), L"&About");
  EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(ids::kMnuFileOpenModlist));
  EXPECT_EQ(GetMenuItemID(file, 2), static_cast<UINT>(ids::kMnuFileExit));
  EXPECT_EQ(GetMenuItemID(help, 0), static_cast<UINT>(ids::kMnuHelpAbout));
}

TEST_F(MainWindowTest, IwadFieldKeepsATypedOrPickedName) {
  SetText(ids::kCmbDoomIWADneeded, L"MYOWN.WAD");
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"MYOWN.WAD");
  // The index counts from zero, so 5 is the sixth item. Picking it replaces the typed name, which
  // is not in the list.
  SendMessageW(Control(ids::kCmbDoomIWADneeded), CB_SETCURSEL, 5, 0);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"PLUTONIA.WAD");
}

// Characters typed where the focus is.
void Type(HWND window, const std::wstring& text) {
  // The focus is looked up for each character, which lets this work on a combo box too: the
  // characters go to its inner edit control. They are posted in order and handled together by the
  // pump below.
  for (const wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
  driver::PumpUntilIdle(window);
}

TEST_F(MainWindowTest, IwadFieldTakesATypedNameLongerThanItIsWide) {
  const std::wstring name = L"A_HOME_MADE_IWAD_WITH_A_NAME_FAR_WIDER_THAN_ITS_BOX.WAD";
  const HWND box = Control(ids::kCmbDoomIWADneeded);
  SetFocus(box);
  // Typed rather than set, because an edit control that does not scroll sideways refuses typed
  // characters beyond its width, while WM_SETTEXT would get the whole name in.
  Type(window, name);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), name);
  // It does not fit: the box scrolled to keep the caret in view.
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof(combo);
  ASSERT_TRUE(GetComboBoxInfo(box, &combo));
  const HDC dc = GetDC(combo.hwndItem);
  // A fresh device context has the system font selected, so the box's own font goes in before
  // measuring; the old one is put back before the context is released.
  const auto font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &extent);
  SelectObject(dc, font);
  ReleaseDC(combo.hwndItem, dc);
  // Guards the premise of the test: if the name fitted the box, its arrival in full would say
  // nothing about scrolling.
  EXPECT_GT(extent.cx, combo.rcItem.right - combo.rcItem.left);
}

TEST_F(MainWindowTest, IwadListDropsDownTallEnoughToShowEveryItem) {
  const HWND box = Control(ids::kCmbDoomIWADneeded);
  SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
  driver::PumpUntilIdle(window);
  COMBOBOXINFO combo{};
  // GetComboBoxInfo fails unless the structure's size is filled in first.
  combo.cbSize = sizeof(combo);
  ASSERT_TRUE(GetComboBoxInfo(box, &combo));
  ASSERT_TRUE(IsWindowVisible(combo.hwndList)) << "the list did not drop down";
  RECT list{};
  GetClientRect(combo.hwndList, &list);
  const auto count = static_cast<int>(SendMessageW(combo.hwndList, LB_GETCOUNT, 0, 0));
  const auto itemHeight = static_cast<int>(SendMessageW(combo.hwndList, LB_GETITEMHEIGHT, 0, 0));
  EXPECT_EQ(count, 7);
  // The client area leaves out the list's border. With items 15 pixels high, for example, seven of
  // them need at least 105.
  EXPECT_GE(list.bottom - list.top, count * itemHeight) << "every item shows without scrolling";
  SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
  driver::PumpUntilIdle(window);
}

// The window's own background, where no control covers it, as the screen shows it.
TEST_F(MainWindowTest, BackgroundIsTheSystemsButtonFaceColour) {
  // Has a pending repaint done now, so that the pixels read below are painted ones.
  UpdateWindow(window);
  const HDC dc = GetDC(window);
  // Client coordinates: (3, 3) lies above and to the left of the first label, which starts at (8,
  // 16) at 96 DPI.
  const COLORREF shown = GetPixel(dc, 3, 3);
  const COLORREF below = GetPixel(dc, 300, 270);  // under the list, left of Create Modlist
  ReleaseDC(window, dc);
  EXPECT_EQ(shown, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(below, GetSysColor(COLOR_BTNFACE));
}

}  // namespace

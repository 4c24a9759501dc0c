#include "editor/win32/MainDesktop.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

TEST_F(MainWindowTest, AddToModlistAppendsTheLineAndEmptiesTheFields) {
  SetText(ids::kTxtModname, L"Castle");
  // CB_SETCURSEL takes a zero-based index and sends the parent no CBN_SELCHANGE, so the add has to
  // take the choice from the control itself.
  SendMessageW(Control(ids::kCmbDoomIWADneeded), CB_SETCURSEL, 3, 0);  // DOOM2.WAD
  SetText(ids::kTxtCommandLineParameters, L"-skill 4 -file a.wad ");
  SetText(ids::kTxtDescription, L"Great\r\nmaps");
  Responder responder;
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  // The trailing space of the parameters is gone, the line break inside the description has become
  // one "#", and the entry ends with its own line break.
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n");
  for (const int id : {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtCommandLineParameters,
                       ids::kTxtDescription}) {
    EXPECT_EQ(Text(id), L"") << ControlName(id);
  }
  // Emptying the field clears the choice but must leave the items to pick from.
  EXPECT_EQ(SendMessageW(Control(ids::kCmbDoomIWADneeded), CB_GETCOUNT, 0, 0), 7);

  SetText(ids::kTxtModname, L"Second");
  SetText(ids::kCmbDoomIWADneeded, L"MYOWN.WAD");
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  // The empty parameters and description leave no commas behind: the second entry stops after its
  // IWAD.
  EXPECT_EQ(Text(ids::kTxtModlist),
            L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\nSecond,MYOWN.WAD\r\n");
}

// The shortest texts there are: each field of one character is read whole.
TEST_F(MainWindowTest, OneCharacterTextsAreReadWhole) {
  SetText(ids::kTxtModname, L"A");
  SetText(ids::kCmbDoomIWADneeded, L"D");
  SetText(ids::kTxtCommandLineParameters, L"x");
  SetText(ids::kTxtDescription, L"y");
  Responder responder;  // any box, "Set the mod name" among them, fails the test
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  EXPECT_EQ(Text(ids::kTxtModlist), L"A,D,x,y\r\n");

  driver::TempFolder folder;
  const auto path = folder.File(L"Modlist.txt");
  SetText(ids::kTxtModlist, L"B");
  Responder save;
  save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
      .ExpectBox(L"Information", IDNO);
  save.Run([&] { Click(ids::kCmdCreateModlist); });
  // The list held "B" without a line break; the save puts one after whatever the list holds.
  EXPECT_EQ(driver::ReadBytes(path), "B\r\n");
}

struct SelectionCase {
  const char* name;
  int start;  // in lines of the old list
  int end;
  int past = 2;  // characters past the start of the end line: its CR LF
};

// Where the character sits in the box's client area, in pixels.
POINT PositionOf(HWND box, std::size_t index) {
  // The two halves are signed 16-bit numbers. A character scrolled out above the box has a
  // negative y, and without the casts to short a y of -16 would read as 65520.
  const auto position = static_cast<DWORD>(SendMessageW(box, EM_POSFROMCHAR, index, 0));
  return POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
}

TEST_F(MainWindowTest, AddToModlistOnALongListKeepsTheSelectionAndShowsTheNewEntry) {
  constexpr int kLines = 400;
  std::wstring old;
  for (int line = 0; line < kLines; ++line)
    old += L"Mod" + std::to_wstring(line) + L",DOOM.WAD\r\n";
  const HWND box = Control(ids::kTxtModlist);
  const SelectionCase cases[] = {
      {"CaretInTheMiddle", kLines / 2, kLines / 2},
      {"SelectionAcrossLines", kLines / 3, kLines / 2},
      {"CaretAtTheStart", 0, 0},
      // As typing leaves it: the caret stays at the start of the new entry.
      {"CaretAtTheEnd", kLines, kLines, 0},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    SetText(ids::kTxtModlist, old);
    const auto start = static_cast<DWORD>(SendMessageW(box, EM_LINEINDEX, item.start, 0));
    const auto end = static_cast<DWORD>(SendMessageW(box, EM_LINEINDEX, item.end, 0)) +
                     static_cast<DWORD>(item.past);
    SendMessageW(box, EM_SETSEL, start, end);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    SetText(ids::kTxtModname, L"Castle");
    SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
    Responder responder;
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });

    EXPECT_EQ(Text(ids::kTxtModlist), old + L"Castle,TNT.WAD\r\n");
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    EXPECT_EQ(selStart, start);
    EXPECT_EQ(selEnd, end);

    // The whole new line lies inside the box's text area, from its left edge.
    RECT area{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const POINT entry = PositionOf(box, old.size());
    const POINT last = PositionOf(box, old.size() + 13);  // the "D" of "TNT.WAD"
    EXPECT_EQ(entry.x, area.left);
    EXPECT_GE(entry.y, area.top);
    EXPECT_EQ(last.y, entry.y);
    EXPECT_LT(last.x, area.right);
    const int lineHeight = entry.y - PositionOf(box, old.size() - 1).y;  // from the line above
    EXPECT_GT(lineHeight, 0);
    EXPECT_LE(entry.y + lineHeight, area.bottom);
  }
}

struct MissingCase {
  const char* name;
  const wchar_t* modName;
  const wchar_t* iwad;
  const wchar_t* message;
};

TEST_F(MainWindowTest, AddToModlistReportsAMissingNameOrIwadAndChangesNothing) {
  const MissingCase cases[] = {
      {"NoName", L"", L"DOOM.WAD", L"Set the mod name before continuing."},
      {"NoIwad", L"Castle", L"", L"Select the Doom IWAD before continuing."},
      {"NeitherReportsTheNameFirst", L"", L"", L"Set the mod name before continuing."},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    SetText(ids::kTxtModname, item.modName);
    SetText(ids::kCmbDoomIWADneeded, item.iwad);
    // The trailing space would be lost if a refused add trimmed the field in place.
    SetText(ids::kTxtCommandLineParameters, L"-avg ");
    SetText(ids::kTxtModlist, L"Old,TNT.WAD\r\n");
    Responder responder;
    responder.ExpectBox(L"Error", IDOK);
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });
    // An assertion, because the lines below read the first element.
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].text, item.message);
    EXPECT_TRUE(responder.seen[0].ok);
    EXPECT_FALSE(responder.seen[0].yes);
    EXPECT_EQ(responder.seen[0].icon, driver::Icon::Error);
    EXPECT_EQ(Text(ids::kTxtModname), item.modName);
    EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), item.iwad);
    EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
    EXPECT_EQ(Text(ids::kTxtModlist), L"Old,TNT.WAD\r\n");
  }
}

struct PlaceCase {
  const char* name;
  bool caretAtEnd;  // otherwise at the top
  bool viewAtEnd;
  int selected;  // characters selected before the caret
  bool focused;  // the list has the focus and shows its selection
};

// An append scrolls the list to its new entry and puts the selection back,
// which may scroll far away and back unseen: the box must then show exactly
// what painting it whole shows.
TEST_F(MainWindowTest, AnAddLeavesTheListShowingWhatAFullRepaintShows) {
  std::wstring old;
  for (int line = 0; line < 300; ++line) old += L"Mod" + std::to_wstring(line) + L",DOOM.WAD\r\n";
  const HWND box = Control(ids::kTxtModlist);
  const PlaceCase cases[] = {
      {"CaretAtTheEnd", true, true, 0, false},
      {"CaretAndViewAtTheTop", false, false, 0, false},
      {"CaretAtTheTopViewAtTheEnd", false, true, 0, false},
      {"FocusedCaretAtTheTopViewAtTheEnd", false, true, 0, true},
      {"FocusedSelectionInView", true, true, 30, true},
      {"FocusedSelectionOutOfView", false, true, 10, true},
  };
  editor::win32::MainDesktop desktop(window, GetModuleHandleW(nullptr));
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    SetText(ids::kTxtModlist, old);
    SetFocus(item.focused ? box : Control(ids::kTxtModname));
    // Position 12 lies in the first line, just before the last "D" of "DOOM.WAD". A case at the
    // top may select at most 12 characters, or the subtraction below would wrap round.
    const auto caret = static_cast<DWORD>(item.caretAtEnd ? old.size() : 12);
    SendMessageW(box, EM_SETSEL, caret - static_cast<DWORD>(item.selected), caret);
    // Comes after the selection is set and moves only the view, so a case can have its caret at
    // one end and its view at the other.
    SendMessageW(box, WM_VSCROLL, MAKEWPARAM(item.viewAtEnd ? SB_BOTTOM : SB_TOP, 0), 0);
    // Lets pending painting finish, so that the append starts from a settled picture.
    driver::PumpUntilIdle(window);
    if (item.focused) {
      // Appends without the button, so the focus stays in the list and its selection stays drawn.
      ASSERT_TRUE(desktop.AppendText(Field::Modlist, L"Castle,TNT.WAD\r\n"));
      HideCaret(box);  // its blinking would differ between the two pictures
    } else {
      SetText(ids::kTxtModname, L"Castle");
      SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
      Responder responder;
      responder.Run([&] { Click(ids::kCmdAddtoModlist); });
    }
    ASSERT_EQ(Text(ids::kTxtModlist), old + L"Castle,TNT.WAD\r\n");
    EXPECT_EQ(driver::PixelsNotAsRepainted(window, box), 0u);
    // HideCaret calls add up, so each one needs its ShowCaret before the next case.
    if (item.focused) ShowCaret(box);
  }
}

}  // namespace

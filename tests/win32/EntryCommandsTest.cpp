// The Edit menu on the real window: its items and shortcuts, and what the
// commands leave in the real mod list box, the box's own undo included.
#include <windows.h>

#include <atomic>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/shared/MarkedText.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

const std::wstring kNoEntry = L"Put the caret on an entry of the modlist first.";

struct Selection {
  DWORD start = 0;
  DWORD end = 0;
};

// The positions come through the pointers in full; the return value holds 16 bits for each and
// would not do for a long list. start is the lower end, whichever way the text was selected.
Selection SelectionOf(HWND box) {
  Selection selection;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
               reinterpret_cast<LPARAM>(&selection.end));
  return selection;
}

// Asks about a thread from outside, which the watcher needs while that thread is inside the menu's
// own loop. A failed query counts as not in menu mode.
bool InMenuMode(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(thread, &info) &&
         (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

// While it lives, watches the window's thread for menu mode (the menu bar
// entered, as letting go of Alt alone does); it leaves it with Esc and notes it.
class MenuModeWatch {
 public:
  // The thread ID is taken by an initialised capture, so on the constructing thread; taken inside
  // the body it would be the watcher's own. The object must therefore be made on the thread that
  // owns the window.
  explicit MenuModeWatch(HWND window)
      : thread_([this, window, ui = GetCurrentThreadId()] {
          while (!done_) {
            driver::WaitUntil([&] { return done_ || InMenuMode(ui); });
            if (done_) break;
            entered_ = true;
            // In menu mode the test thread is inside the menu's loop and cannot go on by itself.
            // The Esc has to come from here; the wait after it keeps one stay from being answered
            // twice.
            PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
            driver::WaitUntil([&] { return done_ || !InMenuMode(ui); });
          }
        }) {}
  // Both waits above also look at done_, so the join takes about one polling step instead of the
  // full limit.
  ~MenuModeWatch() {
    done_ = true;
    thread_.join();
  }
  MenuModeWatch(const MenuModeWatch&) = delete;
  MenuModeWatch& operator=(const MenuModeWatch&) = delete;

  bool Entered() const { return entered_; }

 private:
  std::atomic<bool> done_{false};
  std::atomic<bool> entered_{false};
  // Declared last, so that both flags exist before the thread starts to use them.
  std::thread thread_;
};

class EntryCommandsTest : public MainWindowTest {
 protected:
  HWND Box() const { return Control(ids::kTxtModlist); }

  // The list with its caret (or selection) marked.
  void StartList(const std::wstring& marked) const {
    const auto list = marked::Unmark(marked);
    SetText(ids::kTxtModlist, list.text);
    // After the text, because setting it puts the selection back to the start.
    SendMessageW(Box(), EM_SETSEL, list.start, static_cast<LPARAM>(list.end));
  }

  // Marks the start of the selection alone, so comparisons with this text say nothing about its
  // end.
  std::wstring MarkedList() const {
    return marked::Mark(Text(ids::kTxtModlist), SelectionOf(Box()).start);
  }

  // The order is name, IWAD, parameters, description; the comparisons below and typed[2] in the
  // comma test count on it.
  std::vector<std::wstring> EntryFields() const {
    return {Text(ids::kTxtModname), Text(ids::kCmbDoomIWADneeded),
            Text(ids::kTxtCommandLineParameters), Text(ids::kTxtDescription)};
  }

  // A command chosen while no box is expected; any that shows up fails.
  void ChooseQuietly(int id) {
    // With no steps queued Run goes straight to closing and reporting strays, so a surprising box
    // fails the test instead of blocking it.
    Responder responder;
    responder.Run([&] { Choose(id); });
  }

  bool Chord(const std::vector<WORD>& modifiers, WORD key) const {
    return driver::PressChord(window, modifiers, key);
  }
};

// The entry commands, then below a separator Find and Replace.
TEST_F(EntryCommandsTest, TheEditMenuStandsBetweenFileAndHelp) {
  const HMENU bar = GetMenu(window);
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  const auto text = [](HMENU menu, int position) {
    wchar_t buffer[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), buffer, 64, MF_BYPOSITION);
    return std::wstring(buffer);
  };
  EXPECT_EQ(text(bar, 0), L"&File");
  EXPECT_EQ(text(bar, 1), L"&Edit");
  EXPECT_EQ(text(bar, 2), L"&Tools");
  EXPECT_EQ(text(bar, 3), L"&Help");
  const HMENU edit = GetSubMenu(bar, 1);
  ASSERT_NE(edit, nullptr);
  const struct {
    const wchar_t* text;
    int id;
  } items[] = {{L"&Edit Entry\tCtrl+E", ids::kMnuEditEntry},
               {L"&Duplicate Entry\tCtrl+D", ids::kMnuEditDuplicateEntry},
               {L"Move Entry &Up\tAlt+Up", ids::kMnuEditMoveEntryUp},
               {L"Move Entry Do&wn\tAlt+Down", ids::kMnuEditMoveEntryDown},
               {nullptr, 0},
               {L"De&lete Entry", ids::kMnuEditDeleteEntry},
               {nullptr, 0},
               {L"&Find...\tCtrl+F", ids::kMnuEditFind},
               {L"Find &Next\tF3", ids::kMnuEditFindNext},
               {L"Find &Previous\tShift+F3", ids::kMnuEditFindPrevious},
               {L"&Replace...\tCtrl+H", ids::kMnuEditReplace}};
  const int count = static_cast<int>(std::size(items));
  ASSERT_EQ(GetMenuItemCount(edit), count);
  for (int position = 0; position < count; ++position) {
    SCOPED_TRACE(position);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfoW(edit, static_cast<UINT>(position), TRUE, &info));
    const auto& item = items[position];
    if (!item.text) {
      EXPECT_NE(info.fType & MFT_SEPARATOR, 0u);
      continue;
    }
    EXPECT_EQ(text(edit, position), item.text);
    EXPECT_EQ(static_cast<int>(info.wID), item.id);
  }
}

struct ItemCase {
  const char* name;
  int id;
  std::wstring before;  // the list with its caret marked
  std::wstring after;
};

// Chosen from the menu while the focus is in the mod name box: the command
// works on the list's caret all the same.
TEST_F(EntryCommandsTest, EachItemWorksOnTheLineOfTheCaretWhereverTheFocusIs) {
  // A bar marks the caret and brackets a selection. In Delete the selection runs from B into C,
  // yet just B goes: its start decides. MoveDown has no final break before or after, so C gains
  // one and B loses its own. The moves keep the caret's place in the entry, while Duplicate puts
  // it at the start of the copy.
  const ItemCase cases[] = {
      {"Duplicate", ids::kMnuEditDuplicateEntry, L"A,1\r\nB|,2\r\nC,3\r\n",
       L"A,1\r\nB,2\r\n|B,2\r\nC,3\r\n"},
      {"MoveUp", ids::kMnuEditMoveEntryUp, L"A,1\r\nB,|2\r\nC,3", L"B,|2\r\nA,1\r\nC,3"},
      {"MoveDown", ids::kMnuEditMoveEntryDown, L"A,1\r\nB,|2\r\nC,3", L"A,1\r\nC,3\r\nB,|2"},
      {"MoveUpAtTheTop", ids::kMnuEditMoveEntryUp, L"A|,1\r\nB,2", L"A|,1\r\nB,2"},
      {"MoveDownAtTheBottom", ids::kMnuEditMoveEntryDown, L"A,1\r\nB,2|\r\n", L"A,1\r\nB,2|\r\n"},
      {"Delete", ids::kMnuEditDeleteEntry, L"A,1\r\n[B,2\r\nC],3\r\n", L"A,1\r\n|C,3\r\n"},
      {"DeleteTheLastLine", ids::kMnuEditDeleteEntry, L"A,1\r\nB,2\r\nC|,3", L"A,1\r\n|B,2"},
      {"Edit", ids::kMnuEditEntry, L"A,1\r\nB,2,-avg,d#e|\r\nC,3\r\n", L"A,1\r\n|C,3\r\n"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    // Edit asks before it replaces filled fields, and that question would fail ChooseQuietly.
    for (const int id : {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtCommandLineParameters,
                         ids::kTxtDescription}) {
      SetText(id, L"");
    }
    StartList(item.before);
    SetFocus(Control(ids::kTxtModname));
    ChooseQuietly(item.id);
    EXPECT_EQ(MarkedList(), item.after);
    EXPECT_EQ(GetFocus(), Control(ids::kTxtModname));
  }
  // The fields were emptied in each round and Edit is the last case, so they hold its result:
  // -avg,d#e gives the parameters a trailing space and turns # into a line break. A case added
  // after Edit would upset this.
  EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"B", L"2", L"-avg ", L"d\r\ne"}));
}

TEST_F(EntryCommandsTest, EveryItemOnAnEmptyLineShowsTheErrorAndChangesNothing) {
  for (const int id : {ids::kMnuEditEntry, ids::kMnuEditDuplicateEntry, ids::kMnuEditMoveEntryUp,
                       ids::kMnuEditMoveEntryDown, ids::kMnuEditDeleteEntry}) {
    SCOPED_TRACE(id);
    // Entries on both sides of the empty line show that a command does not fall back on a
    // neighbour.
    StartList(L"A,1\r\n|\r\nB,2\r\n");
    Responder responder;
    responder.ExpectBox(L"Error", IDOK);
    responder.Run([&] { Choose(id); });
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].text, kNoEntry);
    EXPECT_EQ(responder.seen[0].icon, driver::Icon::Error);
    EXPECT_TRUE(responder.seen[0].ok && !responder.seen[0].yes);
    EXPECT_EQ(MarkedList(), L"A,1\r\n|\r\nB,2\r\n");
  }
}

// Ctrl+E and Ctrl+D come from the accelerator table, so they work wherever
// the focus is, and type nothing there.
TEST_F(EntryCommandsTest, CtrlDAndCtrlEWorkFromEveryControl) {
  for (const int id : kTabOrder) {
    SCOPED_TRACE(ControlName(id));
    for (const int field : {ids::kTxtModname, ids::kCmbDoomIWADneeded,
                            ids::kTxtCommandLineParameters, ids::kTxtDescription}) {
      SetText(field, L"");
    }
    StartList(L"A,1\r\n|B,2\r\n");
    // The chords below are real input, which goes to the foreground window.
    SetForegroundWindow(window);
    SetFocus(Control(id));
    driver::PumpUntilIdle(window);
    Responder responder;
    // The assertion leaves just the lambda when it fails, so the checks after Run still take
    // place.
    responder.Run([&] { ASSERT_TRUE(Chord({VK_CONTROL}, 'D')); });
    EXPECT_EQ(MarkedList(), L"A,1\r\nB,2\r\n|B,2\r\n");
    EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"", L"", L"", L""})) << "nothing typed";
    // Ctrl+D left the caret on the copy, so this takes the copy back out and leaves the starting
    // list. The caret ends on B, not on the empty line after it.
    responder.Run([&] { ASSERT_TRUE(Chord({VK_CONTROL}, 'E')); });
    EXPECT_EQ(MarkedList(), L"A,1\r\n|B,2\r\n") << "the caret on the new last line";
    EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"B", L"2", L"", L""}));
  }
}

// In the list box Alt+Up and Alt+Down move the entry, and letting go of Alt
// then does not take the keyboard to the menu bar.
TEST_F(EntryCommandsTest, AltUpAndAltDownMoveTheEntryInTheListBox) {
  StartList(L"A,1\r\nB|,2\r\nC,3\r\n");
  SetForegroundWindow(window);
  SetFocus(Box());
  driver::PumpUntilIdle(window);
  // Lives through the whole loop, so that a single slip into the menu bar is remembered until the
  // end.
  const MenuModeWatch menu(window);
  // Each step starts from the list the one before left, so their order matters. The bar stays
  // behind B: the caret travels with its entry.
  const struct {
    const char* name;
    WORD key;
    const wchar_t* after;
  } steps[] = {
      {"down", VK_DOWN, L"A,1\r\nC,3\r\nB|,2\r\n"},
      {"down at the bottom", VK_DOWN, L"A,1\r\nC,3\r\nB|,2\r\n"},
      {"up", VK_UP, L"A,1\r\nB|,2\r\nC,3\r\n"},
      {"up again", VK_UP, L"B|,2\r\nA,1\r\nC,3\r\n"},
      {"up at the top", VK_UP, L"B|,2\r\nA,1\r\nC,3\r\n"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Responder responder;  // nothing is shown, not even at the top or the bottom
    responder.Run([&] { ASSERT_TRUE(Chord({VK_MENU}, step.key)); });
    EXPECT_EQ(MarkedList(), step.after);
    EXPECT_EQ(GetFocus(), Box());
  }
  EXPECT_FALSE(menu.Entered()) << "letting go of Alt went to the menu bar";
}

// Anywhere else the keys keep their meaning: Alt+Down opens the IWAD list.
TEST_F(EntryCommandsTest, AltDownInTheIwadBoxStillOpensItsListAndMovesNothing) {
  const std::wstring list = L"A,1\r\nB|,2\r\nC,3\r\n";
  StartList(list);
  const HWND iwads = Control(ids::kCmbDoomIWADneeded);
  SetForegroundWindow(window);
  SetFocus(iwads);
  driver::PumpUntilIdle(window);
  ASSERT_TRUE(Chord({VK_MENU}, VK_DOWN));
  // Opening may take further messages after the chord, so the state is pumped for rather than
  // asked once.
  EXPECT_TRUE(driver::PumpUntil(window, [&] {
    return SendMessageW(iwads, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
  })) << "the IWAD list did not open";
  SendMessageW(iwads, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_EQ(MarkedList(), list);

  SetFocus(Control(ids::kTxtModname));
  driver::PumpUntilIdle(window);
  // Here the watch is not asked whether menu mode was entered. If letting go of Alt in this box
  // reaches the menu bar, the watch leaves it again, so that the next chord is not caught in the
  // menu's loop.
  const MenuModeWatch menu(window);
  for (const WORD key : {VK_UP, VK_DOWN}) {
    ASSERT_TRUE(Chord({VK_MENU}, key));
    EXPECT_EQ(MarkedList(), list) << "Alt+" << (key == VK_UP ? "Up" : "Down")
                                  << " in the mod name box";
  }
}

// Each command is one change of the box, which its own Ctrl+Z takes back.
TEST_F(EntryCommandsTest, CtrlZInTheListBoxUndoesTheCommand) {
  const std::wstring list = L"A,1\r\nB,2,-avg\r\nC,3\r\n";
  for (const int id : {ids::kMnuEditDeleteEntry, ids::kMnuEditMoveEntryDown,
                       ids::kMnuEditMoveEntryUp, ids::kMnuEditDuplicateEntry, ids::kMnuEditEntry}) {
    SCOPED_TRACE(id);
    for (const int field : {ids::kTxtModname, ids::kCmbDoomIWADneeded,
                            ids::kTxtCommandLineParameters, ids::kTxtDescription}) {
      SetText(field, L"");
    }
    StartList(L"A,1\r\nB|,2,-avg\r\nC,3\r\n");
    ChooseQuietly(id);
    // Without a change the comparison after Ctrl+Z would hold on its own.
    ASSERT_NE(Text(ids::kTxtModlist), list);
    SetForegroundWindow(window);
    SetFocus(Box());
    driver::PumpUntilIdle(window);
    // A plain edit box remembers one change, so a command made in two steps would come back by
    // half.
    ASSERT_TRUE(Chord({VK_CONTROL}, 'Z'));
    EXPECT_EQ(Text(ids::kTxtModlist), list);
  }
}

// On a list longer than the box, the entry goes back on its own line, the
// caret at its start and the line in view.
TEST_F(EntryCommandsTest, EditEntryThenAddGivesTheListBackExactly) {
  constexpr int kLines = 300;
  constexpr int kEdited = 150;
  std::wstring list;
  std::size_t editedStart = 0;
  for (int line = 0; line < kLines; ++line) {
    if (line == kEdited) editedStart = list.size();
    list += line == kEdited ? L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n"
                            : L"Mod" + std::to_wstring(line) + L",DOOM.WAD\r\n";
  }
  SetText(ids::kTxtModlist, list);
  // Three characters into the line, so that the caret found at its start later has really been
  // moved there.
  SendMessageW(Box(), EM_SETSEL, editedStart + 3, static_cast<LPARAM>(editedStart + 3));
  ChooseQuietly(ids::kMnuEditEntry);
  EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"Castle", L"DOOM2.WAD",
                                                      L"-skill 4 -file a.wad ", L"Great\r\nmaps"}));
  // The user looks elsewhere in the list before adding.
  SendMessageW(Box(), EM_SETSEL, 0, 0);
  SendMessageW(Box(), EM_SCROLLCARET, 0, 0);
  Responder responder;
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });

  EXPECT_EQ(Text(ids::kTxtModlist), list);
  const auto caret = SelectionOf(Box());
  EXPECT_EQ(caret.start, editedStart);
  EXPECT_EQ(caret.end, editedStart);
  RECT area{};
  SendMessageW(Box(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const auto position = static_cast<DWORD>(SendMessageW(Box(), EM_POSFROMCHAR, editedStart, 0));
  // The two halves are signed: for a line above the view a y of 0xFFF0 must read as -16, not
  // 65520, or the check would judge the wrong point.
  const POINT at{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  EXPECT_TRUE(PtInRect(&area, at)) << "the line is out of view at " << at.x << "," << at.y;
  EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
}

// The real box ends a row at a lone LF too; the entry still goes back to its
// line, counted at the list's CR LFs, and an empty line above a last line
// without one stays.
TEST_F(EntryCommandsTest, EditEntryThenAddCountsTheLinesAtTheirCrLfs) {
  const struct {
    const char* name;
    std::wstring list;   // the caret on the line to edit
    int deleteAtTheTop;  // lines deleted at the top before the Add
    std::wstring added;
  } cases[] = {
      {"ALoneLfAbove", L"x\ny\r\nA,|1\r\nB\r\nC\r\n", 1, L"B\r\n|A,1\r\nC\r\n"},
      {"AnEmptyFirstLine", L"\r\nA,|1", 0, L"\r\n|A,1\r\n"},
      {"AnEmptyLineAboveTheLast", L"a,b\r\n\r\nc,|d", 0, L"a,b\r\n\r\n|c,d\r\n"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    StartList(item.list);
    ChooseQuietly(ids::kMnuEditEntry);
    for (int line = 0; line < item.deleteAtTheTop; ++line) {
      SendMessageW(Box(), EM_SETSEL, 0, 0);
      ChooseQuietly(ids::kMnuEditDeleteEntry);
    }
    Responder responder;
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });
    EXPECT_EQ(MarkedList(), item.added);
  }
}

TEST_F(EntryCommandsTest, EditEntryAsksBeforeReplacingTypedFields) {
  for (const int button : {IDNO, IDYES}) {
    SCOPED_TRACE(button == IDYES ? "Yes" : "No");
    StartList(L"A,1\r\n|B,2\r\n");
    SetText(ids::kTxtDescription, L"typed");
    Responder responder;
    responder.ExpectBox(L"Plenvar", button);
    responder.Run([&] { Choose(ids::kMnuEditEntry); });
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].text,
              L"The entry fields are not empty.\r\nReplace them with the entry from the modlist?");
    EXPECT_EQ(responder.seen[0].icon, driver::Icon::Warning);
    EXPECT_TRUE(responder.seen[0].yes && responder.seen[0].no && !responder.seen[0].cancel);
    if (button == IDNO) {
      EXPECT_EQ(Text(ids::kTxtModlist), L"A,1\r\nB,2\r\n");
      EXPECT_EQ(Text(ids::kTxtDescription), L"typed");
    } else {
      EXPECT_EQ(Text(ids::kTxtModlist), L"A,1\r\n");
      EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"B", L"2", L"", L""}));
    }
  }
}

TEST_F(EntryCommandsTest, EditEntryRefusesALineItWouldChange) {
  // The space after -avg is what makes the difference: without it, such a line is taken into the
  // fields in the undo test above.
  StartList(L"A,1\r\n|B,2,-avg \r\n");
  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Choose(ids::kMnuEditEntry); });
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text,
            L"This line cannot be edited in the entry fields without changing it; edit it in the "
            L"modlist.");
  EXPECT_EQ(responder.seen[0].icon, driver::Icon::Error);
  EXPECT_EQ(Text(ids::kTxtModlist), L"A,1\r\nB,2,-avg \r\n");
  EXPECT_EQ(EntryFields(), (std::vector<std::wstring>{L"", L"", L"", L""}));
}

TEST_F(EntryCommandsTest, AddToModlistAsksAboutACommaThatMovesTheFields) {
  const struct {
    int field;
    const wchar_t* value;
    const wchar_t* what;
  } cases[] = {{ids::kTxtModname, L"Castle, part 2", L"mod name"},
               {ids::kCmbDoomIWADneeded, L"DOOM2,WAD", L"IWAD name"},
               {ids::kTxtCommandLineParameters, L"-file a.wad,b.wad ", L"command line parameters"}};
  for (const auto& item : cases) {
    for (const int button : {IDNO, IDYES}) {
      SCOPED_TRACE(std::wstring(item.what) + (button == IDYES ? L" Yes" : L" No"));
      SetText(ids::kTxtModlist, L"Old,DOOM.WAD\r\n");
      SetText(ids::kTxtModname, L"Castle");
      SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
      SetText(ids::kTxtCommandLineParameters, L"");
      // Set last, over the plain values, so that one field alone holds a comma.
      SetText(item.field, item.value);
      const auto typed = EntryFields();
      Responder responder;
      responder.ExpectBox(L"Plenvar", button);
      responder.Run([&] { Click(ids::kCmdAddtoModlist); });
      ASSERT_EQ(responder.seen.size(), 1u);
      EXPECT_EQ(responder.seen[0].text,
                L"The " + std::wstring(item.what) +
                    L" holds a comma, so Zorvane will read the fields of this entry differently "
                    L"than they were typed.\r\nAdd it anyway?");
      EXPECT_EQ(responder.seen[0].icon, driver::Icon::Warning);
      EXPECT_TRUE(responder.seen[0].yes && responder.seen[0].no);
      if (button == IDNO) {
        EXPECT_EQ(Text(ids::kTxtModlist), L"Old,DOOM.WAD\r\n");
        EXPECT_EQ(EntryFields(), typed);
      } else {
        std::wstring parameters = typed[2];
        // Add drops the last character of the parameters: "-file a.wad,b.wad " becomes ",-file
        // a.wad,b.wad" in the entry. With empty parameters the comma before them is left out too.
        if (!parameters.empty()) parameters = L"," + parameters.substr(0, parameters.size() - 1);
        EXPECT_EQ(Text(ids::kTxtModlist),
                  L"Old,DOOM.WAD\r\n" + typed[0] + L"," + typed[1] + parameters + L"\r\n");
        EXPECT_EQ(Text(ids::kTxtModname), L"");
      }
    }
  }
}

// Types `text` where the focus is, as the keyboard does.
void Type(HWND window, const std::wstring& text) {
  // Posts finished characters, without key presses, so the keyboard state plays no part. Nothing
  // is handled until the pump below, so GetFocus gives the same control for the whole text.
  for (const wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
  driver::PumpUntilIdle(window);
}

// A saved list opened, one entry fixed, moved, cloned, another removed, and
// saved again: with the keyboard alone, without typing in the list.
TEST_F(EntryCommandsTest, ASavedListIsFixedReorderedClonedAndTrimmedWithTheKeyboardAlone) {
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  driver::TempFolder folder;
  const auto path = folder.File(L"Modlist.txt");
  // The extra break at the end is in the file alone: the box does not show it after opening, and
  // saving writes it again.
  driver::WriteBytes(path,
                     "Alpha,DOOM.WAD\r\nBeta,DOOM2.WAD,-skill 3\r\nGamma,TNT.WAD,Nice\r\n\r\n");
  SetForegroundWindow(window);
  SetFocus(Box());
  driver::PumpUntilIdle(window);
  const auto press = [this](const std::vector<WORD>& modifiers, WORD key) {
    Responder responder;
    responder.Run([&] { ASSERT_TRUE(Chord(modifiers, key)); });
  };

  Responder open;
  // Runs on the helper thread, while the chord's own pump is held inside the dialog until it
  // closes.
  open.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); });
  open.Run([&] { ASSERT_TRUE(Chord({VK_CONTROL}, 'O')); });
  ASSERT_EQ(Text(ids::kTxtModlist),
            L"Alpha,DOOM.WAD\r\nBeta,DOOM2.WAD,-skill 3\r\nGamma,TNT.WAD,Nice\r\n");
  ASSERT_EQ(GetFocus(), Box());

  // Beta's skill becomes 4: Ctrl+E, then in the parameters box, Add.
  press({VK_CONTROL}, VK_HOME);
  PressKey(VK_DOWN);
  press({VK_CONTROL}, 'E');
  ASSERT_EQ(Text(ids::kTxtModname), L"Beta");
  // Four steps back from the list; from there three Tabs lead to the Add button and one more to
  // the list again, 3 + 1 = 4.
  for (int i = 0; i < 4; ++i) press({VK_SHIFT}, VK_TAB);
  ASSERT_EQ(GetFocus(), Control(ids::kTxtCommandLineParameters));
  PressKey(VK_END);
  // The box holds "-skill 3 ": one Backspace takes the space, the next the 3. The new space is
  // typed because Add cuts the last character off.
  PressKey(VK_BACK);
  PressKey(VK_BACK);
  Type(window, L"4 ");
  for (int i = 0; i < 3; ++i) PressKey(VK_TAB);
  ASSERT_EQ(GetFocus(), Control(ids::kCmdAddtoModlist));
  press({}, VK_SPACE);
  ASSERT_EQ(Text(ids::kTxtModlist),
            L"Alpha,DOOM.WAD\r\nBeta,DOOM2.WAD,-skill 4\r\nGamma,TNT.WAD,Nice\r\n");

  // Back in the list (Tab selects all of it), Beta goes below Gamma and gets a copy.
  PressKey(VK_TAB);
  ASSERT_EQ(GetFocus(), Box());
  // Also drops the selection of the whole list before the entry commands run.
  press({VK_CONTROL}, VK_HOME);
  PressKey(VK_DOWN);
  press({VK_MENU}, VK_DOWN);
  press({VK_CONTROL}, 'D');
  ASSERT_EQ(Text(ids::kTxtModlist),
            L"Alpha,DOOM.WAD\r\nGamma,TNT.WAD,Nice\r\nBeta,DOOM2.WAD,-skill 4\r\n"
            L"Beta,DOOM2.WAD,-skill 4\r\n");

  // Alpha goes through the Edit menu: Alt+E, then L for Delete Entry.
  press({VK_CONTROL}, VK_HOME);
  Responder menu;
  // A popup menu has a window class of its own and no title, hence the empty one. The letter has
  // to come from the helper, as the chord does not return until the menu closes; L is the
  // underlined letter of De&lete Entry.
  menu.Expect(
      L"", [](HWND menuWindow) { driver::PostKey(menuWindow, 'L'); }, driver::kMenuClass);
  menu.Run([&] { ASSERT_TRUE(Chord({VK_MENU}, 'E')); });
  ASSERT_EQ(Text(ids::kTxtModlist),
            L"Gamma,TNT.WAD,Nice\r\nBeta,DOOM2.WAD,-skill 4\r\nBeta,DOOM2.WAD,-skill 4\r\n");

  PressKey(VK_TAB);
  ASSERT_EQ(GetFocus(), Control(ids::kCmdCreateModlist));
  Responder save;
  save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); });
  save.ExpectBox(L"Plenvar", IDYES);  // replace the file it came from
  save.ExpectBox(L"Information", IDNO);
  save.Run([&] { ASSERT_TRUE(Chord({}, VK_SPACE)); });
  // The entries as last shown in the box, with the extra break the opened file had too.
  EXPECT_EQ(driver::ReadBytes(path),
            "Gamma,TNT.WAD,Nice\r\nBeta,DOOM2.WAD,-skill 4\r\nBeta,DOOM2.WAD,-skill 4\r\n\r\n");
}

}  // namespace

// Find and Replace on the real window: the system's own dialogs, opened with
// their keys from anywhere in the window, driven with the keyboard, and what
// they leave in the real mod list box, its own undo included.
#include <windows.h>

#include <dlgs.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/find/win32/PlatformRules.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

constexpr wchar_t kFindTitle[] = L"Find";
constexpr wchar_t kReplaceTitle[] = L"Replace";

// A stretch of the list in character offsets, with the end not included. Equal offsets are a bare
// caret, and the default is the caret at the very top.
struct Range {
  DWORD start = 0;
  DWORD end = 0;
  bool operator==(const Range&) const = default;
};

// Lets a failed comparison print the offsets, such as [18, 23), instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Range& range) {
  return out << "[" << range.start << ", " << range.end << ")";
}

struct DialogSearch {
  const wchar_t* title;
  HWND found;
};

// Takes a visible dialog with exactly the wanted title and ends the enumeration there by returning
// FALSE. The title matters because message boxes have the same window class as Find and Replace.
BOOL CALLBACK ConsiderDialog(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<DialogSearch*>(lParam);
  if (!IsWindowVisible(window) || driver::ClassOf(window) != driver::kDialogClass ||
      driver::TextOf(window) != search.title) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

class FindReplaceTest : public MainWindowTest {
 protected:
  HWND Box() const { return Control(ids::kTxtModlist); }

  Range Selection() const {
    Range range;
    // The offsets are read through the pointers because the return value of EM_GETSEL has just 16
    // bits for each of them.
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&range.start),
                 reinterpret_cast<LPARAM>(&range.end));
    return range;
  }
  // The selection is set after the text, since its offsets refer to the new list.
  void StartList(const std::wstring& list, Range selection = {}) const {
    SetText(ids::kTxtModlist, list);
    SendMessageW(Box(), EM_SETSEL, selection.start, static_cast<LPARAM>(selection.end));
  }
  // The range of the `nth` occurrence (from 0) of `what` in the list.
  Range Occurrence(const std::wstring& what, int nth) const {
    // The search is case-sensitive, so "a.wad" and "A.WAD" are counted apart. In kList, occurrence
    // 0 of "a.wad" is [18, 23) and occurrence 1 is [65, 70). The text must occur often enough: a
    // failed find is not caught here and would give a meaningless range.
    const auto list = Text(ids::kTxtModlist);
    auto at = list.find(what);
    while (nth-- > 0) at = list.find(what, at + 1);
    return Range{static_cast<DWORD>(at), static_cast<DWORD>(at + what.size())};
  }

  // The open Find or Replace dialog of this thread; null when there is none.
  static HWND Dialog(const wchar_t* title) {
    // The enumeration covers the calling thread, so this must be called on the thread that owns
    // the dialogs.
    DialogSearch search{title, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), ConsiderDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  bool Chord(const std::vector<WORD>& modifiers, WORD key) const {
    return driver::PressChord(window, modifiers, key);
  }
  // Opens the dialog with its key and waits until it has the focus.
  HWND Open(WORD key, const wchar_t* title) {
    // The checks here are EXPECT because a fatal assertion cannot be used in a function that
    // returns a value. Callers test the result for null themselves before they use it.
    EXPECT_TRUE(Chord({VK_CONTROL}, key));
    HWND dialog = nullptr;
    EXPECT_TRUE(driver::PumpUntil(window, [&] {
      dialog = Dialog(title);
      return dialog && GetActiveWindow() == dialog;
    })) << "the dialog did not open and take the focus";
    return dialog;
  }
  // Characters typed where the focus is.
  void Type(const std::wstring& text) const {
    // The characters are posted, not sent, so they are handled only when the queue is pumped on
    // the next line. The right box must have the focus before the call.
    for (const wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
    driver::PumpUntilIdle(window);
  }
  // Back in the main window, the focus where it was.
  void BackToTheWindow() const {
    // A failed assertion here leaves this helper but not the test that called it.
    SetActiveWindow(window);
    ASSERT_TRUE(driver::PumpUntil(window, [&] { return GetActiveWindow() == window; }));
    driver::PumpUntilIdle(window);
  }
  // Esc where the focus is in the dialog, until the dialog is gone.
  void CloseWithEsc(HWND dialog) const {
    ASSERT_TRUE(Chord({}, VK_ESCAPE));
    ASSERT_TRUE(driver::PumpUntil(window, [&] { return !IsWindow(dialog); }));
  }
  // Replace All pressed in the open Replace dialog: the box it shows is read
  // and closed.
  std::vector<driver::Seen> ReplaceAll(HWND dialog) {
    Responder responder;
    // The Replace dialog is itself an open dialog, so the responder is told to leave it alone and
    // to answer just the box that Replace All brings up.
    responder.LeaveOpen(dialog).ExpectBox(L"Plenvar", IDOK);
    responder.Run([&] {
      SendDlgItemMessageW(dialog, psh2, BM_CLICK, 0, 0);
      driver::PumpUntilIdle(window);
    });
    return responder.seen;
  }
  static bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
};

// Ignoring case, "a.wad" occurs three times, at 18, 65 and 95, the last one in capitals.
// "Eviternity" and "b.wad" occur once, and "Sunlust" not at all, which is what the tests for a
// missing text rely on.
const std::wstring kList =
    L"A,DOOM2.WAD,-file a.wad\r\nEviternity,DOOM2.WAD\r\nB,DOOM2.WAD,-file a.wad b.wad\r\n"
    L"C,DOOM.WAD,-file A.WAD\r\n";

// What the system says of characters, as a search uses it: letters of any
// script, digits and "_" are word characters, the line's punctuation is not;
// a search that ignores case compares the lower case.
TEST(PlatformRules, AreTheSystemsOwn) {
  const struct {
    wchar_t unit;
    bool word;
    wchar_t folded;
  } cases[] = {
      {L'a', true, L'a'},  {L'Z', true, L'z'},           {L'7', true, L'7'},
      {L'_', true, L'_'},  {L'\u00C9', true, L'\u00E9'}, {L'\u042F', true, L'\u044F'},
      {L'.', false, L'.'}, {L'-', false, L'-'},          {L',', false, L','},
      {L' ', false, L' '}, {L'\r', false, L'\r'},        {L'#', false, L'#'},
  };
  const auto& rules = editor::find::win32::PlatformRules();
  for (const auto& item : cases) {
    // The trace shows the code of the character, since some of them, such as the carriage return,
    // would not be readable in the output.
    SCOPED_TRACE(static_cast<int>(item.unit));
    EXPECT_EQ(rules.IsWordCharacter(item.unit), item.word);
    EXPECT_EQ(rules.Folded(item.unit), item.folded);
  }
}

TEST_F(FindReplaceTest, CtrlFTypingAndEnterSelectTheMatch) {
  StartList(kList);
  // The focus starts outside the list, to show that Ctrl+F works from another box and that the
  // search still goes through the list.
  SetFocus(Control(ids::kTxtModname));
  const HWND dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, edt1));
  EXPECT_EQ(driver::TextOf(GetDlgItem(dialog, edt1)), L"");
  EXPECT_TRUE(Checked(dialog, rad2)) << "Down";
  EXPECT_FALSE(Checked(dialog, chx1)) << "Whole word";
  EXPECT_FALSE(Checked(dialog, chx2)) << "Match case";
  Type(L"EVITERNITY");
  ASSERT_TRUE(Chord({}, VK_RETURN));
  // The capitals typed above match "Eviternity" at [25, 35), because Match case is off.
  EXPECT_EQ(Selection(), Occurrence(L"Eviternity", 0));
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
  EXPECT_EQ(GetActiveWindow(), dialog) << "the dialog keeps the focus";
  EXPECT_EQ(driver::TextOf(window), L"Plenvar") << "nothing changed";
}

TEST_F(FindReplaceTest, F3AndShiftF3GoOnFromTheMainWindow) {
  StartList(kList);
  const HWND dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  Type(L"a.wad");
  ASSERT_TRUE(Chord({}, VK_RETURN));
  ASSERT_EQ(Selection(), Occurrence(L"a.wad", 0));
  BackToTheWindow();
  // From here the selection moves from 18 to 65, to 95, and around to 18 again; Shift+F3 then goes
  // back the same way, to 95 and 65.
  ASSERT_TRUE(Chord({}, VK_F3));
  EXPECT_EQ(Selection(), Occurrence(L"a.wad", 1));
  ASSERT_TRUE(Chord({}, VK_F3));
  EXPECT_EQ(Selection(), Occurrence(L"A.WAD", 0)) << "in either case";
  ASSERT_TRUE(Chord({}, VK_F3));
  EXPECT_EQ(Selection(), Occurrence(L"a.wad", 0)) << "once around";
  ASSERT_TRUE(Chord({VK_SHIFT}, VK_F3));
  EXPECT_EQ(Selection(), Occurrence(L"A.WAD", 0)) << "back past the top";
  ASSERT_TRUE(Chord({VK_SHIFT}, VK_F3));
  EXPECT_EQ(Selection(), Occurrence(L"a.wad", 1));
  EXPECT_EQ(GetActiveWindow(), window);
}

TEST_F(FindReplaceTest, F3WithNothingSearchedOpensFind) {
  StartList(kList);
  ASSERT_TRUE(Chord({}, VK_F3));
  ASSERT_TRUE(driver::PumpUntil(window, [&] { return Dialog(kFindTitle) != nullptr; }));
  // With nothing to search for, F3 opens the dialog and the caret stays at the top.
  EXPECT_EQ(Selection(), Range{});
}

TEST_F(FindReplaceTest, NoMatchIsToldOverTheDialogAndChangesNothing) {
  // The selection is neither empty nor at the top, so a failed search that moved or dropped it
  // would show.
  StartList(kList, {2, 5});
  const HWND dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  Type(L"Sunlust");
  Responder responder;
  responder.LeaveOpen(dialog).ExpectBox(L"Plenvar", IDOK);
  responder.Run([&] { ASSERT_TRUE(Chord({}, VK_RETURN)); });
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text, L"Cannot find \"Sunlust\".");
  EXPECT_EQ(responder.seen[0].icon, driver::Icon::Information);
  EXPECT_TRUE(responder.seen[0].ok);
  EXPECT_FALSE(responder.seen[0].cancel || responder.seen[0].yes || responder.seen[0].no);
  EXPECT_EQ(Selection(), (Range{2, 5}));
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
  EXPECT_TRUE(driver::PumpUntil(window, [&] { return GetActiveWindow() == dialog; }))
      << "the dialog has the focus again after the box";
  // A modal box disables its owner while it is up, so the main window has to be usable again
  // afterwards.
  EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(FindReplaceTest, EscClosesTheDialogAndLeavesTheSelection) {
  StartList(kList);
  // The list is given the focus first, so that the check after Esc can tell whether the focus
  // returned to where it was.
  SetFocus(Box());
  const HWND dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  Type(L"b.wad");
  ASSERT_TRUE(Chord({}, VK_RETURN));
  const auto found = Occurrence(L"b.wad", 0);
  ASSERT_EQ(Selection(), found);
  CloseWithEsc(dialog);
  EXPECT_TRUE(driver::PumpUntil(window, [&] { return GetActiveWindow() == window; }));
  EXPECT_EQ(GetFocus(), Box());
  EXPECT_EQ(Selection(), found);
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
}

// The dialog opens with the selection of one line, else the last search
// made, and with the choices it was left with.
TEST_F(FindReplaceTest, OpensWithTheSelectionOrTheLastSearchAndTheChoicesKept) {
  StartList(kList);
  HWND dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  Type(L"a.wad");
  SendDlgItemMessageW(dialog, chx2, BM_CLICK, 0, 0);  // Match case
  SendDlgItemMessageW(dialog, rad1, BM_CLICK, 0, 0);  // Up
  // BM_CLICK acts like a mouse click and moves the focus to the button, so the focus is put back
  // in the text box before Enter is pressed.
  SetFocus(GetDlgItem(dialog, edt1));
  ASSERT_TRUE(Chord({}, VK_RETURN));
  // The caret is at 0, so a search upwards wraps to the end of the list. Match case passes over
  // "A.WAD" at 95, which leaves the "a.wad" at 65.
  EXPECT_EQ(Selection(), Occurrence(L"a.wad", 1)) << "going up from the top, once around";
  CloseWithEsc(dialog);

  // A selection across lines is not offered.
  SendMessageW(Box(), EM_SETSEL, 0, 40);
  dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  // The selection from 0 to 40 runs over the line break at 23, so the box holds the last search
  // instead.
  EXPECT_EQ(driver::TextOf(GetDlgItem(dialog, edt1)), L"a.wad");
  EXPECT_TRUE(Checked(dialog, chx2)) << "Match case";
  EXPECT_TRUE(Checked(dialog, rad1)) << "Up";
  EXPECT_FALSE(Checked(dialog, chx1)) << "Whole word";
  // Whole word chosen and a text typed, but no search made.
  SendDlgItemMessageW(dialog, chx1, BM_CLICK, 0, 0);
  SetDlgItemTextW(dialog, edt1, L"typed only");
  SetFocus(GetDlgItem(dialog, edt1));
  CloseWithEsc(dialog);

  SendMessageW(Box(), EM_SETSEL, 3, 3);
  dialog = Open('F', kFindTitle);
  ASSERT_NE(dialog, nullptr);
  // Closing the dialog keeps the choices, but a text counts as the last search only once it has
  // been searched for, so "typed only" is gone.
  EXPECT_EQ(driver::TextOf(GetDlgItem(dialog, edt1)), L"a.wad");
  EXPECT_TRUE(Checked(dialog, chx1)) << "Whole word kept";
  CloseWithEsc(dialog);

  const auto selected = Occurrence(L"Eviternity", 0);
  SendMessageW(Box(), EM_SETSEL, selected.start, static_cast<LPARAM>(selected.end));
  dialog = Open('H', kReplaceTitle);
  ASSERT_NE(dialog, nullptr);
  // A selection within one line wins over the last search, and the Replace dialog starts with the
  // choice made in Find.
  EXPECT_EQ(driver::TextOf(GetDlgItem(dialog, edt1)), L"Eviternity");
  EXPECT_TRUE(Checked(dialog, chx2)) << "Match case";
}

// Ctrl+F and Ctrl+H bring whichever dialog is open to the front.
TEST_F(FindReplaceTest, EitherKeyBringsTheOpenDialogToTheFront) {
  for (const auto& [key, title, other] :
       {std::tuple{'F', kFindTitle, 'H'}, std::tuple{'H', kReplaceTitle, 'F'}}) {
    SCOPED_TRACE(title);
    const HWND dialog = Open(static_cast<WORD>(key), title);
    ASSERT_NE(dialog, nullptr);
    // Both keys are pressed from the main window while the dialog is open. Neither may open a
    // second dialog, whether it is the dialog's own key or the other one.
    for (const char again : {key, other}) {
      BackToTheWindow();
      ASSERT_TRUE(Chord({VK_CONTROL}, static_cast<WORD>(again)));
      EXPECT_TRUE(driver::PumpUntil(window, [&] { return GetActiveWindow() == dialog; }));
      // This compares pointers, not texts. It works because the title in the tuple is the address
      // of kFindTitle itself.
      EXPECT_EQ(Dialog(title == kFindTitle ? kReplaceTitle : kFindTitle), nullptr);
    }
    // The dialog must be gone before the next round, or the other key would bring it forward
    // instead of opening its own.
    CloseWithEsc(dialog);
  }
}

TEST_F(FindReplaceTest, ReplaceReplacesTheSelectedMatchAndSelectsTheNext) {
  StartList(kList);
  const HWND dialog = Open('H', kReplaceTitle);
  ASSERT_NE(dialog, nullptr);
  SetDlgItemTextW(dialog, edt1, L"a.wad");
  SetDlgItemTextW(dialog, edt2, L"c.wad");
  SendDlgItemMessageW(dialog, psh1, BM_CLICK, 0, 0);  // Replace: the first is only found
  driver::PumpUntilIdle(window);
  EXPECT_EQ(Selection(), Occurrence(L"a.wad", 0));
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
  // The first match is selected by now, so this press replaces it and goes on to the next.
  SendDlgItemMessageW(dialog, psh1, BM_CLICK, 0, 0);
  driver::PumpUntilIdle(window);
  std::wstring expected = kList;
  expected.replace(expected.find(L"a.wad"), 5, L"c.wad");
  EXPECT_EQ(Text(ids::kTxtModlist), expected);
  // The first "a.wad" has become "c.wad", so the match that was occurrence 1 is now occurrence 0.
  // Both names have five letters, so it is still at 65.
  EXPECT_EQ(Selection(), Occurrence(L"a.wad", 0)) << "the next one, the second of the list";
  EXPECT_EQ(driver::TextOf(window), L"*Plenvar") << "the list has changed";
}

TEST_F(FindReplaceTest, ReplaceAllTellsTheCountAndCtrlZGivesTheListBack) {
  StartList(kList);
  const HWND dialog = Open('H', kReplaceTitle);
  ASSERT_NE(dialog, nullptr);
  SetDlgItemTextW(dialog, edt1, L"a.wad");
  // The new text is ten characters longer than the old one, so later matches shift as earlier ones
  // are replaced. The count of 3 includes "A.WAD", as Match case is off.
  SetDlgItemTextW(dialog, edt2, L"eviternity2.wad");
  const auto seen = ReplaceAll(dialog);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, L"Replaced 3 occurrences.");
  EXPECT_EQ(seen[0].icon, driver::Icon::Information);
  EXPECT_EQ(Text(ids::kTxtModlist),
            L"A,DOOM2.WAD,-file eviternity2.wad\r\nEviternity,DOOM2.WAD\r\n"
            L"B,DOOM2.WAD,-file eviternity2.wad b.wad\r\nC,DOOM.WAD,-file eviternity2.wad\r\n");
  EXPECT_EQ(driver::TextOf(window), L"*Plenvar");

  CloseWithEsc(dialog);
  // Ctrl+Z is meant for the list's own undo, so the list needs the focus first.
  SetFocus(Box());
  driver::PumpUntilIdle(window);
  ASSERT_TRUE(Chord({VK_CONTROL}, 'Z'));
  // A single Ctrl+Z brings back all three names, so Replace All has to reach the box as one step
  // of its undo.
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
}

TEST_F(FindReplaceTest, ReplaceAllOfNothingIsTheNoMatchBox) {
  StartList(kList);
  const HWND dialog = Open('H', kReplaceTitle);
  ASSERT_NE(dialog, nullptr);
  SetDlgItemTextW(dialog, edt1, L"Sunlust");
  SetDlgItemTextW(dialog, edt2, L"x");
  const auto seen = ReplaceAll(dialog);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, L"Cannot find \"Sunlust\".");
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
  // The title has no asterisk: a Replace All that finds nothing must not mark the list as changed.
  EXPECT_EQ(driver::TextOf(window), L"Plenvar");
}

}  // namespace

/*
 * Runs the entry commands, Edit Entry and the Add after it against a scripted desktop, and checks
 * the list text, the caret and how much of the list was touched. Lists are written with the caret
 * as a bar or a selection in brackets; `Unmark` splits that into text and range, and `Mark` puts
 * the caret back, so one comparison covers both. The command tables run a single command on a
 * fresh desktop and state. The `EditEntry` fixtures keep one desktop and one state through several
 * steps, because the line waiting in `state.document` after an edit decides where the next Add
 * puts the entry.
 */
#include "editor/entries/EntryCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/document/OpenModlist.h"
#include "editor/document/SaveModlist.h"
#include "editor/entries/ModlistEntry.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/EntryFields.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"
#include "tests/shared/MarkedText.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::ScriptedDesktop;

// The list and its selection from a text with its caret marked.
struct Marked {
  std::wstring text;
  TextRange selection;
};

// A text that comes back unaltered had no mark, and the case would then run from a caret it never
// chose, so that fails the test. For `A[,1\r\nB,]2\r\n` the marks go and the selection is 1 to 7;
// a single bar gives a range with equal ends.
Marked Unmark(const std::wstring& marked) {
  const auto unmarked = marked::Unmark(marked);
  EXPECT_NE(unmarked.text, marked) << "no caret in the case";
  return Marked{unmarked.text, {unmarked.start, unmarked.end}};
}

using marked::Mark;

using Command = void (*)(Desktop&, editor::EditorState&);

struct CommandCase {
  const char* name;
  Command command;
  std::wstring before;  // with its caret marked
  std::wstring after;   // the caret where it is then; the same text when nothing happens
};

class EntryCommand : public testing::TestWithParam<CommandCase> {};

// Each command changes only the lines it works on, in one replacement the
// box's undo takes back, and never reads or sets the whole list.
TEST_P(EntryCommand, ChangesTheLinesItWorksOn) {
  const auto& item = GetParam();
  const auto before = Unmark(item.before);
  const auto after = Unmark(item.after);
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.texts[Field::Modlist] = before.text;
  desktop.selections[Field::Modlist] = before.selection;
  item.command(desktop, state);

  // Only the start of the selection is marked, so `after` always shows a lone caret, even where
  // `before` had a selection. That the selection has really collapsed is checked separately below.
  EXPECT_EQ(Mark(desktop.texts[Field::Modlist], desktop.selections[Field::Modlist].start),
            item.after);
  // The test fills and inspects `texts` directly, which does not count, so these counters show
  // only what the command did.
  EXPECT_EQ(desktop.reads[Field::Modlist], 0);
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
  // Derived from the two texts, so a case that should do nothing simply repeats its `before` text.
  // It then expects no replacement and an unmarked document: a move that cannot happen must not
  // make the list count as changed.
  const bool changed = before.text != after.text;
  ASSERT_EQ(desktop.replacements.size(), changed ? 1u : 0u);
  EXPECT_EQ(state.document.MarkedChanged(), changed);
  if (changed) {
    EXPECT_EQ(desktop.selections[Field::Modlist].end, desktop.selections[Field::Modlist].start);
    EXPECT_EQ(desktop.caretShownAt[Field::Modlist], after.selection.start) << "scrolled to";
  } else {
    EXPECT_EQ(desktop.selections[Field::Modlist], before.selection) << "the caret stays";
  }
}

// A selection counts as the line it starts on. A duplicate puts the caret at the start of the
// lower copy, a move takes it along in its column, and a delete leaves it at the start of the next
// line, or of the line before when the last one goes. Breaks stay where they were: moving `B` up
// in `A\r\nB` gives `B\r\nA`, still without a final break. A lone LF is part of its line, so
// `B\nb` moves as one.
const CommandCase kCommandCases[] = {
    {"DuplicateFirst", editor::DuplicateEntry, L"|A,1\r\nB,2\r\n", L"A,1\r\n|A,1\r\nB,2\r\n"},
    {"DuplicateMiddle", editor::DuplicateEntry, L"A,1\r\nB|,2\r\nC,3\r\n",
     L"A,1\r\nB,2\r\n|B,2\r\nC,3\r\n"},
    {"DuplicateLastWithBreakFromItsEnd", editor::DuplicateEntry, L"A,1\r\nB,2|\r\n",
     L"A,1\r\nB,2\r\n|B,2\r\n"},
    {"DuplicateLastWithoutBreak", editor::DuplicateEntry, L"A,1\r\nB|,2", L"A,1\r\nB,2\r\n|B,2"},
    {"DuplicateOneLineList", editor::DuplicateEntry, L"A|,1", L"A,1\r\n|A,1"},
    {"DuplicateFromASelectionAcrossLines", editor::DuplicateEntry, L"A[,1\r\nB,]2\r\n",
     L"A,1\r\n|A,1\r\nB,2\r\n"},
    {"DuplicateALineWithALoneLf", editor::DuplicateEntry, L"A\r\nB,x\ny|\r\nC",
     L"A\r\nB,x\ny\r\n|B,x\ny\r\nC"},
    {"DuplicateALineThatIsNoEntry", editor::DuplicateEntry, L"typed| by hand",
     L"typed by hand\r\n|typed by hand"},

    {"MoveUpFirstDoesNothing", editor::MoveEntryUp, L"A|\r\nB\r\n", L"A|\r\nB\r\n"},
    {"MoveUpMiddleKeepsTheColumn", editor::MoveEntryUp, L"A,1\r\nB,|2\r\nC,3\r\n",
     L"B,|2\r\nA,1\r\nC,3\r\n"},
    {"MoveUpLastWithoutBreakKeepsTheBreaks", editor::MoveEntryUp, L"A\r\nB|", L"B|\r\nA"},
    {"MoveUpLastWithBreak", editor::MoveEntryUp, L"A\r\n|B\r\n", L"|B\r\nA\r\n"},
    {"MoveUpFromTheEndOfTheLine", editor::MoveEntryUp, L"Aaaa\r\nCd|", L"Cd|\r\nAaaa"},
    {"MoveUpFromASelectionAcrossLines", editor::MoveEntryUp, L"A\r\nB[b\r\nC]c", L"B|b\r\nA\r\nCc"},
    {"MoveUpOneLineListDoesNothing", editor::MoveEntryUp, L"A|", L"A|"},
    {"MoveUpPastAnEmptyLine", editor::MoveEntryUp, L"A\r\n\r\nB|", L"A\r\nB|\r\n"},
    {"MoveUpALineWithALoneLf", editor::MoveEntryUp, L"A\r\nB\nb|", L"B\nb|\r\nA"},

    {"MoveDownLastWithoutBreakDoesNothing", editor::MoveEntryDown, L"A\r\nB|", L"A\r\nB|"},
    {"MoveDownLastWithBreakDoesNothing", editor::MoveEntryDown, L"A\r\nB|\r\n", L"A\r\nB|\r\n"},
    {"MoveDownFirstKeepsTheColumn", editor::MoveEntryDown, L"A|,1\r\nB,2\r\n", L"B,2\r\nA|,1\r\n"},
    {"MoveDownMiddleOntoTheLastWithoutBreak", editor::MoveEntryDown, L"A\r\nB|b\r\nCcc",
     L"A\r\nCcc\r\nB|b"},
    {"MoveDownFromTheEndOfTheLine", editor::MoveEntryDown, L"Ab|\r\nC", L"C\r\nAb|"},
    {"MoveDownFromASelectionAcrossLines", editor::MoveEntryDown, L"[A\r\nB]\r\nC", L"B\r\n|A\r\nC"},
    {"MoveDownOneLineListDoesNothing", editor::MoveEntryDown, L"A|\r\n", L"A|\r\n"},
    {"MoveDownPastAnEmptyLine", editor::MoveEntryDown, L"|A\r\n\r\nB", L"\r\n|A\r\nB"},

    {"DeleteFirst", editor::DeleteEntry, L"|A\r\nB\r\n", L"|B\r\n"},
    {"DeleteMiddle", editor::DeleteEntry, L"A\r\nB|\r\nC\r\n", L"A\r\n|C\r\n"},
    {"DeleteLastWithBreak", editor::DeleteEntry, L"A\r\nB\r\nC|\r\n", L"A\r\n|B\r\n"},
    {"DeleteLastWithoutBreakTakesTheBreakBefore", editor::DeleteEntry, L"A\r\nB\r\nC|", L"A\r\n|B"},
    {"DeleteOneLineList", editor::DeleteEntry, L"A|", L"|"},
    {"DeleteOneLineListWithBreak", editor::DeleteEntry, L"A|\r\n", L"|"},
    {"DeleteFromASelectionAcrossLines", editor::DeleteEntry, L"A[\r\nB]\r\n", L"|B\r\n"},
    {"DeleteFromTheEndOfTheLine", editor::DeleteEntry, L"Aa|\r\nB", L"|B"},
    {"DeleteALineWithALoneLf", editor::DeleteEntry, L"A\r\nB\nb|\r\nC", L"A\r\n|C"},
};

// gtest needs a distinct name for each case from the generator passed last, made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EntryCommand, testing::ValuesIn(kCommandCases), CaseName());

struct EmptyLineCase {
  const char* name;
  std::wstring list;
};

struct NamedCommand {
  const char* name;
  Command command;
};

// Both the tests on empty lines and the one on a long list loop over this table, so a command
// added here has to meet the rules of both.
const NamedCommand kCommands[] = {{"Edit", editor::EditEntry},
                                  {"Duplicate", editor::DuplicateEntry},
                                  {"MoveUp", editor::MoveEntryUp},
                                  {"MoveDown", editor::MoveEntryDown},
                                  {"Delete", editor::DeleteEntry}};

class NoEntryAtTheCaret : public testing::TestWithParam<EmptyLineCase> {};

// The entry fields are filled first, so that Edit Entry has something it could ask about or
// overwrite. The only message scripted is the error, which must therefore come before its question
// about replacing the fields.
TEST_P(NoEntryAtTheCaret, IsToldByEveryCommandAndChangesNothing) {
  const auto marked = Unmark(GetParam().list);
  for (const auto& command : kCommands) {
    SCOPED_TRACE(command.name);
    // Built anew for each command, so that replacements, messages and the changed mark of one
    // cannot hide or cause a failure in the next.
    ScriptedDesktop desktop;
    editor::EditorState state;
    testing_desktop::FillEntryFields(desktop);
    desktop.texts[Field::Modlist] = marked.text;
    desktop.selections[Field::Modlist] = marked.selection;
    desktop.ExpectMessage(ErrorBox(L"Put the caret on an entry of the modlist first."));
    command.command(desktop, state);
    EXPECT_EQ(desktop.texts[Field::Modlist], marked.text);
    EXPECT_TRUE(desktop.replacements.empty());
    EXPECT_FALSE(state.document.MarkedChanged());
    EXPECT_FALSE(state.document.WaitingEntryLine().has_value());
    testing_desktop::ExpectEntryFieldsUntouched(desktop);
  }
}

// The place after a final CR LF is an empty line of its own: in `A,1\r\n|` the caret is at offset
// 5, the end of the text, and the command must not fall back to the entry above.
INSTANTIATE_TEST_SUITE_P(Cases, NoEntryAtTheCaret,
                         testing::Values(EmptyLineCase{"EmptyBox", L"|"},
                                         EmptyLineCase{"EmptyLine", L"A,1\r\n|\r\nB,2\r\n"},
                                         EmptyLineCase{"AfterTheFinalBreak", L"A,1\r\n|"},
                                         EmptyLineCase{"EmptyFirstLine", L"|\r\nA,1"}),
                         CaseName());

// The list's cost: on a long list a command reads and replaces only the
// lines around the caret.
TEST(EntryCommands, OnALongListTouchOnlyTheLinesAroundTheCaret) {
  constexpr int kLines = 2000;
  std::wstring list;
  std::size_t middle = 0;
  std::size_t lineLength = 0;  // the longest, its CR LF included
  for (int line = 0; line < kLines; ++line) {
    if (line == kLines / 2) middle = list.size() + 3;
    const auto entry =
        L"Mod" + std::to_wstring(line) + L",DOOM2.WAD,-skill 4,A long description\r\n";
    lineLength = std::max(lineLength, entry.size());
    list += entry;
  }
  for (const auto& command : kCommands) {
    SCOPED_TRACE(command.name);
    ScriptedDesktop desktop;
    editor::EditorState state;
    desktop.texts[Field::Modlist] = list;
    desktop.selections[Field::Modlist] = {middle, middle};
    command.command(desktop, state);
    ASSERT_EQ(desktop.replacements.size(), 1u);
    const auto& replaced = desktop.replacements[0];
    EXPECT_LE(replaced.range.end - replaced.range.start, 2 * lineLength);
    EXPECT_LE(replaced.replacement.size(), 2 * lineLength);
    EXPECT_LE(desktop.rowCharactersRead[Field::Modlist], 2 * lineLength);
    // Edit Entry counts the CR LFs above its line, and reads nothing else.
    EXPECT_LE(desktop.startCharactersRead[Field::Modlist], middle);
    // Asking twice for the start of the same row fails too, even if the character counts above
    // stay within their limits.
    for (const auto& [row, times] : desktop.rowStartsAsked[Field::Modlist]) {
      EXPECT_EQ(times, 1) << "row " << row;
    }
    EXPECT_EQ(desktop.reads[Field::Modlist], 0);
    EXPECT_EQ(desktop.sets[Field::Modlist], 0);
  }
}

// Edit Entry and the Add to Modlist after it.

class EditEntry : public testing::Test {
 protected:
  // Sets only the list and its selection. The entry fields and the state stay as they are, so a
  // test that fills fields can do so before or after this call.
  void Start(const std::wstring& marked) {
    const auto list = Unmark(marked);
    desktop.texts[Field::Modlist] = list.text;
    desktop.selections[Field::Modlist] = list.selection;
  }

  std::wstring List() { return desktop.texts[Field::Modlist]; }
  // Shows where the caret starts but not whether a selection follows it.
  std::wstring MarkedList() {
    return Mark(desktop.texts[Field::Modlist], desktop.selections[Field::Modlist].start);
  }

  void ExpectFields(const std::wstring& name, const std::wstring& iwad,
                    const std::wstring& parameters, const std::wstring& description) {
    EXPECT_EQ(desktop.texts[Field::ModName], name);
    EXPECT_EQ(desktop.texts[Field::Iwad], iwad);
    EXPECT_EQ(desktop.texts[Field::Parameters], parameters);
    EXPECT_EQ(desktop.texts[Field::Description], description);
  }

  // Uses the state that the preceding `EditEntry` call left: with a waiting line the entry goes
  // back there, without one it is appended at the end.
  void Add() { editor::AddToModlist(desktop, state); }

  // Kept for the whole test, as the edit, the user's changes in between and the Add must all see
  // the same box. gtest builds a new fixture for each test, so nothing carries over to the next
  // one.
  ScriptedDesktop desktop;
  editor::EditorState state;
};

const Message kReplaceQuestion{
    L"The entry fields are not empty.\r\nReplace them with the entry from the modlist?", L"Plenvar",
    0x30 | 0x4};

TEST_F(EditEntry, FillsTheFieldsAndTakesTheLineOut) {
  Start(L"A,DOOM.WAD\r\nCastle,DOOM2.WAD,-skill 4 -file a.wad,Gre|at#maps\r\nC,TNT.WAD\r\n");
  editor::EditEntry(desktop, state);
  // Two fields differ from the text of the line: the parameters get a space at their end, ready
  // for more to be typed, and the `#` in the description becomes a line break. The Add has to undo
  // both.
  ExpectFields(L"Castle", L"DOOM2.WAD", L"-skill 4 -file a.wad ", L"Great\r\nmaps");
  EXPECT_EQ(MarkedList(), L"A,DOOM.WAD\r\n|C,TNT.WAD\r\n");
  // Counted from zero: one CR LF stands above the Castle line.
  EXPECT_EQ(state.document.WaitingEntryLine(), 1u);
  EXPECT_TRUE(state.document.MarkedChanged());
  EXPECT_EQ(desktop.reads[Field::Modlist], 0);
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
  EXPECT_EQ(desktop.replacements.size(), 1u);
}

struct RoundTripCase {
  const char* name;
  std::wstring list;   // with the caret on the line to edit
  std::wstring added;  // the list after the Add, with the caret
};

// `EditEntry` is already a `testing::Test`, so the parameter comes from `WithParamInterface`;
// `TestWithParam` would bring in a second `testing::Test` base.
class EditThenAdd : public EditEntry, public testing::WithParamInterface<RoundTripCase> {};

// An unchanged entry must come back character for character. `B,2,-avg,d#e` passes through the
// fields as `-avg ` with a space and `d\r\ne` with a break, and must be `B,2,-avg,d#e` again in
// the list.
TEST_P(EditThenAdd, PutsTheEntryBackWhereItCameFromWithTheCaretAtItsStart) {
  Start(GetParam().list);
  editor::EditEntry(desktop, state);
  Add();
  EXPECT_EQ(MarkedList(), GetParam().added);
  EXPECT_EQ(desktop.caretShownAt[Field::Modlist], desktop.selections[Field::Modlist].start);
  EXPECT_FALSE(state.document.WaitingEntryLine().has_value()) << "forgotten after the add";
  ExpectFields(L"", L"", L"", L"");
  EXPECT_EQ(desktop.reads[Field::Modlist], 0);
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditThenAdd,
    testing::Values(
        RoundTripCase{"First", L"A,1|\r\nB,2\r\nC,3\r\n", L"|A,1\r\nB,2\r\nC,3\r\n"},
        RoundTripCase{"Middle", L"A,1\r\nB|,2,-avg,d#e\r\nC,3\r\n",
                      L"A,1\r\n|B,2,-avg,d#e\r\nC,3\r\n"},
        RoundTripCase{"LastWithBreak", L"A,1\r\nB,2\r\n|C,3\r\n", L"A,1\r\nB,2\r\n|C,3\r\n"},
        RoundTripCase{"LastWithoutBreakStaysALineOfItsOwn", L"A,1\r\nB,|2", L"A,1\r\n|B,2\r\n"},
        RoundTripCase{"OneLineList", L"|A,1", L"|A,1\r\n"},
        RoundTripCase{"AfterAnEmptyLine", L"A,1\r\n\r\nB,|2\r\nC,3", L"A,1\r\n\r\n|B,2\r\nC,3"},
        RoundTripCase{"LastWithoutBreakAfterAnEmptyFirstLine", L"\r\nA,|1", L"\r\n|A,1\r\n"},
        RoundTripCase{"LastWithoutBreakAfterAnEmptyLine", L"A,1\r\n\r\nC,|3",
                      L"A,1\r\n\r\n|C,3\r\n"},
        RoundTripCase{"AfterALineWithALoneLf", L"x\ny\r\nA,|1\r\nB,2\r\n",
                      L"x\ny\r\n|A,1\r\nB,2\r\n"},
        RoundTripCase{"ANameWithACommaComesBackTheSame", L"A,1,B,2|\r\nC,3\r\n",
                      L"|A,1,B,2\r\nC,3\r\n"}),
    CaseName());

// The first comma ends the name whatever was meant by it, so `1` lands in the IWAD field. `B,2`
// goes to the description as a whole, its comma included, and the parameters stay empty.
TEST_F(EditEntry, ANameWithACommaShowsTheFieldsThePortSees) {
  Start(L"|A,1,B,2\r\n");
  editor::EditEntry(desktop, state);
  ExpectFields(L"A", L"1", L"", L"B,2");
}

TEST_F(EditEntry, TheFieldsCanBeChangedBeforeTheyGoBack) {
  Start(L"A,1\r\nB,|DOOM.WAD,-avg\r\nC,3\r\n");
  editor::EditEntry(desktop, state);
  desktop.texts[Field::Iwad] = L"TNT.WAD";
  // The field already ends in a space, so appending gives `-avg -fast ` with the words apart. The
  // Add drops the last space, and the list line holds `-avg -fast`.
  desktop.texts[Field::Parameters] += L"-fast ";
  Add();
  EXPECT_EQ(MarkedList(), L"A,1\r\n|B,TNT.WAD,-avg -fast\r\nC,3\r\n");
}

// What the user does between Edit Entry and the Add.
using Meanwhile = std::function<void(ScriptedDesktop&, editor::EditorState&)>;

// `meanwhile` runs when the entry is already out of the list, so it starts from the three lines A,
// B and D.
struct ShortenedCase {
  const char* name;
  Meanwhile meanwhile;
  std::wstring added;
};

class PutBackPlace : public EditEntry, public testing::WithParamInterface<ShortenedCase> {};

// Edit Entry leaves the caret on the line after the one it took, so the caret has to go to the
// start first, or the delete would hit that line instead.
void DeleteFirstLine(ScriptedDesktop& desktop, editor::EditorState& state) {
  desktop.selections[Field::Modlist] = {};
  editor::DeleteEntry(desktop, state);
}

// Line 2 of four is edited; what happens meanwhile decides where it goes back.
TEST_P(PutBackPlace, IsTheLineNumberOrTheEndOfAShorterList) {
  Start(L"A,1\r\nB,2\r\n|C,3\r\nD,4\r\n");
  editor::EditEntry(desktop, state);
  GetParam().meanwhile(desktop, state);
  Add();
  EXPECT_EQ(MarkedList(), GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PutBackPlace,
    testing::Values(ShortenedCase{"NothingChanged", [](ScriptedDesktop&, editor::EditorState&) {},
                                  L"A,1\r\nB,2\r\n|C,3\r\nD,4\r\n"},
                    ShortenedCase{"ALineAddedAbove",
                                  [](ScriptedDesktop& desktop, editor::EditorState& state) {
                                    desktop.selections[Field::Modlist] = {};
                                    editor::DuplicateEntry(desktop, state);
                                  },
                                  L"A,1\r\nA,1\r\n|C,3\r\nB,2\r\nD,4\r\n"},
                    ShortenedCase{"ALineAboveDeleted", DeleteFirstLine, L"B,2\r\nD,4\r\n|C,3\r\n"},
                    ShortenedCase{"TwoLinesDeleted",
                                  [](ScriptedDesktop& desktop, editor::EditorState& state) {
                                    DeleteFirstLine(desktop, state);
                                    DeleteFirstLine(desktop, state);
                                  },
                                  L"D,4\r\n|C,3\r\n"},
                    ShortenedCase{"ShortenedToALineWithoutBreak",
                                  [](ScriptedDesktop& desktop, editor::EditorState&) {
                                    // Written straight into the box, as typing would be, so no
                                    // command sees the list shrink. The Add has to go by the text
                                    // it finds then, and must put a break after `A,1` before it
                                    // adds its own line.
                                    desktop.texts[Field::Modlist] = L"A,1";
                                  },
                                  L"A,1\r\n|C,3\r\n"},
                    ShortenedCase{"ShortenedToOneCharacter",
                                  [](ScriptedDesktop& desktop, editor::EditorState&) {
                                    desktop.texts[Field::Modlist] = L"A";
                                  },
                                  L"A\r\n|C,3\r\n"},
                    ShortenedCase{"Emptied",
                                  [](ScriptedDesktop& desktop, editor::EditorState&) {
                                    // With an empty box the end is also the start, so the entry
                                    // becomes the whole list, without a break in front of it.
                                    desktop.texts[Field::Modlist].clear();
                                  },
                                  L"|C,3\r\n"}),
    CaseName());

// The place is a line of the list, counted at its CR LFs: a lone LF above,
// where the box ends a row too, does not move it.
TEST_F(EditEntry, TheLinesAboveAreCountedAtTheirCrLfsOnly) {
  Start(L"x\ny\r\nA,|1\r\nB,2\r\nC,3\r\n");
  editor::EditEntry(desktop, state);
  DeleteFirstLine(desktop, state);
  ASSERT_EQ(List(), L"B,2\r\nC,3\r\n");
  Add();
  EXPECT_EQ(MarkedList(), L"B,2\r\n|A,1\r\nC,3\r\n");
}

// Taking the only entry out leaves the box empty, which is not clearing the
// list: the entry waits in the fields and the list has changed.
TEST_F(EditEntry, TheOnlyEntryTakenOutStillWaitsToGoBack) {
  Start(L"|A,1");
  editor::EditEntry(desktop, state);
  ASSERT_EQ(List(), L"");
  EXPECT_EQ(state.document.WaitingEntryLine(), 0u);
  // The empty text on its own must not pass for an unchanged list, since the entry now exists only
  // in the fields.
  EXPECT_TRUE(state.document.IsChanged(List()));
  EXPECT_TRUE(state.document.ShowsChanged(0));
  Add();
  EXPECT_EQ(MarkedList(), L"|A,1\r\n");
  EXPECT_FALSE(state.document.WaitingEntryLine().has_value());
}

struct ForgetCase {
  const char* name;
  Meanwhile meanwhile;
};

class PutBackForgotten : public EditEntry, public testing::WithParamInterface<ForgetCase> {};

// After these the next Add appends at the end again.
TEST_P(PutBackForgotten, AfterTheNextAddAnOpenOrAClearedList) {
  Start(L"|A,1\r\nB,2\r\n");
  editor::EditEntry(desktop, state);
  GetParam().meanwhile(desktop, state);
  EXPECT_FALSE(state.document.WaitingEntryLine().has_value());
  desktop.texts[Field::Modlist] = L"X,1\r\nY,2\r\n";
  desktop.texts[Field::ModName] = L"New";
  desktop.texts[Field::Iwad] = L"TNT.WAD";
  Add();
  EXPECT_EQ(List(), L"X,1\r\nY,2\r\nNew,TNT.WAD\r\n");
}

const std::wstring kOpenPath = L"C:\\mods\\Other.txt";

// After the edit the box still holds `B,2`, so the open asks what to do with that text. Either
// answer lets the open go through, and both must end the wait. The answer is captured by value
// because the returned function runs long after this call.
Meanwhile OpenedWith(Answer answer) {
  return [answer](ScriptedDesktop& desktop, editor::EditorState& state) {
    desktop.files[kOpenPath] = "Z,DOOM.WAD\r\n";
    desktop.ExpectMessage(
        Message{L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of " +
                    kOpenPath + L".\r\nNo: add the entries of " + kOpenPath + L" after its text.",
                L"Plenvar", 0x40 | 0x3},
        answer);
    editor::OpenModlistFile(desktop, state, kOpenPath);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PutBackForgotten,
    testing::Values(ForgetCase{"TheAdd",
                               [](ScriptedDesktop& desktop, editor::EditorState& state) {
                                 // Puts A back where it was and uses up the waiting line, so the
                                 // second Add in the test has no place left to return to.
                                 editor::AddToModlist(desktop, state);
                               }},
                    ForgetCase{"AnOpenReplacingTheList", OpenedWith(Answer::Yes)},
                    ForgetCase{"AnOpenAddingToTheList", OpenedWith(Answer::No)},
                    ForgetCase{"AnOpenIntoAnEmptyBox",
                               [](ScriptedDesktop& desktop, editor::EditorState& state) {
                                 // Emptied before the open, so no question about the existing text
                                 // is scripted here.
                                 desktop.texts[Field::Modlist].clear();
                                 desktop.files[kOpenPath] = "Z,DOOM.WAD\r\n";
                                 editor::OpenModlistFile(desktop, state, kOpenPath);
                               }},
                    ForgetCase{"TheListClearedAfterASave",
                               [](ScriptedDesktop& desktop, editor::EditorState& state) {
                                 // The file dialog is answered first, then the question after the
                                 // save. Yes to that question clears the list, and with it the
                                 // waiting line.
                                 desktop.ExpectFileDialog(Chooses(L"C:\\mods\\Modlist.txt"));
                                 desktop.ExpectMessage(Message{expected::kSavedClearQuestion,
                                                               L"Information", 0x40 | 0x4},
                                                       Answer::Yes);
                                 editor::CreateModlist(desktop, state);
                               }}),
    CaseName());

// Stops the Add in both ways it can be stopped here, by an empty name and by No to the comma
// question. Neither may use up the waiting line, or the third Add would put B after C.
TEST_F(EditEntry, AnAddThatStopsKeepsThePlace) {
  Start(L"A,1\r\n|B,2\r\nC,3\r\n");
  editor::EditEntry(desktop, state);
  const auto name = desktop.texts[Field::ModName];
  desktop.texts[Field::ModName].clear();
  desktop.ExpectMessage(ErrorBox(L"Set the mod name before continuing."));
  Add();
  desktop.texts[Field::ModName] = L"B,b";
  desktop.ExpectMessage(
      WarningQuestion(L"The mod name holds a comma, so Zorvane will read the fields of this "
                      L"entry differently than they were typed.\r\nAdd it anyway?"),
      Answer::No);
  Add();
  EXPECT_EQ(state.document.WaitingEntryLine(), 1u);
  desktop.texts[Field::ModName] = name;
  Add();
  EXPECT_EQ(MarkedList(), L"A,1\r\n|B,2\r\nC,3\r\n");
}

TEST_F(EditEntry, AsksBeforeReplacingFieldsThatAreNotEmpty) {
  const Field fields[] = {Field::ModName, Field::Iwad, Field::Parameters, Field::Description};
  for (const auto field : fields) {
    for (const auto answer : {Answer::Yes, Answer::No}) {
      SCOPED_TRACE(static_cast<int>(field) * 10 + static_cast<int>(answer));
      // All eight rounds share one fixture. Without the reset, the waiting line and the
      // replacement of a Yes round would still be there for the checks of the No round after it.
      desktop = {};
      state = {};
      // Has to follow the reset, which empties the box as well.
      Start(L"A,1\r\n|B,2,-avg\r\n");
      // Text in just one of the four fields is enough to bring up the question, so each is tried
      // alone.
      desktop.texts[field] = L"typed";
      desktop.ExpectMessage(kReplaceQuestion, answer);
      editor::EditEntry(desktop, state);
      if (answer == Answer::Yes) {
        // Yes replaces all four fields, also with empty text: a description typed before is gone,
        // because the line has none.
        ExpectFields(L"B", L"2", L"-avg ", L"");
        EXPECT_EQ(List(), L"A,1\r\n");
        EXPECT_EQ(state.document.WaitingEntryLine(), 1u);
      } else {
        EXPECT_EQ(desktop.texts[field], L"typed");
        EXPECT_EQ(List(), L"A,1\r\nB,2,-avg\r\n");
        EXPECT_TRUE(desktop.replacements.empty());
        EXPECT_FALSE(state.document.WaitingEntryLine().has_value());
        EXPECT_FALSE(state.document.MarkedChanged());
      }
    }
  }
}

struct RefusalCase {
  const char* name;
  std::wstring list;
  // A view that owns nothing, so it has to refer to text that lives as long as the cases, such as
  // the literals below.
  std::wstring_view message;
};

class EditEntryRefuses : public EditEntry, public testing::WithParamInterface<RefusalCase> {};

// Refused before any question, whatever the entry fields hold.
TEST_P(EditEntryRefuses, ALineItCannotTakeAndChangesNothing) {
  Start(GetParam().list);
  testing_desktop::FillEntryFields(desktop);
  const auto list = List();
  desktop.ExpectMessage(ErrorBox(GetParam().message));
  editor::EditEntry(desktop, state);
  EXPECT_EQ(List(), list);
  EXPECT_TRUE(desktop.replacements.empty());
  EXPECT_FALSE(state.document.WaitingEntryLine().has_value());
  EXPECT_FALSE(state.document.MarkedChanged());
  testing_desktop::ExpectEntryFieldsUntouched(desktop);
}

constexpr std::wstring_view kCannotEdit =
    L"This line cannot be edited in the entry fields without changing it; edit it in the "
    L"modlist.";
// Used for a line without a comma too. Edit Entry cannot split such a line into fields, while
// Duplicate does accept one.
constexpr std::wstring_view kNoEntry = L"Put the caret on an entry of the modlist first.";

// A line is refused when the fields could not give it back unchanged. An entry with an empty name
// would be stopped by the Add. `A,B,` would return as `A,B`, since empty parameters write no
// comma, and `A,B,-avg ,d` would lose the space before its last comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditEntryRefuses,
    testing::Values(RefusalCase{"NoComma", L"A,1\r\ntyped |by hand\r\n", kNoEntry},
                    RefusalCase{"EmptyName", L"|,DOOM.WAD\r\n", kCannotEdit},
                    RefusalCase{"EmptyIwad", L"Castle,|\r\n", kCannotEdit},
                    RefusalCase{"SpacesOnlyParameters", L"A,B,|\r\n", kCannotEdit},
                    RefusalCase{"ParametersEndingInASpace", L"A,B,-avg |,d", kCannotEdit}),
    CaseName());

}  // namespace

/*
 * Checks the find and replace commands against a scripted desktop that holds the list's text and
 * selection in memory. A test sets the list from a marked string, states the message box it
 * expects, runs one command and compares the list with its selection marked again. The search
 * text, direction and options are kept in the find state from one command to the next, and the
 * document state tells whether the list was changed. Counts of reads and replacements make sure a
 * command does not read the list twice or rewrite more of it than it must.
 */
#include "editor/find/FindCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/logic/TestCharacterRules.h"
#include "tests/shared/MarkedText.h"

namespace {

using editor::find::Direction;
using testing_desktop::ScriptedDesktop;
using testing_rules::Latin1Rules;

Message Information(const std::wstring& text) {
  return Message{text, L"Plenvar", 0x40};  // MB_ICONINFORMATION, MB_OK
}

// The list with its selection marked ("[" and "]", or "|").
void StartList(ScriptedDesktop& desktop, const std::wstring& marked) {
  const auto list = marked::Unmark(marked);
  desktop.texts[Field::Modlist] = list.text;
  desktop.selections[Field::Modlist] = {list.start, list.end};
}

// The list as it stands, with its selection marked.
std::wstring ListOf(const ScriptedDesktop& desktop) {
  const auto selection = desktop.selections.at(Field::Modlist);
  return marked::Mark(desktop.texts.at(Field::Modlist), selection.start, selection.end);
}

// gtest makes a new fixture for each test, so no search, option or change mark passes from one to
// the next.
class FindCommands : public testing::Test {
 protected:
  // This member hides the free function of the same name, so the call needs the leading "::" to
  // reach it.
  void StartList(const std::wstring& marked) { ::StartList(desktop, marked); }
  std::wstring List() { return ListOf(desktop); }

  ScriptedDesktop desktop;
  editor::EditorState state;
};

TEST_F(FindCommands, FindNextSelectsTheMatchAndShowsIt) {
  StartList(L"A,DOOM2.WAD\r\n|B,DOOM2.WAD,-file a.wad\r\nC,DOOM2.WAD,-file A.WAD\r\n");
  editor::find::FindNext(desktop, state.find, L"a.wad", Direction::Down, Latin1Rules());
  EXPECT_EQ(List(), L"A,DOOM2.WAD\r\nB,DOOM2.WAD,-file [a.wad]\r\nC,DOOM2.WAD,-file A.WAD\r\n");
  // 36 is the end of the match: the first line takes 13 characters with its CR LF,
  // "B,DOOM2.WAD,-file " takes 18, and the match itself 5.
  EXPECT_EQ(desktop.caretShownAt[Field::Modlist], 36u);
  EXPECT_EQ(state.find.lastSearch, L"a.wad");
  // The list is read once and nothing in it changes.
  EXPECT_EQ(desktop.reads[Field::Modlist], 1);
  EXPECT_TRUE(desktop.replacements.empty());
  EXPECT_FALSE(state.document.MarkedChanged());
}

TEST_F(FindCommands, FindNextUsesTheOptionsKept) {
  StartList(L"a.wad A.WAD a.wad|");
  // Going up from the end, the last "a.wad" would be found first if case did not count.
  state.find.options.matchCase = true;
  editor::find::FindNext(desktop, state.find, L"A.WAD", Direction::Up, Latin1Rules());
  EXPECT_EQ(List(), L"a.wad [A.WAD] a.wad");
}

TEST_F(FindCommands, NoMatchIsToldAndLeavesTheSelection) {
  StartList(L"A,DOOM2.WAD\r\n[B]");
  desktop.ExpectMessage(Information(L"Cannot find \"Eviternity\"."));
  editor::find::FindNext(desktop, state.find, L"Eviternity", Direction::Down, Latin1Rules());
  // The selected "B" must stay selected, so a search in vain does not lose the user's place.
  EXPECT_EQ(List(), L"A,DOOM2.WAD\r\n[B]");
  EXPECT_EQ(state.find.lastSearch, L"Eviternity") << "a search made, if in vain";
}

struct AgainCase {
  const char* name;
  Direction direction;  // as the dialog left it
  editor::find::Again again;
  std::wstring after;
};

class FindAgain : public testing::TestWithParam<AgainCase> {};

TEST_P(FindAgain, GoesOnInTheDirectionOfTheDialogOrAgainstIt) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::find::FindState state;
  state.lastSearch = L"x";
  state.direction = item.direction;
  // The third of four is selected, so there is a match on both sides and a step the wrong way
  // shows up as a different selection.
  StartList(desktop, L"x x [x] x");
  EXPECT_TRUE(editor::find::FindAgain(desktop, state, item.again, Latin1Rules()));
  EXPECT_EQ(ListOf(desktop), item.after);
}

// Previous goes against the direction the dialog left, not always up: with Up it moves down to the
// fourth "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, FindAgain,
    testing::Values(
        AgainCase{"NextDown", Direction::Down, editor::find::Again::Next, L"x x x [x]"},
        AgainCase{"PreviousDown", Direction::Down, editor::find::Again::Previous, L"x [x] x x"},
        AgainCase{"NextUp", Direction::Up, editor::find::Again::Next, L"x [x] x x"},
        AgainCase{"PreviousUp", Direction::Up, editor::find::Again::Previous, L"x x x [x]"}),
    CaseName());

// With no search made yet there is nothing to repeat. The false tells the caller so, and the list
// is not even read.
TEST_F(FindCommands, FindAgainWithNothingSearchedDoesNothing) {
  StartList(L"x |x");
  for (const auto again : {editor::find::Again::Next, editor::find::Again::Previous}) {
    EXPECT_FALSE(editor::find::FindAgain(desktop, state.find, again, Latin1Rules()));
  }
  EXPECT_EQ(desktop.reads[Field::Modlist], 0);
  EXPECT_EQ(List(), L"x |x");
}

TEST_F(FindCommands, FindAgainUsesMatchCaseAndWholeWord) {
  StartList(L"|Doom doomed doom Doom");
  state.find.lastSearch = L"doom";
  // Both options are needed to reach the third word: case rules out the first "Doom", and whole
  // word rules out the start of "doomed".
  state.find.options = {true, true};
  editor::find::FindAgain(desktop, state.find, editor::find::Again::Next, Latin1Rules());
  EXPECT_EQ(List(), L"Doom doomed [doom] Doom");
}

struct ReplaceCase {
  const char* name;
  std::wstring before;  // the list with its selection marked
  std::wstring after;
  bool replaced;
};

class ReplaceOnce : public testing::TestWithParam<ReplaceCase> {};

// One press does two things: it replaces the selection if that is a match, then selects the next
// match. If the selection is no match, it only selects the next one, and neither the text nor the
// change mark may be touched.
TEST_P(ReplaceOnce, ReplacesASelectedMatchThenSelectsTheNextGoingDown) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::EditorState state;
  state.find.direction = Direction::Up;  // Replace goes down all the same
  StartList(desktop, item.before);
  editor::find::Replace(desktop, state, L"a.wad", L"c.wad", Latin1Rules());
  EXPECT_EQ(ListOf(desktop), item.after);
  ASSERT_EQ(desktop.replacements.size(), item.replaced ? 1u : 0u);
  EXPECT_EQ(state.document.MarkedChanged(), item.replaced);
  EXPECT_EQ(desktop.reads[Field::Modlist], 1);
  EXPECT_EQ(state.find.lastSearch, L"a.wad");
  EXPECT_EQ(state.find.lastReplacement, L"c.wad");
}

// The search starts after the selection and goes on from the top when it reaches the end. In
// "a.wad [a.wa]d" the selection is no match and only "d" follows it, so the first "a.wad" is
// selected and nothing is replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceOnce,
    testing::Values(
        ReplaceCase{"ASelectedMatch", L"x [a.wad] a.wad a.wad", L"x c.wad [a.wad] a.wad", true},
        ReplaceCase{"ASelectedMatchInTheOtherCase", L"[A.WAD] a.wad", L"c.wad [a.wad]", true},
        ReplaceCase{"TheNextFromTheTop", L"a.wad x [a.wad] y", L"[a.wad] x c.wad y", true},
        ReplaceCase{"NoMatchSelected", L"a.wad [x] a.wad", L"a.wad x [a.wad]", false},
        ReplaceCase{"TheCaretOnly", L"a.wad |a.wad", L"a.wad [a.wad]", false},
        ReplaceCase{"PartOfAMatchSelected", L"a.wad [a.wa]d", L"[a.wad] a.wad", false}),
    CaseName());

// The replacement is made before the search for the next match, so the box about finding no other
// does not undo it, and the document still counts as changed.
TEST_F(FindCommands, ReplaceOfTheLastMatchTellsThereIsNoOther) {
  StartList(L"x [a.wad] y");
  desktop.ExpectMessage(Information(L"Cannot find \"a.wad\"."));
  editor::find::Replace(desktop, state, L"a.wad", L"c.wad", Latin1Rules());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"x c.wad y");
  EXPECT_TRUE(state.document.MarkedChanged());
}

// The search goes on after the text just put in. If it started at the old selection, it would find
// the first "a" of "aa", and pressing Replace again would make that text grow without end.
TEST_F(FindCommands, ReplaceByATextHoldingTheMatchSelectsTheNextOne) {
  StartList(L"[a] a");
  editor::find::Replace(desktop, state, L"a", L"aa", Latin1Rules());
  EXPECT_EQ(List(), L"aa [a]");
}

// The caret stands between the two matches, yet both are replaced: the whole list is covered, not
// only what follows the caret.
TEST_F(FindCommands, ReplaceAllIsOneChangeAndTellsTheCount) {
  StartList(L"A,DOOM2.WAD,-file a.wad\r\nB,DOOM2.WAD\r\n|C,DOOM2.WAD,-file A.wad b.wad\r\nD\r\n");
  desktop.ExpectMessage(Information(L"Replaced 2 occurrences."));
  editor::find::ReplaceAll(desktop, state, L"a.wad", L"c.wad", Latin1Rules());
  EXPECT_EQ(desktop.texts[Field::Modlist],
            L"A,DOOM2.WAD,-file c.wad\r\nB,DOOM2.WAD\r\nC,DOOM2.WAD,-file c.wad b.wad\r\nD\r\n");
  // Only the stretch from the first match to the last, in one replacement.
  ASSERT_EQ(desktop.replacements.size(), 1u);
  // 18 is where the first match starts, after "A,DOOM2.WAD,-file ". The third line starts at 25 +
  // 13 = 38, its match at 56, and that match ends at 61. The text outside this stretch is left
  // alone.
  EXPECT_EQ(desktop.replacements[0].range, (TextRange{18, 61}));
  EXPECT_EQ(desktop.reads[Field::Modlist], 1);
  EXPECT_TRUE(state.document.MarkedChanged());
  EXPECT_EQ(state.find.lastSearch, L"a.wad");
  EXPECT_EQ(state.find.lastReplacement, L"c.wad");
}

TEST_F(FindCommands, ReplaceAllOfOneSaysOccurrence) {
  StartList(L"|x a.wad y");
  desktop.ExpectMessage(Information(L"Replaced 1 occurrence."));
  editor::find::ReplaceAll(desktop, state, L"a.wad", L"b.wad", Latin1Rules());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"x b.wad y");
}

// With nothing to replace there must be no replacement at all, not even one that puts the same
// text back, since that would mark the list as changed.
TEST_F(FindCommands, ReplaceAllOfNothingIsTheNoMatchBox) {
  StartList(L"x [a] y");
  desktop.ExpectMessage(Information(L"Cannot find \"b.wad\"."));
  editor::find::ReplaceAll(desktop, state, L"b.wad", L"c.wad", Latin1Rules());
  EXPECT_EQ(List(), L"x [a] y");
  EXPECT_TRUE(desktop.replacements.empty());
  EXPECT_FALSE(state.document.MarkedChanged());
}

TEST_F(FindCommands, ReplaceAllWithNoRoomChangesNothing) {
  StartList(L"|a a");
  // Makes the desktop turn down the longer text, as if memory had run out. The document may be
  // marked as changed only once the text has gone in.
  desktop.refusesAppends.insert(Field::Modlist);
  desktop.ExpectMessage(ErrorBox(L"There is not enough memory to add this to the Modlist."));
  editor::find::ReplaceAll(desktop, state, L"a", L"longer", Latin1Rules());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"a a");
  EXPECT_FALSE(state.document.MarkedChanged());
}

TEST_F(FindCommands, ReplaceWithNoRoomChangesNothing) {
  StartList(L"[a] a");
  desktop.refusesAppends.insert(Field::Modlist);
  desktop.ExpectMessage(ErrorBox(L"There is not enough memory to add this to the Modlist."));
  editor::find::Replace(desktop, state, L"a", L"longer", Latin1Rules());
  // The selection stays on the match that was not replaced, so the user can try again; it does not
  // move on to the second "a".
  EXPECT_EQ(List(), L"[a] a");
  EXPECT_FALSE(state.document.MarkedChanged());
}

struct OfferCase {
  const char* name;
  std::wstring list;  // with its selection marked
  std::wstring offered;
};

class TextToFind : public testing::TestWithParam<OfferCase> {};

TEST_P(TextToFind, IsTheSelectionOnOneLineElseTheLastSearch) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::find::FindState state;
  // Set to a text found in none of the lists, so a row that expects "last" can only get it from
  // here.
  state.lastSearch = L"last";
  StartList(desktop, item.list);
  // The 8 stands for the longest text the dialog takes. Eight selected characters are offered
  // whole; with nine the last search is offered instead of a cut text.
  EXPECT_EQ(editor::find::TextToFind(desktop, state, 8), item.offered);
  EXPECT_EQ(desktop.reads[Field::Modlist], 0) << "only the selection's row is read";
}

// A selection that holds a CR or an LF counts as more than one line, even a lone one or half of a
// line break, because a search text has to fit on one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToFind,
    testing::Values(OfferCase{"PartOfALine", L"A,1\r\nB,[a.wad]\r\n", L"a.wad"},
                    OfferCase{"AWholeLastLine", L"A,1\r\n[B,2]", L"B,2"},
                    OfferCase{"TheCaretAlone", L"A,|1\r\n", L"last"},
                    OfferCase{"AcrossLines", L"A,[1\r\nB],2", L"last"},
                    OfferCase{"WithTheLineBreak", L"A,[1\r\n]B", L"last"},
                    OfferCase{"IntoTheLineBreak", L"A,[1\r]\nB", L"last"},
                    OfferCase{"ALoneLineFeed", L"[A\nB]", L"last"},
                    OfferCase{"ALoneCarriageReturn", L"[A\rB]", L"last"},
                    OfferCase{"AsLongAsTheDialogTakes", L"[12345678]9", L"12345678"},
                    OfferCase{"LongerThanTheDialogTakes", L"[123456789]", L"last"}),
    CaseName());

}  // namespace

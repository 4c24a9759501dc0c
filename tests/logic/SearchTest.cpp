/*
 * Runs text search and replacement against tables of marked-up strings and then against a plain
 * position-by-position scan. A marked list is split into its text and a range, the search starts
 * from that range, and the match is marked back into the text, so a failure prints two readable
 * lists instead of indexes. From goes once around the list, while After and Before stop at the
 * text's ends. What From finds must also satisfy IsMatch. ReplaceAll returns one stretch and a
 * count, and the tests apply that stretch to the list themselves.
 */
#include "editor/find/Search.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/logic/TestCharacterRules.h"
#include "tests/shared/MarkedText.h"

namespace {

using editor::find::Direction;
using editor::find::Search;
using editor::find::SearchOptions;
using testing_rules::Latin1Rules;

// The braces fill matchCase first and wholeWord second. If those two fields changed places in
// SearchOptions, kMatchCase and kWholeWord would swap meaning and still compile.
constexpr SearchOptions kAnyCase{};
constexpr SearchOptions kMatchCase{true, false};
constexpr SearchOptions kWholeWord{false, true};

// In the lists, square brackets enclose a range and a bar marks a caret, which is a range whose
// start equals its end. In "ab|cd" both are 2, counted in the text without its marks.
struct SearchCase {
  const char* name;
  std::wstring list;  // with its selection marked
  std::wstring what;
  SearchOptions options;
  Direction direction;
  // Empty cannot be confused with a match, because a match puts brackets into the text.
  std::wstring found;  // the list with the match marked; empty when there is none
};

class SearchFrom : public testing::TestWithParam<SearchCase> {};

// Going down, the search starts at the selection's end; going up, it looks for matches that end at
// or before the selection's start. This is what makes a repeated search move on: with "[x] x x" it
// starts at 1 and takes the second x, not the selected one.
TEST_P(SearchFrom, FindsTheMatchOnceAroundTheList) {
  const auto& item = GetParam();
  const auto list = marked::Unmark(item.list);
  const Search search(item.what, item.options, Latin1Rules());
  const auto match = search.From(list.text, {list.start, list.end}, item.direction);
  // Marking the match shows both of its ends, so a match of the wrong length fails just as one in
  // the wrong place does.
  EXPECT_EQ(match ? marked::Mark(list.text, match->start, match->end) : L"", item.found);
  if (match) {
    // From and IsMatch must judge case and word edges alike, or a match just found and selected
    // would not be recognised as one.
    EXPECT_TRUE(search.IsMatch(list.text, *match));
  }
}

// In "x y |z" the caret is at 4, nothing follows it, and the search resumes at 0. The wrap never
// joins the two ends: "bc xx a" has an a at its bottom and bc at its top, which is no "abc". The
// neighbours of a match count even when they lie outside the stretch being searched. In "[ab]c c"
// the search starts at 2, but the c there follows a b, so the whole word is the one at 4.
const SearchCase kSearchCases[] = {
    {"DownFromTheCaret", L"a.wad |b.wad a.wad", L"a.wad", kAnyCase, Direction::Down,
     L"a.wad b.wad [a.wad]"},
    {"DownAfterTheSelection", L"[x] x x", L"x", kAnyCase, Direction::Down, L"x [x] x"},
    {"DownAMatchRightAtTheCaret", L"ab|cd", L"cd", kAnyCase, Direction::Down, L"ab[cd]"},
    {"DownWrapsToTheTop", L"x y |z", L"x", kAnyCase, Direction::Down, L"[x] y z"},
    {"DownFromTheLastMatchWrapsToTheFirst", L"x x [x]", L"x", kAnyCase, Direction::Down,
     L"[x] x x"},
    {"DownTheOnlyMatchSelectedIsFoundAgain", L"a [b] c", L"b", kAnyCase, Direction::Down,
     L"a [b] c"},
    {"DownPastOverlappingMatches", L"[aa]aa", L"aa", kAnyCase, Direction::Down, L"aa[aa]"},
    {"UpBeforeTheSelection", L"x x [x]", L"x", kAnyCase, Direction::Up, L"x [x] x"},
    {"UpAMatchEndingAtTheCaret", L"ab ab| ab", L"ab", kAnyCase, Direction::Up, L"ab [ab] ab"},
    {"UpNotAMatchAroundTheCaret", L"ab|c abc", L"abc", kAnyCase, Direction::Up, L"abc [abc]"},
    {"UpWrapsToTheBottom", L"|x y x", L"x", kAnyCase, Direction::Up, L"x y [x]"},
    {"UpRepeatedUnits", L"baaaa|", L"baa", kAnyCase, Direction::Up, L"[baa]aa"},
    {"DownRepeatedUnits", L"|aaaab", L"aab", kAnyCase, Direction::Down, L"aa[aab]"},
    {"AnyCaseFindsTheOtherCase", L"|Castle,doom2.wad", L"DOOM2.WAD", kAnyCase, Direction::Down,
     L"Castle,[doom2.wad]"},
    {"AnyCaseBeyondAscii", L"|x,\u00C9PISODE", L"\u00E9pisode", kAnyCase, Direction::Down,
     L"x,[\u00C9PISODE]"},
    {"MatchCaseSkipsTheOtherCase", L"|Doom doom", L"doom", kMatchCase, Direction::Down,
     L"Doom [doom]"},
    {"MatchCaseUpSkipsTheOtherCase", L"doom Doom|", L"doom", kMatchCase, Direction::Up,
     L"[doom] Doom"},
    {"MatchCaseNone", L"|DOOM", L"doom", kMatchCase, Direction::Down, L""},
    {"WholeWordAtTheStart", L"|a abc", L"a", kWholeWord, Direction::Down, L"[a] abc"},
    {"WholeWordAtTheEnd", L"|abc a", L"a", kWholeWord, Direction::Down, L"abc [a]"},
    {"WholeWordAtTheEndGoingUp", L"|abc a", L"a", kWholeWord, Direction::Up, L"abc [a]"},
    {"WholeWordNotInsideAWord", L"|abc", L"a", kWholeWord, Direction::Down, L""},
    {"WholeWordNotAtTheEndOfAWord", L"|cba", L"a", kWholeWord, Direction::Up, L""},
    {"WholeWordNextToCrLf", L"|xa\r\na\r\n", L"a", kWholeWord, Direction::Down, L"xa\r\n[a]\r\n"},
    {"WholeWordNextToCommas", L"|Castles,Castle,DOOM2.WAD", L"castle", kWholeWord, Direction::Down,
     L"Castles,[Castle],DOOM2.WAD"},
    {"WholeWordAfterAMinus", L"|-filex -file a.wad", L"file", kWholeWord, Direction::Down,
     L"-filex -[file] a.wad"},
    {"WholeWordWithADotInside", L"|-file a.wad b.wad", L"a.wad", kWholeWord, Direction::Down,
     L"-file [a.wad] b.wad"},
    {"WholeWordNotBesideAnUnderscore", L"|a_b a", L"a", kWholeWord, Direction::Down, L"a_b [a]"},
    {"WholeWordNotBesideADigit", L"|map01 map", L"map", kWholeWord, Direction::Down,
     L"map01 [map]"},
    {"WholeWordNotBesideALetterBeyondAscii", L"|\u00E9a a", L"a", kWholeWord, Direction::Down,
     L"\u00E9a [a]"},
    {"WholeWordItsNeighbourInTheSelection", L"[ab]c c", L"c", kWholeWord, Direction::Down,
     L"abc [c]"},
    {"LongerThanTheList", L"|ab", L"abc", kAnyCase, Direction::Down, L""},
    {"LongerThanTheListGoingUp", L"ab|", L"abc", kAnyCase, Direction::Up, L""},
    {"EmptyList", L"|", L"a", kAnyCase, Direction::Down, L""},
    {"StraddlingTheWrapPointDown", L"bc xx a|", L"abc", kAnyCase, Direction::Down, L""},
    {"StraddlingTheWrapPointUp", L"|bc xx a", L"abc", kAnyCase, Direction::Up, L""},
    // Units that share their low byte share a slot of the skips.
    {"UnitsSharingALowByte", L"|\u0161a\u0161\u0161ab", L"\u0161ab", kMatchCase, Direction::Down,
     L"\u0161a\u0161[\u0161ab]"},
    {"UnitsSharingALowByteGoingUp", L"a\u0161\u0161a\u0161|", L"a\u0161\u0161", kMatchCase,
     Direction::Up, L"[a\u0161\u0161]a\u0161"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SearchFrom, testing::ValuesIn(kSearchCases), CaseName());

// A range or a limit past the text's end, as a stale selection might give.
TEST(Search, TakesTheTextsEndForWhatLiesPastIt) {
  // The text "ab ab" is 5 units long, so a limit of 99 has to act like 5, and the last match from
  // 3 to 5 is found.
  const Search search(L"ab", kAnyCase, Latin1Rules());
  EXPECT_EQ(search.Before(L"ab ab", 99), (TextRange{3, 5}));
  // The units from 2 to 4 are "ab", but the range claims to reach 5 in a text of 4 units, so it is
  // no match.
  EXPECT_FALSE(search.IsMatch(L"x ab", {2, 5}));
  // Here the range has the right length of 2 but lies wholly outside the text, so comparing
  // lengths is not enough to turn it down.
  EXPECT_FALSE(search.IsMatch(L"x ab", {5, 7}));
  // After does not wrap. From the text's end there is nothing left to find, although "ab" stands
  // further up.
  EXPECT_FALSE(search.After(L"ab ab", 99));
}

TEST(Search, NothingIsFoundForAnEmptyText) {
  const Search search(L"", kAnyCase, Latin1Rules());
  EXPECT_FALSE(search.After(L"abc", 0));
  EXPECT_FALSE(search.Before(L"abc", 3));
  // An empty text could be said to match at each position with a length of zero. The rule is that
  // it matches nowhere, not even for an empty range.
  EXPECT_FALSE(search.IsMatch(L"abc", {1, 1}));
}

struct IsMatchCase {
  const char* name;
  std::wstring list;  // with the range marked
  std::wstring what;
  SearchOptions options;
  bool matches;
};

class SelectionIsAMatch : public testing::TestWithParam<IsMatchCase> {};

// The range as a whole has to be the match; holding one is not enough. In "x[ a.wad] y" the range
// runs from 1 to 7 and takes in the space, so the answer is false.
TEST_P(SelectionIsAMatch, AsTheSearchWouldFindIt) {
  const auto& item = GetParam();
  const auto list = marked::Unmark(item.list);
  EXPECT_EQ(
      Search(item.what, item.options, Latin1Rules()).IsMatch(list.text, {list.start, list.end}),
      item.matches);
}

// PartOfAWord marks 2 to 3 in "x ab". The marked unit fits, but the b at 3 is a word character, so
// IsMatch must look past the range's end to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionIsAMatch,
    testing::Values(IsMatchCase{"Exactly", L"x [a.wad] y", L"a.wad", kAnyCase, true},
                    IsMatchCase{"InTheOtherCase", L"x [A.WAD] y", L"a.wad", kAnyCase, true},
                    IsMatchCase{"NotInTheOtherCaseWhenItMustMatch", L"x [A.WAD] y", L"a.wad",
                                kMatchCase, false},
                    IsMatchCase{"TooShort", L"x [a.wa]d y", L"a.wad", kAnyCase, false},
                    IsMatchCase{"TooLong", L"x[ a.wad] y", L"a.wad", kAnyCase, false},
                    IsMatchCase{"TheCaretAlone", L"x |a.wad y", L"a.wad", kAnyCase, false},
                    IsMatchCase{"AWholeWord", L"x,[a],y", L"a", kWholeWord, true},
                    IsMatchCase{"AtTheEnd", L"x [a.wad]", L"a.wad", kAnyCase, true},
                    IsMatchCase{"AtTheStart", L"[a.wad] x", L"a.wad", kAnyCase, true},
                    IsMatchCase{"PartOfAWord", L"x [a]b", L"a", kWholeWord, false}),
    CaseName());

// The same matches as the plain way of looking at every position, over many
// texts of a few units that make near misses everywhere: upper and lower
// case, word and non-word characters, and units that share a low byte.
TEST(Search, FindsWhatLookingAtEveryPositionFinds) {
  // U+0161 has the low byte 0x61, the same as the letter a, so the two collide wherever only the
  // low byte is used.
  const std::wstring alphabet = L"aAb_ \u0161\u0160";
  // The fixed seed gives the same texts on each run, so the round number in a failure is enough to
  // repeat it. Taking remainders instead of using a standard distribution keeps the texts alike
  // across standard libraries too.
  std::mt19937 random(20260101);
  const auto pick = [&](std::size_t length) {
    std::wstring text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    return text;
  };
  const auto& rules = Latin1Rules();
  for (int round = 0; round < 400; ++round) {
    // Lengths run from 0 to 39, so empty texts and texts shorter than the searched one come up as
    // well.
    const auto text = pick(random() % 40);
    // At least one unit, because an empty search text follows its own rule and the loops below
    // rely on a length above zero.
    const auto what = pick(1 + random() % 4);
    // Round 0 sets both options, 1 neither, 2 only matchCase and 3 only wholeWord, so all four
    // combinations come up within every six rounds.
    const SearchOptions options{round % 2 == 0, round % 3 == 0};
    const Search search(what, options, rules);
    const auto plain = [&](std::size_t at) {
      // This has to come first, since the loop below reads text[at + i]. Adding on the left avoids
      // a subtraction that would wrap when the text is the shorter one.
      if (at + what.size() > text.size()) return false;
      for (std::size_t i = 0; i < what.size(); ++i) {
        const wchar_t a = text[at + i];
        const wchar_t b = what[i];
        if (options.matchCase ? a != b : rules.Folded(a) != rules.Folded(b)) return false;
      }
      if (!options.wholeWord) return true;
      const auto end = at + what.size();
      // Either end of the text counts as a word edge. Testing for it first also keeps the
      // neighbour's index inside the text.
      return (at == 0 || !rules.IsWordCharacter(text[at - 1])) &&
             (end == text.size() || !rules.IsWordCharacter(text[end]));
    };
    // The last start is the text's length itself, where After has nothing left and Before may use
    // the whole text.
    for (std::size_t from = 0; from <= text.size(); ++from) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", from " << from);
      std::optional<std::size_t> after;
      for (std::size_t at = from; at <= text.size() && !after; ++at) {
        if (plain(at)) after = at;
      }
      std::optional<std::size_t> before;
      // Before means the nearest match that ends at or before the start. The condition keeps the
      // subtraction from wrapping, and as the searched text is never empty, the loop stops before
      // the unsigned end could pass below zero.
      for (std::size_t end = from; end >= what.size() && !before; --end) {
        if (plain(end - what.size())) before = end - what.size();
      }
      const auto found = search.After(text, from);
      const auto foundBefore = search.Before(text, from);
      // Comparing optionals makes "no match" a result of its own, distinct from a match at 0.
      EXPECT_EQ(found ? std::optional(found->start) : std::nullopt, after);
      EXPECT_EQ(foundBefore ? std::optional(foundBefore->start) : std::nullopt, before);
    }
  }
}

struct ReplaceAllCase {
  const char* name;
  std::wstring list;
  std::wstring what;
  std::wstring with;
  SearchOptions options;
  std::wstring after;
  std::size_t count;
};

class ReplaceAll : public testing::TestWithParam<ReplaceAllCase> {};

// The one stretch that changes, put in place of its range, gives the list
// as every match replaced.
TEST_P(ReplaceAll, ReplacesEveryMatchFromLeftToRight) {
  // With no match the count is 0, and applying the range and its replacement must still leave the
  // list as it was.
  const auto& item = GetParam();
  const auto replaced = editor::find::ReplaceAll(
      item.list, Search(item.what, item.options, Latin1Rules()), item.with);
  EXPECT_EQ(replaced.count, item.count);
  auto list = item.list;
  list.replace(replaced.range.start, replaced.range.end - replaced.range.start,
               replaced.replacement);
  EXPECT_EQ(list, item.after);
}

// Matches are taken from the left and do not overlap: in "aaa" the first covers 0 to 2, the single
// a left over is no match, and the result is "ba" with a count of 1. Text that was put in is not
// searched again, so replacing a by aa in "a a" ends after two replacements with "aa aa".
const ReplaceAllCase kReplaceAllCases[] = {
    {"EveryEntry", L"A,DOOM2.WAD,-file a.wad\r\nB,DOOM2.WAD,-file a.wad b.wad\r\n", L"a.wad",
     L"c.wad", kAnyCase, L"A,DOOM2.WAD,-file c.wad\r\nB,DOOM2.WAD,-file c.wad b.wad\r\n", 2},
    {"OneOccurrence", L"x a y", L"a", L"b", kAnyCase, L"x b y", 1},
    {"InEitherCase", L"Doom doom DOOM", L"doom", L"Zorvane", kAnyCase, L"Zorvane Zorvane Zorvane",
     3},
    {"OnlyTheCaseThatMatches", L"Doom doom DOOM", L"doom", L"x", kMatchCase, L"Doom x DOOM", 1},
    {"OnlyWholeWords", L"a abc a,a_ a", L"a", L"x", kWholeWord, L"x abc x,a_ x", 3},
    {"OverlappingCountedFromTheLeft", L"aaa", L"aa", L"b", kAnyCase, L"ba", 1},
    {"OverlappingPairs", L"aaaa", L"aa", L"b", kAnyCase, L"bb", 2},
    {"AReplacementHoldingTheSearchedText", L"a a", L"a", L"aa", kAnyCase, L"aa aa", 2},
    {"ByNothing", L"-avg -avg x", L"-avg ", L"", kAnyCase, L"x", 2},
    {"None", L"abc", L"x", L"y", kAnyCase, L"abc", 0},
    {"TheWholeList", L"abc", L"ABC", L"d", kAnyCase, L"d", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAll, testing::ValuesIn(kReplaceAllCases), CaseName());

TEST(ReplaceAllRange, RunsFromTheFirstMatchToTheLastOnly) {
  const auto replaced =
      editor::find::ReplaceAll(L"xx a yy a zz", Search(L"a", kAnyCase, Latin1Rules()), L"bb");
  // The matches stand at 3 and 8 and are one unit long, so the range ends at 9. The text between
  // them, " yy ", has to be repeated in the replacement, while "xx " and " zz" stay out of it.
  EXPECT_EQ(replaced.range, (TextRange{3, 9}));
  EXPECT_EQ(replaced.replacement, L"bb yy bb");
}

}  // namespace

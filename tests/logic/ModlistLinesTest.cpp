/*
 * Checks how ModlistLines finds a line in the modlist box by position, by number or as a neighbour
 * of another line, and whether the list ends in a break. Each case puts a list into a
 * ScriptedDesktop, hands that desktop to ModlistLines and compares the answers with expected
 * offsets, texts or flags. Offsets count characters from the start of the list, and the CR LF
 * after a line is not part of its text.
 */
#include "editor/entries/ModlistLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"

namespace {

using testing_desktop::ScriptedDesktop;

struct LineCase {
  const char* name;
  std::wstring list;
  // May be the length of the list: 6 in "A\r\nB\r\n" stands behind the final break and belongs to
  // an empty line there.
  std::size_t position;
  std::wstring text;  // of the line that holds the position
  bool endsInBreak;
  std::optional<std::wstring> before;  // the text of the line before, when there is one
  std::optional<std::wstring> after;
};

class LineAtPosition : public testing::TestWithParam<LineCase> {};

// The box's rows end at CR LF, CR CR LF and a lone LF (as under Wine); a line
// ends only at a CR LF.
TEST_P(LineAtPosition, IsTheTextBetweenTwoCrLfs) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  desktop.texts[Field::Modlist] = item.list;
  editor::ModlistLines lines(desktop);
  const auto line = lines.LineAt(item.position);
  EXPECT_EQ(lines.LineText(line), item.text);
  // Ties the offsets to the text: position 5 in "A\r\nBb\r\nC" is the CR after Bb, the line runs
  // from 3 to 5, and substr(3, 2) is Bb.
  EXPECT_EQ(item.list.substr(line.text.start, line.text.end - line.text.start), item.text);
  EXPECT_EQ(line.endsInBreak, item.endsInBreak);
  if (line.endsInBreak) {
    EXPECT_EQ(item.list.substr(line.text.end, 2), L"\r\n");
  }

  const auto before = lines.LineBefore(line);
  // This has to be an assertion: if the box reported a neighbour that the case does not expect,
  // the block below would go on to read an empty item.before.
  ASSERT_EQ(before.has_value(), item.before.has_value());
  if (before) {
    EXPECT_EQ(lines.LineText(*before), *item.before);
    EXPECT_EQ(before->text.end + 2, line.text.start) << "one CR LF between them";
  }
  const auto after = lines.LineAfter(line);
  ASSERT_EQ(after.has_value(), item.after.has_value());
  if (after) {
    EXPECT_EQ(lines.LineText(*after), *item.after);
    EXPECT_EQ(line.text.end + 2, after->text.start) << "one CR LF between them";
  }
  EXPECT_EQ(desktop.reads[Field::Modlist], 0) << "the whole list is never read";
}

// The empty text after a final break is treated in two ways: LineAt gives it as a line when the
// position lies there, but LineAfter on B in "A\r\nB\r\n" finds nothing. In CR CR LF only the last
// two characters are the break, so the first CR stays in the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineAtPosition,
    testing::Values(
        LineCase{"EmptyBox", L"", 0, L"", false, std::nullopt, std::nullopt},
        LineCase{"OneLine", L"A,1", 1, L"A,1", false, std::nullopt, std::nullopt},
        LineCase{"FirstLine", L"A\r\nB\r\nC", 0, L"A", true, std::nullopt, L"B"},
        LineCase{"MiddleLine", L"A\r\nB\r\nC", 3, L"B", true, L"A", L"C"},
        LineCase{"EndOfAMiddleLine", L"A\r\nBb\r\nC", 5, L"Bb", true, L"A", L"C"},
        LineCase{"LastLineWithoutBreak", L"A\r\nB", 4, L"B", false, L"A", std::nullopt},
        LineCase{"LastLineWithBreakHasNoneAfter", L"A\r\nB\r\n", 3, L"B", true, L"A", std::nullopt},
        LineCase{"TheTextAfterAFinalBreakIsEmpty", L"A\r\nB\r\n", 6, L"", false, L"B",
                 std::nullopt},
        LineCase{"EmptyLineBetweenLines", L"A\r\n\r\nB", 3, L"", true, L"A", L"B"},
        LineCase{"EmptyLineIsANeighbour", L"A\r\n\r\nB", 5, L"B", false, L"", std::nullopt},
        LineCase{"LoneLfStaysInItsLine", L"A\r\nB,x\ny\r\nC", 8, L"B,x\ny", true, L"A", L"C"},
        LineCase{"LoneLfsAcrossThreeRows", L"A\nB\nC\r\nD", 0, L"A\nB\nC", true, std::nullopt,
                 L"D"},
        LineCase{"FirstLineFromItsSecondRow", L"A\nB\r\nC", 2, L"A\nB", true, std::nullopt, L"C"},
        LineCase{"LoneLfAfterTheLastBreak", L"A\r\n\n", 3, L"\n", false, L"A", std::nullopt},
        LineCase{"CrCrLfKeepsItsFirstCr", L"A\r\r\nB", 0, L"A\r", true, std::nullopt, L"B"},
        LineCase{"LineAfterACrCrLf", L"A\r\r\nB", 4, L"B", false, L"A\r", std::nullopt},
        LineCase{"LoneCrStaysInItsLine", L"A\rB\r\nC", 2, L"A\rB", true, std::nullopt, L"C"}),
    CaseName());

struct NumberCase {
  const char* name;
  std::wstring list;
  std::size_t number;
  std::optional<std::size_t> start;
};

class StartOfLine : public testing::TestWithParam<NumberCase> {};

TEST_P(StartOfLine, IsFoundByItsNumberOrNotAtAll) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Modlist] = GetParam().list;
  EXPECT_EQ(editor::ModlistLines(desktop).StartOfLine(GetParam().number), GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartOfLine,
    testing::Values(NumberCase{"First", L"A\r\nB\r\n", 0, 0},
                    NumberCase{"Second", L"A\r\nB\r\n", 1, 3},
                    NumberCase{"TheEmptyTextAfterTheFinalBreakIsNoLine", L"A\r\nB\r\n", 2,
                               std::nullopt},
                    NumberCase{"PastTheEnd", L"A\r\nB", 5, std::nullopt},
                    NumberCase{"LastWithoutBreak", L"A\r\nB", 1, 3},
                    NumberCase{"EmptyLineInTheMiddle", L"A\r\n\r\nB", 1, 3},
                    NumberCase{"EmptyBox", L"", 0, std::nullopt},
                    NumberCase{"CountedAtCrLfsOnly", L"x\ny\r\nA\r\n", 1, 5},
                    NumberCase{"ALoneLfMakesNoLine", L"x\ny\r\nA", 2, std::nullopt},
                    NumberCase{"LoneLfsInTheLinesAbove", L"a\nb\r\nc\nd\r\nE\r\n", 2, 10},
                    NumberCase{"ACrCrLfEndsALine", L"a\r\r\nB", 1, 4}),
    CaseName());

TEST(ModlistLines, EndsInBreakOnlyAfterACrLf) {
  const struct {
    const wchar_t* list;
    bool ends;
  } cases[] = {{L"", false},    {L"A", false},   {L"A\r\n", true},   {L"A\r\nB", false},
               {L"\r\n", true}, {L"A\n", false}, {L"A\r\r\n", true}, {L"A\r\n\n", false}};
  for (const auto& item : cases) {
    ScriptedDesktop desktop;
    desktop.texts[Field::Modlist] = item.list;
    // Only the last two characters count: "A\r\r\n" ends in CR LF and gives true, while the extra
    // LF in "A\r\n\n" gives false.
    EXPECT_EQ(editor::ModlistLines(desktop).EndsInBreak(), item.ends)
        << testing::PrintToString(std::wstring(item.list));
  }
}

}  // namespace

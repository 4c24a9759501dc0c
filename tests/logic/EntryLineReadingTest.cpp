/*
 * Checks how a line of the mod list is split into the four entry fields and when it may be edited
 * without changing. ReadEntryLine splits the line, ComposeEntryLine writes fields back as a line
 * ending in CR LF, and ReadEditableEntry says whether the two agree. Two tables pin down single
 * lines that are taken or refused. Two wider tests then go both ways: from many typed fields to a
 * line and back, and from short lines built of the characters that matter to their fields and
 * back.
 */
#include "editor/entries/EntryLineReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/Text.h"
#include "tests/logic/CaseNames.h"
#include "tests/shared/TestText.h"

namespace {

using editor::EntryFields;
using editor::LineReading;

// The fields are compared one by one, so a failure shows which of them differs, and the others are
// still checked.
void ExpectFields(const EntryFields& actual, const EntryFields& expected) {
  EXPECT_EQ(actual.modName, expected.modName);
  EXPECT_EQ(actual.iwad, expected.iwad);
  EXPECT_EQ(actual.parameters, expected.parameters);
  EXPECT_EQ(actual.description, expected.description);
}

// The fields are in the form the entry boxes hold: parameters with one space at their end, and
// line breaks as CR LF where the line has "#".
struct TakenCase {
  const char* name;
  std::wstring line;  // without its CR LF
  EntryFields fields;
};

class TakenLine : public testing::TestWithParam<TakenCase> {};

// Each line reads into its fields, and the fields compose to the same line.
TEST_P(TakenLine, ReadsIntoItsFieldsAndComposesBack) {
  const auto& item = GetParam();
  const auto entry = editor::ReadEditableEntry(item.line);
  // The fields are worth comparing only for a line that was taken, so the test stops here
  // otherwise.
  ASSERT_EQ(entry.reading, LineReading::Taken);
  ExpectFields(entry.fields, item.fields);
  EXPECT_EQ(editor::ComposeEntryLine(entry.fields), item.line + L"\r\n");
}

// The third place decides the split. If it starts with a dash it is the parameters and ends at the
// next comma; otherwise the description starts there and runs to the end of the line, commas
// included. So "A,B,-avg,c,d" gives "-avg " and "c,d", while "A,B,c,d" gives no parameters and
// "c,d". A space or tab before the dash is enough to make it a description.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakenLine,
    testing::Values(
        TakenCase{"NameAndIwadOnly", L"Castle,DOOM2.WAD", {L"Castle", L"DOOM2.WAD", L"", L""}},
        TakenCase{"ParametersGetTheMenusSpace",
                  L"Castle,DOOM2.WAD,-skill 4",
                  {L"Castle", L"DOOM2.WAD", L"-skill 4 ", L""}},
        TakenCase{"DescriptionInTheThirdPlace",
                  L"Castle,DOOM2.WAD,Great",
                  {L"Castle", L"DOOM2.WAD", L"", L"Great"}},
        TakenCase{"EveryField",
                  L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps",
                  {L"Castle", L"DOOM2.WAD", L"-skill 4 -file a.wad ", L"Great\r\nmaps"}},
        TakenCase{"DescriptionStartingWithADashAfterParameters",
                  L"A,B,-avg,-fast start",
                  {L"A", L"B", L"-avg ", L"-fast start"}},
        TakenCase{"DescriptionAfterParametersKeepsItsCommas",
                  L"A,B,-avg,c,d",
                  {L"A", L"B", L"-avg ", L"c,d"}},
        TakenCase{
            "DescriptionInTheThirdPlaceKeepsItsCommas", L"A,B,c,d", {L"A", L"B", L"", L"c,d"}},
        TakenCase{"DescriptionOfHashesOnly", L"A,B,##", {L"A", L"B", L"", L"\r\n\r\n"}},
        TakenCase{
            "DescriptionOfOneHashAfterParameters", L"A,B,-avg,#", {L"A", L"B", L"-avg ", L"\r\n"}},
        TakenCase{
            "DescriptionKeepsItsSpaces", L"A,B,  text  #", {L"A", L"B", L"", L"  text  \r\n"}},
        TakenCase{"LoneCrAndLfStayInTheDescription", L"A,B,x\ry\nz", {L"A", L"B", L"", L"x\ry\nz"}},
        TakenCase{"ThirdFieldStartingWithASpaceIsTheDescription",
                  L"A,B, -avg",
                  {L"A", L"B", L"", L" -avg"}},
        TakenCase{"ThirdFieldStartingWithATabIsTheDescription",
                  L"A,B,\t-avg",
                  {L"A", L"B", L"", L"\t-avg"}},
        TakenCase{"ParametersEndingInATab", L"A,B,-avg\t", {L"A", L"B", L"-avg\t ", L""}},
        TakenCase{"ParametersOfADashAlone", L"A,B,-", {L"A", L"B", L"- ", L""}},
        TakenCase{"DashAfterEmptyParametersReadsAsParameters",
                  L"A,B,-fast",
                  {L"A", L"B", L"-fast ", L""}},
        TakenCase{
            "CommaInTheNameMovesTheFieldsAsThePortSeesThem", L"A,1,B,2", {L"A", L"1", L"", L"B,2"}},
        TakenCase{"CommaInTheParametersMovesTheRestToTheDescription",
                  L"A,B,-x,y,c",
                  {L"A", L"B", L"-x ", L"y,c"}},
        TakenCase{"EmptyThirdFieldBeforeADescriptionStartsIt", L"A,B,,d", {L"A", L"B", L"", L",d"}},
        TakenCase{"EmptyDescriptionAfterParametersStartsWithAComma",
                  L"A,B,-x,,d",
                  {L"A", L"B", L"-x ", L",d"}},
        TakenCase{"OneSpaceName", L" ,DOOM.WAD", {L" ", L"DOOM.WAD", L"", L""}},
        TakenCase{"NameAndIwadAreNotTrimmed",
                  L" Castle , DOOM.WAD ",
                  {L" Castle ", L" DOOM.WAD ", L"", L""}},
        TakenCase{"SpacesOnlyDescription", L"A,B,  ", {L"A", L"B", L"", L"  "}},
        TakenCase{"UnicodeIsKept",
                  L"Caf\u00E9,DOOM.WAD,\u65E5\u672C",
                  {L"Caf\u00E9", L"DOOM.WAD", L"", L"\u65E5\u672C"}}),
    CaseName());

// The reading tells two refusals apart: NotAnEntry for a line without a comma, and WouldChange for
// one that has fields but could not be kept as it stands.
struct RefusedCase {
  const char* name;
  std::wstring line;
  LineReading reading;
};

class RefusedLine : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLine, IsNotTaken) {
  const auto entry = editor::ReadEditableEntry(GetParam().line);
  EXPECT_EQ(entry.reading, GetParam().reading);
}

// A refused line with a comma has an empty name or iwad, or holds something that composing drops.
// "A,B,-avg " loses the space at its end, and "A,B," and "A,B,-avg," lose their last comma, so
// saving such an entry would alter a line the user had not touched.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLine,
    testing::Values(
        RefusedCase{"NoComma", L"typed by hand", LineReading::NotAnEntry},
        RefusedCase{"Empty", L"", LineReading::NotAnEntry},
        RefusedCase{"EmptyName", L",DOOM.WAD", LineReading::WouldChange},
        RefusedCase{"EmptyIwad", L"Castle,", LineReading::WouldChange},
        RefusedCase{"EmptyIwadBeforeParameters", L"Castle,,-avg", LineReading::WouldChange},
        RefusedCase{"OnlyAComma", L",", LineReading::WouldChange},
        RefusedCase{"EmptyThirdField", L"A,B,", LineReading::WouldChange},
        RefusedCase{"ParametersWithASpaceAtTheirEnd", L"A,B,-avg ", LineReading::WouldChange},
        RefusedCase{"ParametersWithASpaceBeforeADescription", L"A,B,-avg ,d",
                    LineReading::WouldChange},
        RefusedCase{"EmptyDescriptionAfterParameters", L"A,B,-avg,", LineReading::WouldChange}),
    CaseName());

// ReadEntryLine refuses only a line without a comma; the stricter checks belong to
// ReadEditableEntry. The parameters "-avg " already end in a space and get the menu's space as
// well, which is why two are expected.
TEST(ReadEntryLine, GivesTheFieldsEvenOfALineItWouldNotTake) {
  const auto fields = editor::ReadEntryLine(L"A,,-avg ,d#e");
  ASSERT_TRUE(fields.has_value());
  ExpectFields(*fields, {L"A", L"", L"-avg  ", L"d\r\ne"});
  EXPECT_FALSE(editor::ReadEntryLine(L"no comma").has_value());
}

// What the entry boxes hold as the line can carry them: the parameters as the
// option menu leaves them (trimmed, one space at the end), and a typed "#" of
// the description, which the line cannot tell from a line break, as one.
EntryFields AsTheLineCarriesThem(EntryFields fields) {
  // Empty parameters stay empty: adding the space to them would expect a field the line never
  // held.
  if (!fields.parameters.empty()) fields.parameters = text::Trim(fields.parameters) + L" ";
  // The first pass gives the form the line has, the second the form read back from it. "#tag"
  // becomes a line break and "tag", while "Great", CR LF, "maps" comes out as it went in. A lone
  // CR or LF is not touched by either pass.
  fields.description =
      text::ReplaceAll(text::ReplaceAll(fields.description, L"\r\n", L"#"), L"#", L"\r\n");
  return fields;
}

// The line format cannot tell these apart: a comma in the first three fields
// moves the later ones; parameters that do not start with "-" once trimmed,
// and a description starting with "-" after empty parameters, are read as the
// other of the two.
bool ComesBackAsTyped(const EntryFields& fields) {
  const auto parameters = text::Trim(fields.parameters);
  const std::wstring* firstThree[] = {&fields.modName, &fields.iwad, &fields.parameters};
  // One comma shifts the places after it. The name "A,1" is read back as the name "A" and the iwad
  // "1", and the real iwad lands in the description.
  if (std::any_of(std::begin(firstThree), std::end(firstThree),
                  [](const std::wstring* value) { return text::Contains(*value, L","); })) {
    return false;
  }
  // Parameters of spaces only fail here too: they are not empty, but nothing is left of them once
  // trimmed.
  if (!fields.parameters.empty() && !parameters.starts_with(L'-')) return false;
  return !(fields.parameters.empty() && fields.description.starts_with(L'-'));
}

// Runs through all 1,920 combinations of the values below. Whatever was typed, a line that is
// taken must compose to itself again; where the format can carry the fields, they must also come
// back as typed.
TEST(ReadEntryLine, EveryLineAddWritesComesBackWhenTaken) {
  const std::vector<std::wstring> names{L"Castle", L" ", L"Caf\u00E9 #1", L"A,1"};
  const std::vector<std::wstring> iwads{L"DOOM2.WAD", L" DOOM.WAD ", L"-x", L"B,2"};
  const std::vector<std::wstring> parameters{
      L"",         L"-skill 4 ", L"-avg", L"  -file a.wad b.wad  ", L"-avg\t", L"   ", L"map01",
      L" \t-avg ", L"-x,y ",     L"-"};
  const std::vector<std::wstring> descriptions{
      L"",   L"Great",    L"Great\r\nmaps", L"-fast", L"#tag",  L"c,d",
      L"  ", L"\r\n\r\n", L"x\ry\nz",       L"-",     L",lead", L" -x"};
  int asTyped = 0;
  for (const auto& name : names) {
    for (const auto& iwad : iwads) {
      for (const auto& parameter : parameters) {
        for (const auto& description : descriptions) {
          const EntryFields typed{name, iwad, parameter, description};
          const auto line = editor::ComposeEntryLine(typed);
          SCOPED_TRACE(test_text::Utf8(line));
          // ComposeEntryLine ends the line with CR LF, and ReadEditableEntry is given a line
          // without those two characters.
          const auto bare = line.substr(0, line.size() - 2);
          const auto entry = editor::ReadEditableEntry(bare);
          // This holds even where the fields moved. The name "A,1" with iwad "DOOM2.WAD" and
          // description "Great" makes "A,1,DOOM2.WAD,Great", which reads as "A", "1" and the
          // description "DOOM2.WAD,Great", and those compose to the same line.
          if (entry.reading == LineReading::Taken) {
            EXPECT_EQ(editor::ComposeEntryLine(entry.fields), line);
          }
          if (!ComesBackAsTyped(typed)) continue;
          ++asTyped;
          ASSERT_EQ(entry.reading, LineReading::Taken);
          ExpectFields(entry.fields, AsTheLineCarriesThem(typed));
        }
      }
    }
  }
  // Without this count the test would still pass if ComesBackAsTyped turned all the combinations
  // away.
  EXPECT_GT(asTyped, 100) << "the table must hold entries that come back as typed";
}

// A line is taken exactly when the fields it reads into compose to the very
// same line: every line of up to six characters made of the ones that matter
// (the comma, the dash, the space, the "#", CR, LF and a letter).
TEST(ReadEditableEntry, TakesExactlyTheLinesItsFieldsComposeTo) {
  const std::wstring alphabet = L",- #\r\nx";
  std::vector<std::wstring> lines{L""};
  // Each round adds one character to the lines of the round before, which stand from `from` up to
  // `to`. The first round turns the empty line into 7 lines, the second turns those into 49, and
  // after six rounds there are 137,257 lines, the empty one included.
  for (std::size_t from = 0, length = 0; length < 6; ++length) {
    const std::size_t to = lines.size();
    for (std::size_t i = from; i < to; ++i) {
      // A copy, not a reference: appending to the vector may move its elements while the prefix is
      // still in use.
      const auto prefix = lines[i];
      std::transform(alphabet.begin(), alphabet.end(), std::back_inserter(lines),
                     [&prefix](wchar_t letter) { return prefix + letter; });
    }
    from = to;
  }
  int taken = 0;
  for (const auto& line : lines) {
    const auto fields = editor::ReadEntryLine(line);
    // The expected answer is built from the reader and the composer, without asking
    // ReadEditableEntry. An empty name or iwad rules the line out whatever it composes to.
    const bool composes = fields && !fields->modName.empty() && !fields->iwad.empty() &&
                          editor::ComposeEntryLine(*fields) == line + L"\r\n";
    const auto entry = editor::ReadEditableEntry(line);
    const auto expected = !fields    ? LineReading::NotAnEntry
                          : composes ? LineReading::Taken
                                     : LineReading::WouldChange;
    // Stops at the first wrong line, since one broken rule could otherwise report thousands of
    // them.
    if (entry.reading != expected) {
      ADD_FAILURE() << "line \"" << test_text::Utf8(line) << "\"";
      break;
    }
    taken += entry.reading == LineReading::Taken ? 1 : 0;
  }
  EXPECT_GT(taken, 1000) << "the lines must hold entries that are taken";
}

}  // namespace

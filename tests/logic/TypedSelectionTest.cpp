// Measuring the file-name box of an open dialog as the dialog itself takes it
// apart, before it writes its answer.
#include "filedialogs/TypedSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/logic/CaseNames.h"

namespace {

using filedialogs::FitsInto;
using filedialogs::MeasureTypedSelection;
using filedialogs::SeveralFilesLength;

struct BoxCase {
  const char* name;
  std::wstring box;
  std::size_t names;
  // The list the dialog makes: each name and its NUL, one more NUL at the end.
  std::size_t listLength;
};

class TypedSelectionOf : public testing::TestWithParam<BoxCase> {};

TEST_P(TypedSelectionOf, CountsTheNamesAndTheListTheDialogWrites) {
  const auto selection = MeasureTypedSelection(GetParam().box);
  EXPECT_EQ(selection.names, GetParam().names);
  EXPECT_EQ(selection.listLength, GetParam().listLength);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedSelectionOf,
    testing::Values(BoxCase{"Empty", L"", 0, 1}, BoxCase{"OneNameWithoutQuotes", L"a.wad", 1, 7},
                    BoxCase{"OnePathWithoutQuotes", L"C:\\PWADS\\my map.wad", 1, 21},
                    BoxCase{"OneQuotedName", L"\"a.wad\"", 1, 7},
                    BoxCase{"TwoQuotedNames", L"\"a.wad\" \"b.deh\"", 2, 13},
                    BoxCase{"SpacesInsideTheQuotesCount", L"\"my map.wad\" \"b c.deh\"", 2, 20},
                    BoxCase{"TextOutsideTheQuotesIsPassedOver", L"x \"a\" yy \"b\" z", 2, 5},
                    BoxCase{"NoSpaceBetweenTheNames", L"\"a\"\"b\"", 2, 5},
                    BoxCase{"NoSpaceBeforeALongerName", L"\"a\"\"bcd\"", 2, 7},
                    // An empty pair of quotes is a name of its own.
                    BoxCase{"EmptyQuotes", L"\"\" \"a\"", 2, 4},
                    // An unclosed name runs to the end and takes the text's NUL with it.
                    BoxCase{"UnclosedLastName", L"\"a\" \"bc", 2, 7},
                    BoxCase{"LoneQuoteAtTheEnd", L"\"a\" \"", 2, 5},
                    BoxCase{"OnlyAnUnclosedQuote", L"\"abc", 1, 6}),
    CaseName());

TEST(TypedSelectionOf, ManyLongNamesAddUp) {
  std::wstring box;
  const std::wstring name(200, L'n');
  for (int i = 0; i < 5600; ++i) box += L"\"" + name + L"\" ";
  const auto selection = MeasureTypedSelection(box);
  EXPECT_EQ(selection.names, 5600u);
  EXPECT_EQ(selection.listLength, 5600u * 201u + 1u);
  EXPECT_EQ(SeveralFilesLength(20, selection), 20u + 1u + 5600u * 201u + 1u);
}

struct FitCase {
  const char* name;
  std::wstring box;
  std::size_t folderLength;
  std::size_t room;
  bool fits;
};

class SelectionFits : public testing::TestWithParam<FitCase> {};

TEST_P(SelectionFits, WhenTheWholeAnswerHasRoom) {
  EXPECT_EQ(
      FitsInto(MeasureTypedSelection(GetParam().box), GetParam().folderLength, GetParam().room),
      GetParam().fits);
}

// "C:\P" (4), its NUL, "a.wad" and "b.deh" with theirs and the closing NUL: 18.
INSTANTIATE_TEST_SUITE_P(
    Rooms, SelectionFits,
    testing::Values(
        FitCase{"SeveralNamesFillingTheRoom", L"\"a.wad\" \"b.deh\"", 4, 18, true},
        FitCase{"SeveralNamesOneOver", L"\"a.wad\" \"b.deh\"", 4, 17, false},
        FitCase{"SeveralNamesFarOver", L"\"a.wad\" \"b.deh\"", 4, 1, false},
        // One name the dialog measures against its buffer itself.
        FitCase{"OneLongNameIsTheDialogsOwnAffair", std::wstring(100, L'x'), 4, 10, true},
        FitCase{"OneQuotedNameToo", L"\"" + std::wstring(100, L'x') + L"\"", 4, 10, true},
        FitCase{"NothingTyped", L"", 4, 1, true}),
    CaseName());

}  // namespace

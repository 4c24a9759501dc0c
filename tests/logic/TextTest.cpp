#include "common/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TrimRemovesSpacesOnly) {
  EXPECT_EQ(text::Trim(L"  -avg  "), L"-avg");
  EXPECT_EQ(text::Trim(L"   "), L"");
  EXPECT_EQ(text::Trim(L""), L"");
  EXPECT_EQ(text::Trim(L"\t-avg\r\n"), L"\t-avg\r\n");
  EXPECT_EQ(text::Trim(L" a b "), L"a b");
}

TEST(Text, ReplaceAllScansLeftToRightWithoutOverlap) {
  EXPECT_EQ(text::ReplaceAll(L"a\r\nb\r\n", L"\r\n", L"#"), L"a#b#");
  // The scan goes on after the replaced pair, so the third a finds no partner and stays.
  EXPECT_EQ(text::ReplaceAll(L"aaa", L"aa", L""), L"a");
  EXPECT_EQ(text::ReplaceAll(L"\r\r\n\n", L"\r\n", L"#"), L"\r#\n");
  // An empty search text matches nowhere.
  EXPECT_EQ(text::ReplaceAll(L"abc", L"", L"x"), L"abc");
}

TEST(Text, SplitKeepsEmptyParts) {
  EXPECT_EQ(text::Split(L"a||b|", L'|'), (std::vector<std::wstring>{L"a", L"", L"b", L""}));
  EXPECT_EQ(text::Split(L"", L'|'), (std::vector<std::wstring>{L""}));
}

// Only A to Z change: the letters Windows and Zorvane fold alike everywhere.
TEST(Text, AsciiCaseFoldsOnlyAToZ) {
  EXPECT_EQ(text::AsciiLower(L"ZORVANE DOOM2.WAD @[`{ ÄÖ Σ"), L"zorvane doom2.wad @[`{ ÄÖ Σ");
  EXPECT_TRUE(text::EqualIgnoringAsciiCase(L"-FiLe", L"-file"));
  EXPECT_FALSE(text::EqualIgnoringAsciiCase(L"-file", L"-files"));
  EXPECT_FALSE(text::EqualIgnoringAsciiCase(L"Ä", L"ä"));
  EXPECT_FALSE(text::EqualIgnoringAsciiCase(L"@", L"`"));
}

}  // namespace

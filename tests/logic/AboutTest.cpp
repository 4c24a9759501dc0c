/*
 * Checks the about box's title, flags and text line by line, and that the menu command shows this
 * same box.
 */
#include "editor/About.h"

#include <gtest/gtest.h>

#include "common/Text.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ConfiguredRelease.h"

namespace {

TEST(About, ShowsEightLinesWithInformationIconAndOk) {
  const auto box = editor::AboutBox();
  EXPECT_EQ(box.title, configured::kAboutTitle);
  // MB_ICONINFORMATION is 64 and MB_OK adds 0.
  EXPECT_EQ(box.flags, 64u);
  // Lines are joined by CR LF, and no line holds a break of its own.
  const auto marked = text::ReplaceAll(box.text, L"\r\n", L"\x1");
  EXPECT_EQ(marked.find_first_of(L"\r\n"), std::wstring::npos);
  const auto lines = text::Split(marked, L'\x1');
  // This must stop the test on failure, because the lines are indexed up to 7 below.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], L"A modlist creator for Zorvane.");
  EXPECT_EQ(lines[1], L"");
  EXPECT_EQ(lines[2], L"Credits:");
  // The indent is exactly five spaces, so index 5 must hold something else.
  EXPECT_TRUE(lines[3].starts_with(L"     ") && lines[3][5] != L' ');
  EXPECT_TRUE(lines[3].ends_with(L" (Doom icon)"));
  EXPECT_TRUE(lines[4].starts_with(L"     ") && lines[4][5] != L' ');
  EXPECT_TRUE(lines[4].ends_with(L" (Zorvane)"));
  EXPECT_EQ(lines[5], L"");
  EXPECT_TRUE(lines[6].starts_with(L"Released by "));
  // "Released by " is 12 characters long; searching for " - " from the end lets the name contain
  // one itself.
  const auto releaser = lines[6].substr(12, lines[6].rfind(L" - ") - 12);
  EXPECT_FALSE(releaser.empty()) << "the release line names who released it";
  EXPECT_NE(releaser.front(), L' ');
  const auto date = lines[6].substr(lines[6].rfind(L" - ") + 3);
  EXPECT_EQ(date, configured::kReleaseDate);
  // Limits only the characters, not their order.
  EXPECT_EQ(date.find_first_not_of(L"0123456789-"), std::wstring::npos) << "date in digits";
  EXPECT_EQ(lines[7], L"https://plenvar.example.org/");
}

// The expected box is AboutBox() itself, so its content is checked only in the test above.
TEST(About, TheMenuCommandShowsTheAboutBox) {
  testing_desktop::ScriptedDesktop desktop;
  desktop.ExpectMessage(editor::AboutBox());
  editor::ShowAbout(desktop);
}

}  // namespace

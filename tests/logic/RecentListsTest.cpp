/*
 * Pins down the rules of the list of recent files: newest in front, each file once whatever its
 * case, full paths only, eight at most. The tests build a RecentLists from a path comparison and
 * starting paths, change it with Add or Remove, and compare Paths() as a whole, so order, count
 * and spelling all matter. The tables feed the Add and IsFullPath tests. The last tests check the
 * two text helpers, one for the numbered keys and one for the menu captions.
 */
#include "editor/files/RecentLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Paths.h"
#include "tests/logic/CaseNames.h"
#include "tests/shared/TestText.h"

namespace {

using editor::RecentLists;
using Paths = std::vector<std::wstring>;

// Windows compares paths regardless of case; ASCII letters stand in for it here.
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  // Folds A to Z only: 'B' is 66 - 65 + 97 = 98, 'b'. Other characters, accented letters included,
  // must match exactly.
  const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
  // The sizes must be compared first: std::equal reads as many characters from b as a has, and
  // would run past the end of a shorter b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](wchar_t x, wchar_t y) { return lower(x) == lower(y); });
}

// Lists named C:\Lists\1.txt and on.
Paths Numbered(int first, int last) {
  Paths paths;
  for (int n = first; n <= last; ++n)
    paths.push_back(L"C:\\Lists\\" + std::to_wstring(n) + L".txt");
  return paths;
}

struct AddCase {
  const char* name;
  Paths before;
  std::wstring added;
  Paths after;
};

class RecentListsAdd : public testing::TestWithParam<AddCase> {};

// The vectors are compared exactly, case included, so a file added again must take its new
// spelling as well as its new place.
TEST_P(RecentListsAdd, PutsTheListInFrontOnce) {
  const auto& item = GetParam();
  RecentLists lists(SameIgnoringCase, item.before);
  lists.Add(item.added);
  EXPECT_EQ(lists.Paths(), item.after);
}

const AddCase kAddCases[] = {
    {"ToNone", {}, L"C:\\Lists\\Castle.txt", {L"C:\\Lists\\Castle.txt"}},
    {"ToTheFront",
     {L"C:\\a.txt", L"C:\\b.txt"},
     L"C:\\c.txt",
     {L"C:\\c.txt", L"C:\\a.txt", L"C:\\b.txt"}},
    {"AgainMovesItToTheFront",
     {L"C:\\a.txt", L"C:\\b.txt", L"C:\\c.txt"},
     L"C:\\b.txt",
     {L"C:\\b.txt", L"C:\\a.txt", L"C:\\c.txt"}},
    {"AgainInAnotherCaseOnceAsItReadsNow",
     {L"C:\\Lists\\Castle.txt", L"C:\\b.txt"},
     L"c:\\LISTS\\castle.TXT",
     {L"c:\\LISTS\\castle.TXT", L"C:\\b.txt"}},
    {"TheNinthGoes", Numbered(1, 8), L"C:\\Lists\\9.txt",
     [] {
       // Eight are kept, so adding a ninth in front pushes out 8, the oldest, and 1 to 7 follow.
       auto paths = Numbered(1, 7);
       paths.insert(paths.begin(), L"C:\\Lists\\9.txt");
       return paths;
     }()},
    {"AgainWithEightKeepsAllEight", Numbered(1, 8), L"C:\\Lists\\8.txt",
     [] {
       // List 8 was already the last, so it only moves: 1 to 7 stay behind it and nothing else is
       // lost.
       auto paths = Numbered(1, 7);
       paths.insert(paths.begin(), L"C:\\Lists\\8.txt");
       return paths;
     }()},
};

// A path that would be skipped when read back is not taken.
TEST(RecentLists, AddTakesOnlyFullPaths) {
  RecentLists lists(SameIgnoringCase, {L"C:\\a.txt"});
  lists.Add(L"Castle.txt");
  lists.Add(L"");
  EXPECT_EQ(lists.Paths(), (Paths{L"C:\\a.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentListsAdd, testing::ValuesIn(kAddCases), CaseName());

TEST(RecentLists, RemoveTakesOutTheFileInAnyCase) {
  RecentLists lists(SameIgnoringCase, {L"C:\\a.txt", L"C:\\Lists\\B.txt", L"C:\\c.txt"});
  lists.Remove(L"c:\\lists\\b.TXT");
  EXPECT_EQ(lists.Paths(), (Paths{L"C:\\a.txt", L"C:\\c.txt"}));
  // A path that is not in the list leaves it as it was.
  lists.Remove(L"C:\\gone.txt");
  EXPECT_EQ(lists.Paths(), (Paths{L"C:\\a.txt", L"C:\\c.txt"}));
}

// What the settings kept, damaged entries among them: only full paths, each
// file once, eight at most.
TEST(RecentLists, DamagedEntriesAreSkippedWhenRead) {
  // Of these nine, two survive. The second spelling of Castle.txt is a duplicate, and here the
  // earlier one stays, while Add keeps the newer.
  Paths kept{L"",
             L"C:\\Lists\\Castle.txt",
             L"Castle.txt",
             L"Lists\\Castle.txt",
             L"c:\\lists\\castle.txt",
             L"D:rel.txt",
             L"\\root.txt",
             L"\\\\server\\share\\Shared.txt",
             L"C:"};
  const auto more = Numbered(1, 8);
  kept.insert(kept.end(), more.begin(), more.end());
  RecentLists lists(SameIgnoringCase, kept);
  Paths expected{L"C:\\Lists\\Castle.txt", L"\\\\server\\share\\Shared.txt"};
  // Skipped entries do not count towards the limit: the two survivors leave room for 8 - 2 = 6 of
  // the numbered lists.
  const auto first = Numbered(1, 6);
  expected.insert(expected.end(), first.begin(), first.end());
  EXPECT_EQ(lists.Paths(), expected);
}

struct PathCase {
  const char* name;
  std::wstring path;
  bool full;
};

class FullPath : public testing::TestWithParam<PathCase> {};

TEST_P(FullPath, NamesItsDriveOrShare) {
  EXPECT_EQ(paths::IsFullPath(GetParam().path), GetParam().full);
}

// The characters just outside A to Z and a to z guard both ends of the drive letter range. A drive
// needs a slash of either kind after its colon, and a share needs a server name after its two
// backslashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullPath,
    testing::Values(
        PathCase{"Drive", L"C:\\Lists\\a.txt", true},
        PathCase{"LowerCaseDrive", L"d:\\a.txt", true},
        PathCase{"TheFirstDrive", L"A:\\a.txt", true}, PathCase{"TheLastDrive", L"Z:\\a.txt", true},
        PathCase{"TheFirstLowerCaseDrive", L"a:\\a.txt", true},
        PathCase{"TheLastLowerCaseDrive", L"z:\\a.txt", true},
        PathCase{"TheRootOfADrive", L"C:\\", true}, PathCase{"BeforeA", L"@:\\a.txt", false},
        PathCase{"AfterZ", L"[:\\a.txt", false}, PathCase{"BeforeLowerCaseA", L"`:\\a.txt", false},
        PathCase{"AfterLowerCaseZ", L"{:\\a.txt", false},
        PathCase{"OneLetterFolder", L"a\\b.txt", false},
        PathCase{"DriveWithASlash", L"C:/Lists/a.txt", true},
        PathCase{"Share", L"\\\\server\\share\\a.txt", true},
        PathCase{"LongPathPrefix", L"\\\\?\\C:\\a.txt", true}, PathCase{"Empty", L"", false},
        PathCase{"BareName", L"a.txt", false}, PathCase{"Relative", L"Lists\\a.txt", false},
        PathCase{"DriveWithoutRoot", L"C:a.txt", false}, PathCase{"DriveAlone", L"C:", false},
        PathCase{"FromTheRoot", L"\\a.txt", false}, PathCase{"NoServer", L"\\\\\\a.txt", false},
        PathCase{"NotADriveLetter", L"1:\\a.txt", false}),
    CaseName());

TEST(RecentLists, NumberedKeysAreWholeNumbersFromOne) {
  for (const auto* key : {L"1", L"8", L"9", L"10", L"123"}) {
    EXPECT_TRUE(editor::IsNumberedKey(key)) << test_text::Utf8(key);
  }
  // "/" and ":" are the neighbours of '0' and '9'. A leading zero is refused, so each number has a
  // single key.
  for (const auto* key : {L"", L"0", L"01", L"1a", L"a", L" 1", L"-1", L"/", L":"}) {
    EXPECT_FALSE(editor::IsNumberedKey(key)) << test_text::Utf8(key);
  }
}

// Items count from 0 and captions from 1, so item 7 shows 8. In a menu text a single ampersand
// marks the access key, so those in the path are doubled to be shown.
TEST(RecentItemCaption, NumbersTheItemAndShowsEveryAmpersand) {
  EXPECT_EQ(editor::RecentItemCaption(0, L"C:\\Lists\\Castle.txt"), L"&1 C:\\Lists\\Castle.txt");
  EXPECT_EQ(editor::RecentItemCaption(7, L"C:\\Mods & Maps\\R&D.txt"),
            L"&8 C:\\Mods && Maps\\R&&D.txt");
}

}  // namespace

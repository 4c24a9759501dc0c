/*
 * Checks how a folder and a file name written in the ways Windows allows are joined into one path.
 * Each row of the table goes through PathInFolder once and the result is compared character for
 * character, so forward slashes and ".." steps must come back as given, not tidied. The rows range
 * from names relative to the folder to names that bring a drive or share of their own.
 */
#include "zorvane/FolderPaths.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/logic/CaseNames.h"

namespace {

struct PathCase {
  const char* name;
  std::wstring folder;
  std::wstring file;
  std::wstring path;
};

class PathInFolder : public testing::TestWithParam<PathCase> {};

TEST_P(PathInFolder, IsWhereWindowsFindsTheNameFromZorvanesFolder) {
  const auto& item = GetParam();
  EXPECT_EQ(zorvane::PathInFolder(item.folder, item.file), item.path);
}

// A drive without a backslash depends on the folder: c:x.wad is on the folder's own drive, letter
// case ignored, and gives C:\Games\Zorvane\x.wad, while D:x.wad gives D:\x.wad. One leading
// backslash keeps only the folder's root, which on a share is server and share together. The A, Z,
// a and z rows hold the ends of the letter range.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathInFolder,
    testing::Values(
        PathCase{"BareName", L"C:\\Games\\Zorvane", L"DOOM2.WAD", L"C:\\Games\\Zorvane\\DOOM2.WAD"},
        PathCase{"FolderWithItsBackslash", L"C:\\Games\\Zorvane\\", L"a.wad",
                 L"C:\\Games\\Zorvane\\a.wad"},
        PathCase{"DriveRootFolder", L"C:\\", L"a.wad", L"C:\\a.wad"},
        PathCase{"Relative", L"C:\\Games\\Zorvane", L"sub\\x.wad",
                 L"C:\\Games\\Zorvane\\sub\\x.wad"},
        PathCase{"RelativeWithSlash", L"C:\\Games\\Zorvane", L"sub/x.wad",
                 L"C:\\Games\\Zorvane\\sub/x.wad"},
        PathCase{"RelativeUpward", L"C:\\Games\\Zorvane", L"..\\Maps\\x.wad",
                 L"C:\\Games\\Zorvane\\..\\Maps\\x.wad"},
        PathCase{"AbsoluteOnAnotherDrive", L"C:\\Games\\Zorvane", L"D:\\Maps\\x.wad",
                 L"D:\\Maps\\x.wad"},
        PathCase{"AbsoluteWithSlash", L"C:\\Games\\Zorvane", L"d:/Maps/x.wad", L"d:/Maps/x.wad"},
        PathCase{"Share", L"C:\\Games\\Zorvane", L"\\\\server\\wads\\x.wad",
                 L"\\\\server\\wads\\x.wad"},
        PathCase{"FromTheRootOfTheFoldersDrive", L"C:\\Games\\Zorvane", L"\\Maps\\x.wad",
                 L"C:\\Maps\\x.wad"},
        PathCase{"FromTheRootOfTheFoldersShare", L"\\\\server\\share\\Zorvane", L"\\Maps\\x.wad",
                 L"\\\\server\\share\\Maps\\x.wad"},
        PathCase{"BareNameInAShare", L"\\\\server\\share", L"x.wad", L"\\\\server\\share\\x.wad"},
        PathCase{"TheFoldersDriveWithoutRoot", L"C:\\Games\\Zorvane", L"c:x.wad",
                 L"C:\\Games\\Zorvane\\x.wad"},
        PathCase{"AnotherDriveWithoutRoot", L"C:\\Games\\Zorvane", L"D:x.wad", L"D:\\x.wad"},
        PathCase{"AbsoluteOnTheFirstDrive", L"C:\\Games\\Zorvane", L"A:\\x.wad", L"A:\\x.wad"},
        PathCase{"AbsoluteOnTheLastDrive", L"C:\\Games\\Zorvane", L"Z:\\x.wad", L"Z:\\x.wad"},
        PathCase{"LowerCaseDrivesAtTheEnds", L"C:\\Games\\Zorvane", L"a:\\x.wad", L"a:\\x.wad"},
        PathCase{"LastLowerCaseDriveWithoutRoot", L"C:\\Games\\Zorvane", L"z:x.wad", L"z:\\x.wad"},
        PathCase{"FromTheRootOfADeepShareFolder", L"\\\\server\\share\\Games\\Zorvane", L"\\x.wad",
                 L"\\\\server\\share\\x.wad"},
        PathCase{"FromTheRootOfTheShareItself", L"\\\\server\\share\\", L"\\x.wad",
                 L"\\\\server\\share\\x.wad"},
        PathCase{"NonLatinNames", L"C:\\Игры\\Zorvane", L"карты\\地図.wad",
                 L"C:\\Игры\\Zorvane\\карты\\地図.wad"}),
    CaseName());

}  // namespace

/*
 * Checks three functions that turn the result of a file dialog, or a path, into the text the
 * program goes on with. A result is split by "|": a single file is one full path with one or two
 * separators after it, several files are the folder followed by their names. ExtractFileNames
 * joins the bare names with spaces, SingleFilePath gives the full path only when the result has
 * the one-file form, and BareName cuts the folder off a path.
 */
#include <gtest/gtest.h>

#include <optional>

#include "filedialogs/modPublicFunctions.h"
#include "tests/logic/CaseNames.h"

namespace {

struct NamesCase {
  const char* name;
  std::wstring openResult;
  std::wstring names;
};

class ExtractFileNames : public testing::TestWithParam<NamesCase> {};

TEST_P(ExtractFileNames, GivesBareNames) {
  const std::wstring argument = GetParam().openResult;
  EXPECT_EQ(modPublicFunctions::ExtractFileNames(argument), GetParam().names);
}

// The number of parts picks the way. "C:\PWADS\MAP.WAD||" splits into three, two of them empty,
// and is read as one path; "C:\P|a.wad||" splits into four and is read as a folder with names,
// though it holds one. Separators at the end add nothing, but an empty part between two names
// still adds its space. Names with spaces are not quoted, so the joined text can't be split back
// reliably.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ExtractFileNames,
    testing::Values(
        NamesCase{"PathWithOneSeparator", L"C:\\GAMES\\DOOM2.WAD|", L"DOOM2.WAD"},
        NamesCase{"PathWithTwoSeparators", L"C:\\PWADS\\MAP.WAD||", L"MAP.WAD"},
        NamesCase{"SeveralFiles", L"C:\\PWADS|a.wad|b.deh||", L"a.wad b.deh"},
        NamesCase{"FolderAtDriveRoot", L"C:\\|a.wad|b.wad||", L"a.wad b.wad"},
        NamesCase{"NoFolderSeparator", L"NAME.WAD|", L"NAME.WAD"},
        NamesCase{"NamesWithSpacesStayUnquoted", L"C:\\My PWADS|my map.wad|b c.deh||",
                  L"my map.wad b c.deh"},
        NamesCase{"SingleNameWithSpaces", L"C:\\My Games\\old doom.wad|", L"old doom.wad"},
        NamesCase{"EmptyPartAddsOnlyItsSpace", L"C:\\P|a.wad||b.wad||", L"a.wad  b.wad"},
        NamesCase{"LowerCaseKept", L"D:\\iwads\\doom2.wad|", L"doom2.wad"},
        NamesCase{"FourPartsTakeTheSeveralFilesRoad", L"C:\\P|a.wad||", L"a.wad"}),
    CaseName());

struct PathCase {
  const char* name;
  std::wstring openResult;
  // Holds no value where the result has the form of a folder followed by names.
  std::optional<std::wstring> path;
};

class SingleFilePath : public testing::TestWithParam<PathCase> {};

TEST_P(SingleFilePath, IsThePathOfAOneFileResultOnly) {
  EXPECT_EQ(modPublicFunctions::SingleFilePath(GetParam().openResult), GetParam().path);
}

// A folder followed by a single name also gives no path: the form of the result decides, not how
// many files it names.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SingleFilePath,
    testing::Values(PathCase{"PathWithOneSeparator", L"C:\\GAMES\\DOOM2.WAD|",
                             L"C:\\GAMES\\DOOM2.WAD"},
                    PathCase{"PathWithTwoSeparators", L"C:\\mods\\saved list.txt||",
                             L"C:\\mods\\saved list.txt"},
                    PathCase{"NoFolderSeparator", L"NAME.WAD|", L"NAME.WAD"},
                    PathCase{"TwoFiles", L"C:\\PWADS|a.txt|b.txt||", std::nullopt},
                    PathCase{"TwoFilesAtDriveRoot", L"C:\\|a|b||", std::nullopt},
                    PathCase{"FolderAndOneName", L"C:\\P|a.txt||", std::nullopt}),
    CaseName());

struct BareCase {
  const char* name;
  std::wstring path;
  std::wstring bare;
};

class BareName : public testing::TestWithParam<BareCase> {};

TEST_P(BareName, IsWhatFollowsTheLastBackslashOrSlash) {
  EXPECT_EQ(modPublicFunctions::BareName(GetParam().path), GetParam().bare);
}

// Whichever of the two separators comes last counts, so "C:/Lists\mods\a.wad" and
// "\\server\share/a.wad" both give "a.wad". A path that ends in a separator gives an empty name,
// not the name of its folder.
INSTANTIATE_TEST_SUITE_P(
    Paths, BareName,
    testing::Values(BareCase{"DeepPath", L"C:\\Games\\Doom\\pwads\\map01.wad", L"map01.wad"},
                    BareCase{"DriveRoot", L"D:\\DOOM2.WAD", L"DOOM2.WAD"},
                    BareCase{"NoFolder", L"NAME.WAD", L"NAME.WAD"},
                    BareCase{"SpacesAndDotsKept", L"C:\\My Games\\my.old map.wad",
                             L"my.old map.wad"},
                    BareCase{"EndsInABackslash", L"C:\\PWADS\\", L""},
                    // Windows takes a slash for a backslash, as a command line may give it.
                    BareCase{"Slashes", L"C:/Lists/Castle.txt", L"Castle.txt"},
                    BareCase{"SlashBeforeTheLastBackslash", L"C:/Lists\\mods\\a.wad", L"a.wad"},
                    BareCase{"BackslashBeforeTheLastSlash", L"\\\\server\\share/a.wad", L"a.wad"}),
    CaseName());

}  // namespace

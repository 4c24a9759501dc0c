#include "filedialogs/modPublicFunctions.h"

#include <gtest/gtest.h>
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

}  // namespace

// The command line Zorvane gets and the folder it runs in. Every command
// line is split back by Windows' rules, as Zorvane splits it.
#include "zorvane/ZorvaneRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/CommandLine.h"
#include "tests/logic/CaseNames.h"

namespace {

constexpr wchar_t kProgram[] = L"C:\\Program Files\\Zorvane 2\\zorvane.exe";

struct LineCase {
  const char* name;
  std::wstring iwad;
  std::wstring parameters;
  std::wstring afterProgram;            // the command line after the quoted program and a space
  std::vector<std::wstring> arguments;  // what Windows gives back after the program
};

class ZorvaneCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ZorvaneCommandLine, GivesBackTheIwadAndTheParametersWordsAsWindowsSplitsThem) {
  const auto& item = GetParam();
  const auto run = zorvane::RunFor(kProgram, item.iwad, item.parameters);
  EXPECT_EQ(run.program, kProgram);
  EXPECT_EQ(run.commandLine, std::wstring(L"\"") + kProgram + L"\" " + item.afterProgram);
  std::vector<std::wstring> expected{kProgram};
  expected.insert(expected.end(), item.arguments.begin(), item.arguments.end());
  EXPECT_EQ(editor::SplitCommandLine(run.commandLine), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZorvaneCommandLine,
    testing::Values(
        LineCase{"PlainIwadAndParameters",
                 L"DOOM2.WAD",
                 L"-skill 4 -file a.wad",
                 L"-iwad DOOM2.WAD -skill 4 -file a.wad",
                 {L"-iwad", L"DOOM2.WAD", L"-skill", L"4", L"-file", L"a.wad"}},
        LineCase{"NoParameters", L"DOOM2.WAD", L"", L"-iwad DOOM2.WAD", {L"-iwad", L"DOOM2.WAD"}},
        LineCase{
            "ParametersOfSpacesOnly", L"TNT.WAD", L"   ", L"-iwad TNT.WAD", {L"-iwad", L"TNT.WAD"}},
        LineCase{"ParametersWithSpacesAround",
                 L"TNT.WAD",
                 L"  -skill 4 -avg  ",
                 L"-iwad TNT.WAD -skill 4 -avg",
                 {L"-iwad", L"TNT.WAD", L"-skill", L"4", L"-avg"}},
        LineCase{"ParametersWithDoubledSpacesAndTabsInside",
                 L"TNT.WAD",
                 L"-warp  1\t2 ",
                 L"-iwad TNT.WAD -warp  1\t2",
                 {L"-iwad", L"TNT.WAD", L"-warp", L"1", L"2"}},
        LineCase{"QuotedParametersStayAsTheyAre",
                 L"TNT.WAD",
                 L"-file \"My Map.wad\" b.wad",
                 L"-iwad TNT.WAD -file \"My Map.wad\" b.wad",
                 {L"-iwad", L"TNT.WAD", L"-file", L"My Map.wad", L"b.wad"}},
        LineCase{"IwadWithASpace",
                 L"My Doom.wad",
                 L"-avg",
                 L"-iwad \"My Doom.wad\" -avg",
                 {L"-iwad", L"My Doom.wad", L"-avg"}},
        LineCase{"IwadWithSpacesAround",
                 L" DOOM2.WAD ",
                 L"",
                 L"-iwad \" DOOM2.WAD \"",
                 {L"-iwad", L" DOOM2.WAD "}},
        LineCase{"IwadWithATab", L"a\tb.wad", L"", L"-iwad \"a\tb.wad\"", {L"-iwad", L"a\tb.wad"}},
        LineCase{"IwadWithAQuote",
                 L"a\"b.wad",
                 L"-avg",
                 L"-iwad \"a\\\"b.wad\" -avg",
                 {L"-iwad", L"a\"b.wad", L"-avg"}},
        LineCase{"IwadEndingInAQuote", L"a b\"", L"", L"-iwad \"a b\\\"\"", {L"-iwad", L"a b\""}},
        LineCase{"IwadWithBackslashesBeforeAQuote",
                 L"a\\\\\"b",
                 L"",
                 L"-iwad \"a\\\\\\\\\\\"b\"",
                 {L"-iwad", L"a\\\\\"b"}},
        LineCase{"IwadWithATrailingBackslashAndASpace",
                 L"C:\\My Wads\\",
                 L"-avg",
                 L"-iwad \"C:\\My Wads\\\\\" -avg",
                 {L"-iwad", L"C:\\My Wads\\", L"-avg"}},
        LineCase{"IwadWithTwoTrailingBackslashesAndASpace",
                 L"C:\\My Wads\\\\",
                 L"",
                 L"-iwad \"C:\\My Wads\\\\\\\\\"",
                 {L"-iwad", L"C:\\My Wads\\\\"}},
        LineCase{"IwadWithATrailingBackslashAndNoSpace",
                 L"C:\\Wads\\",
                 L"-avg",
                 L"-iwad C:\\Wads\\ -avg",
                 {L"-iwad", L"C:\\Wads\\", L"-avg"}},
        LineCase{"IwadWithBackslashesInsideOnly",
                 L"C:\\Doom Wads\\DOOM2.WAD",
                 L"",
                 L"-iwad \"C:\\Doom Wads\\DOOM2.WAD\"",
                 {L"-iwad", L"C:\\Doom Wads\\DOOM2.WAD"}},
        LineCase{"IwadInOtherScripts",
                 L"Дум 2 \U0001F608.wad",
                 L"-avg",
                 L"-iwad \"Дум 2 \U0001F608.wad\" -avg",
                 {L"-iwad", L"Дум 2 \U0001F608.wad", L"-avg"}},
        LineCase{"IwadThatLooksLikeAnOption", L"-avg", L"", L"-iwad -avg", {L"-iwad", L"-avg"}},
        LineCase{"EmptyIwad", L"", L"-avg", L"-iwad \"\" -avg", {L"-iwad", L"", L"-avg"}}),
    CaseName());

struct FolderCase {
  const char* name;
  std::wstring program;
  std::wstring folder;
};

class ZorvaneFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ZorvaneFolder, IsWhereTheProgramLies) {
  EXPECT_EQ(zorvane::FolderOf(GetParam().program), GetParam().folder);
  EXPECT_EQ(zorvane::RunFor(GetParam().program, L"DOOM2.WAD", L"").folder, GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZorvaneFolder,
    testing::Values(FolderCase{"Folder", L"C:\\Games\\Zorvane 2\\zorvane.exe",
                               L"C:\\Games\\Zorvane 2"},
                    FolderCase{"DriveRoot", L"C:\\zorvane.exe", L"C:\\"},
                    FolderCase{"RootOfTheCurrentDrive", L"\\zorvane.exe", L"\\"},
                    FolderCase{"Share", L"\\\\server\\games\\zorvane.exe", L"\\\\server\\games"},
                    FolderCase{"ForwardSlashes", L"C:/Games/zorvane.exe", L"C:/Games"},
                    FolderCase{"BareName", L"zorvane.exe", L""}),
    CaseName());

}  // namespace

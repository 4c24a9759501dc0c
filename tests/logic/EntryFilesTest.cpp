/*
 * Checks the list of files an entry names, worked out from its iwad text and its parameters text.
 * Each row of the table holds both texts and the expected list, and one test body passes them to
 * FilesOfEntry and compares the whole vector, so a missing name fails a row just as a changed
 * order does. Names are expected as they were written, with folders and letter case kept.
 */
#include "zorvane/EntryFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"

namespace {

using zorvane::FileRole;
using zorvane::NamedFile;

// These three makers let a row say which part of the entry gave each name: Iwad for the iwad text,
// Wad for a word after -file, Patch for the word after -deh. The file's ending has no say in it,
// as c.pk3 is expected as a Wad and fix.bex as a Patch.
NamedFile Iwad(const wchar_t* name) {
  return {name, FileRole::Iwad};
}
NamedFile Wad(const wchar_t* name) {
  return {name, FileRole::Wad};
}
NamedFile Patch(const wchar_t* name) {
  return {name, FileRole::Patch};
}

struct FilesCase {
  const char* name;
  std::wstring iwad;
  std::wstring parameters;  // as Edit Entry reads them, with the menu's space at the end
  std::vector<NamedFile> files;
};

class FilesOfEntry : public testing::TestWithParam<FilesCase> {};

TEST_P(FilesOfEntry, AreTheIwadThenTheNamesOfFileAndDeh) {
  const auto& item = GetParam();
  EXPECT_EQ(zorvane::FilesOfEntry(item.iwad, item.parameters), item.files);
}

// -file goes on taking words until the next one that starts with a dash, while -deh takes a single
// word: "-deh fix.deh 4 " gives fix.deh and drops the 4. An option is never taken as a name, so in
// "-deh -file a.wad " the -deh is left without one and -file still gives a.wad. Only spaces part
// words, so a tab stays inside a name. An empty iwad adds no file, but one of two spaces does.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilesOfEntry,
    testing::Values(
        FilesCase{"NoParameters", L"DOOM2.WAD", L"", {Iwad(L"DOOM2.WAD")}},
        FilesCase{"NoFileOption", L"DOOM2.WAD", L"-skill 4 -warp 1 ", {Iwad(L"DOOM2.WAD")}},
        FilesCase{
            "FileWithOneName", L"DOOM2.WAD", L"-file a.wad ", {Iwad(L"DOOM2.WAD"), Wad(L"a.wad")}},
        FilesCase{"FileWithThreeNames",
                  L"DOOM2.WAD",
                  L"-file a.wad sub\\b.wad C:\\Maps\\c.pk3 ",
                  {Iwad(L"DOOM2.WAD"), Wad(L"a.wad"), Wad(L"sub\\b.wad"), Wad(L"C:\\Maps\\c.pk3")}},
        FilesCase{"FileWithNoNames", L"DOOM2.WAD", L"-file ", {Iwad(L"DOOM2.WAD")}},
        FilesCase{"FileThenAnotherOption",
                  L"DOOM2.WAD",
                  L"-file a.wad b.wad -skill 4 ",
                  {Iwad(L"DOOM2.WAD"), Wad(L"a.wad"), Wad(L"b.wad")}},
        FilesCase{"FileWithNoNamesBeforeAnotherOption",
                  L"DOOM2.WAD",
                  L"-file -warp 1 ",
                  {Iwad(L"DOOM2.WAD")}},
        FilesCase{"DehWithItsName",
                  L"DOOM.WAD",
                  L"-deh fix.deh ",
                  {Iwad(L"DOOM.WAD"), Patch(L"fix.deh")}},
        FilesCase{"DehTakesOneWordOnly",
                  L"DOOM.WAD",
                  L"-deh fix.deh 4 ",
                  {Iwad(L"DOOM.WAD"), Patch(L"fix.deh")}},
        FilesCase{"DehWithoutItsNameAtTheEnd", L"DOOM.WAD", L"-deh ", {Iwad(L"DOOM.WAD")}},
        FilesCase{"DehWithoutItsNameBeforeAnotherOption",
                  L"DOOM.WAD",
                  L"-deh -file a.wad ",
                  {Iwad(L"DOOM.WAD"), Wad(L"a.wad")}},
        FilesCase{"NamesBeforeAnyOptionNameNoFile",
                  L"DOOM2.WAD",
                  L"a.wad b.wad -file c.wad ",
                  {Iwad(L"DOOM2.WAD"), Wad(L"c.wad")}},
        FilesCase{"OptionsInAnyCase",
                  L"DOOM2.WAD",
                  L"-FILE a.wad -Deh fix.bex -fIlE b.wad ",
                  {Iwad(L"DOOM2.WAD"), Wad(L"a.wad"), Patch(L"fix.bex"), Wad(L"b.wad")}},
        FilesCase{"OptionsThatOnlyStartLikeFileOrDeh",
                  L"DOOM2.WAD",
                  L"-files a.wad -dehx b.deh -fil c.wad ",
                  {Iwad(L"DOOM2.WAD")}},
        FilesCase{"DoubledSpacesSeparateAsOne",
                  L"DOOM2.WAD",
                  L"-file  a.wad   b.wad  -deh   fix.deh ",
                  {Iwad(L"DOOM2.WAD"), Wad(L"a.wad"), Wad(L"b.wad"), Patch(L"fix.deh")}},
        FilesCase{"TabsArePartOfAWord",
                  L"DOOM2.WAD",
                  L"-file a.wad\tb.wad ",
                  {Iwad(L"DOOM2.WAD"), Wad(L"a.wad\tb.wad")}},
        FilesCase{"OrderOfTheParameters",
                  L"TNT.WAD",
                  L"-deh first.deh -file a.wad -deh second.deh ",
                  {Iwad(L"TNT.WAD"), Patch(L"first.deh"), Wad(L"a.wad"), Patch(L"second.deh")}},
        FilesCase{"AnIwadOfSpacesAsItStands", L"  ", L"", {Iwad(L"  ")}},
        FilesCase{"NoIwadNamesNone", L"", L"-file a.wad ", {Wad(L"a.wad")}}),
    CaseName());

}  // namespace

/*
 * Runs the modlist check over a scripted disk and desktop, and compares the problem rows, the
 * files looked up and read, and what happens to the list. Check sets up one run of CheckModlistIn
 * in a fixed folder and hands back what was recorded, after testing what must hold for each such
 * run. ProblemsDialog calls CheckModlistIn itself to follow the user's choice of a row.
 * CheckModlistCommand starts one step earlier, at CheckModlist, where the folder first has to be
 * found from the settings or by asking.
 */
#include "zorvane/CheckModlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/logic/MemorySettings.h"
#include "tests/logic/ScriptedCheck.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/SettingsBytes.h"
#include "tests/shared/TestText.h"

namespace {

using testing_check::ScriptedCheckDesktop;
using testing_check::ScriptedFile;
using testing_desktop::Cancels;
using testing_desktop::Chooses;
using testing_desktop::MemorySettings;
using testing_desktop::ScriptedDesktop;
using zorvane::PathKind;

const std::wstring kFolder = L"C:\\Games\\Zorvane";
const std::wstring kAllFound = L"Every file the modlist names is in Zorvane's folder.";

std::wstring InFolder(const std::wstring& name) {
  return kFolder + L"\\" + name;
}

// A row as the dialog shows it: line, mod, file and problem.
std::wstring Shown(const zorvane::ProblemRow& row) {
  return std::to_wstring(row.line) + L"|" + row.mod + L"|" + row.file + L"|" +
         std::wstring(zorvane::ProblemText(row.problem));
}

struct DiskFile {
  std::wstring path;  // in Zorvane's folder unless it starts with a drive or "\\"
  ScriptedFile file;
};

std::wstring PathOf(const DiskFile& file) {
  // The size test guards the look at the second character. D:\Maps\y.wad and \\server\wads\z.wad
  // stay as they are, while sub\x.wad becomes C:\Games\Zorvane\sub\x.wad.
  const bool full =
      file.path.starts_with(L"\\\\") || (file.path.size() > 1 && file.path[1] == L':');
  return full ? file.path : InFolder(file.path);
}

DiskFile Iwad(std::wstring path) {
  // The first four bytes are what make it pass as an IWAD; ProblemsDialog gets by with a file of
  // just those four.
  return {std::move(path), {PathKind::File, "IWAD\x07\0\0\0", false}};
}
DiskFile Pwad(std::wstring path) {
  // Good enough wherever a list names it after -file, but a "not an IWAD" row when an entry uses
  // it as its IWAD.
  return {std::move(path), {PathKind::File, "PWAD\x01\0\0\0", false}};
}
DiskFile Bytes(std::wstring path, std::string bytes) {
  return {std::move(path), {PathKind::File, std::move(bytes), false}};
}
DiskFile Folder(std::wstring path) {
  // Something of that name exists, yet the check must report it as not found, because only a file
  // counts.
  return {std::move(path), {PathKind::Folder, {}, false}};
}
DiskFile Unreadable(std::wstring path) {
  // The mark is a right one, so "cannot be read" can come only from the failed read and not from
  // the contents.
  return {std::move(path), {PathKind::File, "IWAD", true}};
}

// Works on a copy, so the recorded order stays as it was. Duplicates are kept, so a file looked up
// twice still makes the comparison fail.
std::vector<std::wstring> Sorted(std::vector<std::wstring> paths) {
  std::sort(paths.begin(), paths.end());
  return paths;
}

Message AllFoundBox() {
  return Message{kAllFound, L"Plenvar", 0x40};  // the information icon and OK
}

// One check of a list over a scripted disk, run to its end.
struct Checked {
  std::vector<std::wstring> rows;  // as Shown gives them
  // The same rows before formatting, kept for their place in the text, which Shown leaves out.
  std::vector<zorvane::ProblemRow> problems;
  std::vector<std::wstring> found;  // every path looked up, in order
  std::vector<std::wstring> read;   // every path read, in order
};

// Runs the check of `list`; when `allFound` the box that says so is expected,
// otherwise the dialog of the problems.
Checked Check(const std::wstring& list, const std::vector<DiskFile>& disk, bool allFound) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Modlist] = list;
  // The box has to be announced before the check runs; with problems, none is announced and the
  // dialog is counted below instead.
  if (allFound) desktop.ExpectMessage(AllFoundBox());
  ScriptedCheckDesktop check;
  for (const auto& file : disk) check.Add(PathOf(file), file.file);
  zorvane::CheckModlistIn(desktop, check, kFolder);
  // The lookups run beside one another, so what they recorded is copied only after this wait.
  EXPECT_TRUE(check.WaitUntilDisksGone());
  Checked result;
  // An ASSERT would not compile in a function that returns a value, so this only notes the
  // failure, and the test for empty below keeps the index valid.
  EXPECT_EQ(check.shown.size(), allFound ? 0u : 1u);
  if (!check.shown.empty()) {
    EXPECT_EQ(check.shown[0].folder, kFolder);
    result.problems = check.shown[0].rows;
    for (const auto& row : result.problems) result.rows.push_back(Shown(row));
  }
  result.found = check.found;
  result.read = check.read;
  EXPECT_TRUE(check.wentTo.empty());
  EXPECT_TRUE(check.progress.empty()) << "a quick check shows no progress";
  // The wait is begun and ended once, when there is anything to look up.
  EXPECT_EQ(check.begun, check.found.empty() ? 0 : 1);
  EXPECT_EQ(check.ended, check.begun);
  EXPECT_FALSE(check.wokenOutsideWait);
  EXPECT_EQ(desktop.texts[Field::Modlist], list) << "the check changes no text";
  // Setting the same text again would pass the comparison above; the count of sets tells it apart.
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
  EXPECT_TRUE(desktop.replacements.empty());
  return result;
}

// The disk most cases share. TNT.WAD, c.wad and gone.deh are left out of it, so lists that name
// them get "not found" rows.
const std::vector<DiskFile> kDoom2AndItsWads = {Iwad(L"DOOM2.WAD"), Pwad(L"a.wad"), Pwad(L"b.wad"),
                                                Bytes(L"fix.deh", "Patch")};

struct CheckCase {
  const char* name;
  std::wstring list;
  std::vector<DiskFile> disk;
  std::vector<std::wstring> rows;  // line|mod|file|problem; none: the box says all is found
};

class ListCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(ListCheck, ShowsEachProblemInLineOrder) {
  const auto& item = GetParam();
  // No expected rows also means that the box must come and the dialog must not, so an empty table
  // entry still demands something.
  EXPECT_EQ(Check(item.list, item.disk, item.rows.empty()).rows, item.rows);
}

// Repeats within a line are dropped by exact spelling: "-file c.wad c.wad -file C.WAD" gives one
// row for c.wad and one for C.WAD, and the next line that names c.wad gets its own. A space at the
// end of a line makes it no entry, though its mod is still shown. A lone line feed does not end a
// line, so in the last case the file is called "c.wad", line feed, "B", and the TNT.WAD after the
// next comma is not checked as an IWAD.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListCheck,
    testing::Values(
        CheckCase{"EverythingFound",
                  L"A,DOOM2.WAD\r\nB,DOOM2.WAD,-file a.wad b.wad -deh fix.deh,Maps\r\n",
                  kDoom2AndItsWads,
                  {}},
        CheckCase{"EmptyList", L"", {}, {}},
        CheckCase{"EmptyLinesAreSkipped", L"\r\n\r\nA,DOOM2.WAD\r\n\r\n", kDoom2AndItsWads, {}},
        CheckCase{"MissingIwadWadAndPatch",
                  L"A,DOOM2.WAD,-file a.wad c.wad\r\nB,TNT.WAD\r\nC,DOOM2.WAD,-deh gone.deh\r\n",
                  kDoom2AndItsWads,
                  {L"1|A|c.wad|not found", L"2|B|TNT.WAD|not found", L"3|C|gone.deh|not found"}},
        CheckCase{"RowsOfALineInTheOrderOfItsFiles",
                  L"A,TNT.WAD,-deh x.deh -file y.wad a.wad z.wad\r\n",
                  kDoom2AndItsWads,
                  {L"1|A|TNT.WAD|not found", L"1|A|x.deh|not found", L"1|A|y.wad|not found",
                   L"1|A|z.wad|not found"}},
        CheckCase{"AFolderOfThatNameIsNotFound",
                  L"A,DOOM2.WAD,-file maps\r\nB,iwads\r\n",
                  {Iwad(L"DOOM2.WAD"), Folder(L"maps"), Folder(L"iwads")},
                  {L"1|A|maps|not found", L"2|B|iwads|not found"}},
        CheckCase{
            "IwadWithAPwadHeader", L"A,a.wad\r\n", kDoom2AndItsWads, {L"1|A|a.wad|not an IWAD"}},
        CheckCase{"IwadShorterThanFourBytes",
                  L"A,IWA.WAD\r\nB,EMPTY.WAD\r\n",
                  {Bytes(L"IWA.WAD", "IWA"), Bytes(L"EMPTY.WAD", "")},
                  {L"1|A|IWA.WAD|not an IWAD", L"2|B|EMPTY.WAD|not an IWAD"}},
        CheckCase{"IwadMarkInAnotherCase",
                  L"A,LOWER.WAD\r\n",
                  {Bytes(L"LOWER.WAD", "iwad....")},
                  {L"1|A|LOWER.WAD|not an IWAD"}},
        CheckCase{"UnreadableIwad",
                  L"A,DOOM2.WAD\r\n",
                  {Unreadable(L"DOOM2.WAD")},
                  {L"1|A|DOOM2.WAD|cannot be read"}},
        CheckCase{"WadsAndPatchesNeedOnlyBeFiles",
                  L"A,DOOM2.WAD,-file locked.wad DOOM2.WAD empty.wad -deh locked.deh\r\n",
                  {Iwad(L"DOOM2.WAD"), Unreadable(L"locked.wad"), Bytes(L"empty.wad", ""),
                   Unreadable(L"locked.deh")},
                  {}},
        CheckCase{"NamesFoundInAnyCaseOfTheirLetters",
                  L"A,doom2.wad,-FILE A.WAD -DEH Fix.Deh\r\n",
                  kDoom2AndItsWads,
                  {}},
        CheckCase{"RelativeAndFullNames",
                  L"A,DOOM2.WAD,-file sub\\x.wad D:\\Maps\\y.wad \\\\server\\wads\\z.wad\r\n"
                  L"B,DOOM2.WAD,-file x.wad y.wad z.wad\r\n",
                  {Iwad(L"DOOM2.WAD"), Pwad(L"sub\\x.wad"), Pwad(L"D:\\Maps\\y.wad"),
                   Pwad(L"\\\\server\\wads\\z.wad")},
                  {L"2|B|x.wad|not found", L"2|B|y.wad|not found", L"2|B|z.wad|not found"}},
        CheckCase{"AFileNamedTwiceInALineIsToldOnce",
                  L"A,DOOM2.WAD,-file c.wad c.wad -file C.WAD\r\nB,DOOM2.WAD,-file c.wad\r\n",
                  kDoom2AndItsWads,
                  {L"1|A|c.wad|not found", L"1|A|C.WAD|not found", L"2|B|c.wad|not found"}},
        CheckCase{
            "LinesThatAreNotEntries",
            L"no comma here\r\nA,DOOM2.WAD,-file c.wad \r\n,DOOM2.WAD\r\nB,\r\n"
            L"C,DOOM2.WAD\r\n",
            kDoom2AndItsWads,
            {L"1|||not an entry", L"2|A||not an entry", L"3|||not an entry", L"4|B||not an entry"}},
        CheckCase{"ListWithoutAFinalLineBreak",
                  L"A,DOOM2.WAD\r\nB,DOOM2.WAD,-file c.wad",
                  kDoom2AndItsWads,
                  {L"2|B|c.wad|not found"}},
        CheckCase{"LastLineNotAnEntryWithoutABreak",
                  L"A,DOOM2.WAD\r\nunfinished",
                  kDoom2AndItsWads,
                  {L"2|||not an entry"}},
        CheckCase{"LineNumbersCountEmptyLines",
                  L"\r\nA,DOOM2.WAD\r\n\r\n\r\nB,TNT.WAD\r\n",
                  kDoom2AndItsWads,
                  {L"5|B|TNT.WAD|not found"}},
        CheckCase{"ALoneLineFeedStaysInItsLine",
                  L"A,DOOM2.WAD,-file c.wad\nB,TNT.WAD\r\n",
                  kDoom2AndItsWads,
                  {L"1|A|c.wad\nB|not found"}}),
    CaseName());

// However many entries name a file, and in whatever case of its letters, it
// is looked up once; only an IWAD is read, and once.
TEST(ListCheck, LooksUpEachDistinctNameOnce) {
  // The 101 lines name files 351 times, four and three in each of 50 pairs and one at the end, but
  // only five distinct files.
  std::wstring list;
  for (int i = 0; i < 50; ++i) {
    list += L"Mod,DOOM2.WAD,-file a.wad b.wad -deh fix.deh\r\n";
    list += L"Mod,doom2.wad,-file A.WAD c.wad\r\n";
  }
  // a.wad is an IWAD of one entry too: still one lookup, with the IWAD's read.
  list += L"Last,a.wad\r\n";
  // The lookups are expected in the spelling of the first line that names each file: DOOM2.WAD,
  // not the doom2.wad of the second line.
  const auto checked = Check(list, kDoom2AndItsWads, false);
  // Several lookups run at once, so they come in any order.
  EXPECT_EQ(Sorted(checked.found),
            Sorted({InFolder(L"DOOM2.WAD"), InFolder(L"a.wad"), InFolder(L"b.wad"),
                    InFolder(L"fix.deh"), InFolder(L"c.wad")}));
  EXPECT_EQ(Sorted(checked.read), Sorted({InFolder(L"DOOM2.WAD"), InFolder(L"a.wad")}));
  ASSERT_EQ(checked.rows.size(), 51u);
  EXPECT_EQ(checked.rows[0], L"2|Mod|c.wad|not found");
  EXPECT_EQ(checked.rows[49], L"100|Mod|c.wad|not found");
  EXPECT_EQ(checked.rows[50], L"101|Last|a.wad|not an IWAD");
}

// Both files are there, so no row appears and the box is expected; the record of reads must hold
// the IWAD alone.
TEST(ListCheck, ReadsNoWadOrPatch) {
  const auto checked = Check(L"A,DOOM2.WAD,-file a.wad -deh fix.deh\r\n", kDoom2AndItsWads, true);
  EXPECT_EQ(checked.read, std::vector<std::wstring>{InFolder(L"DOOM2.WAD")});
}

// A line that is not an entry has none of its files looked up.
TEST(ListCheck, LooksUpNothingOfALineThatIsNotAnEntry) {
  // The space after c.wad spoils the entry. Neither TNT.WAD nor c.wad is on the disk, so looking
  // them up would show in the record and add rows of its own.
  const auto checked = Check(L"A,TNT.WAD,-file c.wad \r\n", kDoom2AndItsWads, false);
  EXPECT_TRUE(checked.found.empty());
  EXPECT_EQ(checked.rows, std::vector<std::wstring>{L"1|A||not an entry"});
}

// Each row knows where its line is, for Go to Line.
TEST(ListCheck, RowsHoldTheirLinesPlace) {
  // The second line starts at 13, after 11 characters and a two-character break, and ends at 34;
  // "bad line" runs from 38 to 46.
  const std::wstring list = L"A,DOOM2.WAD\r\nB,TNT.WAD,-file c.wad\r\n\r\nbad line";
  const auto checked = Check(list, kDoom2AndItsWads, false);
  ASSERT_EQ(checked.problems.size(), 3u);
  const auto lineOf = [&](const zorvane::ProblemRow& row) {
    // The end is exclusive and leaves out the line break, so the length is end minus start.
    return list.substr(row.where.start, row.where.end - row.where.start);
  };
  EXPECT_EQ(lineOf(checked.problems[0]), L"B,TNT.WAD,-file c.wad");
  // TNT.WAD and c.wad are both missing from this line, so two rows share one place.
  EXPECT_EQ(lineOf(checked.problems[1]), L"B,TNT.WAD,-file c.wad");
  EXPECT_EQ(lineOf(checked.problems[2]), L"bad line");
}

struct GoToCase {
  const char* name;
  // Counts the rows of the dialog, not the lines of the list: choice 1 is the third line here.
  std::optional<std::size_t> choice;  // the row chosen; nothing: Close
  std::vector<TextRange> wentTo;
};

class ProblemsDialog : public testing::TestWithParam<GoToCase> {};

TEST_P(ProblemsDialog, GoesToTheChosenRowsLineOrNowhere) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  const std::wstring list = L"A,TNT.WAD\r\nB,DOOM2.WAD\r\nC,PLUTONIA.WAD\r\n";
  desktop.texts[Field::Modlist] = list;
  // A caret that matches neither expected range, so a selection made by the check itself would be
  // noticed.
  desktop.selections[Field::Modlist] = {3, 3};
  ScriptedCheckDesktop check;
  check.AddFile(InFolder(L"DOOM2.WAD"), "IWAD");
  check.choice = item.choice;
  zorvane::CheckModlistIn(desktop, check, kFolder);
  ASSERT_EQ(check.shown.size(), 1u);
  EXPECT_EQ(check.shown[0].rows.size(), 2u);
  EXPECT_EQ(check.wentTo, item.wentTo);
  EXPECT_EQ(desktop.selections[Field::Modlist], (TextRange{3, 3}))
      << "left to the dialog's desktop";
  EXPECT_EQ(desktop.texts[Field::Modlist], list);
}

// The first line spans 0 to 9. The second starts at 11, ends at 22 and has no problem, since
// DOOM2.WAD is there; so the second row belongs to the third line, from 24 to 38.
INSTANTIATE_TEST_SUITE_P(Cases, ProblemsDialog,
                         testing::Values(GoToCase{"Close", std::nullopt, {}},
                                         GoToCase{"FirstRow", 0, {TextRange{0, 9}}},
                                         GoToCase{"SecondRow", 1, {TextRange{24, 38}}}),
                         CaseName());

// The programs a launcher finds; the check starts none.
class FilesOnlyLauncher final : public zorvane::Launcher {
 public:
  // Compares the path exactly, letter case included, so a test has to insert it just as the
  // settings name it.
  bool IsFile(const std::wstring& path) override { return files.contains(path); }
  zorvane::StartOutcome Start(const zorvane::ZorvaneRun&) override {
    // Marks the test as failed but lets it run on, hence the empty outcome returned after it.
    ADD_FAILURE() << "the check started a program";
    return {};
  }

  std::set<std::wstring> files;
};

struct LocatedCase {
  const char* name;
  std::optional<std::wstring> stored;  // the program the settings name
  // Counts only when a program is stored; false makes IsFile deny it, as if it had been moved or
  // deleted.
  bool storedThere = true;
  // Called in every case, and an empty std::function would throw, so a case without questions
  // gives a lambda that does nothing.
  std::function<void(ScriptedDesktop&)> script;  // what the user answers
  std::optional<std::wstring> checkedIn;         // the folder checked; nothing: no check
};

class CheckModlistCommand : public testing::TestWithParam<LocatedCase> {};

// Zorvane is found as Play finds it, and the list checked in its folder.
TEST_P(CheckModlistCommand, ChecksInTheFolderOfZorvane) {
  const auto& item = GetParam();
  MemorySettings file;
  // Filled before Settings is built on it; with nothing stored, the bytes stay empty, which stands
  // for no settings file.
  if (item.stored) file.bytes = settings_bytes::ZorvaneOnly(*item.stored);
  settings::Settings settings(file);
  FilesOnlyLauncher launcher;
  if (item.stored && item.storedThere) launcher.files.insert(*item.stored);
  ScriptedDesktop desktop;
  // Nothing is put on the scripted disk, so a check that runs always finds one problem and shows
  // the dialog, whose folder can then be compared.
  desktop.texts[Field::Modlist] = L"A,TNT.WAD\r\n";
  item.script(desktop);
  ScriptedCheckDesktop check;
  zorvane::CheckModlist(desktop, settings, launcher, check);
  // When the user gives no program there is no folder to check in: no dialog, no lookup, and the
  // wait is not even begun.
  if (!item.checkedIn) {
    EXPECT_TRUE(check.shown.empty());
    EXPECT_TRUE(check.found.empty());
    EXPECT_EQ(check.begun, 0);
    return;
  }
  ASSERT_EQ(check.shown.size(), 1u);
  EXPECT_EQ(check.shown[0].folder, *item.checkedIn);
  // Shows that the folder is used for the lookup too and not just passed to the dialog.
  EXPECT_EQ(check.found, std::vector<std::wstring>{*item.checkedIn + L"\\TNT.WAD"});
}

const std::wstring kProgram = L"C:\\Games\\Zorvane\\zorvane.exe";
const std::wstring kChosen = L"D:\\Ports\\zorvane.exe";

// The folder is the program's path without its last part: D:\Ports\zorvane.exe leads to D:\Ports.
// A cancelled dialog and a No to the question both end without a check.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckModlistCommand,
    testing::Values(
        LocatedCase{"Stored", kProgram, true, [](ScriptedDesktop&) {}, L"C:\\Games\\Zorvane"},
        LocatedCase{"NoneStoredAndTheDialogCancelled", std::nullopt, true,
                    [](ScriptedDesktop& desktop) { desktop.ExpectFileDialog(Cancels()); },
                    std::nullopt},
        LocatedCase{"NoneStoredAndOneChosen", std::nullopt, true,
                    [](ScriptedDesktop& desktop) { desktop.ExpectFileDialog(Chooses(kChosen)); },
                    L"D:\\Ports"},
        LocatedCase{"StoredButGoneAndNotChosenAgain", kProgram, false,
                    [](ScriptedDesktop& desktop) {
                      // Answered with No, so no file dialog is scripted to follow it.
                      desktop.ExpectMessage(
                          WarningQuestion(L"Zorvane was not found at " + kProgram +
                                          L".\r\nChoose where it is now?"),
                          Answer::No);
                    },
                    std::nullopt}),
    CaseName());

}  // namespace

/*
 * Runs the command that creates a modlist file through the real Save dialog and its message boxes,
 * then compares the bytes on disk, the names in the folder and the text of the list with what must
 * be left. A test fills the list, queues its answers on a Responder in the order the windows will
 * open, and only then runs the command; afterwards it reads what each box said from the same
 * Responder. The failing saves share one test body: a table entry prepares a Target, which says
 * where to save, what stands there already and which error to expect.
 */
#include <cstdlib>
#include <cstring>
#include <functional>

#include "tests/logic/CaseNames.h"
#include "tests/shared/ExpectedTexts.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;
using driver::TempFolder;

const std::wstring& kClearQuestion = expected::kSavedClearQuestion;

// The handler runs later, while the dialog is open, so it holds its own copy of the path. A full
// path is typed, so no step into the folder is needed first.
Responder::Handler SaveAs(const std::wstring& path) {
  return [path](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); };
}

class SaveModlistTest : public MainWindowTest {
 protected:
  // Goes through the window's own boxes and button, so the tests see the line format the program
  // itself makes. All three boxes are set each time, so nothing is carried over from the entry
  // before.
  void AddEntry(const std::wstring& name, const std::wstring& iwad,
                const std::wstring& parameters) {
    SetText(ids::kTxtModname, name);
    SetText(ids::kCmbDoomIWADneeded, iwad);
    SetText(ids::kTxtCommandLineParameters, parameters);
    // With no answer queued, a box that opens while the entry is added fails the test.
    Responder responder;
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  }

  // The caller queues its answers before this call and keeps the Responder, because the texts and
  // icons of the boxes are read from it afterwards.
  void CreateModlist(Responder& responder) {
    responder.Run([&] { Click(ids::kCmdCreateModlist); });
  }

  TempFolder folder;
};

TEST_F(SaveModlistTest, WritesTheAddedEntriesAsCodePageBytesAndClearsOnYes) {
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  AddEntry(L"Café", L"DOOM2.WAD", L"-skill 4 ");
  AddEntry(L"Second", L"TNT.WAD", L"");
  const auto path = folder.File(L"Modlist.txt");
  Responder responder;
  responder.Expect(L"Save", SaveAs(path)).ExpectBox(L"Information", IDYES);
  CreateModlist(responder);
  // Stops the test here if a window did not come, since the lines below index into the list.
  ASSERT_EQ(responder.seen.size(), 2u);
  EXPECT_EQ(responder.seen[1].text, kClearQuestion);
  EXPECT_TRUE(responder.seen[1].yes && responder.seen[1].no);
  EXPECT_EQ(responder.seen[1].icon, driver::Icon::Information);
  // The é is the single byte E9, the space after "-skill 4" is gone, and empty parameters leave no
  // comma behind TNT.WAD. The last CR LF is added to the list by the save.
  EXPECT_EQ(driver::ReadBytes(path), "Caf\xE9,DOOM2.WAD,-skill 4\r\nSecond,TNT.WAD\r\n\r\n");
  EXPECT_EQ(Text(ids::kTxtModlist), L"");
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"Modlist.txt"}) << "no temporary file left";
}

TEST_F(SaveModlistTest, ANameWithoutExtensionIsWrittenAsTyped) {
  SetText(ids::kTxtModlist, L"typed by hand");
  Responder responder;
  responder.Expect(L"Save", SaveAs(folder.File(L"mods"))).ExpectBox(L"Information", IDNO);
  CreateModlist(responder);
  // The list had no line end and gets one. A list that already ends in CR LF gets one more, as the
  // other tests show, so the save adds it in both cases.
  EXPECT_EQ(driver::ReadBytes(folder.File(L"mods")), "typed by hand\r\n");
  EXPECT_EQ(Text(ids::kTxtModlist), L"typed by hand");
}

TEST_F(SaveModlistTest, YesToReplaceReplacesTheWholeFile) {
  const auto path = folder.File(L"list.txt");
  // Far longer than the 14 bytes saved over it, so any rest of the old file would show in the
  // comparison.
  driver::WriteBytes(path, std::string(5000, 'x'));
  SetText(ids::kTxtModlist, L"A,DOOM.WAD\r\n");
  Responder responder;
  responder.Expect(L"Save", SaveAs(path))
      .ExpectBox(L"Plenvar", IDYES)
      .ExpectBox(L"Information", IDNO);
  CreateModlist(responder);
  ASSERT_EQ(responder.seen.size(), 3u);
  EXPECT_EQ(responder.seen[1].text, path + L" already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(responder.seen[1].icon, driver::Icon::Warning);
  EXPECT_EQ(driver::ReadBytes(path), "A,DOOM.WAD\r\n\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"list.txt"});
}

TEST_F(SaveModlistTest, NoToReplaceKeepsTheFileAndSaysNothingMore) {
  const auto path = folder.File(L"list.txt");
  driver::WriteBytes(path, "old");
  SetText(ids::kTxtModlist, L"A,DOOM.WAD\r\n");
  Responder responder;
  // Nothing is queued after the No, so a further box would fail the test.
  responder.Expect(L"Save", SaveAs(path)).ExpectBox(L"Plenvar", IDNO);
  CreateModlist(responder);
  EXPECT_EQ(driver::ReadBytes(path), "old");
  EXPECT_EQ(Text(ids::kTxtModlist), L"A,DOOM.WAD\r\n");
}

TEST_F(SaveModlistTest, CancelWritesNothing) {
  SetText(ids::kTxtModlist, L"A,DOOM.WAD\r\n");
  Responder responder;
  responder.Expect(L"Save", [](HWND dialog) { driver::Press(dialog, IDCANCEL); });
  CreateModlist(responder);
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(Text(ids::kTxtModlist), L"A,DOOM.WAD\r\n");
}

TEST_F(SaveModlistTest, CharactersOutsideTheCodePageAreAskedAbout) {
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  const auto path = folder.File(L"Modlist.txt");
  // A hex escape takes every hex digit that follows it. It ends here because "m" is not one; a
  // letter from a to f in its place would become part of the character.
  SetText(ids::kTxtModlist, L"\x3A9mega,DOOM.WAD\r\n");  // a Greek capital omega

  // The No run comes first, while the folder is still empty, so that a file written in spite of
  // the answer is seen.
  Responder no;
  no.Expect(L"Save", SaveAs(path)).ExpectBox(L"Plenvar", IDNO);
  CreateModlist(no);
  ASSERT_EQ(no.seen.size(), 2u);
  EXPECT_EQ(no.seen[1].text,
            L"The modlist contains characters that this system's code page cannot store; they "
            L"would be saved as \"?\".\r\nDo you want to save it anyway?");
  EXPECT_TRUE(folder.Names().empty()) << "No writes nothing";

  Responder yes;
  yes.Expect(L"Save", SaveAs(path)).ExpectBox(L"Plenvar", IDYES).ExpectBox(L"Information", IDNO);
  CreateModlist(yes);
  EXPECT_EQ(driver::ReadBytes(path), "?mega,DOOM.WAD\r\n\r\n");
  // Only the file gets the "?"; the window keeps the omega.
  EXPECT_EQ(Text(ids::kTxtModlist), L"\x3A9mega,DOOM.WAD\r\n");
}

TEST_F(SaveModlistTest, ATemporaryNameInUseIsPassedOverAndLeftAlone) {
  // Another file already has the first name a save would write to first.
  driver::WriteBytes(folder.File(L"plv0000.tmp"), "someone else's");
  const auto path = folder.File(L"Modlist.txt");
  SetText(ids::kTxtModlist, L"A,DOOM.WAD\r\n");
  Responder responder;
  responder.Expect(L"Save", SaveAs(path)).ExpectBox(L"Information", IDNO);
  CreateModlist(responder);
  EXPECT_EQ(driver::ReadBytes(path), "A,DOOM.WAD\r\n\r\n");
  EXPECT_EQ(driver::ReadBytes(folder.File(L"plv0000.tmp")), "someone else's");
  EXPECT_EQ(folder.Names(), (std::vector<std::wstring>{L"Modlist.txt", L"plv0000.tmp"}));
}

TEST_F(SaveModlistTest, SavesIntoTheRootOfADriveWhileTheCurrentFolderIsElsewhere) {
  const std::wstring root = L"C:\\";
  // The process id keeps runs at the same time from using one name in the shared root.
  const std::wstring name = L"plenvar-root-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
  const auto path = root + name;
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  // A file wrongly written relative to the current folder would now turn up in the test's own
  // folder, which is checked at the end.
  ASSERT_TRUE(SetCurrentDirectoryW(folder.path().c_str()));
  const auto rootBefore = driver::FileNames(root);
  SetText(ids::kTxtModlist, L"A,DOOM.WAD\r\n");
  Responder responder;
  responder.Expect(L"Save", SaveAs(path)).ExpectBox(L"Information", IDNO);
  CreateModlist(responder);
  // Everything is read before the clean-up, and the clean-up comes before the checks. The current
  // folder belongs to the whole process and could not be removed while in use, so it is put back
  // too.
  const auto written = driver::ReadBytes(path);
  auto rootAfter = driver::FileNames(root);
  DeleteFileW(path.c_str());
  SetCurrentDirectoryW(previous);

  EXPECT_EQ(written, "A,DOOM.WAD\r\n\r\n");
  std::erase(rootAfter, name);
  EXPECT_EQ(rootAfter, rootBefore) << "no temporary file is left in the root";
  EXPECT_TRUE(folder.Names().empty()) << "nothing is written into the current folder";
}

TEST_F(SaveModlistTest, EmptyListIsRefused) {
  Responder responder;
  // The error box is the first window expected: an empty list is refused before any Save dialog
  // opens.
  responder.ExpectBox(L"Error", IDOK);
  CreateModlist(responder);
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text, L"Add at least one mod entry before continuing.");
}

// What one failing save needs and must leave behind. The table fills it by position, so the order
// of the fields matters. An empty `reason` and ERROR_SUCCESS each mean that the test does not
// compare that one; each case in the table sets one of the two.
struct Target {
  std::wstring path;
  std::wstring folder;
  std::string oldBytes;  // empty when no file is there
  bool asksToReplace = true;
  std::string skip;             // why the case cannot be set up here
  std::wstring reason = L"";    // the box's second line, when the case fixes it
  DWORD error = ERROR_SUCCESS;  // or the system error whose message it is
};

// The system's message for `error` as FormatMessageW gives it, without its line end.
std::wstring SystemMessage(DWORD error) {
  wchar_t buffer[512] = {};
  // Inserts are ignored because no arguments are passed for placeholders such as %1. On failure
  // the length is 0 and the result is empty, which the caller checks for.
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, buffer, 512, nullptr);
  std::wstring message(buffer, length);
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
    message.pop_back();
  }
  return message;
}

// A folder prepared by scripts/test (a read-only or a full file system),
// holding Modlist.txt with "old" CR LF in it.
Target Prepared(const char* variable) {
  Target target;
  const char* folder = std::getenv(variable);
  // Unset and empty count alike, and the case is then skipped, not failed.
  if (!folder || !*folder) {
    target.skip = std::string(variable) + " is not set: scripts/test could not mount it";
    return target;
  }
  // Widens each char by itself, which is right for a path in plain ASCII.
  target.folder = std::wstring(folder, folder + std::strlen(folder));
  target.path = target.folder + L"\\Modlist.txt";
  target.oldBytes = "old\r\n";
  return target;
}

struct FailureCase {
  const char* name;
  // Called inside the test, not when the table is built, because it needs the folder of the
  // running test.
  std::function<Target(const TempFolder&)> prepare;
};

const FailureCase kFailures[] = {
    {"ReadOnlyFile",
     [](const TempFolder& folder) {
       Target target{folder.File(L"list.txt"), folder.path(), "old", true, {}, L"Access denied."};
       driver::WriteBytes(target.path, target.oldBytes);
       SetFileAttributesW(target.path.c_str(), FILE_ATTRIBUTE_READONLY);
       return target;
     }},
    {"HiddenFile",
     [](const TempFolder& folder) {
       // No replace question is expected for a hidden file, unlike a read-only one: the error box
       // follows the dialog directly.
       Target target{folder.File(L"list.txt"), folder.path(), "old", false, {}, L"Access denied."};
       driver::WriteBytes(target.path, target.oldBytes);
       SetFileAttributesW(target.path.c_str(), FILE_ATTRIBUTE_HIDDEN);
       // Read back because a file system may drop the attribute. The file would then be an
       // ordinary one and the case would not test what it names.
       if (!(GetFileAttributesW(target.path.c_str()) & FILE_ATTRIBUTE_HIDDEN)) {
         target.skip = "this file system keeps no hidden attribute";
       }
       return target;
     }},
    {"SystemFile",
     [](const TempFolder& folder) {
       Target target{folder.File(L"list.txt"), folder.path(), "old", false, {}, L"Access denied."};
       driver::WriteBytes(target.path, target.oldBytes);
       SetFileAttributesW(target.path.c_str(), FILE_ATTRIBUTE_SYSTEM);
       if (!(GetFileAttributesW(target.path.c_str()) & FILE_ATTRIBUTE_SYSTEM)) {
         target.skip = "this file system keeps no system attribute";
       }
       return target;
     }},
    {"MissingFolder",
     [](const TempFolder& folder) {
       // `folder` is the existing parent, so its names can be listed before and after. With no old
       // bytes, the test reads no file back.
       return Target{folder.File(L"missing\\list.txt"),
                     folder.path(),
                     "",
                     false,
                     {},
                     L"",
                     ERROR_PATH_NOT_FOUND};
     }},
    {"FileInUse",
     [](const TempFolder& folder) {
       // Only writes the file; the test itself opens the handle that keeps it in use.
       Target target{folder.File(L"list.txt"), folder.path(), "old", true, {}, L"Access denied."};
       driver::WriteBytes(target.path, target.oldBytes);
       return target;
     }},
    {"ReadOnlyFolder",
     [](const TempFolder&) {
       auto target = Prepared("PLENVAR_TEST_READONLY_DIR");
       target.reason = L"Access denied.";
       return target;
     }},
    {"FullDisk",
     [](const TempFolder&) {
       auto target = Prepared("PLENVAR_TEST_FULL_DIR");
       target.error = ERROR_DISK_FULL;
       return target;
     }},
};

class SaveFailure : public SaveModlistTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, IsReportedAndLosesNothing) {
  const Target target = GetParam().prepare(folder);
  if (!target.skip.empty()) GTEST_SKIP() << target.skip;
  // Listed after the preparation, so the file already there counts as one of the names that must
  // remain.
  const auto namesBefore = driver::FileNames(target.folder);
  // Another program holding the file open, sharing nothing.
  HANDLE held = INVALID_HANDLE_VALUE;
  // Found by its name in the table: if the entry were renamed without this line, nothing would
  // hold the file.
  if (std::string(GetParam().name) == "FileInUse") {
    held = CreateFileW(target.path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
  }
  const std::wstring list = L"Castle,DOOM2.WAD,-skill 4\r\n";
  SetText(ids::kTxtModlist, list);
  Responder responder;
  responder.Expect(L"Save", SaveAs(target.path));
  if (target.asksToReplace) responder.ExpectBox(L"Plenvar", IDYES);
  responder.ExpectBox(L"Error", IDOK);
  CreateModlist(responder);
  // Closed before the file is read back below, since a handle that shares nothing would keep the
  // test out as well.
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

  ASSERT_FALSE(responder.seen.empty());
  const auto& box = responder.seen.back();
  EXPECT_EQ(box.title, L"Error");
  EXPECT_TRUE(box.ok && !box.yes);
  EXPECT_EQ(box.icon, driver::Icon::Error);
  const std::wstring prefix = L"The modlist could not be saved to " + target.path + L".\r\n";
  EXPECT_EQ(box.text.substr(0, prefix.size()), prefix);
  EXPECT_GT(box.text.size(), prefix.size()) << "the system's reason follows";
  if (!target.reason.empty()) {
    EXPECT_EQ(box.text, prefix + target.reason);
  }
  if (target.error != ERROR_SUCCESS) {
    ASSERT_FALSE(SystemMessage(target.error).empty());
    EXPECT_EQ(box.text, prefix + SystemMessage(target.error));
  }
  if (!target.oldBytes.empty()) {
    // Takes off the read-only, hidden or system attribute after the save, since a read-only file
    // could not be deleted with the test's folder. The result is ignored: on a read-only file
    // system the call changes nothing.
    SetFileAttributesW(target.path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(driver::ReadBytes(target.path), target.oldBytes);
  }
  EXPECT_EQ(driver::FileNames(target.folder), namesBefore) << "no temporary file is left";
  EXPECT_EQ(Text(ids::kTxtModlist), list);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailure, testing::ValuesIn(kFailures), CaseName());

}  // namespace

// The real Plenvar.exe, started as a user starts it: its wWinMain sets up the
// common controls, shows the window and runs the program's message loop until
// the window is closed, and its exit code says how it ended.
#include <windows.h>

#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/document/RecoveryCopy.h"
#include "editor/win32/MainWindowIds.h"
#include "tests/logic/CaseNames.h"
#include "tests/shared/TestText.h"
#include "tests/win32/AccessibleObjects.h"
#include "tests/win32/Driver.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/PlusButtons.h"
#include "tests/win32/ProgramRun.h"
#include "tests/win32/RecoveryCopies.h"

namespace {

namespace ids = editor::ids;

using driver::TextOf;
using program_run::ControlText;
using program_run::ProgramRun;

HWND FocusIn(HWND window) {
  return driver::FocusOf(GetWindowThreadProcessId(window, nullptr));
}

bool HasFocus(HWND window, int id) {
  const HWND control = GetDlgItem(window, id);
  const HWND focus = FocusIn(window);
  return control && (focus == control || IsChild(control, focus));
}

struct EndCase {
  const char* name;
  UINT message;  // what the user's action sends to the window
  WPARAM wParam;
};

class RealProgram : public testing::TestWithParam<EndCase> {};

TEST_P(RealProgram, ShowsItsCentredWindowAndEndsWithCodeZero) {
  ProgramRun run;
  ASSERT_TRUE(run.started()) << "CreateProcess failed with error " << GetLastError();
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr) << "Plenvar.exe showed no window";

  EXPECT_EQ(TextOf(window), L"Plenvar");
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_NEAR((rect.left + rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((rect.top + rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_TRUE(HasFocus(window, ids::kTxtModname)) << "the focus starts in the mod name box";
  for (const int id : {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtModlist}) {
    EXPECT_EQ(ControlText(GetDlgItem(window, id)), L"") << "control #" << id << " starts empty";
  }

  // The program's own loop moves the focus on Tab, as in a dialog.
  driver::PostKey(FocusIn(window), VK_TAB);
  EXPECT_TRUE(driver::WaitUntil([&] { return HasFocus(window, ids::kCmbDoomIWADneeded); }))
      << "Tab did not move the focus to the IWAD box";

  // A mod list that was never saved is asked about; Don't Save ends the program.
  SendMessageW(GetDlgItem(window, ids::kTxtModlist), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"Castle,DOOM2.WAD\r\n"));
  PostMessageW(window, GetParam().message, GetParam().wParam, 0);
  const HWND question = driver::WaitForBoxOwnedBy(window);
  ASSERT_NE(question, nullptr) << "no question before the list was thrown away";
  EXPECT_EQ(TextOf(question), L"Plenvar");
  driver::Press(question, IDNO);
  DWORD code = STILL_ACTIVE;
  ASSERT_TRUE(run.WaitForEnd(code)) << "Plenvar.exe did not end";
  EXPECT_EQ(code, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, RealProgram,
                         testing::Values(EndCase{"FileExit", WM_COMMAND,
                                                 MAKEWPARAM(ids::kMnuFileExit, 0)},
                                         EndCase{"CloseBox", WM_SYSCOMMAND, SC_CLOSE}),
                         CaseName());

void SetControlText(HWND window, int id, const std::wstring& text) {
  SendMessageW(GetDlgItem(window, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<std::wstring> TextsOf(HWND window) {
  const int fields[] = {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtCommandLineParameters,
                        ids::kTxtDescription, ids::kTxtModlist};
  std::vector<std::wstring> texts(std::size(fields));
  std::transform(std::begin(fields), std::end(fields), texts.begin(),
                 [window](int id) { return ControlText(GetDlgItem(window, id)); });
  return texts;
}

// The program's window once it asks whether to restore a copy, after the
// question was answered with `button`; null when no question came.
HWND AnswerRestoreQuestion(const ProgramRun& run, int button, driver::Seen* seen = nullptr) {
  const HWND window = run.WaitForWindow();
  const HWND question = window ? driver::WaitForBoxOwnedBy(window) : nullptr;
  if (!question) return nullptr;
  if (seen) *seen = driver::Read(question);
  driver::Press(question, button);
  return window;
}

TEST(KilledProgram, IsOfferedBackAtTheNextStartExactlyAsItWas) {
  driver::RemoveTree(driver::RecoveryFolder());
  const std::vector<std::wstring> expected{L"Second \u00E9", L"TNT.WAD", L"-skill 4 -avg ",
                                           L"two\r\nlines", L"Castle,DOOM2.WAD,-file a.wad\r\n"};
  {
    ProgramRun first;
    ASSERT_TRUE(first.started());
    const HWND window = first.WaitForWindow();
    ASSERT_NE(window, nullptr);
    SetControlText(window, ids::kTxtModname, L"Castle");
    SetControlText(window, ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
    SetControlText(window, ids::kTxtCommandLineParameters, L"-file a.wad ");
    SendMessageW(GetDlgItem(window, ids::kCmdAddtoModlist), BM_CLICK, 0, 0);
    SetControlText(window, ids::kTxtModname, expected[0]);
    SetControlText(window, ids::kCmbDoomIWADneeded, expected[1]);
    SetControlText(window, ids::kTxtCommandLineParameters, expected[2]);
    SetControlText(window, ids::kTxtDescription, expected[3]);
    ASSERT_EQ(TextsOf(window), expected);
    // A little after the last change the copy holds everything; then the end comes.
    ASSERT_TRUE(driver::WaitUntil([&] {
      const auto copies = recovery_copies::ReadableCopies();
      return copies.size() == 1 &&
             std::vector<std::wstring>(copies[0].texts.begin(), copies[0].texts.end()) == expected;
    })) << "no recovery copy of the window";
    first.Kill();
  }

  ProgramRun second;
  ASSERT_TRUE(second.started());
  driver::Seen seen;
  const HWND window = AnswerRestoreQuestion(second, IDYES, &seen);
  ASSERT_NE(window, nullptr) << "the copy was not offered";
  EXPECT_EQ(seen.title, L"Plenvar");
  EXPECT_TRUE(seen.text.starts_with(L"Plenvar ended before the modlist was saved.\r\n"));
  EXPECT_TRUE(driver::WaitUntil([&] { return TextsOf(window) == expected; }));
  EXPECT_EQ(TextsOf(window), expected);
  EXPECT_EQ(TextOf(window), L"*Plenvar");
}

void AddEntry(HWND window, const std::wstring& name) {
  SetControlText(window, ids::kTxtModname, name);
  SetControlText(window, ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  SendMessageW(GetDlgItem(window, ids::kCmdAddtoModlist), BM_CLICK, 0, 0);
}

// The time now, as a recovery copy records it.
std::uint64_t Now() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// A kill three seconds after an Add loses nothing: the copy, which records
// when it was written, was written by then. The test waits for the copy, not
// for the clock, and reads the time from the copy itself.
TEST(KilledProgram, ThreeSecondsAfterAnAddLosesNothing) {
  constexpr std::uint64_t kThreeSeconds = 3 * 10'000'000ULL;  // in the copy's 100 ns units
  driver::RemoveTree(driver::RecoveryFolder());
  {
    ProgramRun first;
    ASSERT_TRUE(first.started());
    const HWND window = first.WaitForWindow();
    ASSERT_NE(window, nullptr);
    AddEntry(window, L"Castle");  // sent: it has been handled when this returns
    const auto added = Now();
    ASSERT_TRUE(driver::WaitUntil([] { return recovery_copies::ReadableCopies().size() == 1; }))
        << "no recovery copy after the Add";
    const auto copy = recovery_copies::ReadableCopies().front();
    EXPECT_EQ(copy.texts[4], L"Castle,DOOM2.WAD\r\n");
    EXPECT_LE(copy.writtenAt, added + kThreeSeconds)
        << "written " << (static_cast<double>(copy.writtenAt) - static_cast<double>(added)) / 1e7
        << " s after the Add";
    first.Kill();
  }
  ProgramRun second;
  ASSERT_TRUE(second.started());
  const HWND window = AnswerRestoreQuestion(second, IDYES);
  ASSERT_NE(window, nullptr) << "the copy was not offered";
  EXPECT_TRUE(driver::WaitUntil([&] { return TextsOf(window)[4] == L"Castle,DOOM2.WAD\r\n"; }));
}

TEST(TwoPrograms, EachKeepsItsOwnCopyAndTheNewestIsOfferedFirst) {
  driver::RemoveTree(driver::RecoveryFolder());
  {
    ProgramRun older;
    ProgramRun newer;
    ASSERT_TRUE(older.started() && newer.started());
    const HWND olderWindow = older.WaitForWindow();
    const HWND newerWindow = newer.WaitForWindow();
    ASSERT_TRUE(olderWindow && newerWindow);
    AddEntry(olderWindow, L"Older");
    ASSERT_TRUE(driver::WaitUntil([] { return recovery_copies::ReadableCopies().size() == 1; }));
    AddEntry(newerWindow, L"Newer");
    ASSERT_TRUE(driver::WaitUntil([] { return recovery_copies::ReadableCopies().size() == 2; }))
        << "each program keeps a copy of its own";
    older.Kill();
    newer.Kill();
  }
  // The newest is offered first; declined, it goes, and the other waits for the next start.
  {
    ProgramRun next;
    ASSERT_TRUE(next.started());
    const HWND window = AnswerRestoreQuestion(next, IDNO);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(driver::WaitUntil([] { return recovery_copies::ReadableCopies().size() == 1; }));
    EXPECT_EQ(TextsOf(window)[4], L"");
    next.Kill();
  }
  ProgramRun last;
  ASSERT_TRUE(last.started());
  const HWND window = AnswerRestoreQuestion(last, IDYES);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(driver::WaitUntil([&] { return TextsOf(window)[4] == L"Older,DOOM2.WAD\r\n"; }));
}

// Leaves a copy of `name` behind, as a run that was killed leaves it: the
// copy on disk, its run and its lock gone.
void LeaveCopyBehind(const std::wstring& name) {
  ProgramRun run;
  ASSERT_TRUE(run.started());
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr);
  const auto before = recovery_copies::ReadableCopies().size();
  AddEntry(window, name);
  ASSERT_TRUE(
      driver::WaitUntil([&] { return recovery_copies::ReadableCopies().size() == before + 1; }));
  run.Kill();
}

// A start that shows its window and asks nothing: the window answers, and no
// box stands over it.
bool StartsQuietly(const ProgramRun& run, HWND& window) {
  window = run.WaitForWindow();
  return window && driver::WaitUntilAnswering(window) && !driver::BoxOwnedBy(window);
}

// Two starts at once: the first takes the copy to ask about it, and the
// other, which starts while the question is open, neither asks nor restores.
TEST(TwoStarts, OfferACopyLeftBehindOnlyOnce) {
  driver::RemoveTree(driver::RecoveryFolder());
  LeaveCopyBehind(L"Orphan");
  ProgramRun first;
  ASSERT_TRUE(first.started());
  const HWND firstWindow = first.WaitForWindow();
  ASSERT_NE(firstWindow, nullptr);
  const HWND question = driver::WaitForBoxOwnedBy(firstWindow);
  ASSERT_NE(question, nullptr) << "the copy was not offered";

  ProgramRun second;
  ASSERT_TRUE(second.started());
  HWND secondWindow = nullptr;
  EXPECT_TRUE(StartsQuietly(second, secondWindow)) << "the copy was offered twice";
  ASSERT_NE(secondWindow, nullptr);
  EXPECT_EQ(TextsOf(secondWindow)[4], L"");

  driver::Press(question, IDYES);
  EXPECT_TRUE(
      driver::WaitUntil([&] { return TextsOf(firstWindow)[4] == L"Orphan,DOOM2.WAD\r\n"; }));
}

// A declined copy another program holds open, as a virus scanner or a backup
// may, cannot be deleted at once: it goes as soon as that program lets it
// go, and no later start offers it again.
TEST(KilledProgram, ADeclinedCopyHeldOpenGoesOnceLetGo) {
  driver::RemoveTree(driver::RecoveryFolder());
  LeaveCopyBehind(L"Declined");
  const auto path = driver::RecoveryFolder() + L"\\" + recovery_copies::CopiesOnDisk().front();
  const HANDLE reader =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  {
    ProgramRun next;
    ASSERT_TRUE(next.started());
    const HWND window = next.WaitForWindow();
    ASSERT_NE(window, nullptr);
    const HWND question = driver::WaitForBoxOwnedBy(window);
    ASSERT_NE(question, nullptr) << "the copy was not offered";
    driver::Press(question, IDNO);
    // Once the question is gone, the program has tried the delete before it
    // answers anything.
    ASSERT_TRUE(driver::WaitUntil([&] { return !IsWindow(question); }));
    ASSERT_TRUE(driver::WaitUntilAnswering(window));
    EXPECT_EQ(recovery_copies::CopiesOnDisk().size(), 1u) << "deleted while held open";
    // Typing meanwhile, with nothing in the list to keep, does not stop the tries.
    SetControlText(window, ids::kTxtModname, L"typed");
    CloseHandle(reader);
    EXPECT_TRUE(driver::WaitUntil([] { return recovery_copies::CopiesOnDisk().empty(); }))
        << "the declined copy stayed";
    next.Kill();
  }
  ProgramRun last;
  ASSERT_TRUE(last.started());
  HWND window = nullptr;
  EXPECT_TRUE(StartsQuietly(last, window)) << "the declined copy was offered again";
}

// Files in the recovery folder that are no copy, of any size, stop no start:
// here 768 MiB of zeros, and a file whose head claims a copy of 1.5 GiB.
// They are left exactly as they are.
TEST(StartWithForeignFiles, ShowsTheWindowAndLeavesThemAlone) {
  driver::RemoveTree(driver::RecoveryFolder());
  const auto folder = driver::RecoveryFolder();
  CreateDirectoryW(folder.substr(0, folder.rfind(L'\\')).c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  // A copy's head: the mark, the layout and a length of 0.75 Gi units.
  std::string head("\xFF\xFEP\0L\0V\0R\0\x02\0", 12);
  head += std::string("\0\0\0\x30\0\0\0\0", 8);
  const struct {
    const wchar_t* name;
    std::string start;
    LONGLONG size;
  } files[] = {{L"0000000000000001-00000001.recovery", "", 768LL << 20},
               {L"0000000000000002-00000002.recovery", head, 1536LL << 20}};
  for (const auto& file : files) {
    const auto path = folder + L"\\" + file.name;
    const HANDLE handle =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(handle, file.start.data(), static_cast<DWORD>(file.start.size()), &written, nullptr);
    LARGE_INTEGER size{};
    size.QuadPart = file.size;
    SetFilePointerEx(handle, size, nullptr, FILE_BEGIN);  // the rest is zeros, on no disk
    SetEndOfFile(handle);
    CloseHandle(handle);
  }
  ProgramRun run;
  ASSERT_TRUE(run.started());
  HWND window = nullptr;
  EXPECT_TRUE(StartsQuietly(run, window)) << "the start failed or asked";
  ASSERT_NE(window, nullptr) << "no window";
  for (const auto& file : files) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(
        GetFileAttributesExW((folder + L"\\" + file.name).c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ((static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow, file.size);
  }
  const HANDLE second = CreateFileW((folder + L"\\" + files[1].name).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  std::string start(head.size(), '\0');
  DWORD read = 0;
  ReadFile(second, start.data(), static_cast<DWORD>(start.size()), &read, nullptr);
  CloseHandle(second);
  EXPECT_EQ(start, head) << "a file that is no copy was changed";
  PostMessageW(window, WM_CLOSE, 0, 0);
  DWORD code = STILL_ACTIVE;
  ASSERT_TRUE(run.WaitForEnd(code));
  EXPECT_EQ(code, 0u);
  driver::RemoveTree(folder);
}

class StartedWithAList : public testing::Test {
 protected:
  void SetUp() override {
    driver::RemoveTree(driver::RecoveryFolder());
    driver::WriteBytes(folder.File(L"Castle list.txt"), "Castle,DOOM2.WAD\r\n\r\n");
  }
  driver::TempFolder folder;
};

TEST_F(StartedWithAList, OpensItAsOpenModlistDoes) {
  for (const bool relative : {false, true}) {
    SCOPED_TRACE(relative ? "relative to the current folder" : "full path in quotes");
    ProgramRun run(
        relative ? L"\"Castle list.txt\"" : L"\"" + folder.File(L"Castle list.txt") + L"\"",
        relative ? folder.path() : L"");
    ASSERT_TRUE(run.started());
    const HWND window = run.WaitForWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(driver::WaitUntil([&] { return TextOf(window) == L"Castle list.txt - Plenvar"; }))
        << "the title reads " << std::string(TextOf(window).begin(), TextOf(window).end());
    EXPECT_EQ(ControlText(GetDlgItem(window, ids::kTxtModlist)), L"Castle,DOOM2.WAD\r\n");
    // The list is as it was opened: closing asks nothing.
    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD code = STILL_ACTIVE;
    ASSERT_TRUE(run.WaitForEnd(code));
    EXPECT_EQ(code, 0u);
  }
}

TEST_F(StartedWithAList, TwoListsAreRefusedAndTheWindowIsEmpty) {
  ProgramRun run(L"\"" + folder.File(L"Castle list.txt") + L"\" other.txt");
  ASSERT_TRUE(run.started());
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr);
  const HWND box = driver::WaitForBoxOwnedBy(window);
  ASSERT_NE(box, nullptr);
  const auto seen = driver::Read(box);
  EXPECT_EQ(seen.title, L"Error");
  EXPECT_EQ(seen.text, L"Plenvar opens one modlist at a time.");
  driver::Press(box, IDOK);
  EXPECT_TRUE(driver::WaitUntilAnswering(window));
  for (const auto& text : TextsOf(window)) EXPECT_EQ(text, L"");
  EXPECT_EQ(TextOf(window), L"Plenvar");
}

// The file names of the modules a process has loaded, in lower case.
std::set<std::wstring> LoadedModules(DWORD processId) {
  std::set<std::wstring> names;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  MODULEENTRY32W module{};
  module.dwSize = sizeof(module);
  for (BOOL more = Module32FirstW(snapshot, &module); more;
       more = Module32NextW(snapshot, &module)) {
    std::wstring name(module.szModule);
    for (auto& c : name) c = static_cast<wchar_t>(std::towlower(c));
    names.insert(name);
  }
  CloseHandle(snapshot);
  return names;
}

// What a screen reader needs of the program comes in only when one first
// asks: the reader, in a process of its own, then hears what each "+" button
// does, and the program ends as usual afterwards.
TEST(ProgramForScreenReaders, LoadsAccessibilityOnlyWhenAskedAndNamesThePlusButtons) {
  // Not ole32: Wine's X display driver loads it into every program; that the
  // program itself does not import it, the exe's import table shows.
  const wchar_t* const kLoadedWhenAsked[] = {L"oleacc.dll", L"oleaut32.dll"};
  ProgramRun run;
  ASSERT_TRUE(run.started()) << "CreateProcess failed with error " << GetLastError();
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr) << "Plenvar.exe showed no window";

  const auto atStart = LoadedModules(run.processId());
  ASSERT_TRUE(atStart.contains(L"user32.dll")) << "the program's modules were not read";
  for (const auto* dll : kLoadedWhenAsked)
    EXPECT_FALSE(atStart.contains(dll)) << test_text::Utf8(dll) << " loaded at start";

  const accessible::ComOnThisThread com;
  for (const auto& plus : kPlusButtons) {
    SCOPED_TRACE(plus.name);
    EXPECT_EQ(accessible::AccessibleName(GetDlgItem(window, plus.button)), plus.hint);
  }
  EXPECT_TRUE(LoadedModules(run.processId()).contains(L"oleacc.dll"));

  PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuFileExit, 0), 0);
  DWORD code = STILL_ACTIVE;
  ASSERT_TRUE(run.WaitForEnd(code)) << "Plenvar.exe did not end";
  EXPECT_EQ(code, 0u);
}

}  // namespace

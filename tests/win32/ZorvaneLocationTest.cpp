// Tools > Zorvane Location... on the real window, with the real open dialog,
// and the settings file it keeps the choice in.
#include <windows.h>

#include <commdlg.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/win32/ProgramRun.h"
#include "tests/win32/ZorvaneFixture.h"

namespace {

using driver::Responder;
using driver::TempFolder;
using settings_bytes::Utf16File;
using settings_bytes::ZorvaneOnly;
using zorvane_test::ChooseInDialog;
using zorvane_test::SettingsOnDisk;
using zorvane_test::WriteSettings;
using zorvane_test::ZorvaneTest;

std::wstring MenuText(HMENU menu, int position) {
  wchar_t buffer[64] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), buffer, 64, MF_BYPOSITION);
  return buffer;
}

// The folder an open dialog of this process shows.
std::wstring FolderShownBy(HWND dialog) {
  wchar_t folder[MAX_PATH] = {};
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
  return folder;
}

class ZorvaneLocationTest : public ZorvaneTest {
 protected:
  void SetUp() override {
    ZorvaneTest::SetUp();
    program = folder.File(L"Зорвейн 2.exe");
    driver::WriteBytes(program, "MZ");
    driver::WriteBytes(folder.File(L"other.exe"), "MZ");
  }

  TempFolder folder;
  std::wstring program;  // a name with a space and Cyrillic letters
};

TEST_F(ZorvaneLocationTest, TheToolsMenuStandsBetweenEditAndHelp) {
  const HMENU bar = GetMenu(window);
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_EQ(MenuText(bar, 1), L"&Edit");
  EXPECT_EQ(MenuText(bar, 2), L"&Tools");
  EXPECT_EQ(MenuText(bar, 3), L"&Help");
  const HMENU tools = GetSubMenu(bar, 2);
  const struct {
    const wchar_t* text;  // none for the separator
    int id;
  } items[] = {{L"&Play Entry\tF5", ids::kMnuToolsPlayEntry},
               {L"Play &Fields\tCtrl+F5", ids::kMnuToolsPlayFields},
               {L"&Check Modlist\tF7", ids::kMnuToolsCheckModlist},
               {nullptr, 0},
               {L"&Zorvane Location...", ids::kMnuToolsZorvaneLocation}};
  const int count = static_cast<int>(std::size(items));
  ASSERT_EQ(GetMenuItemCount(tools), count);
  for (int position = 0; position < count; ++position) {
    SCOPED_TRACE(position);
    const auto& item = items[position];
    if (!item.text) {
      EXPECT_EQ(GetMenuState(tools, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR,
                static_cast<UINT>(MF_SEPARATOR));
      continue;
    }
    EXPECT_EQ(MenuText(tools, position), item.text);
    EXPECT_EQ(GetMenuItemID(tools, position), static_cast<UINT>(item.id));
    EXPECT_EQ(GetMenuState(tools, static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED, 0u)
        << "always enabled";
  }
}

// The dialog asks for programs; a name typed in the folder it went to is
// stored with that folder, the whole path.
TEST_F(ZorvaneLocationTest, StoresTheFullPathOfTheChosenProgram) {
  const auto texts = AllTexts();
  std::vector<std::wstring> filters;
  ChooseLocation([&](HWND dialog) {
    filters = driver::ItemsOf(GetDlgItem(dialog, driver::kFileTypeBoxId));
    driver::GoToFolder(dialog, folder.path());
    driver::TypeFileNameAndOk(dialog, L"Зорвейн 2.exe");
  });
  EXPECT_EQ(filters, (std::vector<std::wstring>{L"Programs (*.exe)", L"All Files (*.*)"}));
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(program));
  EXPECT_EQ(AllTexts(), texts);
  EXPECT_EQ(driver::TextOf(window), L"Plenvar") << "choosing Zorvane changes no list";
}

// A window reads the settings when it is made: its dialog starts where the
// stored program is, and a new choice takes its place, other lines staying.
TEST_F(ZorvaneLocationTest, StartsInTheStoredProgramsFolderAndReplacesItInPlace) {
  WriteSettings(
      Utf16File(L"[Newer]\r\nx=1\r\n\r\n[Zorvane]\r\nPath=" + folder.File(L"gone.exe") + L"\r\n"));
  ReopenWindow();
  std::wstring shown;
  ChooseLocation([&](HWND dialog) {
    shown = FolderShownBy(dialog);
    ChooseInDialog(dialog, program);
  });
  EXPECT_EQ(shown, folder.path());
  EXPECT_EQ(SettingsOnDisk(),
            Utf16File(L"[Newer]\r\nx=1\r\n\r\n[Zorvane]\r\nPath=" + program + L"\r\n"));
}

TEST_F(ZorvaneLocationTest, CancelStoresNothing) {
  ChooseLocation([](HWND dialog) { driver::Press(dialog, IDCANCEL); });
  EXPECT_EQ(SettingsOnDisk(), "<missing>") << "no file is made";
  WriteSettings(ZorvaneOnly(program));
  ReopenWindow();
  ChooseLocation([](HWND dialog) { driver::Press(dialog, IDCANCEL); });
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(program));
}

TEST_F(ZorvaneLocationTest, SeveralNamesAreRefusedAndNothingIsStored) {
  Responder responder;
  responder.Expect(zorvane_test::kLocationTitle, [&](HWND dialog) {
    driver::GoToFolder(dialog, folder.path());
    driver::TypeFileNameAndOk(dialog, L"\"Зорвейн 2.exe\" \"other.exe\"");
  });
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Choose(ids::kMnuToolsZorvaneLocation); });
  ASSERT_EQ(responder.seen.size(), 2u);
  EXPECT_EQ(responder.seen[1].text, L"Choose one file.");
  EXPECT_EQ(SettingsOnDisk(), "<missing>");
}

// A damaged file is no settings; the next change writes a new file that
// holds only this run's own.
TEST_F(ZorvaneLocationTest, ADamagedFileIsReplacedWholeByTheNextChange) {
  WriteSettings("[Zorvane]\r\nPath=C:\\old.exe\r\n[Newer]\r\nx=1\r\n");  // no byte order mark
  ReopenWindow();
  std::wstring shown;
  ChooseLocation([&](HWND dialog) {
    shown = FolderShownBy(dialog);
    ChooseInDialog(dialog, program);
  });
  EXPECT_NE(shown, L"C:\\") << "nothing was read from the damaged file";
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(program));
}

// While another program holds the file open, the choice holds for the run and
// nothing is said; the file stays as it was.
TEST_F(ZorvaneLocationTest, AFileThatCannotBeWrittenIsNotToldAndStaysWhole) {
  WriteSettings(ZorvaneOnly(folder.File(L"other.exe")));
  ReopenWindow();
  const HANDLE held = CreateFileW(zorvane_test::SettingsPath().c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ChooseLocation([&](HWND dialog) { ChooseInDialog(dialog, program); });  // no box either
  CloseHandle(held);
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(folder.File(L"other.exe")));
  // Away from the folder the dialog went to, so it starts where it is told.
  wchar_t temporary[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temporary);
  SetCurrentDirectoryW(temporary);
  std::wstring shown;
  ChooseLocation([&](HWND dialog) {
    shown = FolderShownBy(dialog);
    driver::Press(dialog, IDCANCEL);
  });
  EXPECT_EQ(shown, folder.path()) << "the choice holds for this run";
}

struct DamagedCase {
  const char* name;
  std::string bytes;
};

class DamagedSettingsOfTheProgram : public testing::TestWithParam<DamagedCase> {
 protected:
  void TearDown() override { DeleteFileW(zorvane_test::SettingsPath().c_str()); }
  TempFolder folder;
};

// The real Plenvar.exe starts with a damaged file as with none: no box, and
// the first change of a setting replaces the file whole.
TEST_P(DamagedSettingsOfTheProgram, ShowsNoBoxAtStartAndIsReplacedByTheNextChange) {
  const auto program = folder.File(L"zorvane.exe");
  driver::WriteBytes(program, "MZ");
  WriteSettings(GetParam().bytes);
  program_run::ProgramRun run;
  ASSERT_TRUE(run.started());
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr) << "Plenvar.exe showed no window";
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  EXPECT_EQ(driver::ShownDialogOf(thread), nullptr) << "a box showed at start";
  EXPECT_EQ(SettingsOnDisk(), GetParam().bytes) << "the start leaves the file alone";

  Responder responder(thread);
  responder.Expect(zorvane_test::kLocationTitle,
                   [&](HWND dialog) { ChooseInDialog(dialog, program); });
  responder.Run(
      [&] { PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuToolsZorvaneLocation, 0), 0); });
  // Read once the command has ended: a read while it replaces the file
  // would make the replacement fail.
  ASSERT_TRUE(driver::WaitUntilAnswering(window));
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(program)) << "the file was not replaced";
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuFileExit, 0), 0);
  DWORD code = STILL_ACTIVE;
  ASSERT_TRUE(run.WaitForEnd(code));
  EXPECT_EQ(code, 0u);
}

std::string Junk(std::size_t size) {
  std::string bytes(size, '\x7F');
  bytes[0] = '\xFF';
  bytes[1] = '\xFE';
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettingsOfTheProgram,
    testing::Values(DamagedCase{"Utf8", "\xEF\xBB\xBF[Zorvane]\r\nPath=C:\\old.exe\r\n"},
                    DamagedCase{"LargerThanOneMebibyte", Junk((std::size_t{1} << 20) + 2)},
                    DamagedCase{"LineOfNoKind", Utf16File(L"[Zorvane]\r\nthis is no line\r\n")}),
    CaseName());

}  // namespace

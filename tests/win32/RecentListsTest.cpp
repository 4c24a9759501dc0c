// The recent lists in the File menu of the real window: the items after an
// open and a save, choosing one, a deleted file's item, long paths, and the
// items kept across a restart of the real exe.
#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/win32/Ansi.h"
#include "tests/shared/SettingsBytes.h"
#include "tests/shared/TestText.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"
#include "tests/win32/ProgramRun.h"
#include "tests/win32/ZorvaneFixture.h"

namespace {

using driver::Responder;
using driver::TempFolder;
using Items = std::vector<std::wstring>;

// Drives the real main window through opens, saves and recent-item commands, then compares the
// File menu, the message boxes and the settings file with exact expected texts. The fixture's
// helpers queue their answers on a Responder before they issue a command, and the tests then read
// the menu afresh. The last test works without the fixture: it starts separate processes one after
// another, so the list can pass between them only through what a run leaves behind.
const std::wstring kOpenItem = L"&Open Modlist...\tCtrl+O";
const std::wstring kSeparator = L"-";
const std::wstring kExitItem = L"E&xit";
// The recent items have consecutive command IDs in menu order, so the item shown as &2 is
// kFirstRecent + 1.
constexpr int kFirstRecent = ids::kMnuFileRecentFirst;

// The File menu's items, a separator as "-", each with its command ID.
struct Item {
  std::wstring text;
  UINT id = 0;
};

// Reads by position rather than by ID, so separators keep their place in the result and a test can
// compare the whole menu in order.
std::vector<Item> ItemsOf(HMENU menu) {
  std::vector<Item> items;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    // Cleared on each pass, so no text from the item before can remain. A text longer than 511
    // characters would be cut.
    wchar_t text[512] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 512, MF_BYPOSITION);
    items.push_back(
        {(info.fType & MFT_SEPARATOR) != 0 ? kSeparator : std::wstring(text), info.wID});
  }
  return items;
}

class RecentListsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // Goes before the window is set up, so that a list left by another run cannot appear in the
    // menu.
    DeleteFileW(zorvane_test::SettingsPath().c_str());
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    // The window goes first; anything it writes to the settings while closing is then deleted too.
    MainWindowTest::TearDown();
    DeleteFileW(zorvane_test::SettingsPath().c_str());
  }

  Items FileMenu() const {
    const auto items = ItemsOf(GetSubMenu(GetMenu(window), 0));
    Items texts;
    std::transform(items.begin(), items.end(), std::back_inserter(texts),
                   [](const Item& item) { return item.text; });
    return texts;
  }
  std::wstring List(const wchar_t* name, const char* entry) const {
    const auto path = folder.File(name);
    driver::WriteBytes(path, entry);
    return path;
  }
  // File > Open Modlist... of `path`; `boxes` answers the boxes after the dialog.
  std::vector<driver::Seen> Open(const std::wstring& path, std::vector<int> boxes = {}) {
    Responder responder;
    // Queued before the command runs, because the dialog is answered while Choose is still under
    // way.
    responder.Expect(L"Open Modlist",
                     [path](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); });
    for (const int button : boxes) responder.ExpectBox(L"", button);
    responder.Run([&] { Choose(ids::kMnuFileOpenModlist); });
    return responder.seen;
  }
  // A recent item needs no file dialog, so only the boxes are queued, one button for each in the
  // order they appear.
  std::vector<driver::Seen> ChooseQuestioned(int id, std::vector<int> boxes) {
    Responder responder;
    for (const int button : boxes) responder.ExpectBox(L"", button);
    responder.Run([&] { Choose(id); });
    return responder.seen;
  }
  void Save(const std::wstring& path) {
    Responder save;
    save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
        .ExpectBox(L"Information", IDNO);
    save.Run([&] { Click(ids::kCmdCreateModlist); });
  }

  TempFolder folder;
};

TEST_F(RecentListsTest, AnOpenAndASaveStandNewestFirstBetweenOpenAndExit) {
  EXPECT_EQ(FileMenu(), (Items{kOpenItem, kSeparator, kExitItem})) << "none yet: as before";
  const auto castle = List(L"Castle.txt", "Castle,DOOM2.WAD\r\n");
  Open(castle);
  EXPECT_EQ(FileMenu(), (Items{kOpenItem, L"&1 " + castle, kSeparator, kExitItem}));

  // The ampersand is deliberate: a menu takes a single one as the mark of an access key, so the
  // item must show it doubled, while the settings file keeps the path as it is.
  const auto saved = folder.File(L"Saved & sound.txt");
  Save(saved);
  EXPECT_EQ(FileMenu(), (Items{kOpenItem, L"&1 " + folder.path() + L"\\Saved && sound.txt",
                               L"&2 " + castle, kSeparator, kExitItem}));
  const auto items = ItemsOf(GetSubMenu(GetMenu(window), 0));
  EXPECT_EQ(items[1].id, static_cast<UINT>(kFirstRecent));
  EXPECT_EQ(items[2].id, static_cast<UINT>(kFirstRecent + 1));
  // Read while the window is still open, so the list must be written as it changes and not only at
  // exit.
  EXPECT_EQ(zorvane_test::SettingsOnDisk(),
            settings_bytes::Utf16File(L"[Recent]\r\n1=" + saved + L"\r\n2=" + castle + L"\r\n"));
}

TEST_F(RecentListsTest, ChoosingOneOpensItAsOpenModlistDoes) {
  const auto castle = List(L"Castle.txt", "Castle,DOOM2.WAD\r\n");
  const auto sunlust = List(L"Sunlust.txt", "Sunlust,DOOM2.WAD\r\n");
  Open(castle);
  // The textbox already holds Castle's entry, so this open raises a question; the first one met an
  // empty box and needed no answer.
  Open(sunlust, {IDYES});
  ASSERT_EQ(Text(ids::kTxtModlist), L"Sunlust,DOOM2.WAD\r\n");

  // Sunlust was opened last and is item 1, which makes Castle item 2.
  const auto seen = ChooseQuestioned(kFirstRecent + 1, {IDYES});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text,
            L"The modlist textbox is not empty.\r\nYes: replace its text with the "
            L"entries of " +
                castle + L".\r\nNo: add the entries of " + castle + L" after its text.");
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
  EXPECT_EQ(driver::TextOf(window), L"Castle.txt - Plenvar");
  // Castle moves to the top and is not listed twice.
  EXPECT_EQ(FileMenu(),
            (Items{kOpenItem, L"&1 " + castle, L"&2 " + sunlust, kSeparator, kExitItem}));
}

TEST_F(RecentListsTest, ADeletedFilesItemGoesAfterItsBox) {
  const auto castle = List(L"Castle.txt", "Castle,DOOM2.WAD\r\n");
  const auto sunlust = List(L"Sunlust.txt", "Sunlust,DOOM2.WAD\r\n");
  Open(castle);
  Open(sunlust, {IDYES});
  ASSERT_TRUE(DeleteFileW(castle.c_str()));
  const auto before = AllTexts();

  const auto seen = ChooseQuestioned(kFirstRecent + 1, {IDOK});
  // One box only: the textbox holds text, yet the failed read is reported without the question
  // about replacing it.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, L"Error");
  EXPECT_EQ(seen[0].text, L"The modlist could not be read from " + castle + L".\r\n" +
                              ::win32::SystemErrorText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(AllTexts(), before);
  EXPECT_EQ(FileMenu(), (Items{kOpenItem, L"&1 " + sunlust, kSeparator, kExitItem}));
  EXPECT_EQ(zorvane_test::SettingsOnDisk(),
            settings_bytes::Utf16File(L"[Recent]\r\n1=" + sunlust + L"\r\n"));
}

// Windows' guidance for document programs: the shell's recent documents get
// every list opened or saved (a shortcut in the user's Recent folder).
TEST_F(RecentListsTest, EachListOpenedOrSavedGoesToTheShellsRecentDocuments) {
  wchar_t recent[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_RECENT, nullptr, 0, recent), S_OK);
  // Process ID and tick count keep the user's own shortcuts, and those of other runs, out of the
  // count and out of the deletion below.
  const auto unique =
      std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount());
  const auto shortcuts = [&](const std::wstring& name) {
    const auto files = driver::FileNames(recent);
    return std::count_if(files.begin(), files.end(), [&](const std::wstring& file) {
      return file.starts_with(name) && file.ends_with(L".lnk");
    });
  };
  const auto opened = L"Opened " + unique + L".txt";
  const auto saved = L"Saved " + unique + L".txt";
  Open(List(opened.c_str(), "Castle,DOOM2.WAD\r\n"));
  Save(folder.File(saved));
  EXPECT_EQ(shortcuts(opened), 1);
  EXPECT_EQ(shortcuts(saved), 1);
  // This is the user's real Recent folder. The checks above are EXPECTs, so a failed count still
  // reaches this cleanup.
  for (const auto& file : driver::FileNames(recent)) {
    if (file.find(unique) != std::wstring::npos)
      DeleteFileW((std::wstring(recent) + L"\\" + file).c_str());
  }
}

// A path longer than 60 characters is shortened in its middle; the file's
// own name stays.
TEST_F(RecentListsTest, ALongPathIsShortenedInItsMiddle) {
  // A folder inside the test's own, which removes only files: it goes at the
  // end, its file first, however the test ends.
  struct Folder {
    std::wstring path;
    std::wstring file;
    ~Folder() {
      // RemoveDirectoryW removes only an empty folder, so the file has to go first.
      DeleteFileW(file.c_str());
      RemoveDirectoryW(path.c_str());
    }
  };
  const auto name = folder.File(L"A folder with a rather long name for the lists of mods");
  const Folder deep{name, name + L"\\Castle.txt"};
  const auto& path = deep.file;
  ASSERT_TRUE(CreateDirectoryW(deep.path.c_str(), nullptr));
  driver::WriteBytes(path, "Castle,DOOM2.WAD\r\n");
  // Guards the premise of the test. The folder's name has 54 characters and \Castle.txt has 11, so
  // these 65 pass the limit whatever the temporary path is.
  ASSERT_GT(path.size(), 60u);
  Open(path);
  const auto item = FileMenu().at(1);
  ASSERT_TRUE(item.starts_with(L"&1 "));
  // Drops the three characters of "&1 ", as the limit of 60 is for the path alone.
  const auto shown = item.substr(3);
  EXPECT_LE(shown.size(), 60u);
  EXPECT_TRUE(shown.ends_with(L"\\Castle.txt")) << test_text::Utf8(shown);
  EXPECT_NE(shown.find(L"..."), std::wstring::npos) << test_text::Utf8(shown);
  // The first three characters are the drive, such as C:\, which must survive the shortening.
  EXPECT_TRUE(shown.starts_with(path.substr(0, 3))) << test_text::Utf8(shown);
}

// Each run of the real exe opens one list from its command line; the next
// run has them in its menu, newest first, and its second item opens the
// first list.
TEST(RecentListsOfTheProgram, AreKeptAcrossARestart) {
  DeleteFileW(zorvane_test::SettingsPath().c_str());
  TempFolder folder;
  const auto castle = folder.File(L"Castle.txt");
  const auto sunlust = folder.File(L"Sunlust.txt");
  driver::WriteBytes(castle, "Castle,DOOM2.WAD\r\n");
  driver::WriteBytes(sunlust, "Sunlust,DOOM2.WAD\r\n");
  for (const auto& path : {castle, sunlust}) {
    // The quotes keep a path with spaces together as one argument.
    program_run::ProgramRun run(L"\"" + path + L"\"");
    ASSERT_TRUE(run.started());
    const HWND window = run.WaitForWindow();
    ASSERT_NE(window, nullptr);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuFileExit, 0), 0);
    DWORD code = STILL_ACTIVE;
    // The run must be over before the next one starts, so that each finds the settings its
    // predecessor left.
    ASSERT_TRUE(run.WaitForEnd(code));
    EXPECT_EQ(code, 0u);
  }
  EXPECT_EQ(zorvane_test::SettingsOnDisk(),
            settings_bytes::Utf16File(L"[Recent]\r\n1=" + sunlust + L"\r\n2=" + castle + L"\r\n"));

  // Started without a path, so its recent items can come only from the earlier runs.
  program_run::ProgramRun run;
  ASSERT_TRUE(run.started());
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(kFirstRecent + 1, 0), 0);
  // The command was posted to another process and is handled in its own time, so the text is
  // polled for.
  EXPECT_TRUE(driver::WaitUntil([&] {
    return program_run::ControlText(GetDlgItem(window, ids::kTxtModlist)) ==
           L"Castle,DOOM2.WAD\r\n";
  }));
  EXPECT_EQ(driver::TextOf(window), L"Castle.txt - Plenvar");
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuFileExit, 0), 0);
  DWORD code = STILL_ACTIVE;
  ASSERT_TRUE(run.WaitForEnd(code));
  // Choosing Castle in the menu has swapped the two entries.
  EXPECT_EQ(zorvane_test::SettingsOnDisk(),
            settings_bytes::Utf16File(L"[Recent]\r\n1=" + castle + L"\r\n2=" + sunlust + L"\r\n"));
  DeleteFileW(zorvane_test::SettingsPath().c_str());
}

}  // namespace

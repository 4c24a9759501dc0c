// Tools > Play Entry (F5) and Play Fields (Ctrl+F5) on the real window: the
// recording stand-in for Zorvane tells how it was started.
#include <windows.h>

#include <string>
#include <vector>

#include "common/win32/Ansi.h"
#include "tests/shared/MarkedText.h"
#include "tests/shared/TestText.h"
#include "tests/win32/ProgramRun.h"
#include "tests/win32/Recorders.h"
#include "tests/win32/RecoveryCopies.h"
#include "tests/win32/ZorvaneFixture.h"
#include "zorvane/win32/ProcessLauncher.h"

namespace {

using driver::Responder;
using recording_zorvane::Record;
using recording_zorvane::Recorders;
using recording_zorvane::SplitBySystem;
using recording_zorvane::StartedBy;
using settings_bytes::ZorvaneOnly;
using zorvane_test::ChooseInDialog;
using zorvane_test::SettingsOnDisk;
using zorvane_test::ZorvaneTest;

constexpr wchar_t kSelectIwad[] = L"Select the Doom IWAD before continuing.";

std::wstring Quoted(const std::wstring& path) {
  return L"\"" + path + L"\"";
}

// A main window whose settings name the recording Zorvane.
class PlayTest : public ZorvaneTest {
 public:
  // The keys pressed on the keyboard where the focus is.
  bool F5() { return driver::PressChord(window, {}, VK_F5); }
  bool CtrlF5() { return driver::PressChord(window, {VK_CONTROL}, VK_F5); }

 protected:
  void SetUp() override {
    ASSERT_TRUE(recorders.ready()) << "the recording Zorvane was not set up";
    ZorvaneTest::SetUp();
  }
  std::optional<std::string> SettingsAtStart() override { return ZorvaneOnly(recorders.program()); }

  // The list with its caret where "|" marks it, the focus in the list.
  marked::Text ListWithCaret(const std::wstring& marked) {
    const auto list = marked::Unmark(marked);
    SetText(ids::kTxtModlist, list.text);
    SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, list.start, static_cast<LPARAM>(list.end));
    SetFocus(Control(ids::kTxtModlist));
    driver::PumpUntilIdle(window);
    return list;
  }
  // Runs `keys` while the windows of `responder` are answered.
  void PressWith(Responder& responder, bool (PlayTest::*keys)()) {
    responder.Run([&] { EXPECT_TRUE((this->*keys)()); });
  }
  std::vector<DWORD> Started() const { return StartedBy(GetCurrentProcessId()); }

  // The arguments Windows gives Zorvane after its program: "-iwad", the
  // IWAD, and the parameters' words.
  std::vector<std::wstring> Arguments(const std::vector<std::wstring>& after) const {
    std::vector<std::wstring> arguments{recorders.program()};
    arguments.insert(arguments.end(), after.begin(), after.end());
    return arguments;
  }

  Recorders recorders;
};

// Settings that name no Zorvane.
class PlayWithNoLocationTest : public PlayTest {
 protected:
  std::optional<std::string> SettingsAtStart() override { return std::nullopt; }
};

// Only a file at the stored path is Zorvane: a folder of its name, or
// nothing there, is a program gone.
TEST(ProcessLauncher, TakesOnlyAFileForAProgram) {
  driver::TempFolder folder;
  driver::WriteBytes(folder.File(L"Zorvane.exe"), "MZ");
  CreateDirectoryW(folder.File(L"Folder.exe").c_str(), nullptr);
  zorvane::win32::ProcessLauncher launcher;
  EXPECT_TRUE(launcher.IsFile(folder.File(L"Zorvane.exe")));
  EXPECT_FALSE(launcher.IsFile(folder.File(L"Folder.exe")));
  EXPECT_FALSE(launcher.IsFile(folder.File(L"Gone.exe")));
  RemoveDirectoryW(folder.File(L"Folder.exe").c_str());
}

TEST_F(PlayTest, F5StartsZorvaneInItsFolderWithExactlyTheEntrysIwadAndParameters) {
  const auto list = ListWithCaret(
      L"A,DOOM.WAD\r\nMy Castle,My \"Doom\" 2.wad,-skill 4 -file \"a b.wad\" c.wad,Great#m|aps\r\n"
      L"C,TNT.WAD\r\n");
  SetText(ids::kTxtModname, L"Typed");  // the fields are not asked about
  const auto texts = AllTexts();
  const auto title = driver::TextOf(window);
  ASSERT_TRUE(F5());
  const Record record = recorders.WaitForNext();
  ASSERT_NE(record.processId, 0u) << "Zorvane was not started";
  EXPECT_EQ(record.commandLine, Quoted(recorders.program()) +
                                    L" -iwad \"My \\\"Doom\\\" 2.wad\" -skill 4 -file \"a b.wad\""
                                    L" c.wad");
  EXPECT_EQ(SplitBySystem(record.commandLine), Arguments({L"-iwad", L"My \"Doom\" 2.wad", L"-skill",
                                                          L"4", L"-file", L"a b.wad", L"c.wad"}));
  EXPECT_EQ(record.folder, recorders.folder());
  EXPECT_EQ(AllTexts(), texts);
  EXPECT_EQ(driver::TextOf(window), title);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Control(ids::kTxtModlist), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, list.start) << "the caret stays";
  EXPECT_EQ(end, list.start);

  // Plenvar did not wait: Zorvane still runs, and the window takes what is typed.
  ASSERT_TRUE(recording_zorvane::IsRunning(record.processId));
  SetFocus(Control(ids::kTxtModname));
  SendMessageW(Control(ids::kTxtModname), EM_SETSEL, 5, 5);
  PostMessageW(Control(ids::kTxtModname), WM_CHAR, L'!', 1);
  driver::PumpUntilIdle(window);
  EXPECT_EQ(Text(ids::kTxtModname), L"Typed!");
  EXPECT_TRUE(recording_zorvane::IsRunning(record.processId));

  // Again: another one.
  SetFocus(Control(ids::kTxtModlist));
  ASSERT_TRUE(F5());
  const Record second = recorders.WaitForNext();
  EXPECT_NE(second.processId, 0u) << "F5 again starts another Zorvane";
  EXPECT_EQ(second.commandLine, record.commandLine);
}

TEST_F(PlayTest, F5AndCtrlF5WorkWhereverTheFocusIs) {
  SetText(ids::kTxtModname, L"");
  SetText(ids::kCmbDoomIWADneeded, L"C:\\My Wads\\");
  SetText(ids::kTxtCommandLineParameters, L"  -avg  ");
  SetText(ids::kTxtDescription, L"not passed");
  ListWithCaret(L"|A,DOOM2.WAD,-warp 1 2\r\n");
  const auto entry = Quoted(recorders.program()) + L" -iwad DOOM2.WAD -warp 1 2";
  const auto fields = Quoted(recorders.program()) + L" -iwad \"C:\\My Wads\\\\\" -avg";
  for (const int id : kTabOrder) {
    SCOPED_TRACE(ControlName(id));
    SetFocus(Control(id));
    driver::PumpUntilIdle(window);
    ASSERT_TRUE(F5());
    EXPECT_EQ(recorders.WaitForNext().commandLine, entry);
    ASSERT_TRUE(CtrlF5());
    const auto record = recorders.WaitForNext();
    EXPECT_EQ(record.commandLine, fields);
    EXPECT_EQ(SplitBySystem(record.commandLine), Arguments({L"-iwad", L"C:\\My Wads\\", L"-avg"}));
  }
}

TEST_F(PlayTest, TheMenuItemsPlayAsTheKeysDo) {
  SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
  ListWithCaret(L"A,DOOM2.WAD|\r\n");
  Choose(ids::kMnuToolsPlayEntry);
  EXPECT_EQ(recorders.WaitForNext().commandLine, Quoted(recorders.program()) + L" -iwad DOOM2.WAD");
  Choose(ids::kMnuToolsPlayFields);
  EXPECT_EQ(recorders.WaitForNext().commandLine, Quoted(recorders.program()) + L" -iwad TNT.WAD");
}

TEST_F(PlayTest, RefusalsStartNothing) {
  const struct {
    const char* name;
    std::wstring list;  // with its caret marked
    bool (PlayTest::*keys)();
    std::wstring box;
  } cases[] = {
      {"F5 on an empty line", L"A,1\r\n|\r\n", &PlayTest::F5,
       L"Put the caret on an entry of the modlist first."},
      {"F5 on a line Add could not have written", L"A,|B,-avg ,d\r\n", &PlayTest::F5,
       L"This line cannot be edited in the entry fields without changing it; edit it in the "
       L"modlist."},
      {"Ctrl+F5 with no IWAD", L"|A,1\r\n", &PlayTest::CtrlF5, kSelectIwad},
  };
  SetText(ids::kTxtModname, L"Castle");
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    ListWithCaret(item.list);
    const auto texts = AllTexts();
    Responder responder;
    responder.ExpectBox(L"Error", IDOK);
    PressWith(responder, item.keys);
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].text, item.box);
    EXPECT_TRUE(Started().empty()) << "Zorvane was started";
    EXPECT_EQ(AllTexts(), texts);
  }
}

TEST_F(PlayWithNoLocationTest, TheLocationDialogComesFirst) {
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  Responder cancelled;
  cancelled.Expect(zorvane_test::kLocationTitle,
                   [](HWND dialog) { driver::Press(dialog, IDCANCEL); });
  PressWith(cancelled, &PlayTest::CtrlF5);
  ASSERT_EQ(cancelled.seen.size(), 1u);
  EXPECT_TRUE(Started().empty()) << "Cancel started Zorvane";
  EXPECT_EQ(SettingsOnDisk(), "<missing>");

  Responder chosen;
  chosen.Expect(zorvane_test::kLocationTitle,
                [this](HWND dialog) { ChooseInDialog(dialog, recorders.program()); });
  PressWith(chosen, &PlayTest::CtrlF5);
  ASSERT_EQ(chosen.seen.size(), 1u);
  const auto record = recorders.WaitForNext();
  EXPECT_EQ(record.commandLine, Quoted(recorders.program()) + L" -iwad DOOM2.WAD");
  EXPECT_EQ(record.folder, recorders.folder());
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(recorders.program()));
}

class PlayWithZorvaneGoneTest : public PlayTest {
 protected:
  std::optional<std::string> SettingsAtStart() override { return ZorvaneOnly(Gone()); }
  std::wstring Gone() const { return recorders.folder() + L"\\moved away.exe"; }
};

TEST_F(PlayWithZorvaneGoneTest, AsksWhereItIsNow) {
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  const auto question = L"Zorvane was not found at " + Gone() + L".\r\nChoose where it is now?";
  Responder no;
  no.ExpectBox(L"Plenvar", IDNO);
  PressWith(no, &PlayTest::CtrlF5);
  ASSERT_EQ(no.seen.size(), 1u);
  EXPECT_EQ(no.seen[0].text, question);
  EXPECT_EQ(no.seen[0].icon, driver::Icon::Warning);
  EXPECT_TRUE(no.seen[0].yes && no.seen[0].no);
  EXPECT_TRUE(Started().empty()) << "No started Zorvane";
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(Gone()));

  Responder yes;
  yes.ExpectBox(L"Plenvar", IDYES);
  yes.Expect(zorvane_test::kLocationTitle,
             [this](HWND dialog) { ChooseInDialog(dialog, recorders.program()); });
  PressWith(yes, &PlayTest::CtrlF5);
  ASSERT_EQ(yes.seen.size(), 2u);
  EXPECT_EQ(yes.seen[0].text, question);
  EXPECT_EQ(recorders.WaitForNext().commandLine, Quoted(recorders.program()) + L" -iwad DOOM2.WAD");
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(recorders.program()));
}

class PlayWithNoProgramTest : public PlayTest {
 protected:
  void SetUp() override {
    driver::WriteBytes(NotAProgram(), "This is no program.");
    PlayTest::SetUp();
  }
  std::optional<std::string> SettingsAtStart() override { return ZorvaneOnly(NotAProgram()); }
  std::wstring NotAProgram() const { return recorders.folder() + L"\\notes.exe"; }
};

TEST_F(PlayWithNoProgramTest, AStartThatFailsIsToldWithTheSystemsReason) {
  ListWithCaret(L"|A,DOOM2.WAD\r\n");
  const auto texts = AllTexts();
  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  PressWith(responder, &PlayTest::F5);
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text,
            L"Zorvane could not be started.\r\n" + ::win32::SystemErrorText(ERROR_BAD_EXE_FORMAT));
  EXPECT_EQ(AllTexts(), texts);
  EXPECT_EQ(SettingsOnDisk(), ZorvaneOnly(NotAProgram())) << "the location stays";
}

// A play changes nothing of the list as a document: the change mark in the
// title, and the recovery copy while there is one, stay as they were.
TEST_F(PlayTest, ChangesNoMarkAndNoRecoveryCopy) {
  driver::RemoveTree(driver::RecoveryFolder());
  SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
  Responder none;
  none.Run([&] { ASSERT_TRUE(CtrlF5()); });
  EXPECT_FALSE(recorders.WaitForNext().commandLine.empty());
  EXPECT_EQ(driver::TextOf(window), L"Plenvar");
  EXPECT_TRUE(recovery_copies::ReadableCopies().empty()) << "an unchanged list has no copy";

  ListWithCaret(L"|A,DOOM2.WAD\r\n");
  PostMessageW(Control(ids::kTxtModlist), WM_CHAR, L'x', 1);  // a change, typed
  driver::PumpUntilIdle(window);
  ASSERT_TRUE(
      driver::PumpUntil(window, [] { return recovery_copies::ReadableCopies().size() == 1; }));
  const auto before = recovery_copies::ReadableCopies();
  ASSERT_EQ(driver::TextOf(window), L"*Plenvar");
  ASSERT_TRUE(F5());
  EXPECT_FALSE(recorders.WaitForNext().commandLine.empty());
  EXPECT_EQ(driver::TextOf(window), L"*Plenvar");
  const auto after = recovery_copies::ReadableCopies();
  ASSERT_EQ(after.size(), 1u) << "the copy stays";
  EXPECT_EQ(after[0].texts, before[0].texts);
}

// The location the real Plenvar.exe keeps is there at its next start: F5
// starts that program with no dialog, and the window answers while it runs.
TEST(PlayInTheRealProgram, TheLocationIsKeptAcrossARestart) {
  Recorders recorders;
  ASSERT_TRUE(recorders.ready());
  // The entry's IWAD is in Zorvane's folder, so the play asks nothing.
  driver::WriteBytes(recorders.folder() + L"\\DOOM2.WAD", "IWAD");
  DeleteFileW(zorvane_test::SettingsPath().c_str());
  {
    program_run::ProgramRun first;
    ASSERT_TRUE(first.started());
    const HWND window = first.WaitForWindow();
    ASSERT_NE(window, nullptr);
    Responder responder(GetWindowThreadProcessId(window, nullptr));
    responder.Expect(zorvane_test::kLocationTitle,
                     [&](HWND dialog) { ChooseInDialog(dialog, recorders.program()); });
    responder.Run(
        [&] { PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuToolsZorvaneLocation, 0), 0); });
    ASSERT_EQ(responder.seen.size(), 1u);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuFileExit, 0), 0);
    DWORD code = STILL_ACTIVE;
    ASSERT_TRUE(first.WaitForEnd(code));
  }
  program_run::ProgramRun second;
  ASSERT_TRUE(second.started());
  const HWND window = second.WaitForWindow();
  ASSERT_NE(window, nullptr);
  const HWND list = GetDlgItem(window, ids::kTxtModlist);
  SendMessageW(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Castle,DOOM2.WAD,-skill 4\r\n"));
  SendMessageW(list, EM_SETSEL, 0, 0);
  Responder nothing(GetWindowThreadProcessId(window, nullptr));  // no dialog may show
  Record record;
  nothing.Run([&] {
    driver::PostKey(GetDlgItem(window, ids::kTxtModname), VK_F5);
    record = recorders.WaitForNext();
  });
  ASSERT_NE(record.processId, 0u) << "Zorvane was not started";
  EXPECT_EQ(record.commandLine, Quoted(recorders.program()) + L" -iwad DOOM2.WAD -skill 4");
  EXPECT_EQ(record.folder, recorders.folder());
  const HWND name = GetDlgItem(window, ids::kTxtModname);
  PostMessageW(name, WM_CHAR, L'x', 1);
  EXPECT_TRUE(driver::WaitUntil([&] { return program_run::ControlText(name) == L"x"; }))
      << "the window took no input while Zorvane ran";
  EXPECT_TRUE(recording_zorvane::IsRunning(record.processId));
  second.Kill();
}

}  // namespace

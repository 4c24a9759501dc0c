// The mod list as a document on the real window: its title, its recovery
// copy, and the start of a run that finds one left behind.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "editor/document/CommandLine.h"
#include "editor/document/RecoveryCopy.h"
#include "editor/win32/DocumentLifecycle.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"
#include "tests/win32/RecoveryCopies.h"
#include "tests/win32/ShellDrops.h"

namespace {

using driver::Responder;
using recovery_copies::CopiesIn;

// Characters typed where the focus is, as the keyboard gives them.
void Type(HWND window, HWND box, const std::wstring& text) {
  // The characters are posted, not sent, so they reach the box through the message loop. The pump
  // then handles them and whatever they set off before this returns.
  SetFocus(box);
  for (const wchar_t c : text) PostMessageW(box, WM_CHAR, c, 1);
  driver::PumpUntilIdle(window);
}

// The recovery folder is removed before the base set-up and again after the base tear-down, so a
// copy one test leaves behind is not counted or offered in the next.
class DocumentTest : public MainWindowTest {
 protected:
  void SetUp() override {
    driver::RemoveTree(driver::RecoveryFolder());
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    driver::RemoveTree(driver::RecoveryFolder());
  }

  std::wstring Title() const { return driver::TextOf(window); }
  // Fills the four fields beside the list itself. The line break, the trailing space and the
  // character outside the 16-bit range, which takes two wchar_t, are there to be lost if the copy
  // does not keep texts exactly.
  void FillEveryField() const {
    SetText(ids::kTxtModname, L"Next");
    SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
    SetText(ids::kTxtCommandLineParameters, L"-skill 4 ");
    SetText(ids::kTxtDescription, L"two\r\nlines \U0001F608");
  }
  // This run's copy, read back; nothing while there is none.
  std::optional<editor::RecoveryCopy> OwnCopy() const { return recovery_copies::OnlyCopy(); }
  // The click runs inside Run because it does not return while the dialog is open: the responder's
  // other thread types the path, then answers the box that follows with No.
  void Save(const std::wstring& path) {
    Responder save;
    save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
        .ExpectBox(L"Information", IDNO);
    save.Run([&] { Click(ids::kCmdCreateModlist); });
  }

  // A changed list, and its copy on disk.
  void ChangeTheList() {
    // A failed ASSERT leaves only this helper, not the test that called it. The typed line has no
    // line break at its end, which matters to the test that appends to it.
    Type(window, Control(ids::kTxtModlist), L"Castle,DOOM2.WAD");
    ASSERT_TRUE(driver::PumpUntil(window, [&] { return OwnCopy().has_value(); }))
        << "no recovery copy after the change";
  }
  // Drops the named files of the test folder, answering the question a
  // list's drop asks with `answer` (none when 0).
  void Drop(const std::wstring& name, int answer = 0) {
    // With an answer of 0 no step is queued, so a box that does come up is recorded as unexpected
    // and fails the test.
    Responder responder;
    if (answer != 0) responder.ExpectBox(L"Plenvar", answer);
    responder.Run([&] { driver::DropOn(window, {folder.File(name)}); });
  }

  driver::TempFolder folder;
};

// Follows the title through its forms: the bare program name, a star in front once the list
// changes, and the file's name without its folder once there is a file.
TEST_F(DocumentTest, TheTitleNamesTheListsFileAndMarksAChange) {
  EXPECT_EQ(Title(), L"Plenvar");
  Type(window, Control(ids::kTxtModlist), L"A");
  EXPECT_EQ(Title(), L"*Plenvar") << "one character is a change";
  Type(window, Control(ids::kTxtModlist), L",DOOM.WAD");
  EXPECT_EQ(Title(), L"*Plenvar");

  const auto castle = folder.File(L"Castle.txt");
  Save(castle);
  EXPECT_EQ(Title(), L"Castle.txt - Plenvar");

  // An entry added through the fields and the button has to mark the list as changed, just as
  // typing does.
  SetText(ids::kTxtModname, L"B");
  SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
  Click(ids::kCmdAddtoModlist);
  EXPECT_EQ(Title(), L"*Castle.txt - Plenvar");

  const auto other = folder.File(L"Other list.txt");
  driver::WriteBytes(other, "C,DOOM2.WAD\r\n\r\n");
  Responder open;
  // The list is changed at this point, so opening another asks first. Yes lets the open go on, and
  // the title then has the new name and no star.
  open.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, other); })
      .ExpectBox(L"Plenvar", IDYES);
  open.Run([&] { Choose(ids::kMnuFileOpenModlist); });
  EXPECT_EQ(Title(), L"Other list.txt - Plenvar");

  // Emptied by hand, the list has nothing left to lose.
  SetFocus(Control(ids::kTxtModlist));
  // From 0 to -1 selects the whole text, which WM_CLEAR then deletes. The text now differs from
  // the file, yet no star is expected, since an empty list does not count as changed.
  SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, 0, -1);
  SendMessageW(Control(ids::kTxtModlist), WM_CLEAR, 0, 0);
  driver::PumpUntilIdle(window);
  EXPECT_EQ(Title(), L"Other list.txt - Plenvar");
}

TEST_F(DocumentTest, AChangedListIsKeptInARecoveryCopySoonAfterAndGoesWhenSaved) {
  FillEveryField();
  Type(window, Control(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
  // Type has already pumped until the queue was empty, so a copy written straight from the key
  // handling would be here by now. The copy has to come later, which the wait below allows for.
  EXPECT_FALSE(OwnCopy().has_value()) << "not on every key";
  ASSERT_TRUE(driver::PumpUntil(window, [&] { return OwnCopy().has_value(); }))
      << "no recovery copy after the change";
  const auto copy = OwnCopy();
  // The copy holds its texts in the order of AllTexts: mod name at 0, IWAD at 1, parameters at 2,
  // description at 3 and the list at 4. Other tests rely on these positions.
  EXPECT_EQ(std::vector<std::wstring>(copy->texts.begin(), copy->texts.end()), AllTexts());
  // The list has not been saved or opened from a file yet, so the copy names none.
  EXPECT_EQ(copy->file, L"");

  Save(folder.File(L"Castle.txt"));
  EXPECT_TRUE(CopiesIn(driver::RecoveryFolder()).empty()) << "the saved list needs no copy";
}

// Once the list has changed, a change to any field alone is kept too: the
// copy soon holds it, typed or picked.
TEST_F(DocumentTest, AChangeToAnyFieldIsKeptInTheCopySoonAfter) {
  // The list is changed first and its copy awaited, so that each step below starts with a copy on
  // disk that must be replaced.
  Type(window, Control(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
  ASSERT_TRUE(driver::PumpUntil(window, [&] { return OwnCopy().has_value(); }));
  // The combo box's child is its edit control. Typed characters and keys have to go there, not to
  // the combo box around it.
  const HWND iwadEdit = GetWindow(Control(ids::kCmbDoomIWADneeded), GW_CHILD);
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"ModName", [&] { Type(window, Control(ids::kTxtModname), L"N"); }},
      {"IwadTyped", [&] { Type(window, iwadEdit, L"T"); }},
      {"IwadPicked",
       [&] {
         // The down arrow picks an entry from the combo box's list without any character being
         // typed, so this covers a change that arrives by selection.
         SetFocus(iwadEdit);
         PostMessageW(iwadEdit, WM_KEYDOWN, VK_DOWN, 1);
         driver::PumpUntilIdle(window);
       }},
      {"Parameters", [&] { Type(window, Control(ids::kTxtCommandLineParameters), L"-"); }},
      {"Description", [&] { Type(window, Control(ids::kTxtDescription), L"D"); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const auto before = AllTexts();
    change.change();
    // The texts are read again after the change and must differ. Otherwise the wait below could be
    // met by the copy written for the step before.
    const auto after = AllTexts();
    ASSERT_NE(after, before) << "the field did not change";
    EXPECT_TRUE(driver::PumpUntil(window, [&] {
      const auto copy = OwnCopy();
      return copy && std::vector<std::wstring>(copy->texts.begin(), copy->texts.end()) == after;
    })) << "the copy never took the change";
  }
}

// A drop changes the texts and the list's file as a command does, and the
// title and the copy follow it as they follow a command.
TEST_F(DocumentTest, ADroppedIwadIsSoonInTheCopy) {
  ChangeTheList();
  // The file is 4 + 8 = 12 bytes long, the size of a WAD header: the IWAD signature followed by
  // zeros for the lump count and the directory offset.
  driver::WriteBytes(folder.File(L"DOOM2.WAD"), std::string("IWAD") + std::string(8, '\0'));
  // No answer is given, so the drop must not ask anything, although the list has unsaved changes.
  Drop(L"DOOM2.WAD");
  ASSERT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM2.WAD");
  EXPECT_TRUE(driver::PumpUntil(window, [&] {
    const auto copy = OwnCopy();
    return copy && copy->texts[1] == L"DOOM2.WAD";
  })) << "the copy never took the dropped IWAD";
}

TEST_F(DocumentTest, AListDroppedInPlaceOfAChangedOneIsNamedAndTheOldCopyGoes) {
  ChangeTheList();
  driver::WriteBytes(folder.File(L"Dropped.txt"), "B,TNT.WAD\r\n\r\n");
  // Yes puts the dropped list in place of the changed one. The result matches its file, so the
  // title has no star and no copy may remain.
  Drop(L"Dropped.txt", IDYES);
  ASSERT_EQ(Text(ids::kTxtModlist), L"B,TNT.WAD\r\n");
  EXPECT_EQ(Title(), L"Dropped.txt - Plenvar");
  EXPECT_TRUE(CopiesIn(driver::RecoveryFolder()).empty()) << "the list thrown away left its copy";
}

TEST_F(DocumentTest, AListDroppedAfterTheListNamesTheFileTheNextSaveOffers) {
  ChangeTheList();
  driver::WriteBytes(folder.File(L"Second.txt"), "B,TNT.WAD\r\n\r\n");
  // No keeps the changed list and appends the dropped one. The typed line had no line break, so
  // one has to be put between the two.
  Drop(L"Second.txt", IDNO);
  ASSERT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\nB,TNT.WAD\r\n");
  EXPECT_EQ(Title(), L"*Second.txt - Plenvar");
  EXPECT_EQ(OfferedBySave(), L"Second.txt");
  EXPECT_TRUE(driver::PumpUntil(window, [&] {
    const auto copy = OwnCopy();
    // The copy must take both the joined text and the new file. It holds the full path, while the
    // title shows only the name.
    return copy && copy->texts[4] == Text(ids::kTxtModlist) &&
           copy->file == folder.File(L"Second.txt");
  })) << "the copy never took the appended list and its file";
}

TEST_F(DocumentTest, TheEndOfTheSessionWritesTheCopyAtOnceAndLetsTheSessionEnd) {
  FillEveryField();
  Type(window, Control(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
  Responder none;  // nothing may be asked
  // Starts as FALSE so that TRUE can only come from the window's answer.
  LRESULT answer = FALSE;
  none.Run([&] { answer = SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF); });
  EXPECT_EQ(answer, TRUE);
  EXPECT_TRUE(none.unexpected.empty());
  // Sending to a window of the same thread calls its procedure directly, and nothing is pumped
  // before this read. The copy must therefore have been written while the message was handled, not
  // by a later tick.
  const auto copy = OwnCopy();
  ASSERT_TRUE(copy.has_value()) << "no copy at the end of the session";
  EXPECT_EQ(std::vector<std::wstring>(copy->texts.begin(), copy->texts.end()), AllTexts());

  // The text changes between the two session messages, so the copy written for the first is out of
  // date. The second message has to write it again.
  SetText(ids::kTxtModname, L"changed since");
  SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_EQ(OwnCopy()->texts[0], L"changed since");
}

TEST_F(DocumentTest, AStartOffersTheCopyARunLeftBehindAndYesBringsItBack) {
  const auto recovery = driver::RecoveryFolder();
  // CreateDirectoryW makes one level at a time, so the parent, the path up to its last backslash,
  // comes first. Either call may find its folder already there, which does no harm.
  CreateDirectoryW((recovery.substr(0, recovery.rfind(L'\\'))).c_str(), nullptr);
  CreateDirectoryW(recovery.c_str(), nullptr);
  editor::RecoveryCopy left;
  left.texts = {L"Name", L"DOOM2.WAD", L"-avg ", L"a\r\nb", L"Castle,DOOM2.WAD\r\n"};
  left.file = folder.File(L"Castle.txt");
  left.writtenAt = 0x01DB000000000000ULL;
  const auto leftPath = recovery + L"\\0000000000000001-00000001.recovery";
  driver::WriteBytes(leftPath, editor::EncodeRecoveryCopy(left));
  // A copy whose run still holds its lock is not offered.
  auto live = left;
  // The live copy differs from the other in its list and its time, so restoring the wrong one
  // would show in the texts compared below.
  live.texts[4] = L"live\r\n";
  live.writtenAt += 1;
  const auto livePath = recovery + L"\\0000000000000002-00000002.recovery";
  driver::WriteBytes(livePath, editor::EncodeRecoveryCopy(live));
  // The lock is a file named after the copy with .lock added, and it counts as held while this
  // handle is open. Windows deletes it when the handle closes, so it must stay open until the last
  // check.
  const HANDLE lock = CreateFileW((livePath + L".lock").c_str(), GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                  FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);

  Responder responder;
  responder.ExpectBox(L"Plenvar", IDYES);
  responder.Run([&] { editor::win32::BeginSession(window, {}); });
  ASSERT_EQ(responder.seen.size(), 1u);
  // The responder read the box before pressing its button, so the contents can still be checked
  // here after it has closed.
  const auto& question = responder.seen[0];
  EXPECT_EQ(question.icon, driver::Icon::Warning);
  EXPECT_TRUE(question.yes && question.no);
  // The time in the middle of the question varies, so only the fixed start and the closing
  // question mark are compared.
  EXPECT_TRUE(question.text.starts_with(
      L"Plenvar ended before the modlist was saved.\r\nRestore the modlist and the entry "
      L"fields as they were at "))
      << driver::TextOf(window);
  EXPECT_TRUE(question.text.ends_with(L"?"));

  EXPECT_EQ(AllTexts(), std::vector<std::wstring>(left.texts.begin(), left.texts.end()));
  EXPECT_EQ(Title(), L"*Castle.txt - Plenvar") << "a restored list has not been saved";
  EXPECT_EQ(GetFileAttributesW(leftPath.c_str()), INVALID_FILE_ATTRIBUTES) << "offered, then gone";
  EXPECT_NE(GetFileAttributesW(livePath.c_str()), INVALID_FILE_ATTRIBUTES) << "not touched";
  // The lock file in the same folder is not counted as a copy.
  EXPECT_EQ(CopiesIn(recovery).size(), 2u) << "the live one and this run's own";
  CloseHandle(lock);
}

// A restored list is never without a copy on disk: while this run's copy
// cannot be written (a folder stands in its place here, as a full disk or
// another program holding the file would stop it), the offered copy stays;
// the write is tried again at each tick, and once it takes the offered copy
// goes.
TEST_F(DocumentTest, ARestoredListKeepsTheOfferedCopyUntilItsOwnIsWritten) {
  const auto recovery = driver::RecoveryFolder();
  // This run's copy is made once, to learn its name, and goes again.
  Type(window, Control(ids::kTxtModlist), L"x");
  ASSERT_TRUE(driver::PumpUntil(window, [&] { return OwnCopy().has_value(); }));
  // The copy's name is chosen by the running program, so it is read from the folder, where this
  // copy is the only one.
  const auto ownPath = recovery + L"\\" + CopiesIn(recovery).front();
  SetFocus(Control(ids::kTxtModlist));
  SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, 0, -1);
  SendMessageW(Control(ids::kTxtModlist), WM_CLEAR, 0, 0);
  driver::PumpUntilIdle(window);
  // Emptying the list must have removed the copy, because a folder cannot be created under a name
  // that a file still has.
  ASSERT_TRUE(CopiesIn(recovery).empty());
  ASSERT_TRUE(CreateDirectoryW(ownPath.c_str(), nullptr));

  editor::RecoveryCopy left;
  left.texts = {L"Name", L"DOOM2.WAD", L"-avg ", L"", L"Castle,DOOM2.WAD\r\n"};
  left.writtenAt = 0x01DB000000000000ULL;
  const auto leftPath = recovery + L"\\0000000000000001-00000001.recovery";
  driver::WriteBytes(leftPath, editor::EncodeRecoveryCopy(left));
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDYES);
  responder.Run([&] { editor::win32::BeginSession(window, {}); });
  ASSERT_EQ(AllTexts(), std::vector<std::wstring>(left.texts.begin(), left.texts.end()));
  // The restored texts are already in the window, but this run's copy is blocked by the folder.
  // The offered copy is then the only one on disk and must still be there.
  EXPECT_NE(GetFileAttributesW(leftPath.c_str()), INVALID_FILE_ATTRIBUTES)
      << "the restored list was left without a copy";

  // With the folder gone the next try can succeed. Nothing is changed in the window, so the write
  // has to come from the program's own retry.
  RemoveDirectoryW(ownPath.c_str());
  EXPECT_TRUE(driver::PumpUntil(window, [&] {
    // Both conditions are looked at together: this run's copy has the restored texts and the
    // offered one is gone. While the file does not exist, ReadBytes gives its marker text, which
    // does not match, and the wait goes on.
    const auto own = editor::DecodeRecoveryCopy(driver::ReadBytes(ownPath));
    return own && own->texts == left.texts &&
           GetFileAttributesW(leftPath.c_str()) == INVALID_FILE_ATTRIBUTES;
  })) << "the write was not tried again, or the offered copy stayed";
}

// The program splits its command line as Windows' own CommandLineToArgvW does.
TEST(CommandLine, IsSplitAsWindowsSplitsIt) {
  for (const std::wstring line : {L"Plenvar.exe",
                                  L"\"C:\\Program Files\\Plenvar.exe\" C:\\Lists\\Castle.txt",
                                  L"p \"C:\\My Lists\\Castle.txt\"",
                                  L"p a b\tc",
                                  L"p \"a\\\\\" b",
                                  L"p a\\\\\\\"b",
                                  L"p \"\" x",
                                  L"p \"a\"\"\"b c\"",
                                  L"p \"a\"\"b c\"",
                                  L"\"a b\"c d",
                                  L"p \"open",
                                  L"p \\\\server\\share\\x.txt",
                                  L"p a\\\\\"\\\"b",
                                  L"p a\\\\\"x\\\"b\"",
                                  L"p \\\\\"\\\\\"",
                                  L"p \"a\\\\\"\\\\\" b",
                                  L"p \"a b c\" d e",
                                  L"p \"ab\\\"c\" \"\\\\\" d",
                                  L"p a\\\\\\b d\"e f\"g h",
                                  L"p a\\\\\\\"b c d",
                                  L"p a\\\\\\\\\"b c\" d e",
                                  L"p a\"b\"\" c d"}) {
    int count = 0;
    LPWSTR* parts = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(parts, nullptr);
    // The parts are copied before LocalFree, since the array and its strings share the one block
    // that it releases.
    const std::vector<std::wstring> windows(parts, parts + count);
    LocalFree(parts);
    EXPECT_EQ(editor::SplitCommandLine(line), windows) << std::string(line.begin(), line.end());
  }
}

}  // namespace

// The recent lists as the commands keep them in the settings: every list
// opened or saved in front, and a chosen one opened again.
#include "editor/files/RecentListCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Text.h"
#include "editor/document/OpenModlist.h"
#include "editor/document/SaveModlist.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/MemorySettings.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::MemorySettings;
using testing_desktop::ScriptedDesktop;
using testing_desktop::Utf16File;

// Windows compares paths regardless of case; ASCII letters stand in for it here.
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return text::EqualIgnoringAsciiCase(a, b);
}

const std::wstring kCastle = L"C:\\Lists\\Castle.txt";
const std::wstring kSunlust = L"D:\\Mods\\Sunlust.txt";
const std::wstring kGone = L"C:\\Lists\\Gone.txt";

class RecentListCommands : public testing::Test {
 protected:
  void SetUp() override {
    desktop.files[kCastle] = "Castle,DOOM2.WAD\r\n";
    desktop.files[kSunlust] = "Sunlust,DOOM2.WAD\r\n";
  }

  std::vector<std::wstring> Kept() {
    return editor::ReadRecentLists(settings, SameIgnoringCase).Paths();
  }
  void Remember() { editor::RememberRecentLists(state, settings, SameIgnoringCase); }
  void Open(const std::wstring& path) {
    desktop.texts[Field::Modlist].clear();
    editor::OpenModlistFile(desktop, state, path);
    Remember();
  }

  ScriptedDesktop desktop;
  editor::EditorState state;
  MemorySettings file;
  settings::Settings settings{file};
};

TEST_F(RecentListCommands, EveryListOpenedOrSavedGoesToTheFrontOfTheFile) {
  Open(kCastle);
  Open(kSunlust);
  EXPECT_EQ(file.bytes, Utf16File(L"[Recent]\r\n1=" + kSunlust + L"\r\n2=" + kCastle + L"\r\n"));
  // The first one saved again, its name typed in another case.
  desktop.ExpectFileDialog(testing_desktop::Chooses(L"c:\\lists\\CASTLE.txt"));
  desktop.ExpectMessage(Message{expected::kSavedClearQuestion, L"Information", 64 | 4}, Answer::No);
  editor::CreateModlist(desktop, state);
  Remember();
  EXPECT_EQ(Kept(), (std::vector<std::wstring>{L"c:\\lists\\CASTLE.txt", kSunlust}));
}

TEST_F(RecentListCommands, NothingOpenedOrSavedWritesNothing) {
  Remember();
  EXPECT_EQ(file.stores, 0);
  editor::OpenModlistFile(desktop, state, kCastle);
  Remember();
  Remember();
  EXPECT_EQ(file.stores, 1) << "each list is taken once";
}

// The list in the box is not empty: the open's own question decides.
TEST_F(RecentListCommands, AChosenListOpensAsOpenModlistDoes) {
  const std::wstring typed = L"Typed,DOOM.WAD\r\n";
  const struct {
    Answer answer;
    std::wstring list;
    std::vector<std::wstring> kept;
  } answers[] = {{Answer::Yes, L"Castle,DOOM2.WAD\r\n", {kCastle, kSunlust}},
                 {Answer::No, typed + L"Castle,DOOM2.WAD\r\n", {kCastle, kSunlust}},
                 {Answer::Cancel, typed, {kSunlust, kCastle}}};
  for (const auto& item : answers) {
    SCOPED_TRACE(static_cast<int>(item.answer));
    Open(kCastle);
    Open(kSunlust);
    desktop.texts[Field::Modlist] = typed;
    desktop.ExpectMessage(
        Message{L"The modlist textbox is not empty.\r\nYes: replace its text with "
                L"the entries of " +
                    kCastle + L".\r\nNo: add the entries of " + kCastle + L" after its text.",
                L"Plenvar", 64 | 3},
        item.answer);
    editor::OpenRecentList(desktop, state, settings, 1, SameIgnoringCase);
    Remember();
    EXPECT_EQ(desktop.texts[Field::Modlist], item.list);
    EXPECT_EQ(Kept(), item.kept);
  }
}

struct UnreadCase {
  const char* name;
  std::string bytes;  // the file's; "" with no file at all
  std::wstring box;
};

class UnreadRecentList : public testing::TestWithParam<UnreadCase> {};

// Its usual error box, then it leaves the recent lists; the others stay in
// their order, and the file's other lines too.
TEST_P(UnreadRecentList, IsToldAndLeavesTheMenu) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::EditorState state;
  MemorySettings file(Utf16File(L"[Zorvane]\r\nPath=C:\\Z.exe\r\n\r\n[Recent]\r\n1=" + kCastle +
                                L"\r\n2=" + kGone + L"\r\n3=" + kSunlust + L"\r\nPinned=x\r\n"));
  settings::Settings settings(file);
  if (!item.bytes.empty()) desktop.files[kGone] = item.bytes;
  desktop.ExpectMessage(ErrorBox(item.box));
  editor::OpenRecentList(desktop, state, settings, 1, SameIgnoringCase);
  EXPECT_EQ(file.bytes, Utf16File(L"[Zorvane]\r\nPath=C:\\Z.exe\r\n\r\n[Recent]\r\n1=" + kCastle +
                                  L"\r\n2=" + kSunlust + L"\r\nPinned=x\r\n"));
  EXPECT_EQ(desktop.texts[Field::Modlist], L"");
  EXPECT_TRUE(state.document.TakeOpenedOrSaved().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadRecentList,
    testing::Values(UnreadCase{"Deleted", "",
                               L"The modlist could not be read from " + kGone +
                                   L".\r\nThe system cannot find the file specified."},
                    UnreadCase{"NotText", std::string("A\0B", 3), kGone + L" is not a text file."}),
    CaseName());

// Empty entries and paths that are not full were skipped when read, and the
// next write leaves them out: the lists as they stand, "1" to "n".
TEST(RecentListsInTheSettings, DamagedEntriesAreDroppedAtTheNextWrite) {
  MemorySettings file(
      Utf16File(L"[Recent]\r\n2=\r\n1=Castle.txt\r\n3=C:\\a.txt\r\n10=C:\\j.txt\r\n"
                L"x=kept\r\n4=c:\\A.TXT\r\n05=C:\\five.txt\r\n"));
  settings::Settings settings(file);
  auto lists = editor::ReadRecentLists(settings, SameIgnoringCase);
  EXPECT_EQ(lists.Paths(), (std::vector<std::wstring>{L"C:\\a.txt", L"C:\\j.txt"}));
  lists.Add(L"C:\\b.txt");
  ASSERT_TRUE(editor::KeepRecentLists(settings, lists));
  EXPECT_EQ(file.bytes, Utf16File(L"[Recent]\r\n1=C:\\b.txt\r\n2=C:\\a.txt\r\n3=C:\\j.txt\r\n"
                                  L"x=kept\r\n05=C:\\five.txt\r\n"));
}

// By their numbers, not as the file orders them or as their texts sort.
TEST(RecentListsInTheSettings, AreReadByTheirNumbers) {
  MemorySettings file(
      Utf16File(L"[Recent]\r\n2=C:\\b.txt\r\n10=C:\\j.txt\r\n1=C:\\a.txt\r\n"
                L"9=C:\\i.txt\r\n"));
  settings::Settings settings(file);
  EXPECT_EQ(editor::ReadRecentLists(settings, SameIgnoringCase).Paths(),
            (std::vector<std::wstring>{L"C:\\a.txt", L"C:\\b.txt", L"C:\\i.txt", L"C:\\j.txt"}));
}

TEST_F(RecentListCommands, AnItemPastTheListsDoesNothing) {
  Open(kCastle);
  desktop.texts[Field::Modlist] = L"Typed\r\n";
  editor::OpenRecentList(desktop, state, settings, 1, SameIgnoringCase);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Typed\r\n");
  EXPECT_EQ(Kept(), std::vector<std::wstring>{kCastle});
}

TEST(RecentListsInTheSettings, NoneAndNoSectionWriteNoSection) {
  MemorySettings file(Utf16File(L"[Zorvane]\r\nPath=C:\\Z.exe\r\n"));
  settings::Settings settings(file);
  ASSERT_TRUE(editor::KeepRecentLists(settings, editor::RecentLists(SameIgnoringCase, {})));
  EXPECT_EQ(file.bytes, Utf16File(L"[Zorvane]\r\nPath=C:\\Z.exe\r\n"));
}

}  // namespace

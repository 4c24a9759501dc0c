// How a run starts: the copy a run that ended left behind, then the list the
// command line names.
#include "editor/document/SessionStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/logic/FakeRecoveryFiles.h"
#include "tests/logic/ScriptedDesktop.h"

namespace {

using testing_desktop::ScriptedDesktop;

const std::wstring kCastle = L"C:\\Lists\\Castle.txt";

// The text at index 4 is the one that comes back in the Modlist field. The name "left" identifies
// the stored copy and is what turns up among the deleted ones.
testing_desktop::StoredCopy LeftBehind(const std::wstring& list) {
  editor::RecoveryCopy copy;
  copy.texts[4] = list;
  copy.writtenAt = 7;
  return testing_desktop::StoredCopy{L"left", editor::EncodeRecoveryCopy(copy)};
}

// The time in the question is the copy's writtenAt, the 7 set in LeftBehind.
const Message kRestoreQuestion = WarningQuestion(
    L"Plenvar ended before the modlist was saved.\r\nRestore the modlist and the entry fields as "
    L"they were at time 7?");

// A copy left behind, and the list the command line names.
class StartSession : public testing::Test {
 protected:
  void SetUp() override {
    files.leftBehind = {LeftBehind(L"Restored,DOOM.WAD\r\n")};
    // The empty line at the end does not reach the textbox: the tests expect the text to end after
    // one line break.
    desktop.files[kCastle] = "Castle,DOOM2.WAD\r\n\r\n";
  }

  ScriptedDesktop desktop;
  editor::EditorState state;
  testing_desktop::FakeRecoveryFiles files;
};

// The copy has to come first: it fills the modlist, and only then is there a text for the second
// question to ask about.
TEST_F(StartSession, OffersTheCopyFirstThenOpensTheListIntoWhatCameBack) {
  desktop.ExpectMessage(kRestoreQuestion, Answer::Yes);
  desktop.ExpectMessage(
      Message{L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of " +
                  kCastle + L".\r\nNo: add the entries of " + kCastle + L" after its text.",
              L"Plenvar", 64 | 3},
      Answer::No);
  editor::StartSession(desktop, state, files, {kCastle});
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Restored,DOOM.WAD\r\nCastle,DOOM2.WAD\r\n");
  EXPECT_EQ(state.document.File(), kCastle);
  // The restored line is not in the file, so the joined text counts as changed.
  EXPECT_TRUE(state.document.IsChanged(desktop.texts[Field::Modlist]));
}

TEST_F(StartSession, AfterNoTheListOpensIntoTheEmptyWindow) {
  desktop.ExpectMessage(kRestoreQuestion, Answer::No);
  editor::StartSession(desktop, state, files, {kCastle});
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Castle,DOOM2.WAD\r\n");
  // Dropping the file's empty last line does not count as a change.
  EXPECT_FALSE(state.document.IsChanged(desktop.texts[Field::Modlist]));
  // A refused copy is deleted, so it cannot be offered again.
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"left"});
}

}  // namespace

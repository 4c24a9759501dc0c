/*
 * Saves the list through a scripted desktop that answers each dialog and box and keeps the written
 * bytes in memory. A save runs in a fixed order: an empty list is refused, the file dialog gives a
 * path, an existing file needs consent, characters the code page lacks need consent, the bytes are
 * written, and then comes the offer to clear the list. Each test scripts the answers in that order
 * and stops where the save should stop. What is checked afterwards is the file's bytes, the list
 * box and the entry fields, which a save has to leave alone.
 */
#include "editor/document/SaveModlist.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/logic/EntryFields.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::Nuls;
using testing_desktop::ScriptedDesktop;

const std::wstring kPath = L"C:\\mods\\Modlist.txt";

const Message kClearQuestion{expected::kSavedClearQuestion, L"Information", 64 | 4};

class CreateModlist : public testing::Test {
 protected:
  void SetUp() override {
    testing_desktop::FillEntryFields(desktop);
    // The list already ends with a line break, so the tests can tell the break that saving adds
    // from the one the last entry has.
    desktop.texts[Field::Modlist] = L"Castle,DOOM2.WAD,-skill 4\r\n";
  }

  // Compares with what SetUp filled in, so it is of use just in tests that leave the entry fields
  // alone themselves.
  void ExpectEntryFieldsUntouched() { testing_desktop::ExpectEntryFieldsUntouched(desktop); }

  ScriptedDesktop desktop;
  editor::EditorState state;
};

TEST_F(CreateModlist, EmptyListIsRefused) {
  desktop.texts[Field::Modlist].clear();
  desktop.ExpectMessage(ErrorBox(L"Add at least one mod entry before continuing."));
  editor::CreateModlist(desktop, state);
  // The refusal comes before the file dialog: nobody is asked for a name for a list that cannot be
  // saved.
  EXPECT_TRUE(desktop.dialogRequests.empty());
}

TEST_F(CreateModlist, WritesTheListAndOneBreakThenClearsOnYes) {
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(kClearQuestion, Answer::Yes);
  editor::CreateModlist(desktop, state);
  // The list's own break plus the added one. The second break is in the file alone and never in
  // the box.
  EXPECT_EQ(desktop.files[kPath], "Castle,DOOM2.WAD,-skill 4\r\n\r\n");
  EXPECT_EQ(desktop.texts[Field::Modlist], L"");
  ExpectEntryFieldsUntouched();

  // at(0) throws when no dialog was requested, which fails the test instead of reading past the
  // end.
  const auto& request = desktop.dialogRequests.at(0);
  // The filter is a row of texts that each end in a null. A plain conversion of the literal to
  // std::wstring would stop at the first one, after "Text files (*.txt)".
  EXPECT_EQ(request.filter, Nuls(L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0"));
  // The buffer is longer than the name it offers, so just the 11 characters of "Modlist.txt" are
  // compared.
  EXPECT_EQ(request.fileBuffer.substr(0, 11), L"Modlist.txt");
  EXPECT_EQ(request.flags, 4u);
}

TEST_F(CreateModlist, NoToClearingKeepsTheListSoASecondSaveWritesItAgain) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first save" : "second save");
    desktop.ExpectFileDialog(Chooses(L"C:\\other name"));
    // The first round has created the file, so the second one meets the replace question, and
    // meets it before the clear question. The chosen name has no extension and is used as it is.
    if (round == 1) {
      desktop.ExpectMessage(
          WarningQuestion(L"C:\\other name already exists.\r\nDo you want to replace it?"),
          Answer::Yes);
    }
    desktop.ExpectMessage(kClearQuestion, Answer::No);
    editor::CreateModlist(desktop, state);
    EXPECT_EQ(desktop.files[L"C:\\other name"], "Castle,DOOM2.WAD,-skill 4\r\n\r\n");
    EXPECT_EQ(desktop.texts[Field::Modlist], L"Castle,DOOM2.WAD,-skill 4\r\n");
  }
}

TEST_F(CreateModlist, CancelOrDecliningTheReplaceWritesNothing) {
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  editor::CreateModlist(desktop, state);

  // Marks the path as taken without giving it contents in `files`, so the check below that `files`
  // is empty still shows that nothing was written.
  desktop.plainFiles.insert(kPath);
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(WarningQuestion(kPath + L" already exists.\r\nDo you want to replace it?"),
                        Answer::No);
  editor::CreateModlist(desktop, state);

  EXPECT_TRUE(desktop.files.empty());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Castle,DOOM2.WAD,-skill 4\r\n");
}

TEST_F(CreateModlist, FailedWriteIsReportedAndTheListSurvives) {
  // The write fails after a path was chosen. No clear question is scripted: clearing now would
  // throw away the one copy of the list.
  desktop.writeFailure = L"Access denied.";
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(
      ErrorBox(L"The modlist could not be saved to " + kPath + L".\r\nAccess denied."));
  editor::CreateModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Castle,DOOM2.WAD,-skill 4\r\n");
  ExpectEntryFieldsUntouched();
}

TEST_F(CreateModlist, TextThatCannotBeConvertedIsAFailedSave) {
  // Even with characters outside the code page, nothing is asked before the failure.
  desktop.texts[Field::Modlist] = L"\x3A9mega,DOOM.WAD\r\n";
  desktop.conversionFailure = L"No mapping for the Unicode character exists.";
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(ErrorBox(L"The modlist could not be saved to " + kPath +
                                 L".\r\nNo mapping for the Unicode character exists."));
  editor::CreateModlist(desktop, state);
  EXPECT_TRUE(desktop.files.empty()) << "nothing written";
  // The escape \x3A9 ends at the "m", which is no hexadecimal digit, so this is the letter Ω
  // followed by "mega".
  EXPECT_EQ(desktop.texts[Field::Modlist], L"\x3A9mega,DOOM.WAD\r\n");
  ExpectEntryFieldsUntouched();
}

TEST_F(CreateModlist, CharactersOutsideTheCodePageAreAskedAbout) {
  desktop.texts[Field::Modlist] = L"Ωmega,DOOM.WAD\r\n";
  const auto question = WarningQuestion(
      L"The modlist contains characters that this system's code page cannot store; they would be "
      L"saved as \"?\".\r\nDo you want to save it anyway?");

  // The question about the characters comes after the path is chosen and before the write. No ends
  // the save there, with neither a file nor a clear question.
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(question, Answer::No);
  editor::CreateModlist(desktop, state);
  EXPECT_TRUE(desktop.files.empty());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Ωmega,DOOM.WAD\r\n");

  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(question, Answer::Yes);
  desktop.ExpectMessage(kClearQuestion, Answer::No);
  editor::CreateModlist(desktop, state);
  // Ω is one character and becomes one "?"; the rest of the list is stored unchanged.
  EXPECT_EQ(desktop.files[kPath], "?mega,DOOM.WAD\r\n\r\n");
}

TEST_F(CreateModlist, CharactersInTheCodePageAreWrittenWithoutAQuestion) {
  desktop.texts[Field::Modlist] = L"Café,DOOM.WAD\r\n";
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(kClearQuestion, Answer::No);
  editor::CreateModlist(desktop, state);
  // é is stored as the single byte E9 of the code page, not as the two bytes it has in UTF-8.
  EXPECT_EQ(desktop.files[kPath], "Caf\xE9,DOOM.WAD\r\n\r\n");
}

// The break is added whatever the text ends with: none becomes one, one becomes two, two become
// three. Opening can then take off exactly one and give back the same text.
TEST(ModlistFileText, EndsWithExactlyOneAddedBreak) {
  EXPECT_EQ(editor::ModlistFileText(L"typed by hand"), L"typed by hand\r\n");
  EXPECT_EQ(editor::ModlistFileText(L"A,B\r\n"), L"A,B\r\n\r\n");
  EXPECT_EQ(editor::ModlistFileText(L"   "), L"   \r\n");
  EXPECT_EQ(editor::ModlistFileText(L"\r\n\r\n"), L"\r\n\r\n\r\n");
}

}  // namespace

namespace {

TEST(CreateModlistOfBlanks, SpacesOrBreaksOnlyAreNotEmptyAndAreWritten) {
  // Both literals decay to pointers inside std::pair, so the pairs have one type and can share the
  // list although the texts differ in length.
  for (const auto& [list, name] : {std::pair{L"   ", "spaces"}, std::pair{L"\r\n", "a break"}}) {
    SCOPED_TRACE(name);
    ScriptedDesktop desktop;
    editor::EditorState state;
    desktop.texts[Field::Modlist] = list;
    desktop.ExpectFileDialog(Chooses(kPath));
    desktop.ExpectMessage(kClearQuestion, Answer::No);
    editor::CreateModlist(desktop, state);
    const std::wstring typed = list;
    // Copying wide characters one by one into a narrow string is right just for plain ASCII, which
    // blanks and breaks are.
    EXPECT_EQ(desktop.files[kPath], std::string(typed.begin(), typed.end()) + "\r\n");
  }
}

}  // namespace

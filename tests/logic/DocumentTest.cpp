// The mod list as a document: whether it has changed since it was last saved
// or opened, the window's title, and the question before closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/document/Closing.h"
#include "editor/document/ModlistDocument.h"
#include "editor/document/OpenModlist.h"
#include "editor/document/SaveModlist.h"
#include "editor/entries/EntryCommands.h"
#include "editor/entries/ModlistEntry.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::Cancels;
using testing_desktop::Chooses;
using testing_desktop::ScriptedDesktop;

const std::wstring kSaved = L"C:\\Lists\\Castle.txt";
const std::wstring kOther = L"C:\\Lists\\Other.txt";
const Message kClearQuestion{expected::kSavedClearQuestion, L"Information", 64 | 4};

// The whole text of the box, with the path in both sentences. A box that names the wrong file
// fails the comparison.
std::wstring ReplaceOrAddText(const std::wstring& path) {
  return L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of " + path +
         L".\r\nNo: add the entries of " + path + L" after its text.";
}
Message ReplaceOrAdd(const std::wstring& path) {
  return Message{ReplaceOrAddText(path), L"Plenvar", 64 | 3};
}

// The user and the program at work on one window.
struct Session {
  ScriptedDesktop desktop;
  // Shared by all the steps of a session: what one step saves or opens is what the next one is
  // compared with.
  editor::EditorState state;

  // Hands out a reference, so Type can write through it. On a new desktop this makes the entry for
  // the list, with an empty text.
  std::wstring& List() { return desktop.texts[Field::Modlist]; }
  // The exact test, which looks at the whole text. It can differ from the mark in the title, which
  // is why steps state both.
  bool Changed() { return state.document.IsChanged(List()); }
  // The title as the window shows it.
  std::wstring Title() {
    // The title is given just the list's length, not its text. It can therefore go on showing the
    // star after the text is back to what was saved.
    return editor::WindowTitle(state.document.File(), state.document.ShowsChanged(List().size()));
  }

  // Typing in the box: the box tells that its text changed.
  void Type(const std::wstring& list) {
    // The text is set before the mark, as in a real box, which tells of a change after it has
    // happened.
    List() = list;
    state.document.MarkChanged();
  }
  // Adds "Castle,DOOM2.WAD" and a break when the name is Castle and the other fields are empty.
  // The name and IWAD fields are overwritten, so a test that needs its own text there has to set
  // it afterwards. MarkChanged is not called here: the star that follows has to come from the
  // command.
  void Add(const std::wstring& name) {
    desktop.texts[Field::ModName] = name;
    desktop.texts[Field::Iwad] = L"DOOM2.WAD";
    editor::AddToModlist(desktop, state);
  }
  void Save(const std::wstring& path, Answer clear) {
    desktop.ExpectFileDialog(Chooses(path));
    // The replace question is expected just when the desktop knows the file, and it comes before
    // the clear question. Paths that are merely in `files` are not looked at.
    if (desktop.plainFiles.contains(path)) {
      desktop.ExpectMessage(
          WarningQuestion(path + L" already exists.\r\nDo you want to replace it?"), Answer::Yes);
    }
    desktop.ExpectMessage(kClearQuestion, clear);
    editor::CreateModlist(desktop, state);
  }
  // Edit Entry with the caret at `caret` in the list.
  void Edit(std::size_t caret) {
    // Start and end are the same, so this is a caret and not a selection. Edit(0) therefore takes
    // out the first entry.
    desktop.selections[Field::Modlist] = {caret, caret};
    editor::EditEntry(desktop, state);
  }
  // `question` stays empty when the box is empty, since then there is nothing to replace or add
  // to. With text in the box it is the answer to give.
  void Open(const std::wstring& path, std::optional<Answer> question) {
    desktop.ExpectFileDialog(Chooses(path));
    if (question) desktop.ExpectMessage(ReplaceOrAdd(path), *question);
    editor::OpenModlist(desktop, state);
  }
};

// An action and what has to hold right after it: `changed` for the exact test, `title` for the
// window.
struct Step {
  std::function<void(Session&)> run;
  bool changed;
  std::wstring title;
};

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
};

const std::vector<SequenceCase> kSequences{
    {"AtStart", {{[](Session&) {}, false, L"Plenvar"}}},
    {"TypedIntoTheList", {{[](Session& s) { s.Type(L"A,DOOM.WAD"); }, true, L"*Plenvar"}}},
    {"AnEntryAdded", {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"}}},
    {"SavedAndKept",
     {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Save(kSaved, Answer::No); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Add(L"Second"); }, true, L"*Castle.txt - Plenvar"}}},
    {"SavedAndCleared",
     {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Save(kSaved, Answer::Yes); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Type(L"B"); }, true, L"*Castle.txt - Plenvar"}}},
    {"OpenedIntoTheEmptyBox",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"}}},
    {"OpenedInPlaceOfAChangedList",
     {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Open(kSaved, Answer::Yes); }, false, L"Castle.txt - Plenvar"}}},
    {"OpenedAfterTheList",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Open(kOther, Answer::No); }, true, L"*Other.txt - Plenvar"}}},
    {"OpenCancelledAtTheQuestion",
     {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Open(kSaved, Answer::Cancel); }, true, L"*Plenvar"}}},
    {"OpenCancelledInTheDialog",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) {
         s.Type(L"changed");
         // Session::Open scripts a chosen path, so the cancelled dialog is set up here by hand.
         // The typed text and the old file name both have to stay.
         s.desktop.ExpectFileDialog(Cancels());
         editor::OpenModlist(s.desktop, s.state);
       },
       true, L"*Castle.txt - Plenvar"}}},
    {"EditedBackToWhatWasSaved",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Type(s.List() + L"x"); }, true, L"*Castle.txt - Plenvar"},
      // The exact test knows at once; the title's mark follows once it has run.
      {[](Session& s) { s.Type(s.List().substr(0, s.List().size() - 1)); }, false,
       L"*Castle.txt - Plenvar"}}},
    {"EditedToTheSameLength",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) {
         auto list = s.List();
         // Turns the B into an X and keeps the length, so a test by length alone would miss the
         // change.
         list[0] = L'X';
         s.Type(list);
       },
       true, L"*Castle.txt - Plenvar"}}},
    {"EmptiedByHand",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Type(L""); }, false, L"Castle.txt - Plenvar"}}},
    // The entry Edit Entry took out lives in the entry fields alone until it
    // goes back: the list has changed, even when the box is empty.
    {"TheOnlyEntryTakenOutAndPutBack",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Edit(0); }, true, L"*Castle.txt - Plenvar"},
      {[](Session& s) { editor::AddToModlist(s.desktop, s.state); }, false,
       L"*Castle.txt - Plenvar"}}},
    {"AnEntryTakenOutStaysOutThroughASave",
     {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Add(L"Second"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Edit(0); }, true, L"*Plenvar"},
      {[](Session& s) { s.Save(kOther, Answer::No); }, true, L"*Other.txt - Plenvar"}}},
    {"AnEntryTakenOutGoesWithTheListClearedAfterASave",
     {{[](Session& s) { s.Add(L"Castle"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Add(L"Second"); }, true, L"*Plenvar"},
      {[](Session& s) { s.Edit(0); }, true, L"*Plenvar"},
      {[](Session& s) { s.Save(kOther, Answer::Yes); }, false, L"Other.txt - Plenvar"}}},
    {"AnEntryTakenOutGoesWithAnOpen",
     {{[](Session& s) { s.Open(kSaved, std::nullopt); }, false, L"Castle.txt - Plenvar"},
      {[](Session& s) { s.Edit(0); }, true, L"*Castle.txt - Plenvar"},
      {[](Session& s) { s.Open(kOther, std::nullopt); }, false, L"Other.txt - Plenvar"}}},
};

class DocumentSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(DocumentSequence, ChangesAndTitleFollowWhatWasDone) {
  // A new session for each sequence, so no file, text or mark is carried over from another row.
  Session session;
  // Both files end in two breaks, as saved lists do. The text in the box after an open has one,
  // and that is the text later changes are measured against.
  session.desktop.files[kSaved] = "B,TNT.WAD\r\n\r\n";
  session.desktop.files[kOther] = "C,DOOM.WAD\r\n\r\n";
  int number = 0;
  for (const auto& step : GetParam().steps) {
    // Several rows have steps with the same title, so a failure needs the step's number, counted
    // from 1, to be found.
    SCOPED_TRACE("step " + std::to_string(++number));
    step.run(session);
    EXPECT_EQ(session.Changed(), step.changed);
    EXPECT_EQ(session.Title(), step.title);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentSequence, testing::ValuesIn(kSequences), CaseName());

// A plain test may share this name because the rows above run as "Cases/DocumentSequence", a
// different suite to the test library.
TEST(DocumentSequence, AnOpenThatFailsKeepsTheFileAndTheChanges) {
  Session session;
  session.desktop.files[kSaved] = "B,TNT.WAD\r\n\r\n";
  session.Open(kSaved, std::nullopt);
  session.Type(L"changed");
  // Other.txt was never put in `files`, so reading it fails. The box has text, yet no
  // replace-or-add question is scripted: the read comes first, and there is nothing to ask about
  // when it fails.
  session.desktop.ExpectFileDialog(Chooses(kOther));
  session.desktop.ExpectMessage(ErrorBox(L"The modlist could not be read from " + kOther +
                                         L".\r\nThe system cannot find the file specified."));
  editor::OpenModlist(session.desktop, session.state);
  EXPECT_TRUE(session.Changed());
  // The title still names Castle.txt. A file counts as the list's file once it has been read, not
  // when it was chosen.
  EXPECT_EQ(session.Title(), L"*Castle.txt - Plenvar");
}

TEST(DocumentRestored, CountsAsChangedWhateverWasSavedBefore) {
  editor::ModlistDocument document;
  document.SavedOrOpened(L"C:\\a.txt", L"A,DOOM.WAD\r\n");
  // The second argument tells what was last saved. Without it there is nothing to compare with, so
  // even the very text that SavedOrOpened was given a line earlier counts as changed.
  document.Restored(L"C:\\b.txt", std::nullopt);
  EXPECT_TRUE(document.IsChanged(L"A,DOOM.WAD\r\n"));
  EXPECT_TRUE(document.MarkedChanged());
  EXPECT_EQ(document.File(), L"C:\\b.txt");
}

TEST(Fingerprint, TellsTextsApartByLengthAndContent) {
  EXPECT_EQ(editor::FingerprintOf(L"A,DOOM.WAD"), editor::FingerprintOf(L"A,DOOM.WAD"));
  EXPECT_NE(editor::FingerprintOf(L"A,DOOM.WAD"), editor::FingerprintOf(L"B,DOOM.WAD"));
  // Same length and same characters in another order: a sum of the characters would not tell these
  // apart.
  EXPECT_NE(editor::FingerprintOf(L"ab"), editor::FingerprintOf(L"ba"));
  // The null is built by count because a literal would be cut off at it and turn into the empty
  // text again.
  EXPECT_NE(editor::FingerprintOf(L""), editor::FingerprintOf(std::wstring(1, L'\0')));
  // Characters that differ only in their high byte, or beyond 16 bits.
  EXPECT_NE(editor::FingerprintOf(L"\x0141"), editor::FingerprintOf(L"\x0241"));
  // The two share their low 16 bits, F600. Where wchar_t has 16 bits the first is a pair of units;
  // where it has 32 it is a single one that must not be cut short.
  EXPECT_NE(editor::FingerprintOf(L"\U0001F600"), editor::FingerprintOf(L"\U0000F600"));
}

struct TitleCase {
  const char* name;
  std::wstring file;
  bool changed;
  std::wstring title;
};

class Title : public testing::TestWithParam<TitleCase> {};

// WindowTitle works on its two arguments alone, so no desktop or document is needed here.
TEST_P(Title, NamesTheFileAndMarksAChange) {
  EXPECT_EQ(editor::WindowTitle(GetParam().file, GetParam().changed), GetParam().title);
}

// The folder goes and the extension stays: "D:\My mods\dark, old.lst" is shown as "dark, old.lst",
// with its comma and blank. A path without a folder is shown whole, and without a file the title
// is the program's name, with the star straight before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Title,
    testing::Values(TitleCase{"NoFile", L"", false, L"Plenvar"},
                    TitleCase{"NoFileChanged", L"", true, L"*Plenvar"},
                    TitleCase{"File", L"C:\\Lists\\Castle.txt", false, L"Castle.txt - Plenvar"},
                    TitleCase{"FileChanged", L"C:\\Lists\\Castle.txt", true,
                              L"*Castle.txt - Plenvar"},
                    TitleCase{"FileWithoutFolder", L"Castle.txt", false, L"Castle.txt - Plenvar"},
                    TitleCase{"FolderWithSpaces", L"D:\\My mods\\dark, old.lst", true,
                              L"*dark, old.lst - Plenvar"}),
    CaseName());

// Just the instruction varies between the tests. The "&" marks the letter that works as the
// button's key: S for Save and n for Don't Save.
SaveQuestion Asked(const std::wstring& instruction) {
  return SaveQuestion{L"Plenvar", instruction, L"&Save", L"Do&n't Save", L"Cancel"};
}

class CloseQuestion : public testing::Test {
 protected:
  void SetUp() override {
    // Text in an entry field that was never added to the list. The first test below shows that
    // this alone does not make closing ask.
    desktop.texts[Field::ModName] = L"Typed";
    session.desktop.files[kSaved] = "B,TNT.WAD\r\n\r\n";
  }
  // Has to stand before the two references: members are set up in the order they are declared, and
  // both are bound to parts of the session.
  Session session;
  ScriptedDesktop& desktop = session.desktop;
  editor::EditorState& state = session.state;
};

TEST_F(CloseQuestion, AListThatHasNotChangedClosesAtOnce) {
  // No save question is scripted in this test, so each of the three calls has to return without
  // asking.
  EXPECT_TRUE(editor::MayClose(desktop, state)) << "an empty list";
  session.Open(kSaved, std::nullopt);
  EXPECT_TRUE(editor::MayClose(desktop, state)) << "a list as it was opened";
  // No to clearing keeps the list in the box, so this checks a text that equals the saved one, not
  // an empty box.
  session.Save(kOther, Answer::No);
  EXPECT_TRUE(editor::MayClose(desktop, state)) << "a list as it was saved";
}

TEST_F(CloseQuestion, NamesTheListsFileOrTheModlist) {
  session.Add(L"Castle");
  desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to the modlist?"),
                             SaveChoice::Cancel);
  EXPECT_FALSE(editor::MayClose(desktop, state));

  // No adds Castle.txt after the entry already there. The list now has a file and still differs
  // from it, so the next question names Castle.txt where the first one said "the modlist".
  session.Open(kSaved, Answer::No);
  desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to Castle.txt?"),
                             SaveChoice::Cancel);
  EXPECT_FALSE(editor::MayClose(desktop, state));
}

// The only entry taken out to be edited leaves the box empty, but the entry
// lives in the fields alone: closing asks.
TEST_F(CloseQuestion, AnEntryTakenOutOfTheOnlyLineIsAskedAbout) {
  session.Add(L"Castle");
  session.Edit(0);
  // An assertion that ends the test: if the box still had text, the question below would prove
  // nothing about the entry taken out.
  ASSERT_EQ(session.List(), L"");
  desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to the modlist?"),
                             SaveChoice::Cancel);
  EXPECT_FALSE(editor::MayClose(desktop, state));
}

TEST_F(CloseQuestion, DontSaveClosesAndCancelKeepsEverything) {
  session.Add(L"Castle");
  desktop.texts[Field::Description] = L"still typing";
  // A copy, not a reference, so that it keeps the texts as they were before the question.
  const auto before = desktop.texts;

  desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to the modlist?"),
                             SaveChoice::Cancel);
  EXPECT_FALSE(editor::MayClose(desktop, state));
  EXPECT_EQ(desktop.texts, before);

  // Cancel must leave the change in place, so the same question comes again on the second try.
  desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to the modlist?"),
                             SaveChoice::DontSave);
  EXPECT_TRUE(editor::MayClose(desktop, state));
  // The one file is Castle.txt, which SetUp put there. A list saved by mistake under a new path
  // would make it two.
  EXPECT_TRUE(desktop.files.size() == 1) << "nothing written";
}

TEST_F(CloseQuestion, SaveWritesToTheListsFileWithoutTheClearOfferAndCloses) {
  session.Open(kSaved, std::nullopt);
  session.Add(L"Castle");
  const auto list = session.List();
  desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to Castle.txt?"),
                             SaveChoice::Save);
  // Looks at the request before answering it: the dialog has to start with the list's own path.
  // Just the front of the buffer is compared, because it is longer than the path. The choice
  // itself is left to Chooses.
  desktop.ExpectFileDialog([](const FileDialogRequest& request) {
    EXPECT_EQ(request.fileBuffer.substr(0, kSaved.size()), kSaved) << "the list's file is offered";
    return Chooses(kSaved)(request);
  });
  // SetUp gave the file its contents; this makes it one that exists for the replace question as
  // well.
  desktop.plainFiles.insert(kSaved);
  desktop.ExpectMessage(WarningQuestion(kSaved + L" already exists.\r\nDo you want to replace it?"),
                        Answer::Yes);
  EXPECT_TRUE(editor::MayClose(desktop, state));
  // The opened entry, the added one and the extra break of a saved list. No clear question was
  // scripted, as the window is about to close.
  EXPECT_EQ(desktop.files[kSaved], "B,TNT.WAD\r\nCastle,DOOM2.WAD\r\n\r\n");
  EXPECT_EQ(session.List(), list);
}

struct SaveStopsCase {
  const char* name;
  // Runs before MayClose and merely queues answers or sets a failure; the desktop uses them once
  // the save is under way.
  std::function<void(ScriptedDesktop&)> script;  // what happens after Save is chosen
};

class CloseQuestionSaveStops : public testing::TestWithParam<SaveStopsCase> {};

TEST_P(CloseQuestionSaveStops, KeepsTheWindowAndEveryText) {
  Session session;
  session.Add(L"Castle");
  // Set after Add, which writes its own name into this field.
  session.desktop.texts[Field::ModName] = L"Typed";
  const auto before = session.desktop.texts;
  session.desktop.ExpectSaveQuestion(Asked(L"Do you want to save changes to the modlist?"),
                                     SaveChoice::Save);
  GetParam().script(session.desktop);
  // A save that did not finish counts as a cancelled close, since closing now would lose the list.
  EXPECT_FALSE(editor::MayClose(session.desktop, session.state));
  EXPECT_EQ(session.desktop.texts, before);
  // The attempt must not mark the list as saved, or the next try to close would go through without
  // a question.
  EXPECT_TRUE(session.Changed());
}

// The save is stopped at three points: before there is a path, after the path but before the
// write, and in the write itself. The last one also shows its error box, and the window has to
// stay open all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQuestionSaveStops,
    testing::Values(
        SaveStopsCase{"DialogCancelled",
                      [](ScriptedDesktop& desktop) { desktop.ExpectFileDialog(Cancels()); }},
        SaveStopsCase{"ReplaceDeclined",
                      [](ScriptedDesktop& desktop) {
                        desktop.plainFiles.insert(kSaved);
                        desktop.ExpectFileDialog(Chooses(kSaved));
                        desktop.ExpectMessage(WarningQuestion(kSaved + L" already exists.\r\nDo "
                                                                       L"you want to replace it?"),
                                              Answer::No);
                      }},
        SaveStopsCase{"WriteFails",
                      [](ScriptedDesktop& desktop) {
                        desktop.writeFailure = L"There is not enough space on the disk.";
                        desktop.ExpectFileDialog(Chooses(kSaved));
                        desktop.ExpectMessage(
                            ErrorBox(L"The modlist could not be saved to " + kSaved +
                                     L".\r\nThere is not enough space on the disk."));
                      }}),
    CaseName());

}  // namespace

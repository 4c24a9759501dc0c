// File > Open Modlist...: the dialog, the replace-or-add question, the errors,
// and saving back to the opened file.
#include "editor/document/OpenModlist.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "editor/document/SaveModlist.h"
#include "editor/entries/ModlistEntry.h"
#include "filedialogs/modCommonDialog.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/EntryFields.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::Nuls;
using testing_desktop::ScriptedDesktop;

const std::wstring kPath = L"C:\\mods\\saved list.txt";

// Comes after a save; a Yes empties the box, which the round trips rely on.
const Message kClearQuestion{expected::kSavedClearQuestion, L"Information", 64 | 4};

Message ReplaceOrAdd(const std::wstring& path) {
  return Message{
      L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of " + path +
          L".\r\nNo: add the entries of " + path + L" after its text.",
      L"Plenvar", 64 | 3};
}

class OpenModlist : public testing::Test {
 protected:
  // The file ends in two breaks, of which opening drops the last. The entry fields are filled so
  // that a test can notice an open that touches them.
  void SetUp() override {
    testing_desktop::FillEntryFields(desktop);
    desktop.files[kPath] = "B,TNT.WAD\r\nC,DOOM2.WAD\r\n\r\n";
  }

  void ExpectEntryFieldsUntouched() { testing_desktop::ExpectEntryFieldsUntouched(desktop); }

  ScriptedDesktop desktop;
  editor::EditorState state;
};

TEST_F(OpenModlist, AsksInItsOwnDialogAndFillsAnEmptyBoxWithoutAQuestion) {
  desktop.ExpectFileDialog(Chooses(kPath));
  editor::OpenModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"B,TNT.WAD\r\nC,DOOM2.WAD\r\n");
  ExpectEntryFieldsUntouched();
  EXPECT_EQ(state.document.File(), kPath);

  const auto& request = desktop.dialogRequests.at(0);
  EXPECT_EQ(request.kind, FileDialogKind::Open);
  EXPECT_EQ(request.title, L"Open Modlist");
  // The filter holds NUL characters inside it; a std::wstring made from the bare literal would end
  // at the first one, so the expected text goes through Nuls.
  EXPECT_EQ(request.filter, Nuls(L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0"));
  EXPECT_EQ(request.flags, 0x80000u | 0x1000u | 0x4u);
}

TEST_F(OpenModlist, CancellingTheDialogChangesNothing) {
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\n";
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  editor::OpenModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\n");
  EXPECT_EQ(state.document.File(), L"");
}

TEST_F(OpenModlist, TheOtherOpenDialogsKeepTheirTitle) {
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  modCommonDialog::ShowOpen(desktop, L"x\0*.*\0", 0);
  EXPECT_EQ(desktop.dialogRequests.at(0).title, L"Open");
}

struct AnswerCase {
  const char* name;
  std::wstring before;  // the box's text when the file is opened
  Answer answer;
  std::wstring after;
  bool remembered;  // the opened path is offered by the next save
};

// Only a CR LF counts as a finished line: after "A,DOOM.WAD\n" a No still puts a CR LF in front of
// the first new entry, whereas after "A,DOOM.WAD\r\n" it adds none, so no empty line appears. Two
// spaces are a text like any other, so the question comes for them too.
const AnswerCase kAnswers[] = {
    {"YesReplaces", L"A,DOOM.WAD\r\n", Answer::Yes, L"B,TNT.WAD\r\nC,DOOM2.WAD\r\n", true},
    {"NoAddsAfterAFinalBreak", L"A,DOOM.WAD\r\n", Answer::No,
     L"A,DOOM.WAD\r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n", true},
    {"NoStartsANewLineFirst", L"A,DOOM.WAD", Answer::No,
     L"A,DOOM.WAD\r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n", true},
    {"NoAfterALoneLfStillStartsANewLine", L"A,DOOM.WAD\n", Answer::No,
     L"A,DOOM.WAD\n\r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n", true},
    {"NoToABoxOfSpaces", L"  ", Answer::No, L"  \r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n", true},
    {"CancelChangesNothing", L"A,DOOM.WAD", Answer::Cancel, L"A,DOOM.WAD", false},
};

// OpenModlist already derives from testing::Test; WithParamInterface adds the parameter without
// the second Test base that TestWithParam would bring in.
class OpenModlistAnswer : public OpenModlist, public testing::WithParamInterface<AnswerCase> {};

TEST_P(OpenModlistAnswer, DecidesWhatBecomesOfTheBox) {
  desktop.texts[Field::Modlist] = GetParam().before;
  desktop.ExpectFileDialog(Chooses(kPath));
  desktop.ExpectMessage(ReplaceOrAdd(kPath), GetParam().answer);
  editor::OpenModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], GetParam().after);
  // A No remembers the path as well, so the next save offers the file whose entries were added to
  // the box's own text; a Cancel leaves no path.
  EXPECT_EQ(state.document.File(), GetParam().remembered ? kPath : L"");
  ExpectEntryFieldsUntouched();
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenModlistAnswer, testing::ValuesIn(kAnswers), CaseName());

// The list already in the box may be long: Open asks for its length and its
// last line break, and never reads the whole of it, whatever the answer.
TEST_F(OpenModlist, AsksAboutTheListInTheBoxWithoutReadingIt) {
  const struct {
    const char* name;
    std::wstring before;
    std::optional<Answer> answer;  // none: the box is empty, nothing is asked
    std::wstring after;
  } cases[] = {
      {"EmptyBox", L"", std::nullopt, L"B,TNT.WAD\r\nC,DOOM2.WAD\r\n"},
      {"Yes", L"A,DOOM.WAD\r\n", Answer::Yes, L"B,TNT.WAD\r\nC,DOOM2.WAD\r\n"},
      {"NoAfterABreak", L"A,DOOM.WAD\r\n", Answer::No,
       L"A,DOOM.WAD\r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n"},
      {"NoWithoutABreak", L"A,DOOM.WAD", Answer::No, L"A,DOOM.WAD\r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n"},
      {"NoAfterALoneCr", L"A\r", Answer::No, L"A\r\r\nB,TNT.WAD\r\nC,DOOM2.WAD\r\n"},
      {"Cancel", L"A,DOOM.WAD\r\n", Answer::Cancel, L"A,DOOM.WAD\r\n"},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    desktop.texts[Field::Modlist] = item.before;
    desktop.reads.clear();
    if (item.answer) desktop.ExpectMessage(ReplaceOrAdd(kPath), *item.answer);
    editor::OpenModlistFile(desktop, state, kPath);
    EXPECT_EQ(desktop.texts[Field::Modlist], item.after);
    EXPECT_EQ(desktop.reads[Field::Modlist], 0);
  }
}

TEST_F(OpenModlist, AnEmptyFileIsAskedAboutAndAddsNothingOnNo) {
  desktop.files[kPath] = "";
  // A No to a file without entries does not even add the break that otherwise finishes an open
  // last line; the box keeps "A,DOOM.WAD" as it was. A Yes replaces the text with nothing and
  // leaves the box empty.
  for (const auto& [answer, after] :
       {std::pair{Answer::No, L"A,DOOM.WAD"}, std::pair{Answer::Yes, L""}}) {
    SCOPED_TRACE(answer == Answer::Yes ? "answered Yes" : "answered No");
    desktop.texts[Field::Modlist] = L"A,DOOM.WAD";
    desktop.ExpectMessage(ReplaceOrAdd(kPath), answer);
    editor::OpenModlistFile(desktop, state, kPath);
    EXPECT_EQ(desktop.texts[Field::Modlist], after);
  }
}

struct BadInputCase {
  const char* name;
  // Makes the file unreadable or unfit. The test calls it once per starting text on the same
  // desktop, so calling it twice must have the same effect as once.
  std::function<void(ScriptedDesktop&)> prepare;
  std::wstring message;
};

// The binary case passes its length, 8, because a std::string built from the bare literal would
// end at the first zero byte and hold only 5 characters.
const BadInputCase kBadInputs[] = {
    {"CannotBeRead",
     [](ScriptedDesktop& desktop) {
       desktop.readFailures[kPath] =
           L"The process cannot access the file because it is being used by another process.";
     },
     L"The modlist could not be read from C:\\mods\\saved list.txt.\r\nThe process cannot access "
     L"the file because it is being used by another process."},
    {"Vanished", [](ScriptedDesktop& desktop) { desktop.files.erase(kPath); },
     L"The modlist could not be read from C:\\mods\\saved list.txt.\r\nThe system cannot find the "
     L"file specified."},
    {"OneByteOver16MiB",
     [](ScriptedDesktop& desktop) {
       // The limit itself is allowed: 16 * 1024 * 1024 is 16777216 bytes, and this file has one
       // more. AFileOfExactly16MiBIsTaken covers the other side.
       desktop.files[kPath] = std::string(16 * 1024 * 1024 + 1, 'a');
     },
     L"C:\\mods\\saved list.txt is too large to be a modlist (more than 16 MB)."},
    {"BinaryFile",
     [](ScriptedDesktop& desktop) { desktop.files[kPath] = std::string("PWAD\x01\0\0\0", 8); },
     L"C:\\mods\\saved list.txt is not a text file."},
    {"OddLengthUtf16",
     [](ScriptedDesktop& desktop) {
       // Two literals, because a hex escape takes in all the hex digits that follow: in one
       // literal \xFEabc would be read as a single escape. After the two bytes of the UTF-16 mark
       // 3 bytes remain, which is no whole number of 2-byte units.
       desktop.files[kPath] =
           "\xFF\xFE"
           "abc";
     },
     L"C:\\mods\\saved list.txt is not a text file."},
};

class OpenModlistBadInput : public OpenModlist, public testing::WithParamInterface<BadInputCase> {};

TEST_P(OpenModlistBadInput, IsReportedAndChangesNoText) {
  for (const std::wstring before : {L"", L"A,DOOM.WAD\r\n"}) {
    SCOPED_TRACE(before.empty() ? "empty box" : "box with a list");
    desktop.texts[Field::Modlist] = before;
    GetParam().prepare(desktop);
    desktop.ExpectFileDialog(Chooses(kPath));
    // Even with a list in the box no replace-or-add question is scripted: the file is read and
    // judged before the user is asked what to do with it.
    desktop.ExpectMessage(ErrorBox(GetParam().message));
    editor::OpenModlist(desktop, state);
    EXPECT_EQ(desktop.texts[Field::Modlist], before);
    EXPECT_EQ(state.document.File(), L"");
    ExpectEntryFieldsUntouched();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenModlistBadInput, testing::ValuesIn(kBadInputs), CaseName());

TEST_F(OpenModlist, AFileOfExactly16MiBIsTaken) {
  // One long line without a break; the size checked below shows that opening adds none.
  desktop.files[kPath] = std::string(16 * 1024 * 1024, 'a');
  editor::OpenModlistFile(desktop, state, kPath);
  EXPECT_EQ(desktop.texts[Field::Modlist].size(), 16u * 1024 * 1024);
}

TEST_F(OpenModlist, AFailedOpenKeepsThePathOfTheLastGoodOne) {
  const std::wstring other = L"C:\\mods\\other.txt";
  editor::OpenModlistFile(desktop, state, kPath);
  desktop.ExpectMessage(
      ErrorBox(L"The modlist could not be read from C:\\mods\\other.txt.\r\nThe "
               L"system cannot find the file specified."));
  // This path was never put into the desktop's files, so the read fails. The remembered path may
  // change only after a read that worked, or the next save would offer a file whose text is not in
  // the box.
  editor::OpenModlistFile(desktop, state, other);
  EXPECT_EQ(state.document.File(), kPath);
}

// The default name the save dialog is given, without its padding.
std::wstring OfferedName(const FileDialogRequest& request) {
  const auto end = request.fileBuffer.find_last_not_of(L' ');
  return request.fileBuffer.substr(0, end == std::wstring::npos ? 0 : end + 1);
}

TEST_F(OpenModlist, TheNextSaveOffersTheOpenedPathWhenItFits) {
  const std::wstring fits = L"C:\\" + std::wstring(247, L'f') + L".txt";  // 254 characters
  // 3 + 248 + 4 is 255 characters, one more than the 254 the save dialog's buffer holds. Such a
  // path is not cut short, which would name another file; the default name is offered instead.
  const std::wstring tooLong = L"C:\\" + std::wstring(248, L'f') + L".txt";
  for (const auto& [opened, offered] :
       {std::pair{fits, fits}, std::pair{tooLong, std::wstring(L"Modlist.txt")}}) {
    SCOPED_TRACE(std::to_string(opened.size()) + " characters");
    // Each round needs its own desktop and state, or the second would meet a full box and a
    // question, and its save request would not be the first in the list.
    ScriptedDesktop fresh;
    editor::EditorState freshState;
    fresh.files[opened] = "A,DOOM.WAD\r\n\r\n";
    editor::OpenModlistFile(fresh, freshState, opened);
    fresh.ExpectFileDialog(testing_desktop::Cancels());
    editor::CreateModlist(fresh, freshState);
    ASSERT_EQ(fresh.dialogRequests.size(), 1u);
    EXPECT_EQ(fresh.dialogRequests[0].fileBuffer.size(), 254u);
    EXPECT_EQ(OfferedName(fresh.dialogRequests[0]), offered);
  }
}

TEST_F(OpenModlist, APathLongerThanTheSaveBufferOpensAndTheSaveOffersModlistTxt) {
  const std::wstring path = L"C:\\" + std::wstring(290, L'l') + L".txt";
  desktop.files[path] = "A,DOOM.WAD\r\n\r\n";
  desktop.ExpectFileDialog(Chooses(path));
  editor::OpenModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\n");
  // At 297 characters the path is longer than the save dialog can offer, but it is remembered in
  // full; the default name takes its place only when the list is saved.
  EXPECT_EQ(state.document.File(), path);
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  editor::CreateModlist(desktop, state);
  EXPECT_EQ(OfferedName(desktop.dialogRequests.at(1)), L"Modlist.txt");
}

TEST_F(OpenModlist, BeforeAnyOpenTheSaveOffersModlistTxt) {
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\n";
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  editor::CreateModlist(desktop, state);
  EXPECT_EQ(OfferedName(desktop.dialogRequests.at(0)), L"Modlist.txt");
}

struct RoundTripCase {
  const char* name;
  std::wstring list;
  std::wstring reopened;  // open(save(list))
};

// A list that ends in CR LF comes back exactly; one without comes back with
// one, so that the next Add starts on a new line.
const RoundTripCase kRoundTrips[] = {
    {"AddedEntries", L"A,DOOM.WAD\r\nB,DOOM2.WAD,-skill 4,Great#maps\r\n",
     L"A,DOOM.WAD\r\nB,DOOM2.WAD,-skill 4,Great#maps\r\n"},
    {"AccentsOfTheCodePage", L"Caf\u00E9,DOOM2.WAD,,\u00FCber\r\n",
     L"Caf\u00E9,DOOM2.WAD,,\u00FCber\r\n"},
    {"LoneBreaksInsideADescription", L"A,DOOM.WAD,x\ny\rz\r\n", L"A,DOOM.WAD,x\ny\rz\r\n"},
    {"EndsInAnEmptyLine", L"A,DOOM.WAD\r\n\r\n", L"A,DOOM.WAD\r\n\r\n"},
    {"OneLineBreak", L"\r\n", L"\r\n"},
    {"ThreeLineBreaks", L"\r\n\r\n\r\n", L"\r\n\r\n\r\n"},
    {"HandTypedWithoutFinalBreak", L"A,DOOM.WAD\r\nmy own notes",
     L"A,DOOM.WAD\r\nmy own notes\r\n"},
    {"OneLineWithoutBreak", L"A,DOOM.WAD", L"A,DOOM.WAD\r\n"},
    {"OnlySpaces", L"   ", L"   \r\n"},
    {"EndsInALoneLf", L"A,DOOM.WAD\n", L"A,DOOM.WAD\n\r\n"},
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {
 protected:
  // Create Modlist to the one path, answering every question as a user
  // keeping the list would.
  void Save(const std::wstring& list) {
    desktop.texts[Field::Modlist] = list;
    desktop.ExpectFileDialog(Chooses(kPath));
    // The replace question comes only from the second save on. Scripting it for the first save
    // would leave an answer that nothing takes up.
    if (desktop.files.contains(kPath)) {
      desktop.ExpectMessage(
          WarningQuestion(kPath + L" already exists.\r\nDo you want to replace it?"), Answer::Yes);
    }
    // The Yes empties the box. Open() below depends on that: with text left in the box it would
    // meet the replace-or-add question, for which it scripts no answer.
    desktop.ExpectMessage(kClearQuestion, Answer::Yes);
    editor::CreateModlist(desktop, state);
  }

  std::wstring Open() {
    editor::OpenModlistFile(desktop, state, kPath);
    return desktop.texts[Field::Modlist];
  }

  ScriptedDesktop desktop;
  editor::EditorState state;
};

TEST_P(RoundTrip, OpenOfSaveGivesTheListBack) {
  Save(GetParam().list);
  // Saving writes the list plus one CR LF, and opening drops a final CR LF only when another
  // stands before it. So "A,DOOM.WAD\r\n" is written with two breaks and comes back with one,
  // while "A,DOOM.WAD" is written with one, which stays.
  EXPECT_EQ(Open(), GetParam().reopened);
}

TEST_P(RoundTrip, SaveOfOpenWritesTheSameBytesForAListEndingInABreak) {
  Save(GetParam().list);
  const auto first = desktop.files[kPath];
  Save(Open());
  const bool endsInBreak = GetParam().list.ends_with(L"\r\n");
  if (endsInBreak) {
    EXPECT_EQ(desktop.files[kPath], first);
  } else {
    // The first save wrote "A,DOOM.WAD" with one break; the list came back with that break, and
    // the second save adds its own, so the file grows by one CR LF.
    EXPECT_EQ(desktop.files[kPath], first + "\r\n") << "the break it came back with is kept";
  }
  // From then on the file is stable.
  const auto second = desktop.files[kPath];
  Save(Open());
  EXPECT_EQ(desktop.files[kPath], second);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, testing::ValuesIn(kRoundTrips), CaseName());

void Add(ScriptedDesktop& desktop, editor::EditorState& state, const std::wstring& name,
         const std::wstring& iwad, const std::wstring& parameters) {
  desktop.texts[Field::ModName] = name;
  desktop.texts[Field::Iwad] = iwad;
  desktop.texts[Field::Parameters] = parameters;
  editor::AddToModlist(desktop, state);
}

TEST(OpenModlistAcrossRuns, SavingBackAfterAnAddWritesWhatOneRunWould) {
  ScriptedDesktop oneRun;
  editor::EditorState oneRunState;
  Add(oneRun, oneRunState, L"Castle", L"DOOM2.WAD", L"-skill 4 ");
  Add(oneRun, oneRunState, L"Caf\u00E9", L"TNT.WAD", L"");
  Add(oneRun, oneRunState, L"Third", L"DOOM.WAD", L"-avg ");
  oneRun.ExpectFileDialog(Chooses(kPath));
  oneRun.ExpectMessage(kClearQuestion, Answer::No);
  editor::CreateModlist(oneRun, oneRunState);

  ScriptedDesktop firstRun;
  editor::EditorState firstRunState;
  Add(firstRun, firstRunState, L"Castle", L"DOOM2.WAD", L"-skill 4 ");
  Add(firstRun, firstRunState, L"Caf\u00E9", L"TNT.WAD", L"");
  firstRun.ExpectFileDialog(Chooses(kPath));
  firstRun.ExpectMessage(kClearQuestion, Answer::Yes);
  editor::CreateModlist(firstRun, firstRunState);

  ScriptedDesktop secondRun;  // the program started again
  editor::EditorState secondRunState;
  // Only the files pass from one run to the next. Desktop and state are new, so the path offered
  // at the save below can come only from the open.
  secondRun.files = firstRun.files;
  secondRun.plainFiles = firstRun.plainFiles;
  secondRun.ExpectFileDialog(Chooses(kPath));
  editor::OpenModlist(secondRun, secondRunState);
  // The opened list ends in a CR LF, so this entry starts a new row although the add puts no break
  // in front of it.
  Add(secondRun, secondRunState, L"Third", L"DOOM.WAD", L"-avg ");
  secondRun.ExpectFileDialog([](const FileDialogRequest& request) {
    EXPECT_EQ(OfferedName(request), kPath);
    return Chooses(OfferedName(request))(request);  // the user just presses Save
  });
  secondRun.ExpectMessage(
      WarningQuestion(kPath + L" already exists.\r\nDo you want to replace it?"), Answer::Yes);
  secondRun.ExpectMessage(kClearQuestion, Answer::No);
  editor::CreateModlist(secondRun, secondRunState);

  // The accented letter has gone through a save and an open on its way into the second run and
  // must still be the one byte E9. The file ends in two breaks just as after a single run, so the
  // break added by the first save has not piled up.
  EXPECT_EQ(secondRun.files[kPath], oneRun.files[kPath]);
  EXPECT_EQ(secondRun.files[kPath],
            "Castle,DOOM2.WAD,-skill 4\r\nCaf\xE9,TNT.WAD\r\nThird,DOOM.WAD,-avg\r\n\r\n");
}

}  // namespace

// Zorvane's location and the two play commands: which dialog or question
// comes when, what is stored, and what is started.
#include "zorvane/PlayCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/document/CommandLine.h"
#include "editor/entries/ModlistEntry.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/EntryFields.h"
#include "tests/logic/MemorySettings.h"
#include "tests/logic/ScriptedCheck.h"
#include "tests/logic/ScriptedDesktop.h"
#include "zorvane/ZorvaneLocation.h"

namespace {

using testing_desktop::Cancels;
using testing_desktop::Chooses;
using testing_desktop::ChoosesSeveral;
using testing_desktop::MemorySettings;
using testing_desktop::Nuls;
using testing_desktop::ScriptedDesktop;
using testing_desktop::Utf16File;

// A path and nothing more: whether a program is there is decided by launcher.files. kNotFound
// spells this path out again, so a change here has to be made there too.
const std::wstring kStored = L"C:\\Games\\Zorvane\\zorvane.exe";
// Holds Cyrillic letters and spaces, so the tests that store it also cover non-ASCII text in the
// UTF-16 settings file and a folder name with spaces.
const std::wstring kChosen = L"D:\\Спорт игры\\Zorvane 2\\zorvane.exe";
const Message kNotFound = WarningQuestion(
    L"Zorvane was not found at C:\\Games\\Zorvane\\zorvane.exe.\r\nChoose where it is now?");
const Message kSelectIwad = ErrorBox(L"Select the Doom IWAD before continuing.");
// Pairs of label and pattern, each part ended by a NUL. A std::wstring built from the bare literal
// would stop at the first NUL and keep just the first label, hence Nuls.
const std::wstring kLocationFilter = Nuls(L"Programs (*.exe)\0*.exe\0All Files (*.*)\0*.*\0");
// OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY
constexpr std::uint32_t kLocationFlags = 0x80000 | 0x1000 | 0x4;

// Takes the place of Windows for the play commands: the set answers whether a program is there,
// and a start is written down instead of run. Tests read the record afterwards for the program,
// command line and folder.
class FakeLauncher final : public zorvane::Launcher {
 public:
  // An exact match, upper and lower case included, so a test has to insert the path spelled as it
  // is stored.
  bool IsFile(const std::wstring& path) override { return files.contains(path); }
  zorvane::StartOutcome Start(const zorvane::ZorvaneRun& run) override {
    // Recorded before the failure is looked at, so a start that fails still counts in starts.
    starts.push_back(run);
    if (!failure.empty()) return {false, failure};
    return {};
  }

  std::set<std::wstring> files;
  std::vector<zorvane::ZorvaneRun> starts;
  std::wstring failure;  // when not empty, every start fails for it
};

// A test first fills desktop, file and launcher, then calls PlayEntry or PlayFields, and last
// compares what the three recorded. The settings object is built from file at the first Held(), so
// the settings bytes have to be in place before the first command.
class Zorvane : public testing::Test {
 protected:
  // The files the entries name are there: the check before a play has tests of its own.
  Zorvane() { check.EverythingThere(); }

  // A settings file that names `path` as Zorvane, below a section of another Plenvar's.
  void Store(const std::wstring& path, bool there = true) {
    // The foreign section stands first, so a test that compares the whole file also shows that a
    // write keeps sections it does not own.
    file.bytes = Utf16File(L"[Newer]\r\nx=1\r\n\r\n[Zorvane]\r\nPath=" + path + L"\r\n");
    // With there false the path is stored but IsFile denies it, which is the state of a program
    // that was moved or deleted.
    if (there) launcher.files.insert(path);
  }
  // Built once and then kept, so several commands in one test work on the same settings object, as
  // two plays in a row do.
  settings::Settings& Held() {
    if (!held) held.emplace(file);
    return *held;
  }
  std::optional<std::wstring> StoredPath() {
    // Reads the stored bytes and not the object in held, so it shows what reached the file. No
    // bytes at all, or bytes that do not parse, fall back to empty settings.
    return settings::SettingsText::FromBytes(file.bytes.value_or(""))
        .value_or(settings::SettingsText())
        .Get(L"Zorvane", L"Path");
  }
  // The list with the caret on the line of `line`'s text, the entry fields filled.
  void ListWithCaretOn(const std::wstring& list, std::size_t caret) {
    desktop.texts[Field::Modlist] = list;
    // Start and end are equal, which is a caret without a selection. The offset counts characters
    // from the start of the list, with \r\n as two.
    desktop.selections[Field::Modlist] = {caret, caret};
    // Play Entry must neither use nor ask about what stands in these fields, and that can be seen
    // only when they are filled.
    testing_desktop::FillEntryFields(desktop);
  }
  // The zorvane:: is needed: inside the class the plain name finds this member, which hides the
  // function.
  void PlayEntry() { zorvane::PlayEntry(desktop, Held(), launcher, check); }
  void PlayFields() { zorvane::PlayFields(desktop, Held(), launcher, check); }
  // The arguments of the last start, after its program.
  std::vector<std::wstring> StartedArguments() {
    // Without a start there is nothing to take apart, and back() on an empty vector is undefined.
    if (launcher.starts.empty()) return {};
    auto parts = editor::SplitCommandLine(launcher.starts.back().commandLine);
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this function
    // returns one.
    EXPECT_EQ(parts.front(), launcher.starts.back().program);
    parts.erase(parts.begin());
    return parts;
  }
  void ExpectLocationDialog(const std::wstring& initialFolder) {
    // Guards the back() below. A failed ASSERT leaves this helper but not the test that called it,
    // which runs on.
    ASSERT_FALSE(desktop.dialogRequests.empty());
    const auto& request = desktop.dialogRequests.back();
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    EXPECT_EQ(request.title, L"Zorvane Location");
    EXPECT_EQ(request.filter, kLocationFilter);
    EXPECT_EQ(request.flags, kLocationFlags);
    EXPECT_EQ(request.initialFolder, initialFolder);
  }

  ScriptedDesktop desktop;
  MemorySettings file;
  // Declared after file, from which it is built, so it is destroyed first.
  std::optional<settings::Settings> held;
  FakeLauncher launcher;
  testing_check::ScriptedCheckDesktop check;
};

// With nothing stored the dialog gets no initial folder, and the file written holds the one
// section and nothing else.
TEST_F(Zorvane, LocationStoresTheChosenProgramsFullPath) {
  desktop.ExpectFileDialog(Chooses(kChosen));
  EXPECT_EQ(zorvane::ChooseLocation(desktop, Held()), kChosen);
  ExpectLocationDialog(L"");
  EXPECT_EQ(file.bytes, Utf16File(L"[Zorvane]\r\nPath=" + kChosen + L"\r\n"));
  EXPECT_TRUE(launcher.starts.empty()) << "the command only stores";
}

// The stored program is not there, yet its folder is still where the dialog opens: the folder
// comes from the path's text, here everything before the last backslash.
TEST_F(Zorvane, LocationStartsInTheStoredProgramsFolderAndReplacesItInPlace) {
  Store(kStored, false);
  desktop.ExpectFileDialog(Chooses(kChosen));
  EXPECT_EQ(zorvane::ChooseLocation(desktop, Held()), kChosen);
  ExpectLocationDialog(L"C:\\Games\\Zorvane");
  // Compared byte for byte: the foreign section, the blank line and the order stay, and the Path
  // value alone differs.
  EXPECT_EQ(file.bytes, Utf16File(L"[Newer]\r\nx=1\r\n\r\n[Zorvane]\r\nPath=" + kChosen + L"\r\n"));
  EXPECT_EQ(zorvane::StoredLocation(Held()), kChosen);
}

// Four ways to end without one chosen file. Cancelling is silent, while the other three show a
// box. The failed dialog returns 0xFFFF, which its message gives in decimal as 65535.
TEST_F(Zorvane, LocationThatIsNotChosenStoresNothing) {
  const struct {
    const char* name;
    testing_desktop::DialogAnswer answer;
    std::optional<Message> box;
  } cases[] = {
      {"cancelled", Cancels(), std::nullopt},
      {"several names", ChoosesSeveral(L"C:\\Games", {L"a.exe", L"b.exe"}),
       ErrorBox(L"Choose one file.")},
      {"several names the dialog refused",
       [](const FileDialogRequest&) {
         // Here the result carries the severalNames flag but no names, so the refusal has to come
         // from the flag and not from counting files.
         FileDialogResult result;
         result.severalNames = true;
         return result;
       },
       ErrorBox(L"Choose one file.")},
      {"a failed dialog", testing_desktop::Fails(0xFFFF),
       Message{L"Unknown error: 65535\r\nThe file dialog could not be created.\r\nIn: ShowOpen",
               L"Plenvar", box::kIconError}},  // and its one OK button
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    // New objects for each case, so neither a scripted answer nor a stored path is carried over to
    // the next.
    ScriptedDesktop dialogs;
    MemorySettings stored(Utf16File(L"[Zorvane]\r\nPath=" + kStored + L"\r\n"));
    settings::Settings settings(stored);
    dialogs.ExpectFileDialog(item.answer);
    if (item.box) dialogs.ExpectMessage(*item.box);
    EXPECT_EQ(zorvane::ChooseLocation(dialogs, settings), std::nullopt);
    // Counts writes, so storing the same bytes again would fail here too.
    EXPECT_EQ(stored.stores, 0);
    EXPECT_EQ(zorvane::StoredLocation(settings), kStored);
  }
}

TEST_F(Zorvane, StoredAndThereIsStartedAtOnceInItsOwnFolder) {
  Store(kStored);
  // The first line takes 10 characters and its \r\n two, so the second starts at 12 and caret 15
  // is inside "Castle". The expected command line quotes the program though its path has no space,
  // and leaves out the name and the description.
  ListWithCaretOn(L"A,DOOM.WAD\r\nCastle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n", 15);
  PlayEntry();
  ASSERT_EQ(launcher.starts.size(), 1u);
  const auto& run = launcher.starts[0];
  EXPECT_EQ(run.program, kStored);
  EXPECT_EQ(run.commandLine,
            L"\"C:\\Games\\Zorvane\\zorvane.exe\" -iwad DOOM2.WAD -skill 4 -file a.wad");
  EXPECT_EQ(run.folder, L"C:\\Games\\Zorvane");
  EXPECT_TRUE(desktop.dialogRequests.empty());
  EXPECT_EQ(file.stores, 0) << "nothing is written when nothing changes";
}

TEST_F(Zorvane, NoneStoredOpensTheLocationDialogFirst) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ScriptedDesktop dialogs;
    MemorySettings none;
    settings::Settings settings(none);
    FakeLauncher programs;
    // Play Fields asks for the IWAD before the location, so without this the dialog would not be
    // reached.
    dialogs.texts[Field::Iwad] = L"TNT.WAD";
    dialogs.ExpectFileDialog(ok ? Chooses(kChosen) : Cancels());
    zorvane::PlayFields(dialogs, settings, programs, check);
    ASSERT_EQ(dialogs.dialogRequests.size(), 1u);
    EXPECT_EQ(dialogs.dialogRequests[0].title, L"Zorvane Location");
    if (ok) {
      // programs.files is empty, so a program just chosen is started without IsFile having to
      // confirm it. The same command goes on to play; no second one is needed.
      ASSERT_EQ(programs.starts.size(), 1u);
      EXPECT_EQ(programs.starts[0].program, kChosen);
      EXPECT_EQ(programs.starts[0].folder, L"D:\\Спорт игры\\Zorvane 2");
      EXPECT_EQ(zorvane::StoredLocation(settings), kChosen);
      EXPECT_EQ(none.bytes, Utf16File(L"[Zorvane]\r\nPath=" + kChosen + L"\r\n"));
    } else {
      EXPECT_TRUE(programs.starts.empty());
      EXPECT_EQ(none.bytes, std::nullopt) << "no file is made";
    }
  }
}

// A "Path=" with nothing after it names no program: the dialog comes first,
// not the question about a program gone from "".
TEST_F(Zorvane, AnEmptyStoredPathCountsAsNoneStored) {
  file.bytes = Utf16File(L"[Zorvane]\r\nPath=\r\n");
  EXPECT_EQ(zorvane::StoredLocation(Held()), std::nullopt);
  desktop.texts[Field::Iwad] = L"TNT.WAD";
  desktop.ExpectFileDialog(Cancels());
  PlayFields();
  ExpectLocationDialog(L"");
  EXPECT_TRUE(launcher.starts.empty());
}

// The path is replaced only when a new program is chosen. After No, or Yes and then Cancel, the
// old path stays stored although its program is gone.
TEST_F(Zorvane, StoredButGoneAsksFirst) {
  const struct {
    const char* name;
    Answer answer;
    std::optional<testing_desktop::DialogAnswer> dialog;  // after Yes
    std::optional<std::wstring> started;
    std::wstring storedAfter;
  } cases[] = {
      {"No", Answer::No, std::nullopt, std::nullopt, kStored},
      {"Yes, then OK", Answer::Yes, Chooses(kChosen), kChosen, kChosen},
      {"Yes, then Cancel", Answer::Yes, Cancels(), std::nullopt, kStored},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    ScriptedDesktop dialogs;
    MemorySettings stored(Utf16File(L"[Zorvane]\r\nPath=" + kStored + L"\r\n"));
    settings::Settings settings(stored);
    FakeLauncher programs;  // the stored program is no file there
    // The new program is there and the old one is not, so the question can come only from the
    // stored path.
    programs.files.insert(kChosen);
    dialogs.texts[Field::Iwad] = L"TNT.WAD";
    dialogs.ExpectMessage(kNotFound, item.answer);
    if (item.dialog) dialogs.ExpectFileDialog(*item.dialog);
    zorvane::PlayFields(dialogs, settings, programs, check);
    if (item.dialog) {
      ASSERT_EQ(dialogs.dialogRequests.size(), 1u);
      EXPECT_EQ(dialogs.dialogRequests[0].initialFolder, L"C:\\Games\\Zorvane");
    } else {
      EXPECT_TRUE(dialogs.dialogRequests.empty());
    }
    ASSERT_EQ(programs.starts.size(), item.started ? 1u : 0u);
    if (item.started) {
      EXPECT_EQ(programs.starts[0].program, *item.started);
    }
    EXPECT_EQ(zorvane::StoredLocation(settings), item.storedAfter);
  }
}

TEST_F(Zorvane, StartThatFailsIsToldWithTheSystemsReason) {
  Store(kStored);
  // The %1 has to reach the box as it is; the reason is text to show, not a pattern to fill in.
  launcher.failure = L"%1 is not a valid Win32 application.";
  ListWithCaretOn(L"Castle,DOOM2.WAD\r\n", 0);
  const auto before = desktop.texts;
  desktop.ExpectMessage(
      ErrorBox(L"Zorvane could not be started.\r\n%1 is not a valid Win32 application."));
  PlayEntry();
  // One attempt, with no second try after the failure.
  EXPECT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(desktop.texts, before);
  EXPECT_EQ(StoredPath(), kStored);
}

// A play does not look for a Zorvane that is already running: the second starts beside the first.
TEST_F(Zorvane, EachPlayStartsAnotherOne) {
  Store(kStored);
  ListWithCaretOn(L"Castle,DOOM2.WAD\r\n", 3);
  PlayEntry();
  PlayEntry();
  EXPECT_EQ(launcher.starts.size(), 2u);
}

TEST_F(Zorvane, PlayEntryAsksNothingAboutFilledFieldsAndChangesNoText) {
  Store(kStored);
  // Line B starts at 12, so caret 20 is on the last letter of "TNT.WAD".
  ListWithCaretOn(L"A,DOOM.WAD\r\nB,TNT.WAD,-warp 1 2 -avg,two#lines\r\nC,DOOM2.WAD\r\n", 20);
  const auto before = desktop.texts;
  const auto selection = desktop.selections;
  PlayEntry();
  EXPECT_EQ(StartedArguments(),
            (std::vector<std::wstring>{L"-iwad", L"TNT.WAD", L"-warp", L"1", L"2", L"-avg"}));
  EXPECT_EQ(desktop.texts, before);
  EXPECT_EQ(desktop.selections, selection);
  // Comparing texts would miss a field set to the text it already had; these records would not.
  EXPECT_TRUE(desktop.sets.empty());
  EXPECT_TRUE(desktop.replacements.empty());
  EXPECT_EQ(desktop.reads[Field::Modlist], 0) << "the list is read a row at a time";
}

struct RefusalCase {
  const char* name;
  std::wstring list;
  std::size_t caret;
  std::wstring message;
};

// WithParamInterface adds the parameter to a fixture that is already a testing::Test.
// TestWithParam would bring in that base a second time.
class PlayEntryRefuses : public Zorvane, public testing::WithParamInterface<RefusalCase> {};

// As Edit Entry refuses it, before any dialog, with nothing stored too.
TEST_P(PlayEntryRefuses, ALineEditEntryWouldNotTakeAndStartsNothing) {
  ListWithCaretOn(GetParam().list, GetParam().caret);
  const auto before = desktop.texts;
  desktop.ExpectMessage(ErrorBox(GetParam().message));
  PlayEntry();
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_TRUE(desktop.dialogRequests.empty());
  EXPECT_EQ(desktop.texts, before);
}

// Shown when the caret is on no entry, and a line without a comma counts as none. The other text
// is for a line that has the comma but that the fields could not give back unchanged.
const std::wstring kNoEntry = L"Put the caret on an entry of the modlist first.";
const std::wstring kCannotEdit =
    L"This line cannot be edited in the entry fields without changing it; edit it in the "
    L"modlist.";

// The carets, counted: in EmptyLine "A,1" and its \r\n take 0 to 4, so 5 is the empty line. In
// AfterTheLastLine 5 is the end of the text. In NoComma 8 is inside "typed".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayEntryRefuses,
    testing::Values(RefusalCase{"EmptyList", L"", 0, kNoEntry},
                    RefusalCase{"EmptyLine", L"A,1\r\n\r\nB,2\r\n", 5, kNoEntry},
                    RefusalCase{"AfterTheLastLine", L"A,1\r\n", 5, kNoEntry},
                    RefusalCase{"NoComma", L"A,1\r\ntyped by hand\r\n", 8, kNoEntry},
                    RefusalCase{"EmptyIwad", L"Castle,\r\n", 2, kCannotEdit},
                    RefusalCase{"ParametersEndingInASpace", L"A,B,-avg ,d", 4, kCannotEdit}),
    CaseName());

TEST_F(Zorvane, PlayFieldsTakesTheFieldsAsAddWouldWriteThem) {
  Store(kStored);
  desktop.texts[Field::ModName] = L"";  // not needed to play
  // The leading space belongs to the file name, so it is kept and the argument is quoted for it.
  desktop.texts[Field::Iwad] = L" My Doom.wad";
  // Spaces at both ends are dropped, but the quotes inside are passed on as typed.
  desktop.texts[Field::Parameters] = L"  -file \"a b.wad\" -skill 4 ";
  desktop.texts[Field::Description] = L"not passed";
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\n";
  const auto before = desktop.texts;
  PlayFields();
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(
      launcher.starts[0].commandLine,
      L"\"C:\\Games\\Zorvane\\zorvane.exe\" -iwad \" My Doom.wad\" -file \"a b.wad\" -skill 4");
  EXPECT_EQ(desktop.texts, before);
  EXPECT_TRUE(desktop.sets.empty());
}

// Both the IWAD and the location are lacking, so the one box that appears shows which is asked for
// first. The parameters keep their trailing space, since a refused play does not tidy the fields.
TEST_F(Zorvane, PlayFieldsNeedsTheIwadFirst) {
  desktop.texts[Field::ModName] = L"Castle";
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.ExpectMessage(kSelectIwad);
  PlayFields();  // nothing stored: the IWAD is asked for before the location
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_TRUE(desktop.dialogRequests.empty());
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
}

// Any entry that Add to Modlist writes and Edit Entry takes back: F5 on its
// line and Ctrl+F5 on its fields give Zorvane the same command line, with
// "-iwad", exactly the IWAD, and the parameters' words as Windows splits them.
TEST_F(Zorvane, AnEntryAddWritesPlaysWithItsIwadAndParametersExactly) {
  // These entries are hard to quote. In "C:\My Wads\" the space calls for quotes, and the last
  // backslash would then escape the closing one unless doubled. The comparison is made on the
  // split words, so how the line is quoted is left open.
  const struct {
    editor::EntryFields entry;
    std::vector<std::wstring> words;  // of the parameters
  } cases[] = {
      {{L"Castle", L"DOOM2.WAD", L"-skill 4 -file a.wad ", L"Great\r\nmaps"},
       {L"-skill", L"4", L"-file", L"a.wad"}},
      {{L"Spaces", L"My Doom 2.wad", L"-file \"C:\\My Wads\\x.wad\" ", L""},
       {L"-file", L"C:\\My Wads\\x.wad"}},
      {{L"Quote", L"odd\"name.wad", L"", L""}, {}},
      {{L"Backslash", L"C:\\Wads\\", L"-warp 1 2 ", L""}, {L"-warp", L"1", L"2"}},
      {{L"Backslash and space", L"C:\\My Wads\\", L"-avg ", L""}, {L"-avg"}},
      {{L"Tab", L"a\tb.wad", L"-turbo 50 ", L""}, {L"-turbo", L"50"}},
      {{L"Spaces around", L" DOOM.WAD  ", L"", L"d"}, {}},
      {{L"Other scripts", L"Дум \U0001F608.wad", L"-deh ゲーム.deh ", L""},
       {L"-deh", L"ゲーム.deh"}},
      {{L" ", L"TNT.WAD", L"-file a.wad   b.wad ", L"x"}, {L"-file", L"a.wad", L"b.wad"}},
  };
  Store(kStored);
  for (const auto& item : cases) {
    // item is a reference into the array, so the difference of the two pointers is its index.
    SCOPED_TRACE(testing::Message() << "entry " << (&item - cases));
    std::vector<std::wstring> expected{L"-iwad", item.entry.iwad};
    expected.insert(expected.end(), item.words.begin(), item.words.end());

    desktop.texts[Field::Modlist] = L"Before,DOOM.WAD\r\n" + editor::ComposeEntryLine(item.entry);
    // "Before,DOOM.WAD" is 15 characters and \r\n two more, so 17 is the first character of the
    // composed line.
    desktop.selections[Field::Modlist] = {17, 17};
    PlayEntry();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(StartedArguments(), expected);

    desktop.texts[Field::ModName] = item.entry.modName;
    desktop.texts[Field::Iwad] = item.entry.iwad;
    desktop.texts[Field::Parameters] = item.entry.parameters;
    desktop.texts[Field::Description] = item.entry.description;
    PlayFields();
    ASSERT_EQ(launcher.starts.size(), 2u);
    EXPECT_EQ(launcher.starts[1].commandLine, launcher.starts[0].commandLine);
    // Without this the next case would find three starts after its Play Entry, where it expects
    // one.
    launcher.starts.clear();
  }
}

}  // namespace

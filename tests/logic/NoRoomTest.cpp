// A box with no room left for an addition: every command that appends says
// so in an error box and changes nothing, neither the texts nor what the
// editor remembers of the list.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>

#include "common/Appending.h"
#include "editor/MainWindowTexts.h"
#include "editor/document/OpenModlist.h"
#include "editor/entries/EntryCommands.h"
#include "editor/entries/ModlistEntry.h"
#include "parameters/OptionCommands.h"
#include "parameters/ValueDialogs.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::ChoosesSeveral;
using testing_desktop::ScriptedDesktop;

const std::wstring kOpened = L"C:\\mods\\opened.txt";
const std::wstring kAdded = L"C:\\mods\\more.txt";

TEST(NoRoomInTheModlist, AddToModlistSaysSoAndKeepsTheFourFields) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.texts[Field::ModName] = L"Castle";
  desktop.texts[Field::Iwad] = L"DOOM2.WAD";
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.texts[Field::Description] = L"Great";
  desktop.texts[Field::Modlist] = L"Old,DOOM.WAD\r\n";
  // Only appending is refused; the fields can still be emptied. Comparing all texts afterwards
  // therefore catches a command that empties the fields before it knows that the line went in.
  desktop.refusesAppends.insert(Field::Modlist);
  const auto before = desktop.texts;
  desktop.ExpectMessage(ErrorBox(expected::kNoRoomInModlist));
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts, before);
  EXPECT_FALSE(state.document.MarkedChanged());

  // With room again the same fields are added.
  desktop.refusesAppends.clear();
  // Desktop and state are the ones of the refused attempt, so this also shows that it left nothing
  // behind that hinders the next.
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Old,DOOM.WAD\r\nCastle,DOOM2.WAD,-avg,Great\r\n");
  EXPECT_TRUE(state.document.MarkedChanged());
}

TEST(NoRoomInTheModlist, AddingAnOpenedListSaysSoAndTheListKeepsItsFile) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  // The files end in one CR LF more than the list they stand for: opening drops the last of the
  // two, which is why the box below holds "A,DOOM.WAD\r\n".
  desktop.files[kOpened] = "A,DOOM.WAD\r\n\r\n";
  desktop.files[kAdded] = "B,TNT.WAD\r\n\r\n";
  editor::OpenModlistFile(desktop, state, kOpened);
  ASSERT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\n");

  desktop.refusesAppends.insert(Field::Modlist);
  // The question comes before the append is tried, so the error box is scripted second. A No means
  // adding, the path that can run out of room.
  desktop.ExpectMessage(
      Message{L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of " +
                  kAdded + L".\r\nNo: add the entries of " + kAdded + L" after its text.",
              L"Plenvar", 64 | 3},
      Answer::No);
  desktop.ExpectMessage(ErrorBox(expected::kNoRoomInModlist));
  editor::OpenModlistFile(desktop, state, kAdded);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\n");
  // The refused file must not take the place of the one opened before, or the next save would
  // offer a path whose entries are not in the box.
  EXPECT_EQ(state.document.File(), kOpened);
  EXPECT_FALSE(state.document.MarkedChanged());
  EXPECT_FALSE(state.document.IsChanged(desktop.texts[Field::Modlist]));
}

TEST(NoRoomInTheModlist, DuplicateEntrySaysSoAndChangesNothing) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\nB,TNT.WAD\r\n";
  // "A,DOOM.WAD" and its break take 12 characters, so B's line starts at 12 and position 13 lies
  // just behind the B.
  desktop.selections[Field::Modlist] = {13, 13};  // on B
  desktop.refusesAppends.insert(Field::Modlist);
  desktop.ExpectMessage(ErrorBox(expected::kNoRoomInModlist));
  editor::DuplicateEntry(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\nB,TNT.WAD\r\n");
  EXPECT_FALSE(state.document.MarkedChanged());
}

TEST(NoRoomInTheModlist, AnEditedEntryThatCannotGoBackStaysInTheFieldsForAnotherTry) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\nB,TNT.WAD,-avg\r\nC,DOOM2.WAD\r\n";
  desktop.selections[Field::Modlist] = {13, 13};  // on B
  // Editing takes B's line out of the list and splits it into the fields, so from here until the
  // add succeeds the fields hold the entry and the list does not.
  editor::EditEntry(desktop, state);
  ASSERT_EQ(desktop.texts[Field::ModName], L"B");
  ASSERT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\nC,DOOM2.WAD\r\n");

  desktop.refusesAppends.insert(Field::Modlist);
  const auto before = desktop.texts;
  desktop.ExpectMessage(ErrorBox(expected::kNoRoomInModlist));
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts, before);

  // With room again it goes back on its own line.
  desktop.refusesAppends.clear();
  editor::AddToModlist(desktop, state);
  // The place between A and C is remembered through the refused attempt; if it were lost, B would
  // end up after C.
  EXPECT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\nB,TNT.WAD,-avg\r\nC,DOOM2.WAD\r\n");
}

// The box names the field as its label reads, without the colon and the
// "(optional)" note, so that the user knows which box is full.
TEST(NoRoomToAdd, NamesEachFieldAsItsLabelReads) {
  const std::pair<Field, std::wstring_view> labels[] = {
      {Field::ModName, editor::kModNameLabel},
      {Field::Iwad, editor::kIwadLabel},
      {Field::Parameters, editor::kParametersLabel},
      {Field::Description, editor::kDescriptionLabel},
      {Field::Modlist, editor::kModlistLabel},
  };
  for (const auto& [field, label] : labels) {
    // A label without a bracket or colon is taken whole, since substr accepts npos as a length.
    // For one shaped like "Name (optional):" the cut leaves "Name " with a space, which the next
    // step removes.
    const std::wstring name(label.substr(0, label.find_first_of(L"(:")));
    const std::wstring trimmed = name.substr(0, name.find_last_not_of(L' ') + 1);
    EXPECT_EQ(NoRoomToAdd(field),
              ErrorBox(L"There is not enough memory to add this to the " + trimmed + L"."))
        << trimmed;
  }
}

struct OptionCase {
  const char* name;
  std::wstring before;
  // Called once before each run of the command, because a run uses up the scripted answers.
  std::function<void(ScriptedDesktop&)> answers;  // the questions and dialogs, answered
  std::function<void(Desktop&)> command;
  std::wstring after;  // what the command makes of the text where there is room
};

void YesToReplacing(ScriptedDesktop& desktop, const std::wstring& question) {
  desktop.ExpectMessage(ErrorQuestion(question), Answer::Yes);
}

// The dialog's index counts from 0 and the skill from 1: index 3 gives "-skill 4". The index is
// captured by value because the callback runs later, when the command opens its dialog, after this
// function has returned.
void ChoosesSkill(ScriptedDesktop& desktop, int index) {
  desktop.ExpectValueDialog(ValueDialog::Skill, [index] {
    EXPECT_FALSE(parameters::OnValueDialogOk(ValueDialog::Skill, {index, -1}));
  });
}

std::function<void(Desktop&)> Command(parameters::OptionId id) {
  return [id](Desktop& desktop) { parameters::RunOptionCommand(desktop, id); };
}

const std::wstring kSkillQuestion =
    L"Command Line Parameter \"-skill\" is already being used.\r\nDo you want to select a "
    L"different skill level?";

// In the replacing cases the new option goes to the end and not to the old one's place: "-skill 4
// -avg " becomes "-avg -skill 2 ". With no room the old option has to survive even though the user
// said Yes to replacing it, or both the old and the new one would be gone. A chosen patch or file
// enters the text by its name, without its folder.
const OptionCase kOptionCases[] = {
    {"Switch", L"-turbo ", [](ScriptedDesktop&) {}, Command(parameters::OptionId::Avg),
     L"-turbo -avg "},
    {"Value", L"-avg ", [](ScriptedDesktop& d) { ChoosesSkill(d, 3); },
     Command(parameters::OptionId::Skill), L"-avg -skill 4 "},
    {"ValueReplacingTheOldOne", L"-skill 4 -avg ",
     [](ScriptedDesktop& d) {
       // Scripted in the order in which the command asks: first whether to replace, then for the
       // new level.
       YesToReplacing(d, kSkillQuestion);
       ChoosesSkill(d, 1);
     },
     Command(parameters::OptionId::Skill), L"-avg -skill 2 "},
    {"PatchReplacingTheOldOne", L"-deh old.deh -avg ",
     [](ScriptedDesktop& d) {
       YesToReplacing(d, expected::kDehQuestion);
       d.ExpectFileDialog(Chooses(L"C:\\P\\new.deh"));
     },
     Command(parameters::OptionId::Deh), L"-avg -deh new.deh "},
    {"FilesReplacingTheOldOnes", L"-avg -file a.wad ",
     [](ScriptedDesktop& d) {
       YesToReplacing(d, expected::kFileQuestion);
       d.ExpectFileDialog(ChoosesSeveral(L"C:\\P", {L"b.wad", L"c.wad"}));
     },
     Command(parameters::OptionId::File), L"-avg -file b.wad c.wad "},
    {"DroppedFilesReplacingTheOldOnes", L"-avg -file a.wad ",
     [](ScriptedDesktop& d) { YesToReplacing(d, expected::kFileQuestion); },
     [](Desktop& desktop) {
       // The name is given directly, so no file dialog is scripted, but the question about the old
       // files still comes.
       parameters::AddFileOption(desktop, parameters::OptionId::File, L"b.wad");
     },
     L"-avg -file b.wad "},
};

class NoRoomInTheParameters : public testing::TestWithParam<OptionCase> {};

TEST_P(NoRoomInTheParameters, TheOptionCommandSaysSoAndLeavesTheTextAsItWas) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Parameters] = GetParam().before;
  desktop.refusesAppends.insert(Field::Parameters);
  GetParam().answers(desktop);
  // The error box comes last, after the command's questions and dialogs.
  desktop.ExpectMessage(ErrorBox(expected::kNoRoomInParameters));
  GetParam().command(desktop);
  EXPECT_EQ(desktop.texts[Field::Parameters], GetParam().before);

  // With room again the same command adds its option.
  desktop.refusesAppends.clear();
  GetParam().answers(desktop);
  GetParam().command(desktop);
  EXPECT_EQ(desktop.texts[Field::Parameters], GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRoomInTheParameters, testing::ValuesIn(kOptionCases), CaseName());

}  // namespace

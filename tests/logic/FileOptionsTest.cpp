/*
 * Runs the -deh and -file option commands against a scripted desktop and checks what they leave in
 * the parameters field. A test first sets the field and queues the answers to the questions and
 * file dialogs, because the command asks for them while it runs. If the option is already present,
 * a question comes first: No ends the command, Yes removes the old option and goes on to the file
 * dialog. Chosen names are added at the end without their folder, followed by a space so that the
 * next option can be appended directly.
 */
#include <gtest/gtest.h>

#include <utility>

#include "parameters/OptionCommands.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using namespace parameters;
using testing_desktop::Chooses;
using testing_desktop::ChoosesSeveral;
using testing_desktop::Nuls;
using testing_desktop::ScriptedDesktop;

using expected::kDehQuestion;
using expected::kFileQuestion;

TEST(DehOption, AppendsTheBareNameOfThePatch) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.ExpectFileDialog(Chooses(L"C:\\PWADS\\PATCH.DEH"));
  RunOptionCommand(desktop, OptionId::Deh);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg -deh PATCH.DEH ");
  const auto& request = desktop.dialogRequests.at(0);
  EXPECT_EQ(request.flags, 0x80000u);
  // The filter is a row of labels and patterns, each ended by a NUL, so the comparison has to
  // reach past the first NUL to cover more than one label.
  EXPECT_EQ(request.filter, Nuls(L"DeHacked patches (*.deh)\0*.deh\0All files (*.*)\0*.*\0"));
}

TEST(FileOption, AppendsEveryChosenNameInOrder) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(ChoosesSeveral(L"C:\\PWADS", {L"a.wad", L"b.deh"}));
  RunOptionCommand(desktop, OptionId::File);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-file a.wad b.deh ");
  const auto& request = desktop.dialogRequests.at(0);
  EXPECT_EQ(request.flags, 0x81200u);
  EXPECT_EQ(request.filter,
            Nuls(L"All suported (*.wad; *.deh)\0*.wad; *.deh\0Doom WADs (*.wad)\0*.wad\0"
                 L"DeHacked patches (*.deh)\0*.deh\0All files (*.*)\0*.*\0"));
}

// The name is added without quotes, spaces and all.
TEST(FileOption, SingleFileAndNamesWithSpaces) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(Chooses(L"C:\\My PWADS\\my map.wad"));
  RunOptionCommand(desktop, OptionId::File);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-file my map.wad ");
}

// The 40 names with their spaces and "-file " come to 796 characters, far beyond the 260 of a
// single Windows path, so a result cut to that length would fail here.
TEST(FileOption, ManyFilesArriveWhole) {
  const std::wstring folder = L"C:\\Games\\Zorvane\\A folder with a rather long name\\pwads";
  std::vector<std::wstring> names;
  std::wstring expected = L"-file ";
  for (int i = 0; i < 40; ++i) {
    names.push_back(L"megawad-part-" + std::to_wstring(i) + L".wad");
    expected += names.back() + L" ";
  }
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(ChoosesSeveral(folder, names));
  RunOptionCommand(desktop, OptionId::File);
  EXPECT_EQ(desktop.texts[Field::Parameters], expected);
}

struct ReplaceCase {
  const char* name;
  OptionId option;
  std::wstring question;
  std::wstring before;
  std::wstring afterRemoval;
};

class FileReplace : public testing::TestWithParam<ReplaceCase> {};

// Both runs share one desktop: after No the field still holds the old text, which is what the
// second run needs to be asked again. No file dialog is queued for the first run.
TEST_P(FileReplace, NoKeepsYesRemovesAndCancelLeavesItRemoved) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  desktop.texts[Field::Parameters] = item.before;
  desktop.ExpectMessage(ErrorQuestion(item.question), Answer::No);
  RunOptionCommand(desktop, item.option);
  EXPECT_EQ(desktop.texts[Field::Parameters], item.before);

  desktop.ExpectMessage(ErrorQuestion(item.question), Answer::Yes);
  // The old option is removed before the dialog opens, and cancelling does not bring it back.
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  RunOptionCommand(desktop, item.option);
  EXPECT_EQ(desktop.texts[Field::Parameters], item.afterRemoval);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileReplace,
                         testing::Values(ReplaceCase{"Deh", OptionId::Deh, kDehQuestion,
                                                     L"-deh old.deh -avg ", L"-avg "},
                                         ReplaceCase{"FileInTheMiddle", OptionId::File,
                                                     kFileQuestion, L"-file a.wad -turbo ",
                                                     L"-turbo "},
                                         ReplaceCase{"FileAtTheEnd", OptionId::File, kFileQuestion,
                                                     L"-avg -file a.wad b.wad ", L"-avg "}),
                         CaseName());

// The new list goes to the end, not to the place of the old one, so -turbo now comes first.
TEST(FileReplace, YesAndANewChoiceReplacesTheOldList) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Parameters] = L"-file a.wad -turbo ";
  desktop.ExpectMessage(ErrorQuestion(kFileQuestion), Answer::Yes);
  desktop.ExpectFileDialog(ChoosesSeveral(L"C:\\P", {L"c.wad", L"d.wad"}));
  RunOptionCommand(desktop, OptionId::File);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-turbo -file c.wad d.wad ");
}

TEST(FileOption, CancelWithoutAnEarlierOptionChangesNothing) {
  // Each option gets a fresh desktop. No question is queued, since "-avg " holds neither option.
  for (const auto& [option, name] :
       {std::pair{OptionId::Deh, "-deh"}, std::pair{OptionId::File, "-file"}}) {
    SCOPED_TRACE(name);
    ScriptedDesktop desktop;
    desktop.texts[Field::Parameters] = L"-avg ";
    desktop.ExpectFileDialog(testing_desktop::Cancels());
    RunOptionCommand(desktop, option);
    EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
  }
}

}  // namespace

/*
 * Finds, removes and appends launch options in the text of the Parameters field. The presence and
 * removal tests call functions that take a string and return a result, while the others run
 * RunOptionCommand on a ScriptedDesktop and compare the field afterwards. Questions, dialogs and
 * errors are scripted before the command runs, and a dialog's callback plays the user by calling
 * OnValueDialogOk or OnValueDialogCancel while the dialog is open. Those two calls take no
 * desktop, so an answer can outlast the desktop it was given on, and several tests leave one
 * behind on purpose.
 */
#include "parameters/Options.h"

#include <functional>

#include <gtest/gtest.h>
#include "tests/logic/CaseNames.h"

#include "parameters/OptionCommands.h"
#include "parameters/ValueDialogs.h"
#include "parameters/modPublicVariables.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/TestText.h"

namespace {

using namespace parameters;
using testing_desktop::ScriptedDesktop;

// The word is the caption with one space after it, and that space is part of what is searched for
// and appended. The bars make it visible, and joining in table order fixes the order as well.
TEST(OptionTable, ListsTheEightOptionsInMenuOrder) {
  std::wstring captions;
  std::wstring words;
  for (const auto& option : kOptions) {
    captions += std::wstring(option.caption) + L"|";
    words += std::wstring(option.word) + L"|";
  }
  EXPECT_EQ(captions, L"-avg|-deh|-episode|-file|-loadgame|-skill|-turbo|-warp|");
  EXPECT_EQ(words, L"-avg |-deh |-episode |-file |-loadgame |-skill |-turbo |-warp |");
}

struct PresenceCase {
  const char* name;
  std::wstring parameters;
  OptionId option;
  bool present;
};

class Presence : public testing::TestWithParam<PresenceCase> {};

// The search is for the word with its space, here "-avg ". It is found inside "x-avg " but not in
// "-turbo -avg", where the space is missing, nor in "-AVG ", since case counts. For the same
// reason "-filex " does not count as "-file ".
TEST_P(Presence, IsAnExactSubstringMatchOfTheOptionWord) {
  EXPECT_EQ(IsPresent(GetParam().parameters, OptionFor(GetParam().option)), GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Presence,
    testing::Values(PresenceCase{"Present", L"-turbo -avg ", OptionId::Avg, true},
                    PresenceCase{"Absent", L"-turbo ", OptionId::Avg, false},
                    PresenceCase{"AtTheEndWithoutItsSpace", L"-turbo -avg", OptionId::Avg, false},
                    PresenceCase{"InsideALongerWord", L"x-avg ", OptionId::Avg, true},
                    PresenceCase{"OtherCase", L"-AVG ", OptionId::Avg, false},
                    PresenceCase{"ValueOption", L"-skill 4 ", OptionId::Skill, true},
                    PresenceCase{"PrefixOfAnotherOption", L"-filex ", OptionId::File, false}),
    CaseName());

struct RemovalCase {
  const char* name;
  OptionId option;
  std::wstring before;
  std::wstring after;
};

class Removal : public testing::TestWithParam<RemovalCase> {};

TEST_P(Removal, DeletesEveryCopyOfTheSpan) {
  const auto& option = OptionFor(GetParam().option);
  // Just the file list may span several words, so it has its own function. The patch option takes
  // a file too, but is removed as a single word like the numeric ones.
  const auto after = option.kind == OptionKind::FileList ? RemoveFileList(GetParam().before, option)
                                                         : RemoveOneWord(GetParam().before, option);
  EXPECT_EQ(after, GetParam().after);
}

// The span runs from the option through the space after the next word, or to the end of the text,
// and then all copies of that exact span go. In "-skill 4 -skill 5 " the span is "-skill 4 ", so
// "-skill 5 " stays. The next word is taken whatever it is: "-skill -avg -turbo " loses "-skill
// -avg ".
INSTANTIATE_TEST_SUITE_P(
    OneWord, Removal,
    testing::Values(
        RemovalCase{"ValueInTheMiddle", OptionId::Skill, L"-avg -skill 4 -turbo ", L"-avg -turbo "},
        RemovalCase{"AtTheEndWithoutSpace", OptionId::Skill, L"-avg -skill 4", L"-avg "},
        RemovalCase{"TwoCopies", OptionId::Skill, L"-skill 4 -avg -skill 4 ", L"-avg "},
        RemovalCase{"OnlyTheFirstSpanCounts", OptionId::Skill, L"-skill 4 -skill 5 ", L"-skill 5 "},
        RemovalCase{"ValueWithASpace", OptionId::Deh, L"-deh my patch.deh -avg ",
                    L"patch.deh -avg "},
        RemovalCase{"MissingValueTakesTheNextOption", OptionId::Skill, L"-skill -avg -turbo ",
                    L"-turbo "},
        RemovalCase{"WarpValue", OptionId::Warp, L"-warp 13 -skill 4 ", L"-skill 4 "},
        RemovalCase{"WordOnlyAtTheEnd", OptionId::Episode, L"-avg -episode ", L"-avg "},
        RemovalCase{"AbsentLeavesTheTextAsItIs", OptionId::Skill, L"-avg -turbo 4 ",
                    L"-avg -turbo 4 "}));

// Here the span runs up to the next dash, or to the end of the text. "-file a.wad b.deh -turbo "
// therefore loses both names, while "-file my-map.wad -avg " ends its span inside the name and
// leaves "-map.wad -avg ".
INSTANTIATE_TEST_SUITE_P(
    FileList, Removal,
    testing::Values(RemovalCase{"InTheMiddle", OptionId::File, L"-file a.wad -turbo ", L"-turbo "},
                    RemovalCase{"SeveralNames", OptionId::File, L"-avg -file a.wad b.deh -turbo ",
                                L"-avg -turbo "},
                    RemovalCase{"AtTheEnd", OptionId::File, L"-avg -file a.wad b.deh ", L"-avg "},
                    RemovalCase{"CutShortByADashInAName", OptionId::File, L"-file my-map.wad -avg ",
                                L"-map.wad -avg "},
                    RemovalCase{"EveryCopy", OptionId::File,
                                L"-file a.wad -avg -file a.wad -turbo ", L"-avg -turbo "},
                    RemovalCase{"AbsentLeavesTheTextAsItIs", OptionId::File,
                                L"-avg -deh a.deh -turbo ", L"-avg -deh a.deh -turbo "}));

// The option starts at position 40001, beyond what a signed 16-bit number can hold, so positions
// and lengths must not be narrowed.
TEST(Removal, WorksOnTextsLongerThan32767Characters) {
  const std::wstring padding(40000, L'x');
  const std::wstring tail(40000, L'y');
  EXPECT_EQ(RemoveOneWord(padding + L" -skill 4 " + tail, OptionFor(OptionId::Skill)),
            padding + L" " + tail);
  // The tail goes as well: it contains no dash, so it is taken for more file names.
  EXPECT_EQ(RemoveFileList(padding + L" -file a.wad " + tail, OptionFor(OptionId::File)),
            padding + L" ");
}

// The steps build on one another: the first command adds "-avg ", which is why the second is
// refused. A switch has no value to change, so it gets an error and no question.
TEST(SwitchOption, AppendsOrRefuses) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Parameters] = L"-turbo ";
  RunOptionCommand(desktop, OptionId::Avg);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-turbo -avg ");

  desktop.ExpectMessage(ErrorBox(L"Command Line Parameter \"-avg\" is already being used."));
  RunOptionCommand(desktop, OptionId::Avg);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-turbo -avg ");

  desktop.ExpectMessage(ErrorBox(L"Command Line Parameter \"-turbo\" is already being used."));
  RunOptionCommand(desktop, OptionId::Turbo);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-turbo -avg ");
}

// Follows from the exact match: neither text contains "-avg ", so no error is raised. The word is
// joined on without a space in between, and "-turbo -avg" becomes "-turbo -avg-avg ".
TEST(SwitchOption, HandTypedVariantsThatAreNotPresentGetTheWordAppended) {
  for (const std::wstring typed : {L"-AVG ", L"-turbo -avg"}) {
    SCOPED_TRACE(test_text::Utf8(typed));
    ScriptedDesktop desktop;
    desktop.texts[Field::Parameters] = typed;
    RunOptionCommand(desktop, OptionId::Avg);
    EXPECT_EQ(desktop.texts[Field::Parameters], typed + L"-avg ");
  }
}

struct QuestionCase {
  const char* name;
  OptionId option;
  std::wstring word;
  ValueDialog dialog;
  std::wstring question;
  std::wstring secondItems;  // the option text when the second item of each list is chosen
};

// YesThenCancelLeavesNoCopyOfTheOption takes the Skill row by its index 2, so keep the order. The
// second item is index 1 in each list: episodes and skills count from 1 and give 2, save slots
// count from 0 and give 1, and warp joins its two lists into 22.
const QuestionCase kValueQuestions[] = {
    {"Episode", OptionId::Episode, L"-episode ", ValueDialog::Episode,
     L"Command Line Parameter \"-episode\" is already being used.\r\nDo you want to select a "
     L"different episode?",
     L"-episode 2 "},
    {"LoadGame", OptionId::LoadGame, L"-loadgame ", ValueDialog::LoadGame,
     L"Command Line Parameter \"-loadgame\" is already being used.\r\nDo you want to select a "
     L"different save slot?",
     L"-loadgame 1 "},
    {"Skill", OptionId::Skill, L"-skill ", ValueDialog::Skill,
     L"Command Line Parameter \"-skill\" is already being used.\r\nDo you want to select a "
     L"different skill level?",
     L"-skill 2 "},
    {"Warp", OptionId::Warp, L"-warp ", ValueDialog::Warp,
     L"Command Line Parameter \"-warp\" is already being used.\r\nDo you want to select a "
     L"different episode and level to warp to?",
     L"-warp 22 "},
};

// No value dialog is scripted, so the command has to stop at the question.
TEST(ValueOption, NoToTheReplaceQuestionChangesNothing) {
  for (const auto& item : kValueQuestions) {
    SCOPED_TRACE(item.name);
    ScriptedDesktop desktop;
    const std::wstring before = L"-avg " + item.word + L"1 ";
    desktop.texts[Field::Parameters] = before;
    desktop.ExpectMessage(ErrorQuestion(item.question), Answer::No);
    RunOptionCommand(desktop, item.option);
    EXPECT_EQ(desktop.texts[Field::Parameters], before);
  }
}

TEST(ValueOption, YesReplacesTheOldValue) {
  for (const auto& item : kValueQuestions) {
    SCOPED_TRACE(item.name);
    ScriptedDesktop desktop;
    desktop.texts[Field::Parameters] = L"-avg " + item.word + L"1 -turbo ";
    desktop.ExpectMessage(ErrorQuestion(item.question), Answer::Yes);
    // The callback captures by reference and runs inside RunOptionCommand below, while the locals
    // it uses are still alive.
    desktop.ExpectValueDialog(item.dialog, [&] {
      // The old option is gone from the field while the dialog is open.
      EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg -turbo ");
      EXPECT_FALSE(OnValueDialogOk(item.dialog, {1, 1}).has_value());
    });
    RunOptionCommand(desktop, item.option);
    // The new value goes to the end and not to the old place: "-avg -skill 1 -turbo " becomes
    // "-avg -turbo -skill 2 ".
    EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg -turbo " + item.secondItems);
  }
}

// The old option is removed once the question is answered Yes, before the dialog opens, and Cancel
// does not bring it back.
TEST(ValueOption, YesThenCancelLeavesNoCopyOfTheOption) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Parameters] = L"-skill 4 -avg ";
  desktop.ExpectMessage(ErrorQuestion(kValueQuestions[2].question), Answer::Yes);
  desktop.ExpectValueDialog(ValueDialog::Skill, [] { OnValueDialogCancel(ValueDialog::Skill); });
  RunOptionCommand(desktop, OptionId::Skill);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
}

TEST(ValueOption, CancelAfterAnEarlierOkAppendsNothing) {
  ScriptedDesktop desktop;
  desktop.ExpectValueDialog(ValueDialog::Skill, [] {
    // The first index sets the value: 3 gives "-skill 4 ", just as 1 gives "-skill 2 " in the
    // table above.
    EXPECT_FALSE(OnValueDialogOk(ValueDialog::Skill, {3, -1}));
  });
  RunOptionCommand(desktop, OptionId::Skill);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-skill 4 ");

  // The text no longer holds "-skill ", so the command goes straight to the dialog. Appending the
  // answer of the first round again would show up here as "-avg -skill 4 ".
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.ExpectValueDialog(ValueDialog::Skill, [] { OnValueDialogCancel(ValueDialog::Skill); });
  RunOptionCommand(desktop, OptionId::Skill);
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
}

TEST(ValueOption, ADialogThatCannotOpenAppendsNoEarlierAnswerAndSaysWhy) {
  for (const auto& item : kValueQuestions) {
    SCOPED_TRACE(test_text::Utf8(OptionFor(item.option).caption));
    ScriptedDesktop desktop;
    // An earlier OK left an answer in the slot.
    desktop.ExpectValueDialog(item.dialog, [&] {
      EXPECT_FALSE(OnValueDialogOk(item.dialog, {1, 1}).has_value());
    });
    RunOptionCommand(desktop, item.option);
    // Stops the test if the first round did not work, since without an earlier answer the second
    // round would prove nothing.
    ASSERT_EQ(desktop.texts[Field::Parameters], item.secondItems);

    desktop.texts[Field::Parameters] = L"-avg ";
    desktop.ExpectValueDialogFails(item.dialog, L"The specified resource name cannot be found.");
    desktop.ExpectMessage(ErrorBox(
        L"The dialog could not be opened.\r\nThe specified resource name cannot be found."));
    RunOptionCommand(desktop, item.option);
    EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
  }
}

// Unlike Cancel, a dialog that fails to open is not the user's choice, so the removal is undone.
// The whole text must match, which puts the option back between "-avg " and "-turbo " and not at
// the end.
TEST(ValueOption, YesThenADialogThatCannotOpenPutsTheOldOptionBack) {
  for (const auto& item : kValueQuestions) {
    SCOPED_TRACE(item.name);
    ScriptedDesktop desktop;
    const std::wstring before = L"-avg " + item.word + L"1 -turbo ";
    desktop.texts[Field::Parameters] = before;
    desktop.ExpectMessage(ErrorQuestion(item.question), Answer::Yes);
    desktop.ExpectValueDialogFails(item.dialog, L"Not enough memory resources are available.");
    desktop.ExpectMessage(
        ErrorBox(L"The dialog could not be opened.\r\nNot enough memory resources are available."));
    RunOptionCommand(desktop, item.option);
    EXPECT_EQ(desktop.texts[Field::Parameters], before);
  }
}

// The two switches open no dialog and leave the function empty.
struct AppendCase {
  const char* name;
  OptionId option;
  std::function<void(ScriptedDesktop&)> choose;  // what the user picks, where a dialog opens
  std::wstring addition;
};

void PicksSecondItems(ScriptedDesktop& desktop, ValueDialog dialog) {
  // The dialog is captured by value because the callback runs later, when this function has
  // returned and its parameter is gone.
  desktop.ExpectValueDialog(dialog, [dialog] {
    EXPECT_FALSE(OnValueDialogOk(dialog, {1, 1}).has_value());
  });
}

class OptionAppends : public testing::TestWithParam<AppendCase> {};

// Each command adds its option at the end of the text as it stands, hand edits
// included, and never sets the whole text when nothing is replaced.
TEST_P(OptionAppends, AfterAHandEditedTextWithoutSettingIt) {
  // None of these texts contains an option word with its space, "-AVG " being in the wrong case,
  // so no command asks or refuses. The last one has 100000 characters, to cover long texts.
  const std::wstring texts[] = {L"", L"  -AVG x-av", L"typed-without-space",
                                std::wstring(100000, L'p')};
  for (const auto& before : texts) {
    // Keeps the failure message short for the long text.
    SCOPED_TRACE(before.substr(0, 20));
    ScriptedDesktop desktop;
    desktop.texts[Field::Parameters] = before;
    // Calling an empty std::function would throw, hence the test for the switches.
    if (GetParam().choose) GetParam().choose(desktop);
    RunOptionCommand(desktop, GetParam().option);
    EXPECT_EQ(desktop.texts[Field::Parameters], before + GetParam().addition);
    // Filling the field in the test itself does not count as a set. A command that read the text,
    // joined it and wrote it all back would give the same result above but fail here.
    EXPECT_EQ(desktop.sets[Field::Parameters], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionAppends,
    testing::Values(
        AppendCase{"Avg", OptionId::Avg, nullptr, L"-avg "},
        AppendCase{"Turbo", OptionId::Turbo, nullptr, L"-turbo "},
        AppendCase{"Episode", OptionId::Episode,
                   [](ScriptedDesktop& d) { PicksSecondItems(d, ValueDialog::Episode); },
                   L"-episode 2 "},
        AppendCase{"LoadGame", OptionId::LoadGame,
                   [](ScriptedDesktop& d) { PicksSecondItems(d, ValueDialog::LoadGame); },
                   L"-loadgame 1 "},
        AppendCase{"Skill", OptionId::Skill,
                   [](ScriptedDesktop& d) { PicksSecondItems(d, ValueDialog::Skill); },
                   L"-skill 2 "},
        AppendCase{"Warp", OptionId::Warp,
                   [](ScriptedDesktop& d) { PicksSecondItems(d, ValueDialog::Warp); },
                   L"-warp 22 "},
        AppendCase{"Deh", OptionId::Deh,
                   [](ScriptedDesktop& d) {
                     // Just the file name is used, not its folder: "C:\P\x.deh" gives "-deh x.deh
                     // ".
                     d.ExpectFileDialog(testing_desktop::Chooses(L"C:\\P\\x.deh"));
                   },
                   L"-deh x.deh "},
        AppendCase{
            "File", OptionId::File,
            [](ScriptedDesktop& d) {
              // Several files share one option word, with a space after each name.
              d.ExpectFileDialog(testing_desktop::ChoosesSeveral(L"C:\\P", {L"a.wad", L"b.deh"}));
            },
            L"-file a.wad b.deh "}),
    CaseName());

}  // namespace

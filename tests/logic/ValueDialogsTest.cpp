/*
 * Drives the value dialogs' OK and Cancel handlers directly, without opening a window. OK turns
 * the chosen list indexes into option text and stores it in the dialog's result slot, or hands
 * back an error box and leaves the slot alone. Cancel empties the slot. The slots are shared
 * variables that outlast a test, so each test that checks one first gives it a known text.
 */
#include "parameters/ValueDialogs.h"

#include <gtest/gtest.h>
#include "tests/logic/CaseNames.h"

#include "parameters/modPublicVariables.h"

namespace {

using namespace parameters;

struct OkCase {
  const char* name;
  ValueDialog dialog;
  // Indexes into the dialog's lists, counted from zero, with -1 for no selection. The second one
  // matters to Warp, whose level is picked from a list of its own.
  ValueChoice choice;
  std::wstring option;
};

class DialogOk : public testing::TestWithParam<OkCase> {};

TEST_P(DialogOk, WritesTheOptionTextIntoTheSlot) {
  // The old text shows that OK replaces what is in the slot instead of adding to it.
  modPublicVariables::ResultSlot(GetParam().dialog) = L"stale";
  EXPECT_FALSE(OnValueDialogOk(GetParam().dialog, GetParam().choice).has_value());
  EXPECT_EQ(modPublicVariables::ResultSlot(GetParam().dialog), GetParam().option);
}

// Episode, skill and level are counted from 1 in the option but from 0 in the list, while save
// slots keep their index. Warp {0, 2} is episode 1, level 3, written as 13. Each option ends in a
// space.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogOk,
    testing::Values(OkCase{"Episode2", ValueDialog::Episode, {1, -1}, L"-episode 2 "},
                    OkCase{"SaveSlot0", ValueDialog::LoadGame, {0, -1}, L"-loadgame 0 "},
                    OkCase{"SaveSlot5", ValueDialog::LoadGame, {5, -1}, L"-loadgame 5 "},
                    OkCase{"FirstSkillIsOne", ValueDialog::Skill, {0, -1}, L"-skill 1 "},
                    OkCase{"LastSkillIsFive", ValueDialog::Skill, {4, -1}, L"-skill 5 "},
                    OkCase{"WarpJoinsTheDigits", ValueDialog::Warp, {0, 2}, L"-warp 13 "},
                    OkCase{"WarpEpisode3Level9", ValueDialog::Warp, {2, 8}, L"-warp 39 "}),
    CaseName());

struct MissingCase {
  const char* name;
  ValueDialog dialog;
  ValueChoice choice;
  std::wstring message;
};

class DialogOkMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(DialogOkMissing, ReportsAndLeavesTheSlot) {
  modPublicVariables::ResultSlot(GetParam().dialog) = L"earlier ";
  const auto problem = OnValueDialogOk(GetParam().dialog, GetParam().choice);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, ErrorBox(GetParam().message));
  EXPECT_EQ(modPublicVariables::ResultSlot(GetParam().dialog), L"earlier ");
}

// Warp asks for the episode first, so with both missing the episode message is the one reported.
// An index past the end, such as 3 for the episode, counts as no selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogOkMissing,
    testing::Values(
        MissingCase{"Episode",
                    ValueDialog::Episode,
                    {-1, -1},
                    L"Select the episode you wish to start at before continuing."},
        MissingCase{
            "SaveSlot", ValueDialog::LoadGame, {-1, -1}, L"Select a save slot before continuing."},
        MissingCase{
            "Skill", ValueDialog::Skill, {-1, -1}, L"Set your skill level before continuing."},
        MissingCase{"WarpLevelButNoEpisode",
                    ValueDialog::Warp,
                    {-1, 3},
                    L"Select the episode you wish to warp to before continuing."},
        MissingCase{"WarpNeither",
                    ValueDialog::Warp,
                    {-1, -1},
                    L"Select the episode you wish to warp to before continuing."},
        MissingCase{"WarpEpisodeButNoLevel",
                    ValueDialog::Warp,
                    {1, -1},
                    L"Select the level you wish to warp to before continuing."},
        MissingCase{"IndexOutsideTheList",
                    ValueDialog::Episode,
                    {3, -1},
                    L"Select the episode you wish to start at before continuing."}),
    CaseName());

// The warp slot is filled as well, to show that cancelling the skill dialog leaves it alone.
TEST(DialogCancel, EmptiesOnlyItsOwnSlot) {
  modPublicVariables::CommandLineParameterSkill = L"-skill 3 ";
  modPublicVariables::CommandLineParameterWarp = L"-warp 11 ";
  OnValueDialogCancel(ValueDialog::Skill);
  EXPECT_EQ(modPublicVariables::CommandLineParameterSkill, L"");
  EXPECT_EQ(modPublicVariables::CommandLineParameterWarp, L"-warp 11 ");
}

TEST(DialogLists, HoldTheirItemsInOrder) {
  EXPECT_EQ(FirstListItems(ValueDialog::Skill).size(), 5u);
  EXPECT_EQ(FirstListItems(ValueDialog::Skill)[0], L"I'm too yound to die.");
  EXPECT_EQ(FirstListItems(ValueDialog::Skill)[3], L"Ultra--Violence.");
  EXPECT_EQ(FirstListItems(ValueDialog::LoadGame).front(), L"0");
  EXPECT_EQ(FirstListItems(ValueDialog::LoadGame).back(), L"5");
  // Warp's first list is the three episodes; the levels are in kLevelItems.
  EXPECT_EQ(FirstListItems(ValueDialog::Warp).size(), 3u);
  EXPECT_EQ(kLevelItems.back(), L"9");
}

}  // namespace

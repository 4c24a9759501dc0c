// The four value dialogs without their windows: one row each with its
// caption, lists, messages, option, result slot and layout, the checks OK
// runs, and the option text each one leaves in its result slot.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "parameters/Options.h"
#include "parameters/ValueDialogIds.h"
#include "parameters/modPublicVariables.h"

namespace parameters {

inline constexpr std::wstring_view kOkButton = L"OK";
inline constexpr std::wstring_view kCancelButton = L"Cancel";

inline constexpr std::array<std::wstring_view, 3> kEpisodeItems{L"1", L"2", L"3"};
inline constexpr std::array<std::wstring_view, 6> kSaveSlotItems{L"0", L"1", L"2",
                                                                 L"3", L"4", L"5"};
// Skill n is the n-th entry.
inline constexpr std::array<std::wstring_view, 5> kSkillItems{
    L"I'm too yound to die.", L"Hey, not too rough.", L"Hurt me plenty.", L"Ultra--Violence.",
    L"Nightmare!"};
inline constexpr std::array<std::wstring_view, 9> kLevelItems{L"1", L"2", L"3", L"4", L"5",
                                                              L"6", L"7", L"8", L"9"};

// Where a control sits, in pixels at 96 DPI.
struct Placement {
  int id;
  int left;
  int top;
  int width;
  int height;
};

// How the chosen item of a list enters the option's value.
enum class ValueOf {
  Item,      // the item's own text
  Position,  // its position in the list, counted from 1
};

// One drop-down list of a dialog, and the label above it where there is one.
struct ValueList {
  Placement place;
  std::span<const std::wstring_view> items;
  ValueOf value;
  std::wstring_view missing;  // OK's error box when nothing is chosen in it
  std::optional<Placement> labelPlace;
  std::wstring_view label;
};

struct ValueDialogRow {
  ValueDialog dialog;
  int templateId;
  std::wstring_view caption;
  OptionId option;
  std::wstring* slot;  // written when the dialog closes, read by its menu command
  int clientWidth;
  int clientHeight;
  std::span<const ValueList> lists;  // in keyboard order; their values are joined
  Placement ok;
  Placement cancel;
};

namespace layout {

inline constexpr int kClientWidth = 169;
inline constexpr int kOneListHeight = 81;
inline constexpr int kWarpHeight = 97;
inline constexpr Placement kOneListOk{IDC_CMD_OK, 24, 40, 65, 25};
inline constexpr Placement kOneListCancel{IDC_CMD_CANCEL, 96, 40, 65, 25};
inline constexpr Placement kWarpOk{IDC_CMD_OK, 24, 56, 65, 25};
inline constexpr Placement kWarpCancel{IDC_CMD_CANCEL, 96, 56, 65, 25};

inline constexpr std::array kEpisodeLists{
    ValueList{{IDC_CMB_EPISODE, 8, 8, 153, 21},
              kEpisodeItems,
              ValueOf::Item,
              L"Select the episode you wish to start at before continuing.",
              std::nullopt,
              L""},
};
inline constexpr std::array kSaveSlotLists{
    ValueList{{IDC_CMB_SAVESLOT, 8, 8, 153, 21},
              kSaveSlotItems,
              ValueOf::Item,
              L"Select a save slot before continuing.",
              std::nullopt,
              L""},
};
inline constexpr std::array kSkillLists{
    ValueList{{IDC_CMB_SKILL, 8, 8, 153, 21},
              kSkillItems,
              ValueOf::Position,
              L"Set your skill level before continuing.",
              std::nullopt,
              L""},
};
inline constexpr std::array kWarpLists{
    ValueList{{IDC_CMB_EPISODE, 8, 24, 73, 21},
              kEpisodeItems,
              ValueOf::Item,
              L"Select the episode you wish to warp to before continuing.",
              Placement{IDC_LBL_EPISODE, 8, 8, 41, 17},
              L"Episode:"},
    ValueList{{IDC_CMB_LEVEL, 88, 24, 73, 21},
              kLevelItems,
              ValueOf::Item,
              L"Select the level you wish to warp to before continuing.",
              Placement{IDC_LBL_LEVEL, 88, 8, 33, 17},
              L"Level:"},
};

}  // namespace layout

inline constexpr std::array kValueDialogs{
    ValueDialogRow{ValueDialog::Episode, IDD_FRM_EPISODE, L"Start at episode", OptionId::Episode,
                   &modPublicVariables::CommandLineParameterEpisode, layout::kClientWidth,
                   layout::kOneListHeight, layout::kEpisodeLists, layout::kOneListOk,
                   layout::kOneListCancel},
    ValueDialogRow{ValueDialog::LoadGame, IDD_FRM_LOADGAME, L"Load a save slot", OptionId::LoadGame,
                   &modPublicVariables::CommandLineParameterLoadGame, layout::kClientWidth,
                   layout::kOneListHeight, layout::kSaveSlotLists, layout::kOneListOk,
                   layout::kOneListCancel},
    ValueDialogRow{ValueDialog::Skill, IDD_FRM_SKILL, L"Set your skill", OptionId::Skill,
                   &modPublicVariables::CommandLineParameterSkill, layout::kClientWidth,
                   layout::kOneListHeight, layout::kSkillLists, layout::kOneListOk,
                   layout::kOneListCancel},
    ValueDialogRow{ValueDialog::Warp, IDD_FRM_WARP, L"Warp to", OptionId::Warp,
                   &modPublicVariables::CommandLineParameterWarp, layout::kClientWidth,
                   layout::kWarpHeight, layout::kWarpLists, layout::kWarpOk, layout::kWarpCancel},
};

const ValueDialogRow& ValueDialogFor(ValueDialog dialog);

// What the user has chosen in the dialog's lists: the index of the chosen item
// in the first list (the only one, or the warp dialog's episode list) and in
// the warp dialog's level list; kNothingChosen where nothing is.
inline constexpr int kNothingChosen = -1;
struct ValueChoice {
  int first = kNothingChosen;
  int second = kNothingChosen;
};

// The items of the dialog's first list (the episode list for warp).
std::span<const std::wstring_view> FirstListItems(ValueDialog dialog);

// OK: on a missing choice returns the error box to show, and the dialog stays
// open; otherwise writes the option text into the dialog's result slot and
// returns nothing, and the dialog closes.
std::optional<Message> OnValueDialogOk(ValueDialog dialog, ValueChoice choice);

// Cancel: empties the dialog's result slot; the dialog closes.
void OnValueDialogCancel(ValueDialog dialog);

}  // namespace parameters

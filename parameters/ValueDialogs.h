// The four value dialogs without their windows: their lists, the checks OK
// runs, and the option text each one leaves in its result slot.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "common/Desktop.h"

namespace parameters {

inline constexpr std::wstring_view kEpisodeCaption = L"Start at episode";
inline constexpr std::wstring_view kLoadGameCaption = L"Load a save slot";
inline constexpr std::wstring_view kSkillCaption = L"Set your skill";
inline constexpr std::wstring_view kWarpCaption = L"Warp to";
inline constexpr std::wstring_view kEpisodeLabel = L"Episode:";
inline constexpr std::wstring_view kLevelLabel = L"Level:";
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

inline constexpr std::wstring_view kChooseEpisodeToStart =
    L"Select the episode you wish to start at before continuing.";
inline constexpr std::wstring_view kChooseSaveSlot = L"Select a save slot before continuing.";
inline constexpr std::wstring_view kChooseSkill = L"Set your skill level before continuing.";
inline constexpr std::wstring_view kChooseEpisodeToWarp =
    L"Select the episode you wish to warp to before continuing.";
inline constexpr std::wstring_view kChooseLevel =
    L"Select the level you wish to warp to before continuing.";

// What the user has chosen in the dialog's lists: the index of the chosen item
// in the first list (the only one, or the warp dialog's episode list) and in
// the warp dialog's level list; kNothingChosen where nothing is.
inline constexpr int kNothingChosen = -1;
struct ValueChoice {
  int first = kNothingChosen;
  int second = kNothingChosen;
};

std::wstring_view Caption(ValueDialog dialog);

// The items of the dialog's first list (the episode list for warp).
std::span<const std::wstring_view> FirstListItems(ValueDialog dialog);

// OK: on a missing choice returns the error box to show, and the dialog stays
// open; otherwise writes the option text into the dialog's result slot and
// returns nothing, and the dialog closes.
std::optional<Message> OnValueDialogOk(ValueDialog dialog, ValueChoice choice);

// Cancel: empties the dialog's result slot; the dialog closes.
void OnValueDialogCancel(ValueDialog dialog);

}  // namespace parameters

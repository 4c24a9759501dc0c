#include "parameters/ValueDialogs.h"

#include <string>

#include "parameters/Options.h"
#include "parameters/modPublicVariables.h"

namespace parameters {

namespace {

bool IsChosen(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

std::wstring OptionText(OptionId id, std::wstring_view value) {
  std::wstring option(OptionFor(id).word);
  option += value;
  option += L' ';
  return option;
}

}  // namespace

std::wstring_view Caption(ValueDialog dialog) {
  switch (dialog) {
    case ValueDialog::Episode:
      return kEpisodeCaption;
    case ValueDialog::LoadGame:
      return kLoadGameCaption;
    case ValueDialog::Skill:
      return kSkillCaption;
    case ValueDialog::Warp:
      break;
  }
  return kWarpCaption;
}

std::span<const std::wstring_view> FirstListItems(ValueDialog dialog) {
  switch (dialog) {
    case ValueDialog::LoadGame:
      return kSaveSlotItems;
    case ValueDialog::Skill:
      return kSkillItems;
    case ValueDialog::Episode:
    case ValueDialog::Warp:
      break;
  }
  return kEpisodeItems;
}

std::optional<Message> OnValueDialogOk(ValueDialog dialog, ValueChoice choice) {
  const bool firstChosen = IsChosen(choice.first, FirstListItems(dialog).size());
  std::wstring option;
  switch (dialog) {
    case ValueDialog::Episode:
      if (!firstChosen) return ErrorBox(kChooseEpisodeToStart);
      option = OptionText(OptionId::Episode, kEpisodeItems[choice.first]);
      break;
    case ValueDialog::LoadGame:
      if (!firstChosen) return ErrorBox(kChooseSaveSlot);
      option = OptionText(OptionId::LoadGame, kSaveSlotItems[choice.first]);
      break;
    case ValueDialog::Skill:
      if (!firstChosen) return ErrorBox(kChooseSkill);
      option = OptionText(OptionId::Skill, std::to_wstring(choice.first + 1));
      break;
    case ValueDialog::Warp:
      if (!firstChosen) return ErrorBox(kChooseEpisodeToWarp);
      if (!IsChosen(choice.second, kLevelItems.size())) return ErrorBox(kChooseLevel);
      option = OptionText(OptionId::Warp, std::wstring(kEpisodeItems[choice.first]) +
                                              std::wstring(kLevelItems[choice.second]));
      break;
  }
  modPublicVariables::ResultSlot(dialog) = option;
  return std::nullopt;
}

void OnValueDialogCancel(ValueDialog dialog) {
  modPublicVariables::ResultSlot(dialog).clear();
}

}  // namespace parameters

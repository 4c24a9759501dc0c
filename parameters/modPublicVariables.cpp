#include "parameters/modPublicVariables.h"

namespace modPublicVariables {

std::wstring CommandLineParameterEpisode;
std::wstring CommandLineParameterLoadGame;
std::wstring CommandLineParameterSkill;
std::wstring CommandLineParameterWarp;

std::wstring& ResultSlot(ValueDialog dialog) {
  switch (dialog) {
    case ValueDialog::Episode:
      return CommandLineParameterEpisode;
    case ValueDialog::LoadGame:
      return CommandLineParameterLoadGame;
    case ValueDialog::Skill:
      return CommandLineParameterSkill;
    case ValueDialog::Warp:
      break;
  }
  return CommandLineParameterWarp;
}

}  // namespace modPublicVariables

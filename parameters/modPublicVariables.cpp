/*
 * Defines the result slots of the value dialogs and finds one through the slot pointer in its
 * dialog's table row.
 */
#include "parameters/modPublicVariables.h"

#include "parameters/ValueDialogs.h"

namespace modPublicVariables {

std::wstring CommandLineParameterEpisode;
std::wstring CommandLineParameterLoadGame;
std::wstring CommandLineParameterSkill;
std::wstring CommandLineParameterWarp;

std::wstring& ResultSlot(ValueDialog dialog) {
  return *parameters::ValueDialogFor(dialog).slot;
}

}  // namespace modPublicVariables

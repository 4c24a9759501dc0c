// The result slots of the four value dialogs. Each is written by its dialog
// when it closes (the option text on OK, empty on Cancel) and read by the menu
// command that opened the dialog, right after it has closed.
#pragma once

#include <string>

#include "common/Desktop.h"

namespace modPublicVariables {

extern std::wstring CommandLineParameterEpisode;
extern std::wstring CommandLineParameterLoadGame;
extern std::wstring CommandLineParameterSkill;
extern std::wstring CommandLineParameterWarp;

std::wstring& ResultSlot(ValueDialog dialog);

}  // namespace modPublicVariables

// The character rules of the system the program runs on.
#pragma once

#include "editor/find/CharacterRules.h"

namespace editor::find::win32 {

// Lower case as CharLowerBuffW makes it, and letters and digits as
// GetStringTypeW knows them; made on first use and kept.
const CharacterRules& PlatformRules();

}  // namespace editor::find::win32

// The pop-up menu of the eight options, built from the option table.
#pragma once

#include <windows.h>

#include <optional>

#include "common/win32/Handles.h"
#include "parameters/Options.h"

namespace parameters::win32 {

// Item i of the table gets the command ID firstCommand + i.
::win32::UniqueMenu CreateOptionMenu(int firstCommand);

// Shows the menu for a press of `button`: after a mouse click at the pointer,
// its left edge there; after a key press at the button's lower-left corner
// with the first item selected, so the arrow keys and Enter go on from
// there. The chosen item arrives at `owner` as WM_COMMAND.
void ShowOptionMenu(HWND owner, HMENU menu, HWND button);

std::optional<OptionId> OptionForCommand(int command, int firstCommand);

}  // namespace parameters::win32

// Tells a button's click by the mouse from one by the keyboard.
#pragma once

#include <windows.h>

namespace win32 {

enum class PressSource { Pointer, Keyboard };

// Starts watching how `button` is pressed.
bool WatchPressSource(HWND button);

// While the click of a watched button is being handled: Pointer when the
// mouse button went up on it, Keyboard otherwise (Space on the focused
// button, or Enter as the dialog keys give it).
PressSource PressSourceOf(HWND button);

}  // namespace win32

// The four value dialogs as real modal dialogs.
#pragma once

#include <windows.h>

#include "common/Desktop.h"

namespace parameters::win32 {

// Shows the dialog over `owner` and returns when it has closed; the answer is
// in the dialog's result slot.
void ShowValueDialog(HWND owner, HINSTANCE instance, ValueDialog dialog);

}  // namespace parameters::win32

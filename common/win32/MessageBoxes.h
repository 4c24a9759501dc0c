// Shows the program's message boxes with the platform's MessageBox.
#pragma once

#include <windows.h>

#include "common/Messages.h"

namespace win32 {

Answer ShowMessageOver(HWND owner, const Message& message);

}  // namespace win32

// The four value dialogs as real modal dialogs.
#pragma once

#include <windows.h>

#include "common/Desktop.h"

namespace parameters::win32 {

// Shows the dialog over `owner` and returns when it has closed; the answer is
// in the dialog's result slot. A dialog that cannot be shown says why.
DialogOutcome ShowValueDialog(HWND owner, HINSTANCE instance, ValueDialog dialog);

// Test-only: while `templateId` is not 0, every value dialog is made from that
// template instead of its own, so a test can make opening fail.
void UseTemplateForTests(int templateId);

}  // namespace parameters::win32

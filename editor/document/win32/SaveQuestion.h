// The question before a changed list is thrown away, as a task dialog with
// three buttons of its own, or a Yes/No/Cancel message box where the system
// has no task dialogs.
#pragma once

#include <windows.h>

#include "common/Desktop.h"

namespace editor::win32 {

SaveChoice AskToSaveOver(HWND owner, const SaveQuestion& question);

// Test-only: ask with the message box, as on a system without task dialogs.
void UseMessageBoxForSaveQuestionForTests(bool use);

}  // namespace editor::win32

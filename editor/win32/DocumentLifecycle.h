// The mod list as a document of the main window: its name and change mark in
// the title, its recovery copy a little after every change, the question
// before it would be thrown away, and how a run starts with it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/win32/MainWindowState.h"

namespace editor::win32 {

// How long after the last change the recovery copy is written.
inline constexpr UINT kRecoveryDelay = 2000;
inline constexpr UINT_PTR kRecoveryTimer = 1;

// A box of the window told that its text changed (EN_CHANGE and the IWAD
// box's own notifications); true when `id` and `code` were such a change.
bool OnTextChange(HWND window, WindowState& state, int id, int code);

// After every command: the title follows the list, and the recovery copy is
// due soon while the list has changed, or goes when it has not.
void AfterCommand(HWND window, WindowState& state);

void OnRecoveryTimer(HWND window, WindowState& state);

// WM_CLOSE, from Exit, the close box, Alt+F4 or another program: asks first
// when the list has changed, and closes only when it may.
void OnClose(HWND window, WindowState& state);

// The end of the Windows session: the copy is written at once, nothing is
// asked, and the session may end.
void OnEndOfSession(HWND window, WindowState& state);

// The start of a run, before the window takes input: offers the copy a run
// that ended left behind, then opens the list the command line names.
void BeginSession(HWND window, const std::vector<std::wstring>& arguments);

}  // namespace editor::win32

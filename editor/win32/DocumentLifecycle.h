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

// The upkeep after any change of the five texts or of the list's file,
// whichever way it came: a command, a drop, a restore, the command line or a
// typed key. A list opened or saved goes to the recent lists, the title
// follows the list, and the recovery copy is due soon while the list has
// changed, or goes when it has not.
//
// Every such change happens while the window handles a message (the start of
// a run comes as one too, see BeginSession), and the window procedure calls
// this once, when it has handled its outermost message. It does nothing
// unless something changed since it last ran: a text the desktop set, a box
// that told of typing, or a change of the document. So a new command, on
// whatever message it comes, needs nothing of its own for it.
void FollowChanges(HWND window, WindowState& state);

// A box of the window told that its text changed (EN_CHANGE and the IWAD
// box's own notifications); true when `id` and `code` were such a change.
bool OnTextChange(WindowState& state, int id, int code);

void OnRecoveryTimer(HWND window, WindowState& state);

// WM_CLOSE, from Exit, the close box, Alt+F4 or another program: asks first
// when the list has changed, and closes only when it may.
void OnClose(HWND window, WindowState& state);

// The end of the Windows session: the copy is written at once, nothing is
// asked, and the session may end.
void OnEndOfSession(WindowState& state);

// The start of a run, before the window takes input: offers the copy a run
// that ended left behind, then opens the list the command line names. It is
// sent to the window as BeginSessionMessage, which the window hands to
// OnBeginSession, so that it is handled as every other message is.
void BeginSession(HWND window, const std::vector<std::wstring>& arguments);
UINT BeginSessionMessage();
// A failure on the way skips the rest of the start and goes on to be told
// as any unexpected failure (a restore taken back leaves the window empty);
// `plantedFault`, which a test plants, runs first.
void OnBeginSession(HWND window, WindowState& state, const std::vector<std::wstring>& arguments,
                    void (*plantedFault)() = nullptr);

}  // namespace editor::win32

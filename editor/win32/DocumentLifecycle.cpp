#include "editor/win32/DocumentLifecycle.h"

#include "common/win32/Controls.h"
#include "editor/Closing.h"
#include "editor/CommandLine.h"
#include "editor/ModlistDocument.h"
#include "editor/RecoveryCopy.h"
#include "editor/win32/MainWindowIds.h"

namespace editor::win32 {

namespace {

bool IsEntryBox(int id) {
  return id == ids::kTxtModname || id == ids::kTxtCommandLineParameters ||
         id == ids::kTxtDescription || id == ids::kTxtModlist;
}

// Shows whether the list has changed, as far as its change mark tells, and
// returns it: a list that is empty again is never changed.
bool ShowTitle(HWND window, const WindowState& state) {
  const auto& document = state.editor.document;
  const bool changed =
      document.MarkedChanged() && GetWindowTextLengthW(GetDlgItem(window, ids::kTxtModlist)) > 0;
  const auto title = WindowTitle(document.File(), changed);
  if (title != ::win32::WindowText(window)) SetWindowTextW(window, title.c_str());
  return changed;
}

}  // namespace

bool OnTextChange(HWND window, WindowState& state, int id, int code) {
  const bool edited =
      (code == EN_CHANGE && IsEntryBox(id)) ||
      (id == ids::kCmbDoomIWADneeded && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE));
  if (!edited) return false;
  if (id == ids::kTxtModlist) state.editor.document.MarkChanged();
  AfterCommand(window, state);
  return true;
}

void AfterCommand(HWND window, WindowState& state) {
  if (ShowTitle(window, state)) {
    SetTimer(window, kRecoveryTimer, kRecoveryDelay, nullptr);  // restarted by every change
    return;
  }
  KillTimer(window, kRecoveryTimer);
  state.recovery.Remove();
}

void OnRecoveryTimer(HWND window, WindowState& state) {
  KillTimer(window, kRecoveryTimer);
  KeepRecoveryCopy(state.desktop, state.editor, state.recovery);
  ShowTitle(window, state);
}

void OnClose(HWND window, WindowState& state) {
  // While a message box or dialog is open, it is answered first.
  if (!IsWindowEnabled(window)) return;
  if (!MayClose(state.desktop, state.editor)) {
    AfterCommand(window, state);
    return;
  }
  KillTimer(window, kRecoveryTimer);
  state.recovery.Remove();
  DestroyWindow(window);
}

void OnEndOfSession(HWND window, WindowState& state) {
  KeepRecoveryCopy(state.desktop, state.editor, state.recovery);
  ShowTitle(window, state);
}

void BeginSession(HWND window, const std::vector<std::wstring>& arguments) {
  WindowState* state = StateOf(window);
  if (!state) return;
  StartSession(state->desktop, state->editor, state->recovery, arguments);
  AfterCommand(window, *state);
}

}  // namespace editor::win32

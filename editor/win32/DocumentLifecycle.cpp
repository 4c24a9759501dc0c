#include "editor/win32/DocumentLifecycle.h"

#include <utility>

#include "common/win32/Controls.h"
#include "editor/document/Closing.h"
#include "editor/document/ModlistDocument.h"
#include "editor/document/RecoveryCopy.h"
#include "editor/document/SessionStart.h"
#include "editor/win32/MainWindowIds.h"
#include "editor/win32/RecentMenu.h"

namespace editor::win32 {

namespace {

constexpr wchar_t kBeginSessionName[] = L"PlenvarBeginSession";

bool IsEntryBox(int id) {
  return id == ids::kTxtModname || id == ids::kTxtCommandLineParameters ||
         id == ids::kTxtDescription || id == ids::kTxtModlist;
}

// Shows whether the list has changed, as far as its change mark tells, and
// returns it.
bool ShowTitle(HWND window, WindowState& state) {
  const auto& document = state.editor.document;
  const bool changed = document.ShowsChanged(
      static_cast<std::size_t>(GetWindowTextLengthW(GetDlgItem(window, ids::kTxtModlist))));
  auto title = WindowTitle(document.File(), changed);
  if (title != state.title) {
    SetWindowTextW(window, title.c_str());
    state.title = std::move(title);
  }
  return changed;
}

}  // namespace

void FollowChanges(HWND window, WindowState& state) {
  RememberRecentLists(window, state);
  const bool textsSet = state.desktop.TakeTextsSet();
  const bool typed = std::exchange(state.textsTyped, false);
  const auto revision = state.editor.document.Revision();
  if (!textsSet && !typed && revision == state.revisionSeen) return;
  state.revisionSeen = revision;
  if (ShowTitle(window, state)) {
    SetTimer(window, kRecoveryTimer, kRecoveryDelay, nullptr);  // restarted by every change
    return;
  }
  // Nothing to keep: this run's copy goes, and a copy taken at the start; one
  // that cannot go yet is tried again at the timer's next tick.
  if (ForgetRecoveryCopies(state.recovery)) {
    KillTimer(window, kRecoveryTimer);
  } else {
    SetTimer(window, kRecoveryTimer, kRecoveryDelay, nullptr);
  }
}

bool OnTextChange(WindowState& state, int id, int code) {
  const bool edited =
      (code == EN_CHANGE && IsEntryBox(id)) ||
      (id == ids::kCmbDoomIWADneeded && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE));
  if (!edited) return false;
  if (id == ids::kTxtModlist) state.editor.document.MarkChanged();
  state.textsTyped = true;
  return true;
}

// The timer stays armed, ticking, until a write or a delete that did not
// take has taken.
void OnRecoveryTimer(HWND window, WindowState& state) {
  if (KeepRecoveryCopy(state.desktop, state.editor, state.recovery)) {
    KillTimer(window, kRecoveryTimer);
  }
}

void OnClose(HWND window, WindowState& state) {
  // While a message box or dialog is open, it is answered first.
  if (!IsWindowEnabled(window)) return;
  if (!MayClose(state.desktop, state.editor)) return;
  RememberRecentLists(window, state);  // a list saved as the window closes
  KillTimer(window, kRecoveryTimer);
  ForgetRecoveryCopies(state.recovery);
  DestroyWindow(window);
}

void OnEndOfSession(WindowState& state) {
  KeepRecoveryCopy(state.desktop, state.editor, state.recovery);
}

UINT BeginSessionMessage() {
  static const UINT message = RegisterWindowMessageW(kBeginSessionName);
  return message;
}

void BeginSession(HWND window, const std::vector<std::wstring>& arguments) {
  SendMessageW(window, BeginSessionMessage(), 0, reinterpret_cast<LPARAM>(&arguments));
}

void OnBeginSession(HWND window, WindowState& state, const std::vector<std::wstring>& arguments,
                    void (*plantedFault)()) {
  // A failure goes on to the window, which tells it as any unexpected one;
  // the rest of the start is skipped.
  if (plantedFault) plantedFault();
  StartSession(state.desktop, state.editor, state.recovery, arguments);
  // A copy taken at the start that could not go yet is tried again at each
  // tick, whether or not anything changed.
  if (!state.recovery.Taken().empty()) SetTimer(window, kRecoveryTimer, kRecoveryDelay, nullptr);
}

}  // namespace editor::win32

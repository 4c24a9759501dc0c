#include "editor/find/win32/FindDialogs.h"

#include <algorithm>
#include <string>

#include "common/Messages.h"
#include "common/win32/SystemLibrary.h"
#include "editor/find/FindCommands.h"
#include "editor/find/win32/PlatformRules.h"

namespace editor::find::win32 {

namespace {

constexpr char kFindName[] = "FindTextW";
constexpr char kReplaceName[] = "ReplaceTextW";

using DialogFunction = HWND(WINAPI*)(LPFINDREPLACEW);

void Fill(std::array<wchar_t, kDialogTextRoom>& room, const std::wstring& text) {
  room.fill(L'\0');
  std::copy_n(text.begin(), std::min(text.size(), room.size() - 1), room.begin());
}

std::wstring TextInRoom(const std::array<wchar_t, kDialogTextRoom>& room) {
  return std::wstring(room.data(), std::find(room.begin(), room.end(), L'\0') - room.begin());
}

}  // namespace

UINT FindDialogMessage() {
  static const UINT message = RegisterWindowMessageW(FINDMSGSTRINGW);
  return message;
}

FindDialogs::~FindDialogs() {
  if (dialog_ && IsWindow(dialog_)) DestroyWindow(dialog_);
}

void FindDialogs::ShowFind(HWND owner, Desktop& desktop, const FindState& state) {
  Show(owner, desktop, state, false);
}

void FindDialogs::ShowReplace(HWND owner, Desktop& desktop, const FindState& state) {
  Show(owner, desktop, state, true);
}

void FindDialogs::Show(HWND owner, Desktop& desktop, const FindState& state, bool replace) {
  if (dialog_) {
    SetActiveWindow(dialog_);
    return;
  }
  const auto open = ::win32::SystemFunction<DialogFunction>(::win32::kCommonDialogs,
                                                            replace ? kReplaceName : kFindName);
  Fill(findWhat_, TextToFind(desktop, state, kDialogTextRoom - 1));
  Fill(replaceWith_, state.lastReplacement);
  record_ = FINDREPLACEW{};
  record_.lStructSize = sizeof(record_);
  record_.hwndOwner = owner;
  record_.lpstrFindWhat = findWhat_.data();
  record_.wFindWhatLen = static_cast<WORD>(findWhat_.size());
  record_.lpstrReplaceWith = replace ? replaceWith_.data() : nullptr;
  record_.wReplaceWithLen = replace ? static_cast<WORD>(replaceWith_.size()) : 0;
  record_.Flags = (state.direction == Direction::Down ? FR_DOWN : 0) |
                  (state.options.matchCase ? FR_MATCHCASE : 0) |
                  (state.options.wholeWord ? FR_WHOLEWORD : 0);
  dialog_ = open ? open(&record_) : nullptr;
  replacing_ = replace;
  if (!dialog_) desktop.ShowMessage(ErrorBox(kDialogFailed));
}

void FindDialogs::OnNotification(HWND owner, Desktop& desktop, EditorState& state) {
  const DWORD flags = record_.Flags;
  auto& find = state.find;
  find.options = SearchOptions{(flags & FR_MATCHCASE) != 0, (flags & FR_WHOLEWORD) != 0};
  // Replace has no Up or Down of its own: it always goes down, and the Find
  // dialog's choice stays.
  const Direction direction =
      replacing_ || (flags & FR_DOWN) != 0 ? Direction::Down : Direction::Up;
  if (!replacing_) find.direction = direction;
  if ((flags & FR_DIALOGTERM) != 0) {
    dialog_ = nullptr;
    return;
  }
  // While a box or dialog of the window's own is open, it is answered first.
  if (!IsWindowEnabled(owner)) return;
  const auto what = TextInRoom(findWhat_);
  const auto& rules = PlatformRules();
  if ((flags & FR_FINDNEXT) != 0) {
    FindNext(desktop, find, what, direction, rules);
  } else if ((flags & FR_REPLACE) != 0) {
    Replace(desktop, state, what, TextInRoom(replaceWith_), rules);
  } else if ((flags & FR_REPLACEALL) != 0) {
    ReplaceAll(desktop, state, what, TextInRoom(replaceWith_), rules);
  }
}

}  // namespace editor::find::win32

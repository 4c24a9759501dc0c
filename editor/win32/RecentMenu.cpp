/*
 * Keeps two recent lists in step: the items in the File menu and the shell's recent documents. The
 * settings hold the paths, and both RememberRecentLists and OnRecentList change them first, then
 * call ShowRecentLists, which rebuilds the whole block of items from them. Paths are compared by
 * SamePathAsWindows throughout, so two spellings that differ only in case count as one list.
 */
#include "editor/win32/RecentMenu.h"

#include <shellapi.h>
#include <shlobj.h>

#include <string>

#include "common/win32/SystemLibrary.h"
#include "editor/files/RecentListCommands.h"
#include "editor/files/RecentLists.h"
#include "editor/win32/MainWindowIds.h"

namespace editor::win32 {

namespace {

constexpr char kCompactName[] = "PathCompactPathExW";
constexpr char kAddToRecentName[] = "SHAddToRecentDocs";
constexpr int kFileMenuPosition = 0;

using CompactFunction = BOOL(WINAPI*)(LPWSTR, LPCWSTR, UINT, DWORD);
using AddToRecentFunction = void(WINAPI*)(UINT, LPCVOID);

// The path as the menu shows it: whole, or shortened in its middle with "...".
std::wstring Shown(const std::wstring& path) {
  if (path.size() <= kShownPathLength) return path;
  static const auto compact =
      ::win32::SystemFunction<CompactFunction>(::win32::kShellLightweight, kCompactName);
  // One more than the longest shown path, for the terminating null: a path of 60 characters is
  // returned whole above, one of 61 is shortened to fit 60.
  std::wstring shown(kShownPathLength + 1, L'\0');
  if (!compact || !compact(shown.data(), path.c_str(), static_cast<UINT>(shown.size()), 0)) {
    return path;
  }
  shown.resize(shown.find(L'\0'));
  return shown;
}

void AddToRecentDocuments(const std::wstring& path) {
  static const auto add =
      ::win32::SystemFunction<AddToRecentFunction>(::win32::kShell, kAddToRecentName);
  if (add) add(SHARD_PATHW, path.c_str());
}

}  // namespace

bool SamePathAsWindows(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

void ShowRecentLists(HWND window, const WindowState& state) {
  const HMENU file = GetSubMenu(GetMenu(window), kFileMenuPosition);
  if (!file) return;
  for (std::size_t index = 0; index < kRecentListsKept; ++index) {
    // Deleting by command ID works wherever the items stand; an ID with no item just makes the
    // call fail.
    DeleteMenu(file, static_cast<UINT>(ids::kMnuFileRecentFirst + index), MF_BYCOMMAND);
  }
  // Right below Open Modlist..., in their order.
  UINT position = 0;
  while (GetMenuItemID(file, static_cast<int>(position)) !=
         static_cast<UINT>(ids::kMnuFileOpenModlist)) {
    // Without an Open Modlist item the search ends here, with the old items gone and none added.
    if (++position >= static_cast<UINT>(GetMenuItemCount(file))) return;
  }
  const auto lists = ReadRecentLists(state.settings, SamePathAsWindows);
  for (std::size_t index = 0; index < lists.Paths().size(); ++index) {
    const auto caption = RecentItemCaption(index, Shown(lists.Paths()[index]));
    // With Open Modlist at position 0, index 0 goes to position 1 and index 1 to 2, pushing the
    // items below further down.
    InsertMenuW(file, position + 1 + static_cast<UINT>(index), MF_BYPOSITION | MF_STRING,
                static_cast<UINT_PTR>(ids::kMnuFileRecentFirst + index), caption.c_str());
  }
}

void RememberRecentLists(HWND window, WindowState& state) {
  const auto remembered =
      editor::RememberRecentLists(state.editor, state.settings, SamePathAsWindows);
  if (remembered.empty()) return;
  for (const auto& path : remembered) AddToRecentDocuments(path);
  ShowRecentLists(window, state);
}

void OnRecentList(HWND window, WindowState& state, std::size_t index) {
  OpenRecentList(state.desktop, state.editor, state.settings, index, SamePathAsWindows);
  // Runs whatever came of the opening, so the menu matches the settings again.
  ShowRecentLists(window, state);
}

}  // namespace editor::win32

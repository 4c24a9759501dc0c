/*
 * Both commands read the recent lists from the settings, change them and write them back, so no
 * copy is held between calls.
 */
#include "editor/files/RecentListCommands.h"

#include "editor/document/OpenModlist.h"

namespace editor {

std::vector<std::wstring> RememberRecentLists(EditorState& state, settings::Settings& settings,
                                              SamePath samePath) {
  auto paths = state.document.TakeOpenedOrSaved();
  if (paths.empty()) return paths;
  auto lists = ReadRecentLists(settings, samePath);
  // Each path goes to the front, so the last one ends up first.
  for (const auto& path : paths) lists.Add(path);
  KeepRecentLists(settings, lists);
  return paths;
}

void OpenRecentList(Desktop& desktop, EditorState& state, settings::Settings& settings,
                    std::size_t index, SamePath samePath) {
  auto lists = ReadRecentLists(settings, samePath);
  if (index >= lists.Paths().size()) return;
  // A copy, because Remove shifts the strings a reference would point into.
  const auto path = lists.Paths().at(index);
  if (OpenModlistFile(desktop, state, path) != OpenOutcome::NotRead) return;
  lists.Remove(path);
  KeepRecentLists(settings, lists);
}

}  // namespace editor

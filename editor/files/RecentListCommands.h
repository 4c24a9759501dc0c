// The recent lists of the File menu as the commands keep them: every list
// opened or saved goes to the front, and choosing one opens it again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/Desktop.h"
#include "common/Settings.h"
#include "editor/EditorState.h"
#include "editor/files/RecentLists.h"

namespace editor {

// The lists the document was opened from or saved as since the last call go
// to the front of the recent lists, which the settings keep. Returns them,
// oldest first; nothing is written when there are none.
std::vector<std::wstring> RememberRecentLists(EditorState& state, settings::Settings& settings,
                                              SamePath samePath);

// File > "&1 " and on: opens the list at `index` as Open Modlist does. A list
// that cannot be read is told in its error box and then leaves the recent
// lists.
void OpenRecentList(Desktop& desktop, EditorState& state, settings::Settings& settings,
                    std::size_t index, SamePath samePath);

}  // namespace editor

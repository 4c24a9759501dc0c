// How a run starts, with the copy a run that ended left behind and the list
// the command line names.
#pragma once

#include <string>
#include <vector>

#include "common/Desktop.h"
#include "editor/EditorState.h"
#include "editor/document/RecoveryCopy.h"

namespace editor {

// How a run starts, before its window takes input: the copy a run that ended
// left behind is offered first, then the list the arguments name is opened
// (into a restored list, Open Modlist's question decides).
void StartSession(Desktop& desktop, EditorState& state, RecoveryFiles& files,
                  const std::vector<std::wstring>& arguments);

}  // namespace editor

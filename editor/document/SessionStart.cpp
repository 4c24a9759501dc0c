/*
 * Passes one editor state through recovery, then the command line, so the second meets what the
 * first restored.
 */
#include "editor/document/SessionStart.h"

#include "editor/document/CommandLine.h"

namespace editor {

void StartSession(Desktop& desktop, EditorState& state, RecoveryFiles& files,
                  const std::vector<std::wstring>& arguments) {
  OfferRecovery(desktop, state, files);
  OpenFromCommandLine(desktop, state, arguments);
}

}  // namespace editor

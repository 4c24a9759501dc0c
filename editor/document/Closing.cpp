/*
 * Decides whether the window may close, asking about unsaved changes first. An unchanged list
 * closes without a question, and so does an empty one, since IsChanged never reports it as
 * changed.
 */
#include "editor/document/Closing.h"

#include "common/Messages.h"
#include "editor/document/ModlistDocument.h"
#include "editor/document/SaveModlist.h"
#include "filedialogs/modPublicFunctions.h"

namespace editor {

SaveQuestion SaveChangesQuestion(std::wstring_view file) {
  SaveQuestion question;
  question.title = kApplicationTitle;
  if (file.empty()) {
    question.instruction = kSaveChangesToList;
  } else {
    question.instruction = kSaveChangesToPrefix;
    question.instruction += modPublicFunctions::BareName(file);
    question.instruction += kSaveChangesToSuffix;
  }
  question.save = kSaveButton;
  question.dontSave = kDontSaveButton;
  question.cancel = kCancelButton;
  return question;
}

bool MayClose(Desktop& desktop, EditorState& state) {
  if (!state.document.IsChanged(desktop.GetText(Field::Modlist))) return true;
  switch (desktop.AskToSave(SaveChangesQuestion(state.document.File()))) {
    case SaveChoice::Save:
      // The result of the save decides: if it returns false, the window stays open.
      return SaveModlist(desktop, state, AfterSave::KeepList);
    case SaveChoice::DontSave:
      return true;
    case SaveChoice::Cancel:
      // Leaving the switch leads to the refusal below, as does an answer outside the three cases.
      break;
  }
  return false;
}

}  // namespace editor

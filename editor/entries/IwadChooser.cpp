/*
 * Runs the open dialog with the IWAD filter and passes its result through ExtractFileNames into
 * the IWAD field, unless it is empty.
 */
#include "editor/entries/IwadChooser.h"

#include "filedialogs/modCommonDialog.h"
#include "filedialogs/modPublicFunctions.h"

namespace editor {

void ChooseIwad(Desktop& desktop) {
  const auto chosen = modCommonDialog::ShowOpen(
      desktop, modCommonDialog::ConvertFilter(kIwadFilter), modCommonDialog::kOfnExplorer);
  if (chosen.empty()) return;
  desktop.SetText(Field::Iwad, modPublicFunctions::ExtractFileNames(chosen));
}

}  // namespace editor

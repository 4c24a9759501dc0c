/*
 * Writes the list to a file the user picks, in the system's ANSI encoding, and then offers to
 * empty the list. Each step can end the command: an empty list, a cancelled dialog, a failed
 * conversion, a refused loss of characters or a failed write. The conversion comes before the
 * write, so the file is not touched until the bytes are ready and accepted.
 */
#include "editor/SaveModlist.h"

#include "common/Text.h"
#include "filedialogs/modCommonDialog.h"

namespace editor {

namespace {

void ReportNotSaved(Desktop& desktop, const std::wstring& path, const std::wstring& reason) {
  desktop.ShowMessage(ErrorBoxWithReason(
      std::wstring(kNotSavedPrefix) + path + std::wstring(kNotSavedSuffix), reason));
}

}  // namespace

std::wstring ModlistFileText(const std::wstring& modlist) {
  return modlist + std::wstring(text::kCrLf);
}

std::wstring DefaultModlistName(const Desktop& desktop) {
  const auto& opened = desktop.OpenedModlistPath();
  // A path longer than the dialog's buffer length gives way to the default name; one of exactly
  // that length is still used.
  if (opened.empty() || opened.size() > modCommonDialog::kBufferLength) {
    return std::wstring(kDefaultModlistName);
  }
  return opened;
}

void CreateModlist(Desktop& desktop) {
  const auto modlist = desktop.GetText(Field::Modlist);
  if (modlist.empty()) {
    desktop.ShowMessage(ErrorBox(kAddEntryFirst));
    return;
  }
  const auto path =
      modCommonDialog::ShowSave(desktop, modCommonDialog::ConvertFilter(kModlistFilter),
                                DefaultModlistName(desktop), modCommonDialog::kOfnHideReadOnly);
  if (path.empty()) return;

  const auto encoded = desktop.ToAnsi(ModlistFileText(modlist));
  if (!encoded.ok) {
    ReportNotSaved(desktop, path, encoded.reason);
    return;
  }
  if (encoded.lossy && desktop.ShowMessage(WarningQuestion(kLossyQuestion)) != Answer::Yes) return;

  const auto written = desktop.ReplaceFileContents(path, encoded.bytes);
  if (!written.ok) {
    ReportNotSaved(desktop, path, written.reason);
    return;
  }
  // The offer comes only after a successful write, so the list cannot be emptied while its file is
  // missing.
  if (desktop.ShowMessage(InformationQuestion(kSavedClearQuestion)) == Answer::Yes) {
    desktop.SetText(Field::Modlist, {});
  }
}

}  // namespace editor

/*
 * Takes the text of the mod list box to a file the user picks. The text passes through the save
 * dialog, the conversion to ANSI bytes and the write, and each of these can end the save early.
 * The document's state changes only once the write has succeeded.
 */
#include "editor/document/SaveModlist.h"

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

std::wstring DefaultModlistName(const ModlistDocument& document) {
  const auto& file = document.File();
  // The limit itself still fits: a path of 254 characters is offered, one of 255 gives the default
  // name.
  if (file.empty() || file.size() > modCommonDialog::kBufferLength) {
    return std::wstring(kDefaultModlistName);
  }
  return file;
}

bool SaveModlist(Desktop& desktop, EditorState& state, AfterSave after) {
  const auto modlist = desktop.GetText(Field::Modlist);
  if (modlist.empty()) {
    desktop.ShowMessage(ErrorBox(kAddEntryFirst));
    return false;
  }
  const auto path = modCommonDialog::ShowSave(
      desktop, modCommonDialog::ConvertFilter(kModlistFilter), DefaultModlistName(state.document),
      modCommonDialog::kOfnHideReadOnly);
  if (path.empty()) return false;

  const auto encoded = desktop.ToAnsi(ModlistFileText(modlist));
  if (!encoded.ok) {
    ReportNotSaved(desktop, path, encoded.reason);
    return false;
  }
  // Asked before the write, so a No leaves a file already at that path as it was.
  if (encoded.lossy && desktop.ShowMessage(WarningQuestion(kLossyQuestion)) != Answer::Yes) {
    return false;
  }

  const auto written = desktop.ReplaceFileContents(path, encoded.bytes);
  if (!written.ok) {
    ReportNotSaved(desktop, path, written.reason);
    return false;
  }
  // The document gets the box's text, without the closing CR LF that only the file has.
  state.document.SavedOrOpened(path, modlist);
  if (after == AfterSave::OfferToClear &&
      desktop.ShowMessage(InformationQuestion(kSavedClearQuestion)) == Answer::Yes) {
    desktop.SetText(Field::Modlist, {});
    // An entry taken out by Edit Entry waits for its old line number, which means nothing in an
    // emptied list.
    state.document.ForgetWaitingEntry();
  }
  return true;
}

void CreateModlist(Desktop& desktop, EditorState& state) {
  SaveModlist(desktop, state, AfterSave::OfferToClear);
}

}  // namespace editor

#include "editor/document/OpenModlist.h"

#include <optional>

#include "common/Appending.h"
#include "common/Text.h"
#include "editor/document/ModlistDecoding.h"
#include "editor/document/SaveModlist.h"
#include "filedialogs/modCommonDialog.h"
#include "filedialogs/modPublicFunctions.h"

namespace editor {

namespace {

constexpr std::uint32_t kOpenFlags = modCommonDialog::kOfnExplorer |
                                     modCommonDialog::kOfnFileMustExist |
                                     modCommonDialog::kOfnHideReadOnly;

// The mod list text of the file, or nothing after its error box.
std::optional<std::wstring> ReadModlist(Desktop& desktop, const std::wstring& path) {
  const auto read = desktop.ReadFileContents(path, kMaxModlistBytes);
  if (read.status == ReadStatus::Failed) {
    desktop.ShowMessage(ErrorBoxWithReason(
        std::wstring(kNotReadPrefix) + path + std::wstring(kNotReadSuffix), read.reason));
    return std::nullopt;
  }
  if (read.status == ReadStatus::TooLarge) {
    desktop.ShowMessage(ErrorBox(path + std::wstring(kTooLargeSuffix)));
    return std::nullopt;
  }
  auto decoded = DecodeModlistBytes(read.bytes, desktop);
  if (!decoded) {
    desktop.ShowMessage(ErrorBox(path + std::wstring(kNotTextSuffix)));
    return std::nullopt;
  }
  return ModlistLineBreaks(std::move(*decoded));
}

Message ReplaceOrAddQuestion(const std::wstring& path) {
  std::wstring question(kNotEmptyLine);
  question += text::kCrLf;
  question += kReplacePrefix;
  question += path;
  question += kReplaceSuffix;
  question += text::kCrLf;
  question += kAddPrefix;
  question += path;
  question += kAddSuffix;
  return Message{question, std::wstring(kApplicationTitle),
                 box::kIconInformation | box::kYesNoCancel | box::kDefaultButton1};
}

}  // namespace

void OpenModlist(Desktop& desktop, EditorState& state) {
  const auto chosen = modCommonDialog::ShowOpen(
      desktop, modCommonDialog::ConvertFilter(kModlistFilter), kOpenFlags, kOpenModlistTitle);
  if (chosen.empty()) return;
  if (const auto path = modPublicFunctions::SingleFilePath(chosen)) {
    OpenModlistFile(desktop, state, *path);
  }
}

OpenOutcome OpenModlistFile(Desktop& desktop, EditorState& state, const std::wstring& path) {
  const auto opened = ReadModlist(desktop, path);
  if (!opened) return OpenOutcome::NotRead;
  // The list in the box may be long: it is asked about, never read.
  if (desktop.TextLength(Field::Modlist) == 0) {
    desktop.SetText(Field::Modlist, *opened);
    state.document.SavedOrOpened(path, *opened);
    state.document.ForgetWaitingEntry();
    return OpenOutcome::Opened;
  }
  switch (desktop.ShowMessage(ReplaceOrAddQuestion(path))) {
    case Answer::Yes:
      desktop.SetText(Field::Modlist, *opened);
      state.document.SavedOrOpened(path, *opened);
      state.document.ForgetWaitingEntry();
      return OpenOutcome::Opened;
    case Answer::No:
      // Nothing to add from an empty file, not even a line break.
      if (!opened->empty()) {
        const bool onNewLine = desktop.TextEnd(Field::Modlist, text::kCrLf.size()) == text::kCrLf;
        // Entries the list has no room for are told, and the open is undone:
        // the list and its file stay as they were.
        if (!AppendOrTell(desktop, Field::Modlist,
                          (onNewLine ? std::wstring() : std::wstring(text::kCrLf)) + *opened)) {
          return OpenOutcome::Kept;
        }
      }
      state.document.AppendedFrom(path);
      state.document.ForgetWaitingEntry();
      return OpenOutcome::Opened;
    default:
      return OpenOutcome::Kept;  // Cancel changes nothing
  }
}

}  // namespace editor

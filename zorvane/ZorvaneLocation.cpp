/*
 * Keeps the program's path in the settings and turns to the user when it is of no use.
 * LocateZorvane tests the stored path with the launcher and goes on to ChooseLocation when there
 * is none, or when the user agrees to replace it. ChooseLocation stores the new path under the key
 * StoredLocation reads.
 */
#include "zorvane/ZorvaneLocation.h"

#include "filedialogs/modCommonDialog.h"
#include "filedialogs/modPublicFunctions.h"
#include "zorvane/ZorvaneRun.h"

namespace zorvane {

namespace {

// The dialog itself insists on an existing file; LocateZorvane returns a newly chosen path without
// asking IsFile.
constexpr std::uint32_t kLocationFlags = modCommonDialog::kOfnExplorer |
                                         modCommonDialog::kOfnFileMustExist |
                                         modCommonDialog::kOfnHideReadOnly;

Message NotFoundQuestion(const std::wstring& path) {
  std::wstring question(kNotFoundPrefix);
  question += path;
  question += kNotFoundSuffix;
  return WarningQuestion(question);
}

}  // namespace

std::optional<std::wstring> StoredLocation(const settings::Settings& settings) {
  auto path = settings.Get(kSettingsSection, kPathKey);
  // An empty value counts as none, so LocateZorvane opens the dialog directly instead of asking
  // about a blank path.
  if (!path || path->empty()) return std::nullopt;
  return path;
}

std::optional<std::wstring> ChooseLocation(Desktop& desktop, settings::Settings& settings) {
  const auto stored = StoredLocation(settings);
  const auto chosen =
      modCommonDialog::ShowOpen(desktop, modCommonDialog::ConvertFilter(kLocationFilter),
                                kLocationFlags, kLocationTitle, stored ? FolderOf(*stored) : L"");
  if (chosen.empty()) return std::nullopt;
  auto path = modPublicFunctions::SingleFilePath(chosen);
  if (!path) return std::nullopt;  // ShowOpen has said "Choose one file." already
  // A file that cannot be written is not told while the user works: the
  // choice holds for this run all the same.
  settings.Set(kSettingsSection, kPathKey, *path);
  return path;
}

std::optional<std::wstring> LocateZorvane(Desktop& desktop, settings::Settings& settings,
                                          Launcher& launcher) {
  const auto stored = StoredLocation(settings);
  if (!stored) return ChooseLocation(desktop, settings);
  if (launcher.IsFile(*stored)) return stored;
  // Any answer but Yes leaves the stored path as it is, so the next command tests it again.
  if (desktop.ShowMessage(NotFoundQuestion(*stored)) != Answer::Yes) return std::nullopt;
  return ChooseLocation(desktop, settings);
}

}  // namespace zorvane

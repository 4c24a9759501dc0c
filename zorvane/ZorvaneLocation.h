// Where Zorvane's program is: chosen in the Zorvane Location dialog and kept
// in the settings, as [Zorvane] Path= its full path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "common/Settings.h"
#include "zorvane/Launcher.h"

namespace zorvane {

inline constexpr std::wstring_view kSettingsSection = L"Zorvane";
inline constexpr std::wstring_view kPathKey = L"Path";

inline constexpr std::wstring_view kLocationTitle = L"Zorvane Location";
inline constexpr std::wstring_view kLocationFilter = L"Programs (*.exe)|*.exe|All Files (*.*)|*.*|";

// The question when the stored program is gone: the prefix, its path, the suffix.
inline constexpr std::wstring_view kNotFoundPrefix = L"Zorvane was not found at ";
inline constexpr std::wstring_view kNotFoundSuffix = L".\r\nChoose where it is now?";

// The stored path; nothing when none is stored (or an empty one).
std::optional<std::wstring> StoredLocation(const settings::Settings& settings);

// The Zorvane Location command: the open dialog for one existing file,
// started in the stored program's folder when there is one. OK stores the
// chosen file's full path and returns it; Cancel, a failed dialog or
// several names ("Choose one file.") store nothing and return nothing.
std::optional<std::wstring> ChooseLocation(Desktop& desktop, settings::Settings& settings);

// Zorvane's program for a command that needs it: the stored one while it is
// there. With none stored, the Zorvane Location dialog comes first; when the
// stored file is gone, the user is asked whether to choose where it is now,
// and Yes opens that dialog. Nothing when the user chose nothing.
std::optional<std::wstring> LocateZorvane(Desktop& desktop, settings::Settings& settings,
                                          Launcher& launcher);

}  // namespace zorvane

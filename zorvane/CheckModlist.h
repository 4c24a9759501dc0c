// Tools > Check Modlist, and the check Play makes of one entry before it
// starts Zorvane.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Desktop.h"
#include "common/Settings.h"
#include "zorvane/CheckDesktop.h"
#include "zorvane/Launcher.h"
#include "zorvane/ModlistCheck.h"

namespace zorvane {

inline constexpr std::wstring_view kEveryFileFound =
    L"Every file the modlist names is in Zorvane's folder.";

// Tools > Check Modlist: finds Zorvane as Play does (with no location
// stored, the Zorvane Location dialog first), then checks the list against
// its folder. Nothing is checked when the user chose no program.
void CheckModlist(Desktop& desktop, settings::Settings& settings, Launcher& launcher,
                  CheckDesktop& check);

// Checks every line of the mod list box against `folder`, Zorvane's folder,
// and tells what it found: a box when all is well, otherwise the problems,
// from which the user may go to a line. A cancelled check shows nothing.
// The list is not changed.
void CheckModlistIn(Desktop& desktop, CheckDesktop& check, const std::wstring& folder);

// The problems of the files one entry names; nothing when the user cancels.
std::optional<std::vector<ProblemRow>> CheckEntry(CheckDesktop& check,
                                                  const editor::EntryFields& entry,
                                                  const std::wstring& folder);

}  // namespace zorvane

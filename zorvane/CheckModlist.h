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

// The question before a play whose files are not all there: the first line,
// then a line for each file (its name, " (", the problem, ")"), and the question.
inline constexpr std::wstring_view kFilesMissingIntro = L"These files are not in Zorvane's folder:";
inline constexpr std::wstring_view kProblemOpen = L" (";
inline constexpr std::wstring_view kProblemClose = L")";
inline constexpr std::wstring_view kPlayAnyway = L"Play anyway?";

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

// Before a play: checks the files of the entry Zorvane is to start with
// against `folder`, and asks, No the default, when any is not there. True
// when all are there or the user plays anyway; false when the check was
// cancelled or the answer was No.
bool MayPlay(Desktop& desktop, CheckDesktop& check, const editor::EntryFields& entry,
             const std::wstring& folder);

}  // namespace zorvane

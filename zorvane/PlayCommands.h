// The Tools menu's Play Entry and Play Fields: Zorvane started at once with
// an entry, to try it. Neither changes any text of the window.
#pragma once

#include <string_view>

#include "common/Desktop.h"
#include "common/Settings.h"
#include "zorvane/CheckDesktop.h"
#include "zorvane/Launcher.h"

namespace zorvane {

inline constexpr std::wstring_view kCannotStart = L"Zorvane could not be started.";

// The entry whose line holds the caret, read as Edit Entry reads it, with
// Edit Entry's refusals.
void PlayEntry(Desktop& desktop, settings::Settings& settings, Launcher& launcher,
               CheckDesktop& check);

// The four entry fields as Add to Modlist would write them, after Add's
// IWAD check; the mod name is not needed.
void PlayFields(Desktop& desktop, settings::Settings& settings, Launcher& launcher,
                CheckDesktop& check);

// Starts Zorvane with the IWAD and the parameters (LocateZorvane finds it),
// once the files they name are found in its folder or the user plays anyway
// (MayPlay), and tells a start that failed with the system's reason.
void Play(Desktop& desktop, settings::Settings& settings, Launcher& launcher, CheckDesktop& check,
          std::wstring_view iwad, std::wstring_view parameters);

}  // namespace zorvane

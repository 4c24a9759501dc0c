// The commands of the pop-up option menu.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "parameters/Options.h"

namespace parameters {

inline constexpr std::wstring_view kDehFilter =
    L"DeHacked patches (*.deh)|*.deh|All files (*.*)|*.*|";
inline constexpr std::wstring_view kFileFilter =
    L"All suported (*.wad; *.deh)|*.wad; *.deh|Doom WADs (*.wad)|*.wad|DeHacked patches "
    L"(*.deh)|*.deh|All files (*.*)|*.*|";

inline constexpr std::wstring_view kDialogNotShown = L"The dialog could not be opened.";

// Appends the option, with its value where it takes one, to the parameters
// text; refuses a switch that is already there and offers to replace any
// other option that is. A value dialog that cannot open, or an addition the
// box has no room for, is told and leaves the text as it was before the
// command, a replaced option included.
void RunOptionCommand(Desktop& desktop, OptionId id);

// The replace-or-add flow of -deh and -file: offers to replace the option when
// it is already there (a No stops here), then asks `chooseNames` for the bare
// file names and appends the option word, the names and a space. No names (a
// cancelled dialog) append nothing; an option removed on Yes stays removed.
// Names the box has no room for are told, and the text comes back as it was.
void AddFileOption(Desktop& desktop, OptionId id,
                   const std::function<std::optional<std::wstring>()>& chooseNames);

// The same flow with names that are already known, as a drop gives them.
void AddFileOption(Desktop& desktop, OptionId id, const std::wstring& names);

}  // namespace parameters

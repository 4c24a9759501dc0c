// The commands of the pop-up option menu.
#pragma once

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
// other option that is.
void RunOptionCommand(Desktop& desktop, OptionId id);

}  // namespace parameters

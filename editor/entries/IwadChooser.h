// The "+" beside "Doom IWAD needed:": picks the IWAD file from disk.
#pragma once

#include <string_view>

#include "common/Desktop.h"

namespace editor {

inline constexpr std::wstring_view kIwadFilter = L"Doom IWADs (*.wad)|*.wad|All files (*.*)|*.*|";

// Sets the IWAD text to the chosen file's bare name; a cancel keeps it.
void ChooseIwad(Desktop& desktop);

}  // namespace editor

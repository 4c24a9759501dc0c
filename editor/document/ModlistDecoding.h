// How the bytes of a mod list file become the text of the mod list box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"

namespace editor {

// A UTF-8 mark means UTF-8, a UTF-16 LE mark UTF-16 LE, anything else the
// system's ANSI code page (as Create Modlist writes). The mark is dropped.
// Nothing when the bytes are not text: a NUL, invalid UTF-8 after its mark,
// or UTF-16 of an odd length.
std::optional<std::wstring> DecodeModlistBytes(std::string_view bytes, Desktop& desktop);

// A text without any CR LF but with LF (edited on Linux) gets CR LF for each
// LF; any other text keeps its breaks, lone CR and LF included. A text ending
// in two CR LF loses the last one: that is the break Create Modlist adds.
std::wstring ModlistLineBreaks(std::wstring text);

}  // namespace editor

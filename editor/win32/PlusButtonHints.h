// What each of the main window's two small "+" buttons does, in words: its
// tooltip and its name for assistive technology both say it.
#pragma once

#include <array>
#include <string_view>

#include "editor/MainWindowTexts.h"
#include "editor/win32/MainWindowIds.h"

namespace editor::win32 {

struct PlusButtonHint {
  int button;
  std::wstring_view text;
};

inline constexpr std::array kPlusButtonHints{
    PlusButtonHint{ids::kCmdDoomIWADneeded, kIwadButtonHint},
    PlusButtonHint{ids::kCmdCommandLineParameters, kParametersButtonHint},
};

}  // namespace editor::win32

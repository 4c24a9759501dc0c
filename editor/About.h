// The About box of the Help menu.
#pragma once

#include <string_view>

#include "common/Desktop.h"

namespace editor {

inline constexpr std::wstring_view kProjectAddress = L"https://plenvar.example.org/";

Message AboutBox();

void ShowAbout(Desktop& desktop);

}  // namespace editor

#include "editor/win32/ButtonNames.h"

#include "common/win32/AccessibleNames.h"
#include "editor/win32/PlusButtonHints.h"

namespace editor::win32 {

void NamePlusButtons(HWND window) {
  for (const auto& hint : kPlusButtonHints)
    ::win32::NameForAssistiveTechnology(GetDlgItem(window, hint.button), hint.text);
}

}  // namespace editor::win32

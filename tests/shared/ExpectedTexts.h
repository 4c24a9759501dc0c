// Texts the program must show, written out once for the tests that expect
// them in more than one place: the native tests and the Windows tests read the
// same words. They are literals on purpose, so a wrong constant in the program
// fails a test.
#pragma once

#include <string>

namespace expected {

inline const std::wstring kDehQuestion =
    L"Command Line Parameter \"-deh\" is already being used.\r\nDo you want to select a different "
    L"DeHacked patch?";
inline const std::wstring kFileQuestion =
    L"Command Line Parameter \"-file\" is already being used.\r\nDo you want to select a "
    L"different file(s)?";
inline const std::wstring kNoRoomInModlist =
    L"There is not enough memory to add this to the Modlist.";
inline const std::wstring kNoRoomInParameters =
    L"There is not enough memory to add this to the Command Line Parameters.";
inline const std::wstring kSavedClearQuestion =
    L"Modlist.txt saved successfully.\r\nShould I clear the modlist textbox?";

}  // namespace expected

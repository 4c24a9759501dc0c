// Control and command IDs of the main window. The menu bar, the pop-up option
// menu and the tests all use these. IDOK (1) and IDCANCEL (2) are left free:
// Enter and Esc in the window's boxes send them and they do nothing here.
#pragma once

namespace editor::ids {

inline constexpr int kLblModname = 100;
inline constexpr int kTxtModname = 101;
inline constexpr int kLblDoomIWADneeded = 102;
inline constexpr int kCmdDoomIWADneeded = 103;
inline constexpr int kCmbDoomIWADneeded = 104;
inline constexpr int kLblCommandLineParameters = 105;
inline constexpr int kCmdCommandLineParameters = 106;
inline constexpr int kTxtCommandLineParameters = 107;
inline constexpr int kLblDescription = 108;
inline constexpr int kTxtDescription = 109;
inline constexpr int kCmdAddtoModlist = 110;
inline constexpr int kLblModlist = 111;
inline constexpr int kTxtModlist = 112;
inline constexpr int kCmdCreateModlist = 113;

inline constexpr int kMnuFileExit = 200;
inline constexpr int kMnuHelpAbout = 201;
inline constexpr int kMnuFileOpenModlist = 202;
// The File menu's recent lists, "&1 " to "&8 ", in their order.
inline constexpr int kMnuFileRecentFirst = 230;
// The Edit menu: the commands on the entry that holds the caret in the list.
inline constexpr int kMnuEditEntry = 210;
inline constexpr int kMnuEditDuplicateEntry = 211;
inline constexpr int kMnuEditMoveEntryUp = 212;
inline constexpr int kMnuEditMoveEntryDown = 213;
inline constexpr int kMnuEditDeleteEntry = 214;
// Find and Replace in the list.
inline constexpr int kMnuEditFind = 215;
inline constexpr int kMnuEditFindNext = 216;
inline constexpr int kMnuEditFindPrevious = 217;
inline constexpr int kMnuEditReplace = 218;
// The Tools menu: Zorvane.
inline constexpr int kMnuToolsPlayEntry = 220;
inline constexpr int kMnuToolsPlayFields = 221;
inline constexpr int kMnuToolsZorvaneLocation = 222;
inline constexpr int kMnuToolsCheckModlist = 223;
// The eight option items, in the order of the option table.
inline constexpr int kMnuCommandLineParametersFirst = 300;

}  // namespace editor::ids

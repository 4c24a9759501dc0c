// Fixed texts of the main window: its captions, hints, menus and the IWAD list.
#pragma once

#include <array>
#include <string_view>

namespace editor {

// Each text is a view over a whole literal, so a null follows its last character and data() can go
// to a Windows call that wants a terminated string. A piece cut off with substr loses that.
inline constexpr std::wstring_view kModNameLabel = L"Mod name:";
inline constexpr std::wstring_view kIwadLabel = L"Doom IWAD needed:";
inline constexpr std::wstring_view kParametersLabel = L"Command Line Parameters (opt.):";
inline constexpr std::wstring_view kDescriptionLabel = L"Description (optional):";
inline constexpr std::wstring_view kModlistLabel = L"Modlist:";
inline constexpr std::wstring_view kMoreButton = L"+";
inline constexpr std::wstring_view kAddButton = L"Add to Modlist";
inline constexpr std::wstring_view kCreateButton = L"Create Modlist";

// What the two "+" buttons do: their tooltips, and their names for assistive
// technology, which would otherwise only hear "+".
inline constexpr std::wstring_view kIwadButtonHint = L"Pick the IWAD file from disk";
inline constexpr std::wstring_view kParametersButtonHint = L"Add a command-line parameter";

// In the menu texts "&" makes the letter after it the access key, and what follows "\t" is shown
// as the shortcut. The shortcut part is display only: the key has to be bound separately, and the
// two must be kept in step.
inline constexpr std::wstring_view kFileMenu = L"&File";
inline constexpr std::wstring_view kFileOpenModlistItem = L"&Open Modlist...\tCtrl+O";
inline constexpr std::wstring_view kFileExitItem = L"E&xit";
inline constexpr std::wstring_view kEditMenu = L"&Edit";
inline constexpr std::wstring_view kEditEntryItem = L"&Edit Entry\tCtrl+E";
inline constexpr std::wstring_view kEditDuplicateEntryItem = L"&Duplicate Entry\tCtrl+D";
inline constexpr std::wstring_view kEditMoveEntryUpItem = L"Move Entry &Up\tAlt+Up";
// Access keys stay unique within one menu, because Windows only moves between items that share a
// letter instead of running one. "D" belongs to Duplicate Entry, so this item takes "w"; Delete
// Entry finds both "D" and "E" taken and uses "l".
inline constexpr std::wstring_view kEditMoveEntryDownItem = L"Move Entry Do&wn\tAlt+Down";
inline constexpr std::wstring_view kEditDeleteEntryItem = L"De&lete Entry";
inline constexpr std::wstring_view kEditFindItem = L"&Find...\tCtrl+F";
inline constexpr std::wstring_view kEditFindNextItem = L"Find &Next\tF3";
inline constexpr std::wstring_view kEditFindPreviousItem = L"Find &Previous\tShift+F3";
inline constexpr std::wstring_view kEditReplaceItem = L"&Replace...\tCtrl+H";
inline constexpr std::wstring_view kToolsMenu = L"&Tools";
inline constexpr std::wstring_view kToolsPlayEntryItem = L"&Play Entry\tF5";
// A letter may repeat in another menu: "F" is Find under Edit and Play Fields here.
inline constexpr std::wstring_view kToolsPlayFieldsItem = L"Play &Fields\tCtrl+F5";
inline constexpr std::wstring_view kToolsCheckModlistItem = L"&Check Modlist\tF7";
inline constexpr std::wstring_view kToolsZorvaneLocationItem = L"&Zorvane Location...";
inline constexpr std::wstring_view kHelpMenu = L"&Help";
inline constexpr std::wstring_view kHelpAboutItem = L"&About";

// Offered in this order, not sorted.
inline constexpr std::array<std::wstring_view, 7> kIwadItems{
    L"DOOM.WAD",   L"DOOM1.WAD",    L"DOOMU.WAD", L"DOOM2.WAD",
    L"DOOM2F.WAD", L"PLUTONIA.WAD", L"TNT.WAD",
};

}  // namespace editor

// Find Next, Find Previous, Replace and Replace All on the mod list box. Each
// reads the list once; a match is selected and scrolled into view, and every
// replacement is one change the box's own Ctrl+Z takes back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"
#include "editor/find/CharacterRules.h"
#include "editor/find/FindState.h"

namespace editor::find {

inline constexpr std::wstring_view kCannotFindPrefix = L"Cannot find \"";
inline constexpr std::wstring_view kCannotFindSuffix = L"\".";
inline constexpr std::wstring_view kReplacedPrefix = L"Replaced ";
inline constexpr std::wstring_view kReplacedOneSuffix = L" occurrence.";
inline constexpr std::wstring_view kReplacedSuffix = L" occurrences.";

// The text the Find and Replace dialogs open with: the text selected in the
// list when it is one line of at most `longest` characters, else the last
// search.
std::wstring TextToFind(Desktop& desktop, const FindState& state, std::size_t longest);

// Find Next in a dialog: `what` becomes the last search, and is looked for
// from the selection in `direction` with the state's options, once around
// the list.
void FindNext(Desktop& desktop, FindState& state, const std::wstring& what, Direction direction,
              const CharacterRules& rules);

enum class Again { Next, Previous };

// F3 and Shift+F3: the last search again, in the dialog's direction or
// against it. False, with nothing done, when nothing has been searched yet.
bool FindAgain(Desktop& desktop, const FindState& state, Again again, const CharacterRules& rules);

// Replaces the selection when it is a match, then selects the next match
// going down. Both texts become the last ones.
void Replace(Desktop& desktop, EditorState& state, const std::wstring& what,
             const std::wstring& with, const CharacterRules& rules);

// Replaces every match in the whole list in one change, then tells how many.
void ReplaceAll(Desktop& desktop, EditorState& state, const std::wstring& what,
                const std::wstring& with, const CharacterRules& rules);

}  // namespace editor::find

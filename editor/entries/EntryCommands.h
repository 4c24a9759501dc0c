// The Edit menu: the commands on the entry that holds the caret in the mod
// list box, whether or not the box has the focus. Each one changes only the
// lines it works on, as one change the box's own Ctrl+Z takes back.
#pragma once

#include <optional>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"
#include "editor/entries/ModlistEntry.h"

namespace editor {

inline constexpr std::wstring_view kCaretOnEntryFirst =
    L"Put the caret on an entry of the modlist first.";
inline constexpr std::wstring_view kCannotEditLine =
    L"This line cannot be edited in the entry fields without changing it; edit it in the modlist.";
inline constexpr std::wstring_view kReplaceFieldsQuestion =
    L"The entry fields are not empty.\r\nReplace them with the entry from the modlist?";

// The fields of the entry whose line holds the caret, read as Edit Entry
// reads them; nothing, after Edit Entry's error box, for an empty line, a
// line that is no entry, or one Add to Modlist could not have written.
std::optional<EntryFields> ReadEntryAtCaret(Desktop& desktop);

// Puts the entry's fields into the four entry boxes and takes its line out of
// the list; the next Add to Modlist puts it back there. Asks first when the
// entry boxes are not all empty.
void EditEntry(Desktop& desktop, EditorState& state);

// A copy of the entry's line right after it, the caret at the copy's start.
void DuplicateEntry(Desktop& desktop, EditorState& state);

// Swap the entry's line with its neighbour; the caret stays on the moved
// entry at the same column. At the top or the bottom nothing happens.
void MoveEntryUp(Desktop& desktop, EditorState& state);
void MoveEntryDown(Desktop& desktop, EditorState& state);

// Removes the entry's line with its CR LF (a last line without one takes the
// CR LF before it); the caret goes to the start of the line now in its
// place, or of the new last line. Nothing is asked: Ctrl+Z brings it back.
void DeleteEntry(Desktop& desktop, EditorState& state);

}  // namespace editor

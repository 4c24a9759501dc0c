// A line of the mod list read back into the four entry fields: the reverse of
// ComposeEntryLine, with the fields Zorvane sees when it splits the line at
// its commas.
#pragma once

#include <optional>
#include <string_view>

#include "editor/entries/ModlistEntry.h"

namespace editor {

// The fields of `line` (without its CR LF): the name is the text up to the
// first comma, the IWAD the text up to the next comma or the end. A third
// field that starts with "-" is the parameters, up to the next comma, and
// what follows that comma the description; a third field that does not
// start with "-" begins the description, which runs to the end of the line.
// The parameters get the one space at their end that the option menu leaves
// there; every "#" of the description becomes CR LF. Nothing for a line with
// no comma: it is not an entry.
std::optional<EntryFields> ReadEntryLine(std::wstring_view line);

// The fields of a line where they stand in it, split as ReadEntryLine splits
// them, without a copy: the parameters without the menu's space, the
// description as written.
struct EntryLineFields {
  std::wstring_view modName;
  std::wstring_view iwad;
  std::wstring_view parameters;  // empty when there are none
  std::wstring_view description;
  bool commaAfterIwad = false;
  bool commaAfterParameters = false;
};

// Nothing for a line with no comma: it is not an entry.
std::optional<EntryLineFields> SplitEntryLine(std::wstring_view line);

// Add to Modlist could have written the line the fields come from: its name
// and IWAD are not empty, and its fields compose to the very same line.
bool IsWrittenEntry(const EntryLineFields& fields);

enum class LineReading {
  Taken,        // the fields give back exactly this line
  NotAnEntry,   // no comma
  WouldChange,  // Add to Modlist could not have written it
};

struct EditableEntry {
  LineReading reading = LineReading::NotAnEntry;
  EntryFields fields;  // when taken
};

// Takes only a line that Add to Modlist could have written: its name and
// IWAD are not empty, and its fields compose to the very same line.
EditableEntry ReadEditableEntry(std::wstring_view line);

}  // namespace editor

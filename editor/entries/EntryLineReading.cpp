#include "editor/entries/EntryLineReading.h"

#include "common/Text.h"

namespace editor {

namespace {

constexpr wchar_t kParametersMark = L'-';

// The text up to the next separator, and whether one followed it; `rest`
// moves past both.
std::wstring_view NextField(std::wstring_view& rest, bool& separated) {
  const auto at = rest.find(kFieldSeparator);
  separated = at != std::wstring_view::npos;
  const auto field = rest.substr(0, at);
  rest = separated ? rest.substr(at + kFieldSeparator.size()) : std::wstring_view();
  return field;
}

std::wstring DescriptionOf(std::wstring_view written) {
  return text::ReplaceAll(written, kDescriptionLineBreak, text::kCrLf);
}

EntryFields FieldsOf(const EntryLineFields& split) {
  EntryFields fields{
      std::wstring(split.modName), std::wstring(split.iwad), {}, DescriptionOf(split.description)};
  if (!split.parameters.empty()) {
    fields.parameters = split.parameters;
    fields.parameters += text::kSpace;
  }
  return fields;
}

}  // namespace

std::optional<EntryLineFields> SplitEntryLine(std::wstring_view line) {
  std::wstring_view rest = line;
  bool separated = false;
  EntryLineFields fields;
  fields.modName = NextField(rest, separated);
  if (!separated) return std::nullopt;
  fields.iwad = NextField(rest, fields.commaAfterIwad);
  // What follows the IWAD (nothing, when no comma follows it) is the
  // parameters when it starts with "-", and otherwise the description.
  if (!rest.starts_with(kParametersMark)) {
    fields.description = rest;
    return fields;
  }
  fields.parameters = NextField(rest, fields.commaAfterParameters);
  fields.description = rest;
  return fields;
}

// The fields compose back to their line unless a comma stands before an
// empty last field, the parameters end in a space (the composed line trims
// it), or the description holds a CR LF (which composes to "#"). A "#" of
// the description reads as CR LF and composes back to "#".
bool IsWrittenEntry(const EntryLineFields& fields) {
  const bool emptyAfterComma = fields.parameters.empty()
                                   ? fields.commaAfterIwad && fields.description.empty()
                                   : fields.commaAfterParameters && fields.description.empty();
  return !fields.modName.empty() && !fields.iwad.empty() && !emptyAfterComma &&
         !fields.parameters.ends_with(text::kSpace) &&
         !text::Contains(fields.description, text::kCrLf);
}

std::optional<EntryFields> ReadEntryLine(std::wstring_view line) {
  const auto split = SplitEntryLine(line);
  if (!split) return std::nullopt;
  return FieldsOf(*split);
}

EditableEntry ReadEditableEntry(std::wstring_view line) {
  const auto split = SplitEntryLine(line);
  if (!split) return EditableEntry{LineReading::NotAnEntry, {}};
  if (!IsWrittenEntry(*split)) return EditableEntry{LineReading::WouldChange, {}};
  return EditableEntry{LineReading::Taken, FieldsOf(*split)};
}

}  // namespace editor

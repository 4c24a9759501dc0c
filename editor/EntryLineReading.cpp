#include "editor/EntryLineReading.h"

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

// The fields compose to `line` and its CR LF, compared where they stand: a
// check of a long list asks this of every line.
bool ComposesTo(const EntryFields& fields, std::wstring_view line) {
  const std::wstring composed = ComposeEntryLine(fields);
  const std::wstring_view written(composed);
  return written.size() == line.size() + text::kCrLf.size() && written.starts_with(line) &&
         written.ends_with(text::kCrLf);
}

}  // namespace

std::optional<EntryFields> ReadEntryLine(std::wstring_view line) {
  std::wstring_view rest = line;
  bool separated = false;
  EntryFields fields;
  fields.modName = NextField(rest, separated);
  if (!separated) return std::nullopt;
  fields.iwad = NextField(rest, separated);
  // What follows the IWAD (nothing, when no comma follows it) is the
  // parameters when it starts with "-", and otherwise the description.
  if (!rest.starts_with(kParametersMark)) {
    fields.description = DescriptionOf(rest);
    return fields;
  }
  fields.parameters = NextField(rest, separated);
  fields.parameters += text::kSpace;
  if (separated) fields.description = DescriptionOf(rest);
  return fields;
}

EditableEntry ReadEditableEntry(std::wstring_view line) {
  auto fields = ReadEntryLine(line);
  if (!fields) return EditableEntry{LineReading::NotAnEntry, {}};
  const bool written =
      !fields->modName.empty() && !fields->iwad.empty() && ComposesTo(*fields, line);
  if (!written) return EditableEntry{LineReading::WouldChange, {}};
  return EditableEntry{LineReading::Taken, std::move(*fields)};
}

}  // namespace editor

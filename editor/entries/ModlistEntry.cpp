#include "editor/entries/ModlistEntry.h"

#include <array>
#include <utility>

#include "common/Appending.h"
#include "common/Text.h"
#include "editor/entries/ModlistLines.h"

namespace editor {

namespace {

Message CommaQuestion(std::wstring_view what) {
  std::wstring question(kCommaQuestionPrefix);
  question += what;
  question += kCommaQuestionSuffix;
  return WarningQuestion(question);
}

// Puts `line` (with its CR LF) back as line number `number` of the list, or
// at its end when the list has fewer lines by now; the caret goes to its
// start. At the end of a list whose last line has no CR LF it gets one
// first, so the entry stays a line of its own. False, after its error box,
// when the list has no room for it.
bool PutEntryBack(Desktop& desktop, std::size_t number, const std::wstring& line) {
  ModlistLines lines(desktop);
  std::wstring replacement = line;
  const auto start = lines.StartOfLine(number);
  const std::size_t at = start ? *start : lines.Length();
  if (!start && at > 0 && !lines.EndsInBreak()) replacement.insert(0, text::kCrLf);
  if (!desktop.ReplaceRange(Field::Modlist, {at, at}, replacement)) {
    desktop.ShowMessage(NoRoomToAdd(Field::Modlist));
    return false;
  }
  desktop.PlaceCaret(Field::Modlist, at + replacement.size() - line.size());
  return true;
}

}  // namespace

std::wstring ComposeEntryLine(const EntryFields& fields) {
  std::wstring line = fields.modName;
  line += kFieldSeparator;
  line += fields.iwad;
  if (!fields.parameters.empty()) {
    line += kFieldSeparator;
    line += text::Trim(fields.parameters);
  }
  if (!fields.description.empty()) {
    line += kFieldSeparator;
    line += text::ReplaceAll(fields.description, text::kCrLf, kDescriptionLineBreak);
  }
  line += text::kCrLf;
  return line;
}

std::optional<std::wstring_view> FieldWithComma(const EntryFields& fields) {
  const std::array<std::pair<const std::wstring*, std::wstring_view>, 3> asked{{
      {&fields.modName, kModNameWhat},
      {&fields.iwad, kIwadWhat},
      {&fields.parameters, kParametersWhat},
  }};
  for (const auto& [value, what] : asked) {
    if (text::Contains(*value, kFieldSeparator)) return what;
  }
  return std::nullopt;
}

void AddToModlist(Desktop& desktop, EditorState& state) {
  EntryFields fields;
  fields.modName = desktop.GetText(Field::ModName);
  if (fields.modName.empty()) {
    desktop.ShowMessage(ErrorBox(kSetModName));
    return;
  }
  fields.iwad = desktop.GetText(Field::Iwad);
  if (fields.iwad.empty()) {
    desktop.ShowMessage(ErrorBox(kSelectIwad));
    return;
  }
  fields.parameters = desktop.GetText(Field::Parameters);
  fields.description = desktop.GetText(Field::Description);
  if (const auto what = FieldWithComma(fields);
      what && desktop.ShowMessage(CommaQuestion(*what)) != Answer::Yes) {
    return;
  }

  const auto line = ComposeEntryLine(fields);
  // A line the list has no room for is told, and the fields stay for another try.
  if (const auto waiting = state.document.WaitingEntryLine()) {
    if (!PutEntryBack(desktop, *waiting, line)) return;
    state.document.ForgetWaitingEntry();
  } else if (!AppendOrTell(desktop, Field::Modlist, line)) {
    return;
  }
  state.document.MarkChanged();
  // Only the fields that hold text are emptied: emptying an empty box again
  // costs its repaint and changes nothing.
  for (const auto& [field, text] :
       {std::pair{Field::ModName, &fields.modName}, std::pair{Field::Iwad, &fields.iwad},
        std::pair{Field::Parameters, &fields.parameters},
        std::pair{Field::Description, &fields.description}}) {
    if (!text->empty()) desktop.SetText(field, {});
  }
}

}  // namespace editor

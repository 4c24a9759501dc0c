/*
 * Builds the text line for one entry and adds it to the end of the list. The command reads the
 * window's fields into an EntryFields, stops at the first required one that is empty, asks before
 * it accepts a comma that would split a field, and only then composes and appends. The fields are
 * emptied last, so an attempt that stops early leaves the user's input in place.
 */
#include "editor/ModlistEntry.h"

#include <array>
#include <utility>

#include "common/Text.h"

namespace editor {

namespace {

Message CommaQuestion(std::wstring_view what) {
  std::wstring question(kCommaQuestionPrefix);
  question += what;
  question += kCommaQuestionSuffix;
  return WarningQuestion(question);
}

}  // namespace

// The name "Mod", the IWAD "DOOM2.WAD", the parameters "-fast " and a description of "a" and "b"
// on two lines give "Mod,DOOM2.WAD,-fast,a#b" and CR LF.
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

// Returns the wording for the first field with a comma, not its value. The description is left out
// because it comes last on the line: ReadEntryLine takes all that remains as the description,
// commas included.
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
  // The question is put only when a comma was found, and any answer but Yes leaves the list and
  // the fields as they were.
  if (const auto what = FieldWithComma(fields);
      what && desktop.ShowMessage(CommaQuestion(*what)) != Answer::Yes) {
    return;
  }

  desktop.AppendText(Field::Modlist, ComposeEntryLine(fields));
  state.document.MarkChanged();
  for (const auto field : {Field::ModName, Field::Iwad, Field::Parameters, Field::Description}) {
    desktop.SetText(field, {});
  }
}

}  // namespace editor

#include "editor/ModlistEntry.h"

#include "common/Text.h"

namespace editor {

namespace {

constexpr std::wstring_view kFieldSeparator = L",";
constexpr std::wstring_view kDescriptionLineBreak = L"#";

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

  desktop.AppendText(Field::Modlist, ComposeEntryLine(fields));
  state.document.MarkChanged();
  for (const auto field : {Field::ModName, Field::Iwad, Field::Parameters, Field::Description}) {
    desktop.SetText(field, {});
  }
}

}  // namespace editor

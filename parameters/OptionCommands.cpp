#include "parameters/OptionCommands.h"

#include <optional>
#include <string>
#include <utility>

#include "common/Appending.h"
#include "common/Text.h"
#include "filedialogs/modCommonDialog.h"
#include "filedialogs/modPublicFunctions.h"
#include "parameters/modPublicVariables.h"

namespace parameters {

namespace {

// What making room for an option did.
struct Room {
  bool granted = true;                 // false when the user keeps the old option
  std::optional<std::wstring> before;  // the text before the old option was taken out
};

// Puts the text back as it was before the old option was taken out, for a
// command that cannot finish.
void RestoreParameters(Desktop& desktop, const Room& room) {
  if (room.before) desktop.SetText(Field::Parameters, *room.before);
}

// False when the box had no room for the addition (and said so).
bool Append(Desktop& desktop, std::wstring_view addition) {
  if (addition.empty()) return true;  // a cancelled dialog leaves nothing to add
  return AppendOrTell(desktop, Field::Parameters, std::wstring(addition));
}

void RunSwitch(Desktop& desktop, const Option& option) {
  if (IsPresent(desktop.GetText(Field::Parameters), option)) {
    desktop.ShowMessage(ErrorBox(AlreadyUsedLine(option)));
    return;
  }
  Append(desktop, option.word);
}

// When the option is already there, asks whether to replace it and removes it
// at once on Yes.
Room MakeRoomFor(Desktop& desktop, const Option& option) {
  auto parameters = desktop.GetText(Field::Parameters);
  if (!IsPresent(parameters, option)) return {};
  std::wstring question = AlreadyUsedLine(option);
  question += text::kCrLf;
  question += option.question;
  if (desktop.ShowMessage(ErrorQuestion(question)) != Answer::Yes) return Room{false, {}};
  desktop.SetText(Field::Parameters, option.kind == OptionKind::FileList
                                         ? RemoveFileList(parameters, option)
                                         : RemoveOneWord(parameters, option));
  return Room{true, std::move(parameters)};
}

void RunValue(Desktop& desktop, const Option& option) {
  if (!option.dialog) return;
  const auto room = MakeRoomFor(desktop, option);
  if (!room.granted) return;
  const auto outcome = desktop.RunValueDialog(*option.dialog);
  if (!outcome.shown) {
    // The slot still holds an earlier answer: nothing is appended, and an
    // old option taken out to make room comes back.
    RestoreParameters(desktop, room);
    desktop.ShowMessage(ErrorBoxWithReason(kDialogNotShown, outcome.reason));
    return;
  }
  if (!Append(desktop, modPublicVariables::ResultSlot(*option.dialog)))
    RestoreParameters(desktop, room);
}

// The file dialog of -deh or -file; the bare names chosen, none on a cancel.
std::optional<std::wstring> ChooseFiles(Desktop& desktop, const Option& option) {
  const bool several = option.kind == OptionKind::FileList;
  const auto filter = several ? kFileFilter : kDehFilter;
  const auto flags = several ? modCommonDialog::kOfnExplorer | modCommonDialog::kOfnFileMustExist |
                                   modCommonDialog::kOfnAllowMultiSelect
                             : modCommonDialog::kOfnExplorer;
  const auto chosen =
      modCommonDialog::ShowOpen(desktop, modCommonDialog::ConvertFilter(filter), flags);
  if (chosen.empty()) return std::nullopt;
  return modPublicFunctions::ExtractFileNames(chosen);
}

}  // namespace

void RunOptionCommand(Desktop& desktop, OptionId id) {
  const auto& option = OptionFor(id);
  switch (option.kind) {
    case OptionKind::Switch:
      RunSwitch(desktop, option);
      break;
    case OptionKind::Value:
      RunValue(desktop, option);
      break;
    case OptionKind::File:
    case OptionKind::FileList:
      AddFileOption(desktop, id, [&] { return ChooseFiles(desktop, option); });
      break;
  }
}

void AddFileOption(Desktop& desktop, OptionId id,
                   const std::function<std::optional<std::wstring>()>& chooseNames) {
  const auto& option = OptionFor(id);
  const auto room = MakeRoomFor(desktop, option);
  if (!room.granted) return;
  const auto names = chooseNames();
  if (!names) return;
  std::wstring addition(option.word);
  addition += *names;
  addition += text::kSpace;
  if (!Append(desktop, addition)) RestoreParameters(desktop, room);
}

void AddFileOption(Desktop& desktop, OptionId id, const std::wstring& names) {
  AddFileOption(desktop, id, [&names] { return std::optional<std::wstring>(names); });
}

}  // namespace parameters

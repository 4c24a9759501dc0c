/*
 * Turns what was chosen in a value dialog into option text, driven by the dialog's table row and
 * independent of any window.
 */
#include "parameters/ValueDialogs.h"

#include <algorithm>
#include <string>

namespace parameters {

namespace {

bool IsChosen(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

const ValueDialogRow& ValueDialogFor(ValueDialog dialog) {
  const auto found =
      std::find_if(kValueDialogs.begin(), kValueDialogs.end(),
                   [dialog](const ValueDialogRow& row) { return row.dialog == dialog; });
  return found == kValueDialogs.end() ? kValueDialogs.front() : *found;
}

std::span<const std::wstring_view> FirstListItems(ValueDialog dialog) {
  return ValueDialogFor(dialog).lists.front().items;
}

std::optional<Message> OnValueDialogOk(ValueDialog dialog, ValueChoice choice) {
  const auto& row = ValueDialogFor(dialog);
  const std::array chosen{choice.first, choice.second};
  std::wstring option(OptionFor(row.option).word);
  for (std::size_t i = 0; i < row.lists.size(); ++i) {
    const auto& list = row.lists[i];
    const int index = i < chosen.size() ? chosen[i] : kNothingChosen;
    // The slot is written only after the loop, so a missing choice leaves its old content
    // untouched.
    if (!IsChosen(index, list.items.size())) return ErrorBox(list.missing);
    // Values are joined with nothing between them: warp choices 0 and 4 are the items "1" and "5"
    // and give "-warp 15 ", while skill choice 2 goes in as its position and gives "-skill 3 ".
    option += list.value == ValueOf::Position ? std::to_wstring(index + 1)
                                              : std::wstring(list.items[index]);
  }
  option += L' ';
  *row.slot = option;
  return std::nullopt;
}

void OnValueDialogCancel(ValueDialog dialog) {
  ValueDialogFor(dialog).slot->clear();
}

}  // namespace parameters

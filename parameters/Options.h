// The eight command-line options the program knows, and the text rules that
// find and remove them in the parameters text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"

namespace parameters {

enum class OptionId { Avg, Deh, Episode, File, LoadGame, Skill, Turbo, Warp };

enum class OptionKind {
  Switch,    // refused when already present
  Value,     // value from a dialog; replace question, one-word removal
  File,      // one file name; replace question, one-word removal
  FileList,  // several file names; replace question, file-list removal
};

struct Option {
  OptionId id;
  std::wstring_view caption;  // the menu item and the option itself, "-skill"
  std::wstring_view word;     // the option followed by one space, "-skill "
  OptionKind kind;
  std::wstring_view question;  // the replace question's second line; empty for switches
  std::optional<ValueDialog> dialog = std::nullopt;  // the dialog that asks for a Value's value
};

// In the order of the pop-up menu.
inline constexpr std::array<Option, 8> kOptions{{
    {OptionId::Avg, L"-avg", L"-avg ", OptionKind::Switch, L""},
    {OptionId::Deh, L"-deh", L"-deh ", OptionKind::File,
     L"Do you want to select a different DeHacked patch?"},
    {OptionId::Episode, L"-episode", L"-episode ", OptionKind::Value,
     L"Do you want to select a different episode?", ValueDialog::Episode},
    {OptionId::File, L"-file", L"-file ", OptionKind::FileList,
     L"Do you want to select a different file(s)?"},
    {OptionId::LoadGame, L"-loadgame", L"-loadgame ", OptionKind::Value,
     L"Do you want to select a different save slot?", ValueDialog::LoadGame},
    {OptionId::Skill, L"-skill", L"-skill ", OptionKind::Value,
     L"Do you want to select a different skill level?", ValueDialog::Skill},
    {OptionId::Turbo, L"-turbo", L"-turbo ", OptionKind::Switch, L""},
    {OptionId::Warp, L"-warp", L"-warp ", OptionKind::Value,
     L"Do you want to select a different episode and level to warp to?", ValueDialog::Warp},
}};

const Option& OptionFor(OptionId id);

// "Command Line Parameter "-avg" is already being used."
std::wstring AlreadyUsedLine(const Option& option);

// The option word occurs anywhere in the text, compared exactly.
bool IsPresent(std::wstring_view parameters, const Option& option);

// Deletes the option word, its value and the space after the value, wherever
// that span occurs. The value is whatever follows the word up to the next space.
std::wstring RemoveOneWord(const std::wstring& parameters, const Option& option);

// Deletes the option word and everything after it up to the next "-", wherever
// that span occurs.
std::wstring RemoveFileList(const std::wstring& parameters, const Option& option);

}  // namespace parameters

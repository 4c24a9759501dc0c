/*
 * Looks options up in the fixed table and finds or cuts them in the parameters text by plain
 * substring search; the removers build new text and leave storing it to their caller.
 */
#include "parameters/Options.h"

#include <algorithm>

#include "common/Text.h"

namespace parameters {

namespace {

constexpr std::wstring_view kAlreadyUsedPrefix = L"Command Line Parameter \"";
constexpr std::wstring_view kAlreadyUsedSuffix = L"\" is already being used.";
constexpr wchar_t kOptionStart = L'-';

}  // namespace

const Option& OptionFor(OptionId id) {
  const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                  [id](const Option& option) { return option.id == id; });
  // An id without a row gets the first row, so the end iterator is not dereferenced.
  return found == kOptions.end() ? kOptions.front() : *found;
}

std::wstring AlreadyUsedLine(const Option& option) {
  std::wstring line(kAlreadyUsedPrefix);
  line += option.caption;
  line += kAlreadyUsedSuffix;
  return line;
}

bool IsPresent(std::wstring_view parameters, const Option& option) {
  return text::Contains(parameters, option.word);
}

std::wstring RemoveOneWord(const std::wstring& parameters, const Option& option) {
  const auto start = parameters.find(option.word);
  if (start == std::wstring::npos) return parameters;
  const auto valueEnd = parameters.find(text::kSpace, start + option.word.size());
  // The + 1 takes in the space after the value: in "-skill 3 -avg " start is 0 and valueEnd 8, so
  // 9 characters go and "-avg " stays.
  const auto length = valueEnd == std::wstring::npos ? std::wstring::npos : valueEnd - start + 1;
  return text::ReplaceAll(parameters, std::wstring_view(parameters).substr(start, length), L"");
}

std::wstring RemoveFileList(const std::wstring& parameters, const Option& option) {
  const auto start = parameters.find(option.word);
  if (start == std::wstring::npos) return parameters;
  // Starting one further on skips the option's own dash: in "-file a.wad b.wad -avg " the next one
  // is at 18.
  const auto nextOption = parameters.find(kOptionStart, start + 1);
  const auto length = nextOption == std::wstring::npos ? std::wstring::npos : nextOption - start;
  return text::ReplaceAll(parameters, std::wstring_view(parameters).substr(start, length), L"");
}

}  // namespace parameters

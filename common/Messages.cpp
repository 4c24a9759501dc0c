/*
 * Builds the message boxes as plain data: each function picks a title, an icon and a button set
 * and passes them to one helper, so a finished Message can be compared or shown without this code
 * knowing any window.
 */
#include "common/Messages.h"

#include "common/Text.h"

namespace {

Message Make(std::wstring_view text, std::wstring_view title, std::uint32_t icon,
             std::uint32_t buttons) {
  // Icon and buttons occupy separate bits, so they combine without loss: 0x10 | 0x4 gives 0x14, an
  // error icon with Yes and No.
  return Message{std::wstring(text), std::wstring(title), icon | buttons};
}

}  // namespace

Message ErrorBox(std::wstring_view text) {
  return Make(text, box::kErrorTitle, box::kIconError, box::kOk);
}

Message ErrorBoxWithReason(std::wstring_view what, std::wstring_view reason) {
  std::wstring report(what);
  report += text::kCrLf;
  report += reason;
  return ErrorBox(report);
}

Message ErrorQuestion(std::wstring_view text) {
  return Make(text, box::kErrorTitle, box::kIconError, box::kYesNo);
}

Message InformationQuestion(std::wstring_view text) {
  return Make(text, box::kInformationTitle, box::kIconInformation, box::kYesNo);
}

Message WarningQuestion(std::wstring_view text) {
  return Make(text, kApplicationTitle, box::kIconWarning, box::kYesNo);
}

Message InformationBox(std::wstring_view text) {
  return Make(text, kApplicationTitle, box::kIconInformation, box::kOk);
}

/*
 * Tries the append first and, only when the box refuses it, builds an error text around the
 * field's name and shows it.
 */
#include "common/Appending.h"

namespace {

// Views of string literals, so what FieldName returns stays valid for the whole run.
constexpr std::wstring_view kModNameName = L"Mod name";
constexpr std::wstring_view kIwadName = L"Doom IWAD needed";
constexpr std::wstring_view kParametersName = L"Command Line Parameters";
constexpr std::wstring_view kDescriptionName = L"Description";
constexpr std::wstring_view kModlistName = L"Modlist";

}  // namespace

std::wstring_view FieldName(Field field) {
  switch (field) {
    case Field::ModName:
      return kModNameName;
    case Field::Iwad:
      return kIwadName;
    case Field::Parameters:
      return kParametersName;
    case Field::Description:
      return kDescriptionName;
    // Leaves the switch for the shared return below, which also answers a value outside the enum.
    case Field::Modlist:
      break;
  }
  return kModlistName;
}

Message NoRoomToAdd(Field field) {
  std::wstring text(kNoRoomPrefix);
  text += FieldName(field);
  text += kNoRoomSuffix;
  return ErrorBox(text);
}

bool AppendOrTell(Desktop& desktop, Field field, const std::wstring& addition) {
  if (desktop.AppendText(field, addition)) return true;
  // Modal, so the caller gets its false only after the user has closed the box.
  desktop.ShowMessage(NoRoomToAdd(field));
  return false;
}

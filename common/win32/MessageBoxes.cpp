/*
 * Passes a message's text, title and flags straight to MessageBoxW and turns the pressed button's
 * id into an Answer. The flags go through untranslated, so the static_asserts stop the build if a
 * constant differs from the platform's.
 */
#include "common/win32/MessageBoxes.h"

namespace win32 {

static_assert(box::kOk == MB_OK);
static_assert(box::kYesNoCancel == MB_YESNOCANCEL);
static_assert(box::kYesNo == MB_YESNO);
static_assert(box::kIconError == MB_ICONERROR);
static_assert(box::kIconWarning == MB_ICONWARNING);
static_assert(box::kIconInformation == MB_ICONINFORMATION);
static_assert(box::kDefaultButton1 == MB_DEFBUTTON1);
static_assert(box::kDefaultButton2 == MB_DEFBUTTON2);
static_assert(static_cast<int>(Answer::Ok) == IDOK);
static_assert(static_cast<int>(Answer::Cancel) == IDCANCEL);
static_assert(static_cast<int>(Answer::Yes) == IDYES);
static_assert(static_cast<int>(Answer::No) == IDNO);

Answer ShowMessageOver(HWND owner, const Message& message) {
  switch (MessageBoxW(owner, message.text.c_str(), message.title.c_str(), message.flags)) {
    case IDYES:
      return Answer::Yes;
    case IDNO:
      return Answer::No;
    case IDCANCEL:
      return Answer::Cancel;
    // IDOK lands here, and so does the 0 that MessageBoxW returns when it cannot show the box.
    default:
      return Answer::Ok;
  }
}

}  // namespace win32

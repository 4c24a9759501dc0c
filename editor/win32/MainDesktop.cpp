/*
 * Carries out the commands' requests on the real window: a field is mapped to its control, then to
 * the edit box inside it, and texts, rows and selections are read or changed there by window
 * messages. Dialogs, files and encodings are handed on to other modules. The methods that change a
 * text also raise one shared mark, which TakeTextsSet reads and clears, so that the upkeep after a
 * message learns of the change.
 */
#include "editor/win32/MainDesktop.h"

#include <utility>

#include "common/win32/Ansi.h"
#include "common/win32/Controls.h"
#include "common/win32/EditText.h"
#include "common/win32/FileReader.h"
#include "common/win32/FileWriter.h"
#include "common/win32/MessageBoxes.h"
#include "editor/document/win32/SaveQuestion.h"
#include "editor/win32/MainWindowIds.h"
#include "filedialogs/win32/FileDialogs.h"
#include "parameters/win32/ValueDialogs.h"

namespace editor::win32 {

namespace {

// Modlist leaves the switch for the last return, which also serves a value that names no field.
int ControlId(Field field) {
  switch (field) {
    case Field::ModName:
      return ids::kTxtModname;
    case Field::Iwad:
      return ids::kCmbDoomIWADneeded;
    case Field::Parameters:
      return ids::kTxtCommandLineParameters;
    case Field::Description:
      return ids::kTxtDescription;
    case Field::Modlist:
      break;
  }
  return ids::kTxtModlist;
}

}  // namespace

HWND MainDesktop::Control(Field field) const {
  return GetDlgItem(window_, ControlId(field));
}

std::wstring MainDesktop::GetText(Field field) {
  return ::win32::WindowText(Control(field));
}

void MainDesktop::SetText(Field field, const std::wstring& value) {
  // The mark is needed because a multi-line edit box sends no EN_CHANGE when its text is set this
  // way. It is raised even if the new text equals the old.
  textsSet_ = true;
  SetWindowTextW(Control(field), value.c_str());
}

bool MainDesktop::TakeTextsSet() {
  // Reading clears the mark, so it serves a single reader: a second call straight after gives
  // false.
  return std::exchange(textsSet_, false);
}

std::size_t MainDesktop::TextLength(Field field) {
  return ::win32::TextLengthOf(EditBox(field));
}

std::size_t MainDesktop::TextLimit(Field field) {
  return static_cast<std::size_t>(SendMessageW(EditBox(field), EM_GETLIMITTEXT, 0, 0));
}

std::wstring MainDesktop::TextStart(Field field, std::size_t count) {
  return ::win32::TextStartOf(EditBox(field), count);
}

std::wstring MainDesktop::TextEnd(Field field, std::size_t count) {
  return ::win32::TextEndOf(EditBox(field), count);
}

// The IWAD field is a combo box, and the EM_ messages are meant for the edit box inside it. If
// that cannot be found, the combo box itself is returned.
HWND MainDesktop::EditBox(Field field) const {
  const HWND control = Control(field);
  if (field != Field::Iwad) return control;
  COMBOBOXINFO combo{};
  combo.cbSize = sizeof(combo);
  return GetComboBoxInfo(control, &combo) && combo.hwndItem ? combo.hwndItem : control;
}

bool MainDesktop::AppendText(Field field, const std::wstring& addition) {
  textsSet_ = true;
  const HWND box = EditBox(field);
  // Selection and view are read before the append, which moves both. The view is needed only to
  // undo a failed append in a multi-line box.
  const auto selection = ::win32::SelectionOf(box);
  const bool multiLine = field == Field::Modlist || field == Field::Description;
  const auto before = multiLine ? ::win32::ViewOf(box) : ::win32::EditView{};
  if (!::win32::AppendAtEnd(box, addition)) {
    ::win32::Select(box, selection);
    if (multiLine) ::win32::ScrollTo(box, before);
    return false;
  }
  if (field != Field::Modlist) {
    ::win32::Select(box, selection);
    return true;
  }
  // The list shows its new entry, from the left edge, whatever the selection:
  // the box has scrolled to the caret just after it, and the view stays there
  // while the selection goes back. A caret that comes back into that view
  // (the caret at the end, as after typing) moves without it.
  SendMessageW(box, WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), 0);
  if (::win32::ShownAboveTheCaret(box, selection.caret)) {
    ::win32::Select(box, selection);
  } else {
    ::win32::SelectInPlace(box, selection);
  }
  return true;
}

// The rows come from the box's own line messages: each costs the rows it
// touches, never a copy of the whole text.

std::size_t MainDesktop::RowCount(Field field) {
  return static_cast<std::size_t>(SendMessageW(EditBox(field), EM_GETLINECOUNT, 0, 0));
}

std::size_t MainDesktop::RowOf(Field field, std::size_t position) {
  return static_cast<std::size_t>(SendMessageW(EditBox(field), EM_LINEFROMCHAR, position, 0));
}

// Expects a row below RowCount; for a later one the message answers -1, which is no position once
// cast.
std::size_t MainDesktop::RowStart(Field field, std::size_t row) {
  return static_cast<std::size_t>(SendMessageW(EditBox(field), EM_LINEINDEX, row, 0));
}

// Takes a character position, not a row number, so pass RowStart's result. In "ab\r\ncde" row 1
// starts at 4, and position 4 gives length 3; the line break is not counted.
std::size_t MainDesktop::RowLengthAt(Field field, std::size_t position) {
  return static_cast<std::size_t>(SendMessageW(EditBox(field), EM_LINELENGTH, position, 0));
}

std::wstring MainDesktop::RowText(Field field, std::size_t row) {
  return ::win32::RowTextOf(EditBox(field), row);
}

TextRange MainDesktop::GetSelection(Field field) {
  DWORD start = 0;
  DWORD end = 0;
  // The ends come back through the pointers because the message's return value holds only 16 bits
  // for each, too few for a text beyond 65,535 characters. With nothing selected both are the
  // caret's position.
  SendMessageW(EditBox(field), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return TextRange{start, end};
}

bool MainDesktop::ReplaceRange(Field field, TextRange range, const std::wstring& replacement) {
  textsSet_ = true;
  return ::win32::ReplaceInBox(EditBox(field), static_cast<DWORD>(range.start),
                               static_cast<DWORD>(range.end), replacement);
}

void MainDesktop::PlaceCaret(Field field, std::size_t position) {
  const HWND box = EditBox(field);
  // Equal ends make an empty selection, which is the caret. EM_SETSEL does not scroll, so the box
  // is then told to bring the caret into view.
  SendMessageW(box, EM_SETSEL, position, static_cast<LPARAM>(position));
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

void MainDesktop::Select(Field field, TextRange range) {
  const HWND box = EditBox(field);
  SendMessageW(box, EM_SETSEL, range.start, static_cast<LPARAM>(range.end));
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

// The modal windows need no care for the focus: when one closes, the main
// window is activated again and gives the focus back to where it was.

Answer MainDesktop::ShowMessage(const Message& message) {
  // The dialog may have been destroyed since it was named as owner; the box then stands over the
  // main window.
  if (!messageOwner_ || !IsWindow(messageOwner_)) return ::win32::ShowMessageOver(window_, message);
  // A message box disables only its owner, here the dialog, so the main window is disabled by
  // hand. OnDropFiles also relies on this to refuse files meanwhile.
  EnableWindow(window_, FALSE);
  const Answer answer = ::win32::ShowMessageOver(messageOwner_, message);
  EnableWindow(window_, TRUE);
  return answer;
}

SaveChoice MainDesktop::AskToSave(const SaveQuestion& question) {
  return AskToSaveOver(window_, question);
}

FileDialogResult MainDesktop::RunFileDialog(const FileDialogRequest& request) {
  return filedialogs::win32::RunFileDialog(window_, instance_, request);
}

bool MainDesktop::IsPlainFile(const std::wstring& path) {
  return filedialogs::win32::IsPlainFile(path);
}

EncodedText MainDesktop::ToAnsi(const std::wstring& value) {
  return ::win32::ToAnsi(value);
}

std::wstring MainDesktop::FromAnsi(const std::string& bytes) {
  return ::win32::FromAnsi(bytes);
}

ReadOutcome MainDesktop::ReadFileContents(const std::wstring& path, std::size_t maxBytes) {
  // The leading :: matters: inside editor::win32 a plain win32 would mean this namespace, and a
  // bare ReadFileContents would call this method again.
  return ::win32::ReadFileContents(path, maxBytes);
}

WriteOutcome MainDesktop::ReplaceFileContents(const std::wstring& path, const std::string& bytes) {
  return ::win32::ReplaceFileContents(path, bytes);
}

DialogOutcome MainDesktop::RunValueDialog(ValueDialog dialog) {
  return parameters::win32::ShowValueDialog(window_, instance_, dialog);
}

std::wstring MainDesktop::FullPath(const std::wstring& path) {
  // The first call gives the size with the ending null, the second the length without it. For
  // "a.txt" in "C:\mods" that is 14, then 13, and the resize drops the null.
  const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (length == 0) return path;  // left to the open, which says what is wrong with it
  std::wstring full(length, L'\0');
  const DWORD copied = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
  // A result of `length` or more means that the buffer was too small, as when the current folder
  // changed between the calls; the path is then returned as given.
  if (copied == 0 || copied >= length) return path;
  full.resize(copied);
  return full;
}

}  // namespace editor::win32

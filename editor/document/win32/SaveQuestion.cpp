/*
 * Asks whether to save a changed list and turns the button pressed into a SaveChoice.
 * AskToSaveOver prefers the task dialog, found at run time, and falls back to a message box when
 * the function is missing, the test switch is on or the dialog fails. On both ways an answer that
 * is neither save nor don't save counts as Cancel, so an unexpected result is never taken as leave
 * to drop the list.
 */
#include "editor/document/win32/SaveQuestion.h"

#include <commctrl.h>

#include <iterator>

#include "common/win32/MessageBoxes.h"

namespace editor::win32 {

namespace {

constexpr wchar_t kCommonControls[] = L"comctl32.dll";
constexpr char kTaskDialogName[] = "TaskDialogIndirect";
// The buttons' IDs are the answers a message box would give.
constexpr int kSaveId = IDYES;
constexpr int kDontSaveId = IDNO;
constexpr int kCancelId = IDCANCEL;
// Esc and the close box cancel; the dialog stands over its owner.
constexpr TASKDIALOG_FLAGS kTaskDialogFlags =
    TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;

bool messageBoxForTests = false;

using TaskDialogIndirectFn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Comes with version 6 of the common controls, which the program's manifest asks for.
TaskDialogIndirectFn TaskDialogFunction() {
  // This finds only a library the process has already loaded and adds no reference to it, so there
  // is nothing to free.
  const HMODULE controls = GetModuleHandleW(kCommonControls);
  return controls ? reinterpret_cast<TaskDialogIndirectFn>(
                        reinterpret_cast<void (*)()>(GetProcAddress(controls, kTaskDialogName)))
                  : nullptr;
}

SaveChoice ChoiceOf(int id) {
  switch (id) {
    case kSaveId:
      return SaveChoice::Save;
    case kDontSaveId:
      return SaveChoice::DontSave;
    default:
      return SaveChoice::Cancel;
  }
}

// A message box has fixed buttons, so only the instruction and title are used and the question's
// own button texts are left out.
SaveChoice AskWithMessageBox(HWND owner, const SaveQuestion& question) {
  const Message box{question.instruction, question.title,
                    box::kIconWarning | box::kYesNoCancel | box::kDefaultButton1};
  switch (::win32::ShowMessageOver(owner, box)) {
    case Answer::Yes:
      return SaveChoice::Save;
    case Answer::No:
      return SaveChoice::DontSave;
    default:
      return SaveChoice::Cancel;
  }
}

}  // namespace

SaveChoice AskToSaveOver(HWND owner, const SaveQuestion& question) {
  // Looked up on the first call and kept, a null result included; the test switch is read anew on
  // each call.
  static const auto taskDialog = TaskDialogFunction();
  if (!taskDialog || messageBoxForTests) return AskWithMessageBox(owner, question);
  // The buttons only point into the question's strings, which must stay unchanged until the dialog
  // closes.
  const TASKDIALOG_BUTTON buttons[] = {
      {kSaveId, question.save.c_str()},
      {kDontSaveId, question.dontSave.c_str()},
      {kCancelId, question.cancel.c_str()},
  };
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof(config);
  config.hwndParent = owner;
  config.dwFlags = kTaskDialogFlags;
  config.pszWindowTitle = question.title.c_str();
  config.pszMainIcon = TD_WARNING_ICON;
  config.pszMainInstruction = question.instruction.c_str();
  config.cButtons = static_cast<UINT>(std::size(buttons));
  config.pButtons = buttons;
  config.nDefaultButton = kSaveId;
  int pressed = kCancelId;
  if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) {
    return AskWithMessageBox(owner, question);
  }
  return ChoiceOf(pressed);
}

void UseMessageBoxForSaveQuestionForTests(bool use) {
  messageBoxForTests = use;
}

}  // namespace editor::win32

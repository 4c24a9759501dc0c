#include "zorvane/win32/CheckDesktop.h"

#include <utility>

#include "common/win32/EditText.h"
#include "zorvane/win32/DiskLookup.h"
#include "zorvane/win32/ProblemsDialog.h"

namespace zorvane::win32 {

namespace {

std::function<std::shared_ptr<FileLookup>()> lookupForTests;

}  // namespace

void MainCheckDesktop::UseLookupForTests(std::function<std::shared_ptr<FileLookup>()> make) {
  lookupForTests = std::move(make);
}

std::shared_ptr<FileLookup> MainCheckDesktop::MakeLookup() {
  if (lookupForTests) return lookupForTests();
  return std::make_shared<DiskLookup>();
}

std::optional<std::size_t> MainCheckDesktop::ShowProblems(const std::wstring& folder,
                                                          const std::vector<ProblemRow>& rows) {
  return ShowProblemsDialog(window_, instance_, folder, rows);
}

// The whole line selected, with the caret at its start so that the view
// shows where the line begins.
void MainCheckDesktop::GoToLine(TextRange line) {
  const HWND box = GetDlgItem(window_, listBox_);
  ::win32::Select(
      box, ::win32::EditSelection{static_cast<DWORD>(line.end), static_cast<DWORD>(line.start)});
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
  SetFocus(box);
}

}  // namespace zorvane::win32

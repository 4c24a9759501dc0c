#include "zorvane/CheckModlist.h"

#include <utility>

namespace zorvane {

namespace {

Message EveryFileFoundBox() {
  return Message{std::wstring(kEveryFileFound), std::wstring(kApplicationTitle),
                 box::kIconInformation | box::kOk};
}

std::optional<std::vector<ProblemRow>> Check(CheckDesktop& check, CheckPlan plan) {
  const auto findings = LookUpAll(std::move(plan.lookups), check.MakeLookup(), check.Wait());
  if (!findings) return std::nullopt;
  return ProblemsOf(plan, *findings);
}

}  // namespace

void CheckModlist(Desktop& desktop, CheckDesktop& check, const std::wstring& folder) {
  const auto rows = Check(check, PlanCheck(desktop.GetText(Field::Modlist), folder));
  if (!rows) return;
  if (rows->empty()) {
    desktop.ShowMessage(EveryFileFoundBox());
    return;
  }
  if (const auto chosen = check.ShowProblems(folder, *rows)) {
    check.GoToLine(rows->at(*chosen).where);
  }
}

std::optional<std::vector<ProblemRow>> CheckEntry(CheckDesktop& check,
                                                  const editor::EntryFields& entry,
                                                  const std::wstring& folder) {
  return Check(check, PlanEntryCheck(entry, folder));
}

}  // namespace zorvane

/*
 * Checks the files a whole mod list or a single entry names against one folder, and turns the
 * outcome into a box, a problem dialog or a yes or no for a play. Both ways go through Check,
 * which hands lookups to a LookupRun while the plan is made, then joins plan and findings into
 * rows. A missing result ends the command silently, while an empty one means no problem was found.
 */
#include "zorvane/CheckModlist.h"

#include <utility>

#include "common/Text.h"
#include "zorvane/ZorvaneLocation.h"
#include "zorvane/ZorvaneRun.h"

namespace zorvane {

namespace {

Message FilesMissingQuestion(const std::vector<ProblemRow>& rows) {
  std::wstring text(kFilesMissingIntro);
  for (const auto& row : rows) {
    text += text::kCrLf;
    text += row.file;
    text += kProblemOpen;
    text += ProblemText(row.problem);
    text += kProblemClose;
  }
  text += text::kCrLf;
  text += kPlayAnyway;
  auto question = WarningQuestion(text);
  // Added to the flags already set, so that Enter pressed at once does not start the play.
  question.flags |= box::kDefaultButton2;
  return question;
}

Message EveryFileFoundBox() {
  return Message{std::wstring(kEveryFileFound), std::wstring(kApplicationTitle),
                 box::kIconInformation | box::kOk};
}

// The lookups begin while the plan is still being made.
template <typename Plan>
std::optional<std::vector<ProblemRow>> Check(CheckDesktop& check, Plan plan) {
  LookupRun run(check.MakeLookup(), check.Wait(), check.Threads());
  // The sink refers to the local run, so a plan must not keep it after Check returns.
  const auto planned = plan([&run](LookupRequest request) { run.Add(std::move(request)); });
  const auto findings = run.Finish();
  if (!findings) return std::nullopt;
  return ProblemsOf(planned, *findings);
}

}  // namespace

void CheckModlist(Desktop& desktop, settings::Settings& settings, Launcher& launcher,
                  CheckDesktop& check) {
  const auto program = LocateZorvane(desktop, settings, launcher);
  if (!program) return;
  CheckModlistIn(desktop, check, FolderOf(*program));
}

void CheckModlistIn(Desktop& desktop, CheckDesktop& check, const std::wstring& folder) {
  const auto list = desktop.GetText(Field::Modlist);
  const auto rows =
      Check(check, [&](const LookupSink& lookUp) { return PlanCheck(list, folder, lookUp); });
  if (!rows) return;
  if (rows->empty()) {
    desktop.ShowMessage(EveryFileFoundBox());
    return;
  }
  if (const auto chosen = check.ShowProblems(folder, *rows)) {
    // The chosen row is an index into the same rows the dialog was given; at throws if it is out
    // of range.
    check.GoToLine(rows->at(*chosen).where);
  }
}

std::optional<std::vector<ProblemRow>> CheckEntry(CheckDesktop& check,
                                                  const editor::EntryFields& entry,
                                                  const std::wstring& folder) {
  return Check(check,
               [&](const LookupSink& lookUp) { return PlanEntryCheck(entry, folder, lookUp); });
}

bool MayPlay(Desktop& desktop, CheckDesktop& check, const editor::EntryFields& entry,
             const std::wstring& folder) {
  const auto rows = CheckEntry(check, entry, folder);
  if (!rows) return false;
  // With no rows the question is skipped; any answer but Yes stops the play.
  return rows->empty() || desktop.ShowMessage(FilesMissingQuestion(*rows)) == Answer::Yes;
}

}  // namespace zorvane

/*
 * Both commands gather an IWAD and parameters and hand them to Play, which finds the program,
 * checks the files and starts it. Each step can end the command, so nothing starts unless those
 * before it went through.
 */
#include "zorvane/PlayCommands.h"

#include "editor/entries/EntryCommands.h"
#include "editor/entries/ModlistEntry.h"
#include "zorvane/CheckModlist.h"
#include "zorvane/ZorvaneLocation.h"
#include "zorvane/ZorvaneRun.h"

namespace zorvane {

void PlayEntry(Desktop& desktop, settings::Settings& settings, Launcher& launcher,
               CheckDesktop& check) {
  const auto entry = editor::ReadEntryAtCaret(desktop);
  if (!entry) return;
  Play(desktop, settings, launcher, check, entry->iwad, entry->parameters);
}

void PlayFields(Desktop& desktop, settings::Settings& settings, Launcher& launcher,
                CheckDesktop& check) {
  const auto iwad = desktop.GetText(Field::Iwad);
  if (iwad.empty()) {
    desktop.ShowMessage(ErrorBox(editor::kSelectIwad));
    return;
  }
  Play(desktop, settings, launcher, check, iwad, desktop.GetText(Field::Parameters));
}

void Play(Desktop& desktop, settings::Settings& settings, Launcher& launcher, CheckDesktop& check,
          std::wstring_view iwad, std::wstring_view parameters) {
  const auto program = LocateZorvane(desktop, settings, launcher);
  if (!program) return;
  // PlanEntryCheck takes file names from these two fields alone, so the other two stay empty.
  const editor::EntryFields files{{}, std::wstring(iwad), std::wstring(parameters), {}};
  // RunFor takes its start folder from FolderOf too, so relative names are checked against the
  // folder the program starts in.
  if (!MayPlay(desktop, check, files, FolderOf(*program))) return;
  const auto started = launcher.Start(RunFor(*program, iwad, parameters));
  if (!started.started) desktop.ShowMessage(ErrorBoxWithReason(kCannotStart, started.reason));
}

}  // namespace zorvane

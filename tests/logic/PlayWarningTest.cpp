// Before Play Entry or Play Fields starts Zorvane, the files of that one
// entry are looked up in its folder; the user is asked when any is not there.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/logic/MemorySettings.h"
#include "tests/logic/ScriptedCheck.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/SettingsBytes.h"
#include "zorvane/PlayCommands.h"

namespace {

using testing_check::ScriptedCheckDesktop;
using testing_check::ScriptedFile;
using testing_desktop::MemorySettings;
using testing_desktop::ScriptedDesktop;
using zorvane::PathKind;

const std::wstring kProgram = L"C:\\Games\\Zorvane\\zorvane.exe";
// Ends in a backslash because the file names are appended to it directly.
const std::wstring kFolder = L"C:\\Games\\Zorvane\\";
// MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2: No is the default.
constexpr std::uint32_t kQuestionFlags = 0x30 | 0x4 | 0x100;

// Says that the stored program is there, so no question about Zorvane's location comes up and the
// one box a test can meet is about the entry's files.
class StartsRecorded final : public zorvane::Launcher {
 public:
  bool IsFile(const std::wstring& path) override { return path == kProgram; }
  zorvane::StartOutcome Start(const zorvane::ZorvaneRun& run) override {
    starts.push_back(run);
    return {};
  }

  std::vector<zorvane::ZorvaneRun> starts;
};

// Takes the lines joined by \r\n but without one at the end, since the break before "Play anyway?"
// is added here. The whole box is compared, flags included, so a default button of Yes would fail
// the test.
Message Question(const std::wstring& lines) {
  return Message{L"These files are not in Zorvane's folder:\r\n" + lines + L"\r\nPlay anyway?",
                 L"Plenvar", kQuestionFlags};
}

enum class Command { Entry, Fields };

// One entry or set of fields, the files that exist for it, and what should follow. A case that
// expects no question can leave out the last two members, whose defaults then mean a plain start.
struct WarningCase {
  const char* name;
  Command command;
  std::vector<std::wstring> there;  // files in Zorvane's folder, each a WAD unless named below
  std::set<std::wstring> pwads;     // of those, files that start with "PWAD"
  // Names here and in pwads have an effect only when they are also in there, because the test
  // walks through that list alone.
  std::set<std::wstring> unreadable;
  std::optional<std::wstring> asked;  // the lines of the question; nothing: no question
  Answer answer = Answer::No;
  bool started = true;
};

class PlayWarning : public testing::TestWithParam<WarningCase> {};

TEST_P(PlayWarning, AsksOnlyWhenAFileIsNotThere) {
  const auto& item = GetParam();
  MemorySettings file(settings_bytes::ZorvaneOnly(kProgram));
  settings::Settings settings(file);
  StartsRecorded launcher;
  ScriptedDesktop desktop;
  // a.wad is named twice on purpose: the question must list it once, while the command line must
  // keep both.
  desktop.texts[Field::Modlist] = L"Castle,DOOM2.WAD,-file a.wad b.wad a.wad -deh fix.deh\r\n";
  desktop.texts[Field::Iwad] = L"TNT.WAD";
  // The spaces at both ends must be gone from the command line, which the expected text below
  // shows.
  desktop.texts[Field::Parameters] = L"  -warp 1 -file a.wad  ";
  ScriptedCheckDesktop check;
  for (const auto& name : item.there) {
    // A file that is in no set starts with "IWAD", even a.wad. That raises no question, since the
    // kind of file matters just for the one given as the IWAD.
    const bool iwad = !item.pwads.contains(name);
    check.Add(kFolder + name,
              ScriptedFile{PathKind::File, iwad ? "IWAD" : "PWAD", item.unreadable.contains(name)});
  }
  // A case without a question scripts no message, so the play has to get through without an
  // answer.
  if (item.asked) desktop.ExpectMessage(Question(*item.asked), item.answer);
  if (item.command == Command::Entry) {
    zorvane::PlayEntry(desktop, settings, launcher, check);
  } else {
    zorvane::PlayFields(desktop, settings, launcher, check);
  }
  // An ASSERT, because starts[0] below needs the entry to exist.
  ASSERT_EQ(launcher.starts.size(), item.started ? 1u : 0u);
  if (item.started) {
    // After Yes the command line is the same as if every file were there: the missing ones are
    // passed on too, not left out.
    EXPECT_EQ(launcher.starts[0].commandLine,
              item.command == Command::Entry
                  ? L"\"" + kProgram + L"\" -iwad DOOM2.WAD -file a.wad b.wad a.wad -deh fix.deh"
                  : L"\"" + kProgram + L"\" -iwad TNT.WAD -warp 1 -file a.wad");
  }
}

// In EveryFileThere fix.deh cannot be read, yet nothing is asked: being there is enough for it. An
// IWAD must also be readable and start with "IWAD". EachFileOnceInItsOrder shows the order of the
// lines: the IWAD, then the files as the parameters first name them, so the second a.wad adds
// none. In TheFieldsToo the 1 after -warp is not looked up as a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayWarning,
    testing::Values(WarningCase{"EveryFileThere",
                                Command::Entry,
                                {L"DOOM2.WAD", L"a.wad", L"b.wad", L"fix.deh"},
                                {L"a.wad", L"b.wad"},
                                {L"fix.deh"},
                                std::nullopt},
                    WarningCase{"AWadMissingAndNo",
                                Command::Entry,
                                {L"DOOM2.WAD", L"a.wad", L"fix.deh"},
                                {},
                                {},
                                L"b.wad (not found)",
                                Answer::No,
                                false},
                    WarningCase{"AWadMissingAndYes",
                                Command::Entry,
                                {L"DOOM2.WAD", L"a.wad", L"fix.deh"},
                                {},
                                {},
                                L"b.wad (not found)",
                                Answer::Yes,
                                true},
                    WarningCase{
                        "EachFileOnceInItsOrder",
                        Command::Entry,
                        {L"DOOM2.WAD"},
                        {L"DOOM2.WAD"},
                        {},
                        L"DOOM2.WAD (not an IWAD)\r\na.wad (not found)\r\nb.wad (not found)\r\n"
                        L"fix.deh (not found)",
                        Answer::No,
                        false},
                    WarningCase{"AnIwadThatCannotBeRead",
                                Command::Entry,
                                {L"DOOM2.WAD", L"a.wad", L"b.wad", L"fix.deh"},
                                {},
                                {L"DOOM2.WAD"},
                                L"DOOM2.WAD (cannot be read)",
                                Answer::No,
                                false},
                    WarningCase{"TheFieldsToo",
                                Command::Fields,
                                {L"a.wad"},
                                {},
                                {},
                                L"TNT.WAD (not found)",
                                Answer::Yes,
                                true}),
    CaseName());

// A check the user cancels starts nothing and asks nothing.
TEST(PlayWarning, ACancelledCheckStartsNothing) {
  MemorySettings file(settings_bytes::ZorvaneOnly(kProgram));
  settings::Settings settings(file);
  StartsRecorded launcher;
  ScriptedDesktop desktop;
  desktop.texts[Field::Iwad] = L"DOOM2.WAD";
  // DOOM2.WAD is not added, so a check that ran to its end would have a missing file to ask about.
  // That makes the silence after cancelling mean something.
  ScriptedCheckDesktop check;
  // Has to come before the play starts, or the lookup could be over before the test can cancel it.
  check.Hold();
  // PlayFields does not return until its check has ended, so it runs on a thread of its own while
  // this one sends the events.
  auto playing = std::async(std::launch::async,
                            [&] { zorvane::PlayFields(desktop, settings, launcher, check); });
  // Waits until the lookup of the one file is being held, so the events below meet a check that is
  // under way.
  ASSERT_TRUE(check.WaitUntil([&] { return check.held == 1; }));
  check.Fire(zorvane::WaitEvent::DelayPassed);
  // Progress appears once the delay has passed, and the cancel is sent after that, as a user could
  // press it only then.
  ASSERT_TRUE(check.WaitUntil([&] { return !check.progress.empty(); }));
  check.Fire(zorvane::WaitEvent::CancelPressed);
  // Waits for the play to end, and passes on an exception if it threw one. Only then is
  // launcher.starts read, so the two threads do not touch it at once.
  playing.get();
  EXPECT_TRUE(launcher.starts.empty());
}

}  // namespace

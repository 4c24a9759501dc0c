#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "tests/logic/ScriptedCheck.h"
#include "tests/logic/ScriptedDesktop.h"
#include "zorvane/CheckModlist.h"
#include "zorvane/FileCheck.h"

namespace {

using testing_check::ScriptedCheckDesktop;
using testing_desktop::ScriptedDesktop;
using zorvane::WaitEvent;

using zorvane::kLookupThreads;

const std::wstring kFolder = L"\\\\slow\\share\\Zorvane";
// Enough distinct files for every lookup thread, and more than they look up
// at once: the IWAD, which is there, and WADs, which are not.
constexpr std::size_t kWads = kLookupThreads * zorvane::kFilesPerThread + 1;
constexpr std::size_t kFiles = kWads + 1;
static_assert(zorvane::LookupThreadsFor(kFiles) == kLookupThreads && kLookupThreads > 1);

// Entries of three WADs each: 1.wad, 2.wad and so on.
std::wstring ListOfWads() {
  std::wstring list;
  for (std::size_t wad = 1; wad <= kWads; wad += 3) {
    list += L"Mod" + std::to_wstring(wad) + L",DOOM2.WAD,-file";
    for (std::size_t next = wad; next < wad + 3 && next <= kWads; ++next) {
      list += L" " + std::to_wstring(next) + L".wad";
    }
    list += L"\r\n";
  }
  return list;
}

// A check of ListOfWads whose every lookup waits until the test lets it go. The
// check runs on a thread of the test's own, as the window's thread, while the
// test plays the user and the slow disk.
class SlowCheck : public testing::Test {
 protected:
  void SetUp() override {
    desktop.texts[Field::Modlist] = ListOfWads();
    check.AddFile(kFolder + L"\\DOOM2.WAD", "IWAD");
    check.Hold();
    running = std::async(std::launch::async,
                         [this] { zorvane::CheckModlistIn(desktop, check, kFolder); });
  }

  // A test that failed half way leaves no check waiting.
  void TearDown() override {
    check.LetGo();
    check.Fire(WaitEvent::CancelPressed);
    if (running.valid()) running.wait();
  }

  // Waits until `count` lookups have been asked for and as many as can run
  // at once are held.
  bool WaitUntilLookingUp(std::size_t count) {
    return check.WaitUntil(
        [&] { return check.found.size() == count && check.held == kLookupThreads; });
  }
  bool WaitUntilProgressShows(const std::wstring& text) {
    return check.WaitUntil(
        [&] { return !check.progress.empty() && check.progress.back() == text; });
  }
  bool CheckEnded() {
    return running.wait_for(testing_check::kWaitLimit) == std::future_status::ready;
  }
  static std::wstring Checked(std::size_t done) {
    return L"Checked " + std::to_wstring(done) + L" of " + std::to_wstring(kFiles) + L" files";
  }

  ScriptedDesktop desktop;
  ScriptedCheckDesktop check;
  std::future<void> running;
};

// Several files are looked up at once; nothing shows before the delay has
// passed; then the progress window counts the files as they are done, and
// the result comes once the last one is.
TEST_F(SlowCheck, ShowsItsProgressOnceTheDelayHasPassed) {
  ASSERT_TRUE(WaitUntilLookingUp(kLookupThreads));
  check.Release();
  ASSERT_TRUE(WaitUntilLookingUp(kLookupThreads + 1));
  check.WithLock([&] { EXPECT_EQ(check.mostHeld, kLookupThreads) << "no more threads than that"; });
  check.WithLock([&] {
    EXPECT_TRUE(check.progress.empty()) << "shown before the delay passed";
    EXPECT_EQ(check.begun, 1);
  });

  check.Fire(WaitEvent::DelayPassed);
  ASSERT_TRUE(WaitUntilProgressShows(Checked(1)));
  check.WithLock([&] {
    EXPECT_EQ(check.progressDone, 1u);
    EXPECT_EQ(check.progressTotal, kFiles);
  });
  check.Release();
  ASSERT_TRUE(WaitUntilProgressShows(Checked(2)));
  check.Release(kFiles - 2);
  ASSERT_TRUE(CheckEnded());
  running.get();

  ASSERT_EQ(check.shown.size(), 1u);
  const auto& rows = check.shown[0].rows;
  ASSERT_EQ(rows.size(), kFiles - 1);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    EXPECT_EQ(rows[row].file, std::to_wstring(row + 1) + L".wad") << "rows in line order";
  }
  EXPECT_EQ(check.ended, 1);
  EXPECT_FALSE(check.wokenOutsideWait);
}

// The window shows the count it had when the delay passed, even when no file
// was done yet.
TEST_F(SlowCheck, ShowsNoneCheckedWhileTheFirstFilesTakeLong) {
  ASSERT_TRUE(WaitUntilLookingUp(kLookupThreads));
  check.Fire(WaitEvent::DelayPassed);
  ASSERT_TRUE(WaitUntilProgressShows(Checked(0)));
  check.Release(kFiles);
  ASSERT_TRUE(CheckEnded());
  EXPECT_EQ(check.shown.size(), 1u);
}

// Cancel ends the wait at once and shows nothing; each thread stops before
// its next file and then lets go of the disk on its own.
TEST_F(SlowCheck, CancelShowsNothingAndStopsAtTheNextFile) {
  ASSERT_TRUE(WaitUntilLookingUp(kLookupThreads));
  check.Fire(WaitEvent::DelayPassed);
  ASSERT_TRUE(WaitUntilProgressShows(Checked(0)));
  check.Fire(WaitEvent::CancelPressed);
  ASSERT_TRUE(CheckEnded()) << "the cancel waited for the files being looked up";
  running.get();
  check.WithLock([&] {
    EXPECT_EQ(check.held, kLookupThreads) << "the lookups still run";
    EXPECT_EQ(check.ended, 1);
  });

  check.Release(kFiles);
  ASSERT_TRUE(check.WaitUntilDisksGone());
  EXPECT_EQ(check.found.size(), kLookupThreads) << "looked further after the cancel";
  EXPECT_TRUE(check.shown.empty());
  EXPECT_TRUE(check.wentTo.empty());
  EXPECT_FALSE(check.wokenOutsideWait);
  // No box either: the scripted desktop fails on any message it was not told of.
}

// A Cancel before the delay (Esc pressed as the window comes up) is a cancel too.
TEST_F(SlowCheck, CancelBeforeAnyProgressShowsNothing) {
  ASSERT_TRUE(WaitUntilLookingUp(kLookupThreads));
  check.Fire(WaitEvent::CancelPressed);
  ASSERT_TRUE(CheckEnded());
  check.Release(kFiles);
  ASSERT_TRUE(check.WaitUntilDisksGone());
  EXPECT_TRUE(check.progress.empty());
  EXPECT_TRUE(check.shown.empty());
}

// The few files of one entry are looked up by one thread, one after another.
TEST(CheckProgress, AnEntrysFilesAreLookedUpOneAtATime) {
  ScriptedCheckDesktop check;
  check.Hold();
  auto running = std::async(std::launch::async, [&] {
    return zorvane::CheckEntry(check, {L"A", L"DOOM2.WAD", L"-file a.wad b.wad -deh c.deh ", L""},
                               L"C:\\Z");
  });
  for (std::size_t lookup = 1; lookup <= 4; ++lookup) {
    ASSERT_TRUE(check.WaitUntil([&] { return check.found.size() == lookup && check.held == 1; }));
    check.Release();
  }
  const auto rows = running.get();
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->size(), 4u);
  EXPECT_EQ(check.found.size(), 4u);
  EXPECT_EQ(check.mostHeld, 1u);
}

// Play's check of one entry: the problems of its files, or nothing when cancelled.
TEST(CheckProgress, EntryCheckGivesTheProblemsOfItsFiles) {
  ScriptedCheckDesktop check;
  check.AddFile(L"C:\\Z\\DOOM2.WAD", "IWAD");
  const editor::EntryFields entry{L"A", L"DOOM2.WAD", L"-file a.wad -deh DOOM2.WAD ", L""};
  const auto rows = zorvane::CheckEntry(check, entry, L"C:\\Z");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].file, L"a.wad");
  EXPECT_EQ((*rows)[0].problem, zorvane::Problem::NotFound);
  EXPECT_EQ(check.found.size(), 2u);
}

TEST(CheckProgress, CancelledEntryCheckGivesNothing) {
  ScriptedCheckDesktop check;
  check.Hold();
  auto running = std::async(std::launch::async, [&] {
    return zorvane::CheckEntry(check, {L"A", L"DOOM2.WAD", L"", L""}, L"C:\\Z");
  });
  ASSERT_TRUE(check.WaitUntil([&] { return check.held == 1; }));
  check.Fire(WaitEvent::CancelPressed);
  EXPECT_FALSE(running.get().has_value());
}

// A list that names no file needs no thread and no wait.
TEST(CheckProgress, NothingToLookUpNeedsNoWait) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Modlist] = L"not an entry\r\n";
  ScriptedCheckDesktop check;
  zorvane::CheckModlistIn(desktop, check, L"C:\\Z");
  EXPECT_EQ(check.begun, 0);
  ASSERT_EQ(check.shown.size(), 1u);
  EXPECT_EQ(check.shown[0].rows.size(), 1u);
}

struct ProgressCase {
  std::size_t done;
  std::size_t total;
  const wchar_t* text;
};

TEST(CheckProgress, TextCountsTheFiles) {
  const ProgressCase cases[] = {{0, 1, L"Checked 0 of 1 files"},
                                {12, 2000, L"Checked 12 of 2000 files"},
                                {10000, 10000, L"Checked 10000 of 10000 files"}};
  for (const auto& item : cases) {
    EXPECT_EQ(zorvane::ProgressText(item.done, item.total), item.text);
  }
}

}  // namespace

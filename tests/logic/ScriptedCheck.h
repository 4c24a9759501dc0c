// A stand-in for what a check of the list's files needs of the desktop: a
// disk of scripted files whose lookups may be held until the test lets them
// go, a wait whose delay and Cancel the test fires, and the result dialog.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "zorvane/CheckDesktop.h"

namespace testing_check {

// The longest a test waits for the check's thread before it fails.
inline constexpr std::chrono::seconds kWaitLimit{15};

struct ScriptedFile {
  zorvane::PathKind kind = zorvane::PathKind::File;
  std::string bytes;
  bool unreadable = false;
};

struct ShownProblems {
  std::wstring folder;
  std::vector<zorvane::ProblemRow> rows;
};

class ScriptedCheckDesktop final : public zorvane::CheckDesktop, zorvane::CheckWait {
 public:
  ScriptedCheckDesktop() = default;
  // Lets every held lookup go and waits for the checks' threads to let go of
  // their disks.
  ~ScriptedCheckDesktop() override;

  // What is on the disk, set before a check starts. Paths are matched in any
  // case of their letters, as Windows matches them.
  void Add(const std::wstring& path, ScriptedFile file);
  void AddFile(const std::wstring& path, std::string bytes);
  void AddFolder(const std::wstring& path);

  // Every path looked up is an IWAD there, for the tests of what comes after a check.
  void EverythingThere();

  // From now on every lookup waits until the test lets one more go.
  void Hold();
  void Release(std::size_t count = 1);
  // Lookups no longer wait, the held ones included.
  void LetGo();
  // What the user does while the check waits: the delay passes, Cancel.
  void Fire(zorvane::WaitEvent event);

  // Waits for a state of the check, with the lock held while `condition` is
  // tested; false when it did not come within kWaitLimit.
  template <typename Condition>
  bool WaitUntil(Condition condition) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWaitLimit, condition);
  }
  // Runs `read` with the lock held, to look at what the check's thread writes.
  template <typename Read>
  void WithLock(Read read) {
    const std::lock_guard lock(mutex_);
    read();
  }
  // Waits until no check's thread holds a disk any more.
  bool WaitUntilDisksGone() {
    return WaitUntil([this] { return disksAlive == 0; });
  }

  std::shared_ptr<zorvane::FileLookup> MakeLookup() override;
  zorvane::CheckWait& Wait() override { return *this; }
  zorvane::LookupThreads& Threads() override { return threads_; }
  std::optional<std::size_t> ShowProblems(const std::wstring& folder,
                                          const std::vector<zorvane::ProblemRow>& rows) override;
  void GoToLine(TextRange line) override;

  // The answer of the result dialog: the row chosen, or nothing for Close.
  std::optional<std::size_t> choice;
  std::vector<ShownProblems> shown;
  std::vector<TextRange> wentTo;

  // Read under the lock (in WaitUntil), or once the checks' threads are done.
  std::vector<std::wstring> found;  // every path looked up, in order
  std::vector<std::wstring> read;   // every path read, in order
  std::size_t held = 0;             // lookups waiting to be let go
  std::size_t mostHeld = 0;         // the most that ever waited at once
  int disksMade = 0;
  int disksAlive = 0;
  int begun = 0;
  int ended = 0;
  bool wokenOutsideWait = false;       // a wake came before Begin or after End
  std::vector<std::wstring> progress;  // every text the progress window showed, in order
  std::size_t progressDone = 0;        // the bar's place and end when last shown
  std::size_t progressTotal = 0;

 private:
  class Disk;

  zorvane::PathKind Find(const std::wstring& path);
  std::optional<std::string> ReadStart(const std::wstring& path, std::size_t count);
  void DiskGone();

  void Wake() override;
  void Begin() override;
  zorvane::WaitEvent Next() override;
  void ShowProgress(const std::wstring& text, std::size_t done, std::size_t total) override;
  void End() override;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::wstring, ScriptedFile> files_;  // by the path in small letters
  bool everythingThere_ = false;
  bool holding_ = false;
  std::size_t released_ = 0;
  bool waiting_ = false;  // between Begin and End
  std::deque<zorvane::WaitEvent> events_;
  zorvane::LookupThreads threads_;
};

}  // namespace testing_check

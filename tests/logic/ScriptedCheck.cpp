/*
 * Plays the disk, the wait and the result dialog for a check, with one mutex over the state that
 * the test and the check's threads share. Lookups go through Disk objects that forward to the
 * desktop and are counted from MakeLookup until they are destroyed. Find can block until Release
 * or LetGo, and Next blocks until Fire or Wake queues an event. These waits share one condition
 * variable, so changes are announced with notify_all: notify_one could wake a waiter whose
 * condition is still false.
 */
#include "tests/logic/ScriptedCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/Text.h"

namespace testing_check {

// Copying is off because a copy's destructor would lower disksAlive without MakeLookup having
// raised it.
class ScriptedCheckDesktop::Disk final : public zorvane::FileLookup {
 public:
  explicit Disk(ScriptedCheckDesktop& desktop) : desktop_(desktop) {}
  ~Disk() override { desktop_.DiskGone(); }
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;

  zorvane::PathKind Find(const std::wstring& path) override { return desktop_.Find(path); }
  std::optional<std::string> ReadStart(const std::wstring& path, std::size_t count) override {
    return desktop_.ReadStart(path, count);
  }

 private:
  ScriptedCheckDesktop& desktop_;
};

// LetGo has to come first: a thread blocked in Find keeps its Disk alive, and the wait for
// disksAlive to reach 0 would run into kWaitLimit.
ScriptedCheckDesktop::~ScriptedCheckDesktop() {
  LetGo();
  EXPECT_TRUE(WaitUntilDisksGone()) << "a check's thread never ended";
}

void ScriptedCheckDesktop::Add(const std::wstring& path, ScriptedFile file) {
  const std::lock_guard lock(mutex_);
  files_[text::AsciiLower(path)] = std::move(file);
}

void ScriptedCheckDesktop::AddFile(const std::wstring& path, std::string bytes) {
  Add(path, ScriptedFile{zorvane::PathKind::File, std::move(bytes), false});
}

void ScriptedCheckDesktop::AddFolder(const std::wstring& path) {
  Add(path, ScriptedFile{zorvane::PathKind::Folder, {}, false});
}

void ScriptedCheckDesktop::EverythingThere() {
  const std::lock_guard lock(mutex_);
  everythingThere_ = true;
}

void ScriptedCheckDesktop::Hold() {
  const std::lock_guard lock(mutex_);
  holding_ = true;
}

// Releases are banked: one given before a lookup arrives lets that lookup straight through.
void ScriptedCheckDesktop::Release(std::size_t count) {
  {
    const std::lock_guard lock(mutex_);
    released_ += count;
  }
  changed_.notify_all();
}

void ScriptedCheckDesktop::LetGo() {
  {
    const std::lock_guard lock(mutex_);
    holding_ = false;
  }
  changed_.notify_all();
}

void ScriptedCheckDesktop::Fire(zorvane::WaitEvent event) {
  {
    const std::lock_guard lock(mutex_);
    events_.push_back(event);
  }
  changed_.notify_all();
}

std::shared_ptr<zorvane::FileLookup> ScriptedCheckDesktop::MakeLookup() {
  {
    const std::lock_guard lock(mutex_);
    // Counted before the Disk exists, so its destructor has a count to take off.
    ++disksMade;
    ++disksAlive;
  }
  return std::make_shared<Disk>(*this);
}

void ScriptedCheckDesktop::DiskGone() {
  {
    const std::lock_guard lock(mutex_);
    --disksAlive;
  }
  changed_.notify_all();
}

zorvane::PathKind ScriptedCheckDesktop::Find(const std::wstring& path) {
  std::unique_lock lock(mutex_);
  found.push_back(path);
  ++held;
  mostHeld = std::max(mostHeld, held);
  // Lets a test in WaitUntil see the raised `held` before this thread blocks.
  changed_.notify_all();
  changed_.wait(lock, [this] { return !holding_ || released_ > 0; });
  // Each lookup uses up one release: with two held, Release(1) lets one go and released_ is back
  // at 0 for the other. After LetGo nothing is taken off, as the unsigned count may be 0 and would
  // wrap.
  if (holding_) --released_;
  --held;
  changed_.notify_all();
  if (everythingThere_) return zorvane::PathKind::File;
  const auto file = files_.find(text::AsciiLower(path));
  return file == files_.end() ? zorvane::PathKind::Missing : file->second.kind;
}

std::optional<std::string> ScriptedCheckDesktop::ReadStart(const std::wstring& path,
                                                           std::size_t count) {
  const std::lock_guard lock(mutex_);
  read.push_back(path);
  // A count of 2 gives "IW"; a count above 4 gives the four letters.
  if (everythingThere_) return std::string("IWAD").substr(0, count);
  const auto file = files_.find(text::AsciiLower(path));
  if (file == files_.end() || file->second.kind != zorvane::PathKind::File ||
      file->second.unreadable) {
    return std::nullopt;
  }
  return file->second.bytes.substr(0, count);
}

void ScriptedCheckDesktop::Wake() {
  {
    const std::lock_guard lock(mutex_);
    if (!waiting_) wokenOutsideWait = true;
    events_.push_back(zorvane::WaitEvent::Woken);
  }
  changed_.notify_all();
}

// Events already queued are kept, so one fired before Begin is the first that Next returns.
void ScriptedCheckDesktop::Begin() {
  const std::lock_guard lock(mutex_);
  ++begun;
  waiting_ = true;
}

zorvane::WaitEvent ScriptedCheckDesktop::Next() {
  std::unique_lock lock(mutex_);
  // On a timeout the test fails and the check is told to cancel, so its thread does not block
  // forever.
  if (!changed_.wait_for(lock, kWaitLimit, [this] { return !events_.empty(); })) {
    ADD_FAILURE() << "the check waited for an event that never came";
    return zorvane::WaitEvent::CancelPressed;
  }
  const auto event = events_.front();
  events_.pop_front();
  return event;
}

void ScriptedCheckDesktop::ShowProgress(const std::wstring& text, std::size_t done,
                                        std::size_t total) {
  {
    const std::lock_guard lock(mutex_);
    progress.push_back(text);
    progressDone = done;
    progressTotal = total;
  }
  changed_.notify_all();
}

void ScriptedCheckDesktop::End() {
  {
    const std::lock_guard lock(mutex_);
    ++ended;
    waiting_ = false;
    // Events not yet taken are dropped, or the next wait would start with them.
    events_.clear();
  }
  changed_.notify_all();
}

std::optional<std::size_t> ScriptedCheckDesktop::ShowProblems(
    const std::wstring& folder, const std::vector<zorvane::ProblemRow>& rows) {
  shown.push_back({folder, rows});
  return choice;
}

void ScriptedCheckDesktop::GoToLine(TextRange line) {
  wentTo.push_back(line);
}

}  // namespace testing_check

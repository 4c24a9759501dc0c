#include "zorvane/FileCheck.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace zorvane {

namespace {

constexpr std::string_view kIwadMark = "IWAD";

struct Job {
  LookupRequest request;
  Finding finding = Finding::NotFound;  // written by the thread that took the job
};

}  // namespace

// What the window's thread and the check's threads share. The threads keep
// it alive as long as they run, which after a cancel may be longer than the wait.
struct LookupShared {
  explicit LookupShared(std::shared_ptr<FileLookup> disk) : disk(std::move(disk)) {}

  const std::shared_ptr<FileLookup> disk;
  std::atomic<std::size_t> done{0};
  std::atomic<bool> cancelled{false};
  // The progress shows, so each file done is news; until then only the end is.
  std::atomic<bool> showing{false};

  std::mutex mutex;  // guards everything below
  std::condition_variable changed;
  // Added to at the end only, so a thread's job stays where it is.
  std::deque<Job> jobs;
  std::size_t next = 0;          // the first job no thread has taken
  bool planned = false;          // no more jobs come
  std::size_t running = 0;       // threads not yet ended
  bool finished = false;         // every job is done
  CheckWait* waiting = nullptr;  // the wait to wake; none once it has ended
  bool woken = false;            // a wake is on its way and not yet seen
};

namespace {

// With the lock held. One wake at a time: news that arrive before the last
// wake was seen ride on it.
void Wake(LookupShared& shared) {
  if (!shared.waiting || shared.woken) return;
  shared.woken = true;
  shared.waiting->Wake();
}

// One of the check's tasks, each on a thread of its own; the last to end
// once all is planned tells that all is done.
void Run(const std::shared_ptr<LookupShared>& shared) {
  std::unique_lock lock(shared->mutex);
  while (true) {
    shared->changed.wait(lock, [&] {
      return shared->cancelled.load() || shared->next < shared->jobs.size() || shared->planned;
    });
    if (shared->cancelled.load() || shared->next == shared->jobs.size()) break;
    Job& job = shared->jobs[shared->next++];
    lock.unlock();
    job.finding = LookUp(*shared->disk, job.request);
    ++shared->done;
    lock.lock();
    if (shared->showing.load()) Wake(*shared);
  }
  if (--shared->running > 0 || shared->cancelled.load()) return;
  shared->finished = true;
  Wake(*shared);
}

}  // namespace

// Keeps the wait begun while it lives; the threads can no longer wake it
// once it ends.
class LookupRun::Waiting {
 public:
  Waiting(LookupShared& shared, CheckWait& wait) : shared_(shared), wait_(wait) {
    wait_.Begin();
    const std::lock_guard lock(shared_.mutex);
    shared_.waiting = &wait_;
  }
  ~Waiting() {
    {
      const std::lock_guard lock(shared_.mutex);
      shared_.waiting = nullptr;
    }
    wait_.End();
  }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

  WaitEvent Next() {
    const auto event = wait_.Next();
    if (event == WaitEvent::Woken) {
      const std::lock_guard lock(shared_.mutex);
      shared_.woken = false;
    }
    return event;
  }

 private:
  LookupShared& shared_;
  CheckWait& wait_;
};

std::wstring ProgressText(std::size_t done, std::size_t total) {
  std::wstring text(kProgressCheckedPrefix);
  text += std::to_wstring(done);
  text += kProgressOf;
  text += std::to_wstring(total);
  text += kProgressFilesSuffix;
  return text;
}

Finding LookUp(FileLookup& disk, const LookupRequest& request) {
  if (disk.Find(request.path) != PathKind::File) return Finding::NotFound;
  if (!request.asIwad) return Finding::File;
  const auto start = disk.ReadStart(request.path, kIwadMark.size());
  if (!start) return Finding::CannotRead;
  return *start == kIwadMark ? Finding::Iwad : Finding::NotAnIwad;
}

LookupRun::LookupRun(std::shared_ptr<FileLookup> disk, CheckWait& wait, LookupThreads& threads)
    : shared_(std::make_shared<LookupShared>(std::move(disk))), wait_(wait), threads_(threads) {}

LookupRun::~LookupRun() {
  Cancel();
}

void LookupRun::Cancel() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->cancelled.store(true);
  }
  shared_->changed.notify_all();
}

void LookupRun::Add(LookupRequest request) {
  if (!waiting_) waiting_ = std::make_unique<Waiting>(*shared_, wait_);
  const bool another = tasks_ < LookupThreadsFor(++requests_);
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->jobs.push_back(Job{std::move(request)});
    if (another) ++shared_->running;
  }
  shared_->changed.notify_one();
  if (!another) return;
  ++tasks_;
  threads_.Run([shared = shared_] { Run(shared); });
}

std::optional<std::vector<Finding>> LookupRun::Finish() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->planned = true;
  }
  shared_->changed.notify_all();
  if (!waiting_) return std::vector<Finding>{};
  const auto ending = std::move(waiting_);
  const std::size_t total = [&] {
    const std::lock_guard lock(shared_->mutex);
    return shared_->jobs.size();
  }();
  while (true) {
    const auto event = ending->Next();
    if (event == WaitEvent::CancelPressed) {
      Cancel();
      return std::nullopt;
    }
    {
      const std::lock_guard lock(shared_->mutex);
      if (shared_->finished) {
        std::vector<Finding> findings(total);
        std::transform(shared_->jobs.begin(), shared_->jobs.end(), findings.begin(),
                       [](const Job& job) { return job.finding; });
        return findings;
      }
    }
    if (event == WaitEvent::DelayPassed) shared_->showing.store(true);
    if (shared_->showing.load()) {
      const auto done = shared_->done.load();
      wait_.ShowProgress(ProgressText(done, total), done, total);
    }
  }
}

}  // namespace zorvane

#include "zorvane/FileCheck.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace zorvane {

namespace {

constexpr std::string_view kIwadMark = "IWAD";

// What the window's thread and the check's thread share. The thread keeps it
// alive as long as it runs, which after a cancel may be longer than the wait.
struct Shared {
  Shared(std::vector<LookupRequest> requests, std::shared_ptr<FileLookup> disk)
      : requests(std::move(requests)), findings(this->requests.size()), disk(std::move(disk)) {}

  const std::vector<LookupRequest> requests;
  // Written by the thread; read by the window's thread once `finished` is set.
  std::vector<Finding> findings;
  const std::shared_ptr<FileLookup> disk;
  std::atomic<std::size_t> done{0};
  std::atomic<bool> finished{false};
  std::atomic<bool> cancelled{false};

  std::mutex mutex;
  CheckWait* waiting = nullptr;  // the wait to wake; none once it has ended
  bool woken = false;            // a wake is on its way and not yet seen
};

// One wake at a time: news that arrive before the last wake was seen ride on it.
void Wake(Shared& shared) {
  const std::lock_guard lock(shared.mutex);
  if (!shared.waiting || shared.woken) return;
  shared.woken = true;
  shared.waiting->Wake();
}

void Run(const std::shared_ptr<Shared>& shared) {
  for (std::size_t i = 0; i < shared->requests.size(); ++i) {
    if (shared->cancelled.load()) return;
    shared->findings[i] = LookUp(*shared->disk, shared->requests[i]);
    shared->done.store(i + 1);
    Wake(*shared);
  }
  shared->finished.store(true);
  Wake(*shared);
}

// Keeps the wait begun while it lives; the thread can no longer wake it once it ends.
class Waiting {
 public:
  Waiting(Shared& shared, CheckWait& wait) : shared_(shared), wait_(wait) {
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
  Shared& shared_;
  CheckWait& wait_;
};

}  // namespace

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

std::optional<std::vector<Finding>> LookUpAll(std::vector<LookupRequest> requests,
                                              std::shared_ptr<FileLookup> disk, CheckWait& wait) {
  if (requests.empty()) return std::vector<Finding>{};
  const auto shared = std::make_shared<Shared>(std::move(requests), std::move(disk));
  const auto total = shared->requests.size();
  Waiting waiting(*shared, wait);
  std::thread([shared] { Run(shared); }).detach();
  bool showing = false;
  while (true) {
    const auto event = waiting.Next();
    if (event == WaitEvent::CancelPressed) {
      shared->cancelled.store(true);
      return std::nullopt;
    }
    if (shared->finished.load()) return std::move(shared->findings);
    if (event == WaitEvent::DelayPassed) showing = true;
    if (showing) {
      const auto done = shared->done.load();
      wait.ShowProgress(ProgressText(done, total), done, total);
    }
  }
}

}  // namespace zorvane

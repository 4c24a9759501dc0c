#include "zorvane/LookupThreads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace zorvane {

// Shared by the threads, which keep it as long as they run.
struct LookupThreads::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> tasks;
  std::size_t waiting = 0;  // threads with nothing to do
  bool ending = false;
};

void LookupThreads::Serve(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  while (true) {
    ++state->waiting;
    state->changed.wait(lock, [&] { return state->ending || !state->tasks.empty(); });
    --state->waiting;
    if (state->tasks.empty()) return;  // ending
    auto task = std::move(state->tasks.front());
    state->tasks.pop_front();
    lock.unlock();
    task();
    task = nullptr;  // what it holds goes before the thread waits again
    lock.lock();
  }
}

LookupThreads::LookupThreads() : state_(std::make_shared<State>()) {}

LookupThreads::~LookupThreads() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->ending = true;
  }
  state_->changed.notify_all();
}

void LookupThreads::Run(std::function<void()> task) {
  bool another = false;
  {
    const std::lock_guard lock(state_->mutex);
    state_->tasks.push_back(std::move(task));
    // Each waiting thread takes one task; a task more than they are brings a thread.
    another = state_->tasks.size() > state_->waiting;
  }
  state_->changed.notify_one();
  if (another) std::thread([state = state_] { Serve(state); }).detach();
}

}  // namespace zorvane

// The threads the checks of one window look files up on. A thread done with
// its task waits for the next one instead of ending, so that a check of a
// few files, as Play makes before every start, costs no new thread.
#pragma once

#include <functional>
#include <memory>

namespace zorvane {

class LookupThreads {
 public:
  LookupThreads();
  // The waiting threads end; a busy one ends once its task is done, which
  // after a cancel may be later.
  ~LookupThreads();
  LookupThreads(const LookupThreads&) = delete;
  LookupThreads& operator=(const LookupThreads&) = delete;

  // Runs `task` on a waiting thread, or on a new one when none waits. A task
  // is let go of as soon as it has run. Throws std::system_error when a
  // thread is needed and cannot be made.
  void Run(std::function<void()> task);

 private:
  struct State;
  // A thread's life: a task, then the next one, until the threads end.
  static void Serve(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace zorvane

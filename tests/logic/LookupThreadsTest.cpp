#include "zorvane/LookupThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::chrono::seconds kWaitLimit{15};

// What the tasks tell the test: on which thread each ran, and a gate they wait at.
struct Seen {
  template <typename Condition>
  bool WaitUntil(Condition condition) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, kWaitLimit, condition);
  }
  void Ran(int task) {
    const std::lock_guard lock(mutex);
    threads.resize(std::max<std::size_t>(threads.size(), static_cast<std::size_t>(task) + 1));
    threads[static_cast<std::size_t>(task)] = std::this_thread::get_id();
    ++done;
    changed.notify_all();
  }
  void WaitAtGate() {
    std::unique_lock lock(mutex);
    ++atGate;
    changed.notify_all();
    changed.wait(lock, [&] { return open; });
  }
  void Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::thread::id> threads;
  int done = 0;
  int atGate = 0;
  bool open = false;
};

// A task done, the next one runs on the same thread, which waited for it;
// what the first task held is let go of before that.
TEST(LookupThreads, ATaskAfterAnotherRunsOnTheThreadThatWaited) {
  Seen seen;
  zorvane::LookupThreads threads;
  auto held = std::make_shared<int>(1);
  const std::weak_ptr<int> watched = held;
  threads.Run([&seen, held = std::move(held)] { seen.Ran(0); });
  ASSERT_TRUE(seen.WaitUntil([&] { return seen.done == 1; }));
  ASSERT_TRUE(seen.WaitUntil([&] { return watched.expired(); })) << "the task was kept";
  threads.Run([&seen] { seen.Ran(1); });
  ASSERT_TRUE(seen.WaitUntil([&] { return seen.done == 2; }));
  EXPECT_EQ(seen.threads[0], seen.threads[1]);
  EXPECT_NE(seen.threads[0], std::this_thread::get_id());
}

// Tasks given while the others run get threads of their own, and run at once.
TEST(LookupThreads, TasksAtTheSameTimeRunTogether) {
  Seen seen;
  zorvane::LookupThreads threads;
  for (int task = 0; task < 3; ++task) {
    threads.Run([&seen, task] {
      seen.WaitAtGate();
      seen.Ran(task);
    });
  }
  EXPECT_TRUE(seen.WaitUntil([&] { return seen.atGate == 3; })) << "a task waited for another";
  seen.Open();
  ASSERT_TRUE(seen.WaitUntil([&] { return seen.done == 3; }));
  EXPECT_NE(seen.threads[0], seen.threads[1]);
  EXPECT_NE(seen.threads[1], seen.threads[2]);
  EXPECT_NE(seen.threads[0], seen.threads[2]);
}

}  // namespace

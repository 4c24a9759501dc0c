// Recovery copies kept in memory, for the tests of what the program does with
// them. Every call is recorded in order, and writes, deletes and takes can be
// made to fail as the disk and other programs make them fail.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/document/RecoveryCopy.h"

namespace testing_desktop {

// A copy another run left behind: its name and its bytes.
struct StoredCopy {
  std::wstring name;
  std::string bytes;
};

class FakeRecoveryFiles final : public editor::RecoveryFiles {
 public:
  bool Write(const std::string& bytes) override {
    calls.push_back(L"write");
    if (throwOnWrite) throw std::runtime_error("the copy could not be made");
    if (failWrites) return false;
    own = bytes;
    ++writes;
    return true;
  }
  void Remove() override {
    calls.push_back(L"remove");
    own.reset();
    ++removals;
  }
  std::vector<std::wstring> LeftBehind() override {
    std::vector<std::wstring> names(leftBehind.size());
    std::transform(leftBehind.begin(), leftBehind.end(), names.begin(),
                   [](const StoredCopy& copy) { return copy.name; });
    return names;
  }
  bool Take(const std::wstring& name) override {
    calls.push_back(L"take " + name);
    if (heldElsewhere.contains(name) || taken.contains(name)) return false;
    taken.insert(name);
    mostTakenAtOnce = std::max(mostTakenAtOnce, taken.size());
    return true;
  }
  void GiveBack(const std::wstring& name) override {
    calls.push_back(L"give back " + name);
    EXPECT_TRUE(taken.contains(name)) << "gave back a copy it had not taken";
    taken.erase(name);
  }
  std::optional<std::string> Read(const std::wstring& name, std::size_t count) override {
    calls.push_back(L"read " + name + L" " + std::to_wstring(count));
    EXPECT_TRUE(taken.contains(name)) << "read a copy before taking it";
    if (unreadable.contains(name)) throw std::bad_alloc();
    if (vanished.contains(name)) return std::nullopt;
    const auto copy = Find(name);
    if (copy == leftBehind.end()) return std::nullopt;
    return copy->bytes.substr(0, count);
  }
  bool Delete(const std::wstring& name) override {
    calls.push_back(L"delete " + name);
    EXPECT_TRUE(taken.contains(name)) << "deleted a copy before taking it";
    if (undeletable.contains(name)) return false;
    deleted.push_back(name);
    taken.erase(name);
    if (const auto copy = Find(name); copy != leftBehind.end()) leftBehind.erase(copy);
    return true;
  }
  std::vector<std::wstring> Taken() override { return {taken.begin(), taken.end()}; }
  std::uint64_t Now() override { return now; }
  std::wstring TimeText(std::uint64_t time) override { return L"time " + std::to_wstring(time); }

  // The calls that began with `start`, in order.
  std::vector<std::wstring> CallsStartingWith(const std::wstring& start) const {
    std::vector<std::wstring> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&start](const std::wstring& call) { return call.starts_with(start); });
    return found;
  }

  std::optional<std::string> own;
  int writes = 0;
  int removals = 0;
  std::vector<StoredCopy> leftBehind;
  std::vector<std::wstring> deleted;
  std::vector<std::wstring> calls;
  std::set<std::wstring> taken;
  std::size_t mostTakenAtOnce = 0;
  bool failWrites = false;               // this run's copy does not take
  bool throwOnWrite = false;             // making this run's copy fails on the way
  std::set<std::wstring> heldElsewhere;  // another start has taken these
  std::set<std::wstring> undeletable;    // another program holds these open
  std::set<std::wstring> unreadable;     // too large for memory: reading them throws
  std::set<std::wstring> vanished;       // gone, or not to be opened, when they are read
  std::uint64_t now = 1000;

 private:
  std::vector<StoredCopy>::iterator Find(const std::wstring& name) {
    return std::find_if(leftBehind.begin(), leftBehind.end(),
                        [&name](const StoredCopy& copy) { return copy.name == name; });
  }
};

}  // namespace testing_desktop

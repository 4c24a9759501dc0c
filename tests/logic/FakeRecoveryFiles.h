// Recovery copies kept in memory, for the tests of what the program does with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/RecoveryCopy.h"

namespace testing_desktop {

class FakeRecoveryFiles final : public editor::RecoveryFiles {
 public:
  void Write(const std::string& bytes) override {
    own = bytes;
    ++writes;
  }
  void Remove() override {
    own.reset();
    ++removals;
  }
  std::vector<editor::StoredCopy> LeftBehind() override { return leftBehind; }
  void Delete(const std::wstring& name) override { deleted.push_back(name); }
  std::uint64_t Now() override { return now; }
  std::wstring TimeText(std::uint64_t time) override { return L"time " + std::to_wstring(time); }

  std::optional<std::string> own;
  int writes = 0;
  int removals = 0;
  std::vector<editor::StoredCopy> leftBehind;
  std::vector<std::wstring> deleted;
  std::uint64_t now = 1000;
};

}  // namespace testing_desktop

// A settings file kept in memory, for the tests of the settings and of the
// commands that keep theirs there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Settings.h"
#include "tests/shared/SettingsBytes.h"

namespace testing_desktop {

using settings_bytes::Utf16File;

class MemorySettings final : public settings::SettingsStorage {
 public:
  MemorySettings() = default;
  explicit MemorySettings(std::string initial) : bytes(std::move(initial)) {}

  std::optional<std::string> Load() override {
    ++loads;
    return bytes;
  }
  bool Store(const std::string& written) override {
    ++stores;
    if (failsWrites) return false;
    bytes = written;
    return true;
  }

  std::optional<std::string> bytes;  // nothing: there is no file
  bool failsWrites = false;
  int loads = 0;
  int stores = 0;
};

}  // namespace testing_desktop

// The settings file on disk: %LOCALAPPDATA%\Plenvar\Settings.ini, read whole
// and written as a save writes a mod list (common/Settings.h says when).
#pragma once

#include <optional>
#include <string>

#include "common/Settings.h"

namespace win32 {

inline constexpr wchar_t kSettingsName[] = L"Settings.ini";

class SettingsFile final : public settings::SettingsStorage {
 public:
  // Names the file; it is neither read nor made here.
  SettingsFile();

  std::optional<std::string> Load() override;
  // Makes the program's folder when it is missing.
  bool Store(const std::string& bytes) override;

  // Empty when the system names no place for it.
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring folder_;
  std::wstring path_;
};

}  // namespace win32

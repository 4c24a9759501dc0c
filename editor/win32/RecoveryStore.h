// Where the recovery copies live: %LOCALAPPDATA%\Plenvar\Recovery\, one copy
// for each running Plenvar, written as a save writes a mod list.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/win32/Handles.h"
#include "editor/RecoveryCopy.h"

namespace editor::win32 {

// Beside each copy its run holds a lock file open, made to go when the run
// ends however it ends, and shared with nobody who would delete it: a copy
// whose lock can be opened for deleting, or is gone, was left behind.
class RecoveryStore final : public RecoveryFiles {
 public:
  // Names this run's copy; no file is made before the first Write.
  RecoveryStore();

  void Write(const std::string& bytes) override;
  void Remove() override;
  std::vector<StoredCopy> LeftBehind() override;
  void Delete(const std::wstring& name) override;
  std::uint64_t Now() override;
  std::wstring TimeText(std::uint64_t time) override;

  // The folder of the copies; empty when the system names no such place.
  const std::wstring& Folder() const { return folder_; }

 private:
  std::wstring folder_;
  std::wstring name_;  // this run's copy, in the folder
  ::win32::UniqueHandle lock_;
};

// The ending of a recovery copy's file name.
inline constexpr wchar_t kRecoveryExtension[] = L".recovery";

}  // namespace editor::win32

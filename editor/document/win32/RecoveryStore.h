// Where the recovery copies live: %LOCALAPPDATA%\Plenvar\Recovery\, one copy
// for each running Plenvar, written as a save writes a mod list.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/win32/Handles.h"
#include "editor/document/RecoveryCopy.h"

namespace editor::win32 {

// Beside each copy its run holds a lock file open, made to go when the run
// ends however it ends, and shared with nobody who would delete it. Taking a
// copy left behind is opening its lock in the same way, which fails while its
// run or another start holds it.
class RecoveryStore final : public RecoveryFiles {
 public:
  // Names this run's copy; no file is made before the first Write.
  RecoveryStore();

  bool Write(const std::string& bytes) override;
  void Remove() override;
  std::vector<std::wstring> LeftBehind() override;
  bool Take(const std::wstring& name) override;
  void GiveBack(const std::wstring& name) override;
  std::optional<std::string> Read(const std::wstring& name, std::size_t count) override;
  bool Delete(const std::wstring& name) override;
  std::vector<std::wstring> Taken() override;
  std::uint64_t Now() override;
  std::wstring TimeText(std::uint64_t time) override;

  // The folder of the copies; empty when the system names no such place.
  const std::wstring& Folder() const { return folder_; }

 private:
  std::wstring PathOf(const std::wstring& name) const;

  std::wstring folder_;
  std::wstring name_;  // this run's copy, in the folder
  ::win32::UniqueHandle lock_;
  std::map<std::wstring, ::win32::UniqueHandle> taken_;  // the locks of copies taken
};

// The ending of a recovery copy's file name.
inline constexpr wchar_t kRecoveryExtension[] = L".recovery";

}  // namespace editor::win32

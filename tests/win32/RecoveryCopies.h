// The recovery copies the programs under test keep, read from the disk as
// the next start would find them. Every read shares the file with deleting
// and replacing, so that a look from a test never keeps a program from
// doing either.
#pragma once

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/RecoveryCopy.h"
#include "tests/win32/Driver.h"

namespace recovery_copies {

inline constexpr wchar_t kExtension[] = L".recovery";

// The names of the copies in `folder`, sorted.
inline std::vector<std::wstring> CopiesIn(const std::wstring& folder) {
  std::vector<std::wstring> copies;
  const auto names = driver::FileNames(folder);
  std::copy_if(names.begin(), names.end(), std::back_inserter(copies),
               [](const std::wstring& name) { return name.ends_with(kExtension); });
  return copies;
}

inline std::vector<std::wstring> CopiesOnDisk() {
  return CopiesIn(driver::RecoveryFolder());
}

// Every copy in the recovery folder that reads back whole.
inline std::vector<editor::RecoveryCopy> ReadableCopies() {
  std::vector<editor::RecoveryCopy> copies;
  const auto folder = driver::RecoveryFolder();
  for (const auto& name : CopiesIn(folder)) {
    if (auto copy = editor::DecodeRecoveryCopy(driver::ReadBytes(folder + L"\\" + name))) {
      copies.push_back(std::move(*copy));
    }
  }
  return copies;
}

// The one copy in the recovery folder, read back; nothing while there is
// none, or more than one.
inline std::optional<editor::RecoveryCopy> OnlyCopy() {
  const auto copies = CopiesOnDisk();
  if (copies.size() != 1) return std::nullopt;
  return editor::DecodeRecoveryCopy(
      driver::ReadBytes(driver::RecoveryFolder() + L"\\" + copies.front()));
}

}  // namespace recovery_copies

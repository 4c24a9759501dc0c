// The recovery copy: what the window held while its list was changed, kept
// in a file of the program's own so that a crash, a killed process or the end
// of the Windows session loses nothing. The next start offers it back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kRestoreFirstLine =
    L"Plenvar ended before the modlist was saved.";
inline constexpr std::wstring_view kRestorePrefix =
    L"Restore the modlist and the entry fields as they were at ";
inline constexpr std::wstring_view kRestoreSuffix = L"?";

// The five texts in the order of Field, and the list's file.
inline constexpr std::size_t kWindowTexts = 5;

struct RecoveryCopy {
  std::array<std::wstring, kWindowTexts> texts;
  std::wstring file;
  // The line the entry in the fields goes back to, when Edit Entry took it out.
  std::optional<std::size_t> waitingLine;
  std::uint64_t writtenAt = 0;  // when it was written, as RecoveryFiles::Now gives it

  bool operator==(const RecoveryCopy&) const = default;
};

// The copy as its file holds it: UTF-16 LE, a mark, the layout's version,
// its length, the time, each text with its length, the line of the entry
// waiting to go back, and a checksum over all of it. A copy of the first
// layout, which had no waiting entry, is still read.
std::string EncodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing for a file that is not a whole, unchanged recovery copy: one cut
// short, one with a byte changed, or any other file.
std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes);

// A copy another run of the program left behind.
struct StoredCopy {
  std::wstring name;  // how RecoveryFiles knows it
  std::string bytes;
};

// Where the copies are kept. Each run of the program has its own copy, which
// it holds open while it runs, so that its copy is never taken for one a run
// that ended left behind. Failures are silent: the copy is a second line of
// defence, the question before closing the first.
class RecoveryFiles {
 public:
  virtual ~RecoveryFiles() = default;
  // This run's copy, replaced in one step.
  virtual void Write(const std::string& bytes) = 0;
  // This run's copy, if it has one.
  virtual void Remove() = 0;
  // The copies of runs that are no longer running.
  virtual std::vector<StoredCopy> LeftBehind() = 0;
  // One of those, for good.
  virtual void Delete(const std::wstring& name) = 0;
  // The time now, as a copy records it, and that time as the user reads it
  // (the system's short date and time).
  virtual std::uint64_t Now() = 0;
  virtual std::wstring TimeText(std::uint64_t time) = 0;
};

// Writes the copy of the five texts and the list's file while the list has
// changed; otherwise removes it and clears the document's change mark.
void KeepRecoveryCopy(Desktop& desktop, EditorState& state, RecoveryFiles& files);

// The text of `field` in the copy.
std::wstring& TextOf(RecoveryCopy& copy, Field field);

struct NewestFound {
  std::size_t index;  // among the stored copies
  RecoveryCopy copy;
};

// The newest of the copies that read back whole; copies that do not are left
// where they are and never offered.
std::optional<NewestFound> NewestCopy(const std::vector<StoredCopy>& copies);

// At start: offers the newest copy a run left behind. Yes puts its texts and
// file back (the list counts as changed) and keeps them in this run's own
// copy; either answer then deletes the copy that was offered.
void OfferRecovery(Desktop& desktop, EditorState& state, RecoveryFiles& files);

}  // namespace editor

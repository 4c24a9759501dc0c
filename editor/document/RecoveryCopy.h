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

// How many bytes of a file tell whether it can be a copy: the byte-order
// mark and "PLVR", the layout's version and the length of the whole.
inline constexpr std::size_t kCopyHeadBytes = 20;

// The length of the whole file, in bytes, that a copy's head claims; nothing
// for the head of a file that is no copy, and for a length no copy can have:
// more UTF-16 units than `largestUnits` (what the list box can hold), or too
// few for the smallest copy.
std::optional<std::uint64_t> ClaimedCopyBytes(std::string_view head, std::uint64_t largestUnits);

// Where the copies are kept. Each run of the program has its own copy, which
// it holds while it runs, so that its copy is never taken for one a run that
// ended left behind. The copy is a second line of defence, the question
// before closing the first: nothing here is ever told to the user.
class RecoveryFiles {
 public:
  virtual ~RecoveryFiles() = default;
  // This run's copy, replaced in one step; false when the write did not take.
  [[nodiscard]] virtual bool Write(const std::string& bytes) = 0;
  // This run's copy, if it has one.
  virtual void Remove() = 0;
  // The names of the copies of runs that may have ended. Nothing of them is
  // read yet.
  virtual std::vector<std::wstring> LeftBehind() = 0;
  // Takes one of those for this run, in one step that fails while its run,
  // or another start, holds it. While this run holds it, no other start
  // takes it.
  [[nodiscard]] virtual bool Take(const std::wstring& name) = 0;
  // Lets a taken copy go, as it is, for a later start.
  virtual void GiveBack(const std::wstring& name) = 0;
  // The first `count` bytes of a taken copy (all of it when shorter); nothing
  // when it cannot be read.
  virtual std::optional<std::string> Read(const std::wstring& name, std::size_t count) = 0;
  // Deletes a taken copy for good; false when it cannot go yet (another
  // program holds it open), and it stays taken.
  [[nodiscard]] virtual bool Delete(const std::wstring& name) = 0;
  // The copies this run has taken and not let go.
  virtual std::vector<std::wstring> Taken() = 0;
  // The time now, as a copy records it, and that time as the user reads it
  // (the system's short date and time).
  virtual std::uint64_t Now() = 0;
  virtual std::wstring TimeText(std::uint64_t time) = 0;
};

// Writes the copy of the five texts, the list's file and the entry waiting
// to go back while the list has changed, and then deletes the copy taken at
// the start; otherwise removes it and clears the document's change mark.
// True when all of that took; false when a write or a delete did not, to be
// tried again.
bool KeepRecoveryCopy(Desktop& desktop, EditorState& state, RecoveryFiles& files);

// The list has nothing left to keep: this run's copy goes, and a copy taken
// at the start goes too. False when that copy cannot go yet.
bool ForgetRecoveryCopies(RecoveryFiles& files);

// The text of `field` in the copy.
std::wstring& FieldText(RecoveryCopy& copy, Field field);

// At start: offers the newest copy a run left behind that no other start
// holds. Each candidate is taken before it is read, its head first, and one
// at a time: files that are no copy (of any size) and copies of other starts
// are left as they are. Yes puts its texts and file back (the list counts as
// changed) and keeps them in this run's own copy: the offered copy goes once
// that is written. No deletes it. A failure on the way gives back what was
// taken, and takes back a restore that stopped half way.
void OfferRecovery(Desktop& desktop, EditorState& state, RecoveryFiles& files);

}  // namespace editor

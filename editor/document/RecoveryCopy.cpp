#include "editor/document/RecoveryCopy.h"

#include <algorithm>
#include <limits>
#include <new>

#include "common/Hash.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "common/Utf16.h"

namespace editor {

namespace {

// The file starts with a byte-order mark and "PLVR", then the layout's version.
constexpr std::u16string_view kMark = u"\uFEFFPLVR";
constexpr char16_t kVersion = 2;
constexpr char16_t kFirstVersion = 1;  // no waiting entry
// Numbers are written as 16-bit units, least significant first.
constexpr std::size_t kUnitsOf64 = 4;
constexpr std::size_t kUnitsOf32 = 2;
constexpr unsigned kUnitBits = 16;
constexpr std::uint64_t kUnitMask = 0xFFFF;
constexpr std::size_t kBytesPerUnit = 2;
// The mark, the version, the length of the whole and the time; the checksum ends the file.
constexpr std::size_t kHeadUnits = kMark.size() + 1 + kUnitsOf64 + kUnitsOf64;
// The least a copy holds: the head, the lengths of its six empty texts, the checksum.
constexpr std::size_t kSmallestUnits = kHeadUnits + (kWindowTexts + 1) * kUnitsOf32 + kUnitsOf64;

void PutNumber(std::u16string& out, std::uint64_t value, std::size_t units) {
  for (std::size_t i = 0; i < units; ++i) {
    out += static_cast<char16_t>((value >> (kUnitBits * i)) & kUnitMask);
  }
}

void PutText(std::u16string& out, const std::wstring& text) {
  const auto units = utf16::ToUnits(text);
  PutNumber(out, units.size(), kUnitsOf32);
  out += units;
}

std::uint64_t Checksum(std::u16string_view units) {
  hash::Fnv1a64 sum;
  for (const char16_t unit : units) sum.AddUnit(unit);
  return sum.Value();
}

// Reads the file's units in order. A read past the end gives nothing and
// spoils the reading, which is judged once, at the end.
class Reader {
 public:
  explicit Reader(std::u16string_view units) : units_(units) {}

  std::uint64_t Number(std::size_t count) {
    if (units_.size() - at_ < count) return Spoil();
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value |= static_cast<std::uint64_t>(units_[at_ + i]) << (kUnitBits * i);
    }
    at_ += count;
    return value;
  }

  std::wstring Text() {
    const auto length = Number(kUnitsOf32);
    if (units_.size() - at_ < length) {
      Spoil();
      return {};
    }
    const auto units = units_.substr(at_, static_cast<std::size_t>(length));
    at_ += units.size();
    return utf16::FromUnits(units);
  }

  // Every read stayed within the units, and they were read to their end.
  bool ReadWhole() const { return !spoilt_ && at_ == units_.size(); }

 private:
  std::uint64_t Spoil() {
    spoilt_ = true;
    return 0;
  }

  std::u16string_view units_;
  std::size_t at_ = 0;
  bool spoilt_ = false;
};

std::wstring RestoreQuestion(std::wstring_view time) {
  std::wstring question(kRestoreFirstLine);
  question += text::kCrLf;
  question += kRestorePrefix;
  question += time;
  question += kRestoreSuffix;
  return question;
}

constexpr Field kFields[kWindowTexts] = {Field::ModName, Field::Iwad, Field::Parameters,
                                         Field::Description, Field::Modlist};

}  // namespace

std::wstring& FieldText(RecoveryCopy& copy, Field field) {
  return copy.texts[static_cast<std::size_t>(field)];
}

std::string EncodeRecoveryCopy(const RecoveryCopy& copy) {
  std::u16string body;
  for (const auto& text : copy.texts) PutText(body, text);
  PutText(body, copy.file);
  // The waiting entry's line and one, or 0 when none waits.
  PutNumber(body, copy.waitingLine ? *copy.waitingLine + 1 : 0, kUnitsOf64);

  std::u16string units(kMark);
  units += kVersion;
  PutNumber(units, kHeadUnits + body.size() + kUnitsOf64, kUnitsOf64);
  PutNumber(units, copy.writtenAt, kUnitsOf64);
  units += body;
  PutNumber(units, Checksum(units), kUnitsOf64);
  return utf16::ToLittleEndian(units);
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes) {
  if (bytes.size() % kBytesPerUnit != 0) return std::nullopt;
  const auto units = utf16::FromLittleEndian(bytes);
  const std::u16string_view all(units);
  if (all.size() < kSmallestUnits || !all.starts_with(kMark)) return std::nullopt;
  const auto version = all[kMark.size()];
  if (version != kVersion && version != kFirstVersion) return std::nullopt;
  // The checksum first: nothing in a torn or changed file is believed.
  const auto checked = all.substr(0, all.size() - kUnitsOf64);
  if (Reader(all.substr(checked.size())).Number(kUnitsOf64) != Checksum(checked)) {
    return std::nullopt;
  }
  Reader reader(checked.substr(kMark.size() + 1));
  const auto length = reader.Number(kUnitsOf64);
  RecoveryCopy copy;
  copy.writtenAt = reader.Number(kUnitsOf64);
  for (auto& text : copy.texts) text = reader.Text();
  copy.file = reader.Text();
  if (version == kVersion) {
    const auto waiting = reader.Number(kUnitsOf64);
    if (waiting > std::numeric_limits<std::size_t>::max()) return std::nullopt;
    if (waiting > 0) copy.waitingLine = static_cast<std::size_t>(waiting - 1);
  }
  if (length != all.size() || !reader.ReadWhole()) return std::nullopt;
  return copy;
}

namespace {

// Deletes every copy this run took at its start; false when one cannot go yet.
bool DeleteTaken(RecoveryFiles& files) {
  bool all = true;
  for (const auto& name : files.Taken()) all = files.Delete(name) && all;
  return all;
}

struct Candidate {
  std::wstring name;
  RecoveryCopy copy;
};

// A taken copy read back: its head, then no more than the length it claims
// and one byte more, which tells a file longer than its head says. Nothing
// for a file that is no whole copy, or too large for this run's memory.
std::optional<RecoveryCopy> ReadCandidate(RecoveryFiles& files, const std::wstring& name,
                                          std::uint64_t largestUnits) {
  try {
    const auto head = files.Read(name, kCopyHeadBytes);
    if (!head) return std::nullopt;
    const auto claimed = ClaimedCopyBytes(*head, largestUnits);
    if (!claimed || *claimed >= std::numeric_limits<std::size_t>::max()) return std::nullopt;
    const auto bytes = files.Read(name, static_cast<std::size_t>(*claimed) + 1);
    if (!bytes) return std::nullopt;
    return DecodeRecoveryCopy(*bytes);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::uint64_t> ClaimedCopyBytes(std::string_view head, std::uint64_t largestUnits) {
  if (head.size() < kCopyHeadBytes) return std::nullopt;
  const auto units = utf16::FromLittleEndian(head.substr(0, kCopyHeadBytes));
  const std::u16string_view all(units);
  if (!all.starts_with(kMark)) return std::nullopt;
  const auto version = all[kMark.size()];
  if (version != kVersion && version != kFirstVersion) return std::nullopt;
  const auto length = Reader(all.substr(kMark.size() + 1)).Number(kUnitsOf64);
  if (length < kSmallestUnits || length > largestUnits) return std::nullopt;
  return length * kBytesPerUnit;
}

bool KeepRecoveryCopy(Desktop& desktop, EditorState& state, RecoveryFiles& files) {
  RecoveryCopy copy;
  auto& list = FieldText(copy, Field::Modlist);
  list = desktop.GetText(Field::Modlist);
  if (!state.document.IsChanged(list)) {
    state.document.ClearMark();
    return ForgetRecoveryCopies(files);
  }
  for (const auto field : kFields) {
    if (field != Field::Modlist) FieldText(copy, field) = desktop.GetText(field);
  }
  copy.file = state.document.File();
  copy.waitingLine = state.document.WaitingEntryLine();
  copy.writtenAt = files.Now();
  // The copy taken at the start goes only once this one holds its texts.
  return files.Write(EncodeRecoveryCopy(copy)) && DeleteTaken(files);
}

bool ForgetRecoveryCopies(RecoveryFiles& files) {
  files.Remove();
  return DeleteTaken(files);
}

void OfferRecovery(Desktop& desktop, EditorState& state, RecoveryFiles& files) {
  bool restoring = false;
  try {
    const std::uint64_t largest = desktop.TextLimit(Field::Modlist);
    std::optional<Candidate> newest;
    for (const auto& name : files.LeftBehind()) {
      if (!files.Take(name)) continue;  // its run, or another start, holds it
      auto copy = ReadCandidate(files, name, largest);
      if (!copy || (newest && copy->writtenAt <= newest->copy.writtenAt)) {
        files.GiveBack(name);
        continue;
      }
      if (newest) files.GiveBack(newest->name);
      newest = Candidate{name, std::move(*copy)};
    }
    if (!newest) return;
    auto& copy = newest->copy;
    const auto question = RestoreQuestion(files.TimeText(copy.writtenAt));
    if (desktop.ShowMessage(WarningQuestion(question)) != Answer::Yes) {
      // One that cannot go yet stays taken, and is tried again later.
      static_cast<void>(files.Delete(newest->name));
      return;
    }
    restoring = true;
    for (const auto field : kFields) desktop.SetText(field, FieldText(copy, field));
    state.document.Restored(copy.file, copy.waitingLine);
    KeepRecoveryCopy(desktop, state, files);
  } catch (...) {
    for (const auto& name : files.Taken()) files.GiveBack(name);
    // A restore that stopped half way is taken back: the window is empty, as
    // it was, and the copy is there for the next start.
    if (restoring) {
      for (const auto field : kFields) {
        try {
          desktop.SetText(field, {});
        } catch (...) {
          // The first failure is the one told; a box that fails again stays as it is.
        }
      }
      state.document = ModlistDocument();
    }
    throw;
  }
}

}  // namespace editor

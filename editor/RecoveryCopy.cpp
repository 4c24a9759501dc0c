/*
 * Keeps a copy of the window's texts while the list has unsaved changes and offers the newest one
 * left behind at the next start. KeepRecoveryCopy gathers the texts, encodes them as 16-bit units
 * with a checksum and hands the bytes to RecoveryFiles. OfferRecovery goes the other way: it
 * decodes the stored copies, asks the user, fills the window and writes this run's copy anew.
 * Encoding and decoding must go through the parts in the same order and with the same widths,
 * since nothing in the file names them.
 */
#include "editor/RecoveryCopy.h"

#include <algorithm>

#include "common/Hash.h"
#include "common/Messages.h"
#include "common/Text.h"

namespace editor {

namespace {

// The file starts with a byte-order mark and "PLVR", then the layout's version.
constexpr std::u16string_view kMark = u"\uFEFFPLVR";
// DecodeRecoveryCopy accepts this value alone, so a file with any other layout number is passed
// over rather than misread.
constexpr char16_t kVersion = 1;
// Numbers are written as 16-bit units, least significant first.
constexpr std::size_t kUnitsOf64 = 4;
constexpr std::size_t kUnitsOf32 = 2;
constexpr unsigned kUnitBits = 16;
constexpr std::uint64_t kUnitMask = 0xFFFF;
constexpr std::size_t kBytesPerUnit = 2;
constexpr unsigned kByteBits = 8;
constexpr unsigned kByteMask = 0xFF;
// The mark, the version, the length of the whole and the time; the checksum ends the file.
constexpr std::size_t kHeadUnits = kMark.size() + 1 + kUnitsOf64 + kUnitsOf64;

constexpr char32_t kSupplementaryStart = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char16_t kLastSurrogate = 0xDFFF;
constexpr unsigned kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

// With two units, 0x12345 is written as 0x2345 and then 0x0001. Bits above the given number of
// units are dropped, so the count must suit the value.
void PutNumber(std::u16string& out, std::uint64_t value, std::size_t units) {
  for (std::size_t i = 0; i < units; ++i) {
    out += static_cast<char16_t>((value >> (kUnitBits * i)) & kUnitMask);
  }
}

// The text as UTF-16, whatever the width of wchar_t.
void PutText(std::u16string& out, const std::wstring& text) {
  std::u16string units;
  for (const wchar_t c : text) {
    const auto point = static_cast<char32_t>(c);
    if (sizeof(wchar_t) > 2 && point >= kSupplementaryStart) {
      const char32_t offset = point - kSupplementaryStart;
      units += static_cast<char16_t>(kHighSurrogate + (offset >> kSurrogateBits));
      units += static_cast<char16_t>(kLowSurrogate + (offset & kSurrogateMask));
    } else {
      units += static_cast<char16_t>(point);
    }
  }
  // The units are collected first because their count goes in front of them, and it can exceed the
  // string's size where one wchar_t becomes a surrogate pair.
  PutNumber(out, units.size(), kUnitsOf32);
  out += units;
}

std::uint64_t Checksum(std::u16string_view units) {
  hash::Fnv1a64 sum;
  for (const char16_t unit : units) sum.AddUnit(unit);
  return sum.Value();
}

// Reads the file's units in order; any read past the end fails it.
class Reader {
 public:
  // Only a view is held, so the units must outlive the reader.
  explicit Reader(std::u16string_view units) : units_(units) {}

  bool Number(std::size_t count, std::uint64_t& value) {
    // The position never passes the end, so this subtraction cannot wrap, whereas adding the count
    // to the position could. A failed read leaves both the value and the position as they were.
    if (units_.size() - at_ < count) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value |= static_cast<std::uint64_t>(units_[at_ + i]) << (kUnitBits * i);
    }
    at_ += count;
    return true;
  }

  bool Text(std::wstring& text) {
    std::uint64_t length = 0;
    // The stored length is compared with what is left before any unit is read, so a length that is
    // too large fails here instead of running past the end.
    if (!Number(kUnitsOf32, length) || units_.size() - at_ < length) return false;
    text.clear();
    for (std::size_t i = 0; i < length; ++i) {
      const char16_t unit = units_[at_ + i];
      // The low half is looked for only within this text's own length, so a high surrogate at its
      // end does not take a unit from the number that follows.
      const bool pair = sizeof(wchar_t) > 2 && unit >= kHighSurrogate && unit < kLowSurrogate &&
                        i + 1 < length && units_[at_ + i + 1] >= kLowSurrogate &&
                        units_[at_ + i + 1] <= kLastSurrogate;
      if (pair) {
        const char16_t low = units_[at_ + ++i];
        text += static_cast<wchar_t>(
            kSupplementaryStart + (static_cast<char32_t>(unit - kHighSurrogate) << kSurrogateBits) +
            (low - kLowSurrogate));
      } else {
        text += static_cast<wchar_t>(unit);
      }
    }
    at_ += static_cast<std::size_t>(length);
    return true;
  }

  std::size_t At() const { return at_; }

 private:
  std::u16string_view units_;
  std::size_t at_ = 0;
};

// The low byte comes first, which makes the file UTF-16 LE: the mark U+FEFF is written as FF FE.
std::string ToBytes(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size() * kBytesPerUnit);
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & kByteMask);
    bytes += static_cast<char>(unit >> kByteBits);
  }
  return bytes;
}

std::u16string ToUnits(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size() / kBytesPerUnit);
  for (std::size_t at = 0; at + 1 < bytes.size(); at += kBytesPerUnit) {
    // The bytes pass through unsigned char because a plain char may be signed, and one above 0x7F
    // would then fill the upper bits with ones.
    units += static_cast<char16_t>(
        static_cast<unsigned char>(bytes[at]) |
        (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << kByteBits));
  }
  return units;
}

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

// The value of the Field is the index, unchecked, so it must be below kWindowTexts.
std::wstring& TextOf(RecoveryCopy& copy, Field field) {
  return copy.texts[static_cast<std::size_t>(field)];
}

std::string EncodeRecoveryCopy(const RecoveryCopy& copy) {
  std::u16string body;
  for (const auto& text : copy.texts) PutText(body, text);
  PutText(body, copy.file);

  std::u16string units(kMark);
  units += kVersion;
  // The length counts the whole file in units, checksum included. With every text and the file
  // name empty, the head is 14 units, the body six lengths of 2 and the checksum 4: 30 units, or
  // 60 bytes.
  PutNumber(units, kHeadUnits + body.size() + kUnitsOf64, kUnitsOf64);
  PutNumber(units, copy.writtenAt, kUnitsOf64);
  units += body;
  // The checksum is worked out before PutNumber appends anything, so it covers all that stands
  // before it and not itself.
  PutNumber(units, Checksum(units), kUnitsOf64);
  return ToBytes(units);
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(std::string_view bytes) {
  if (bytes.size() % kBytesPerUnit != 0) return std::nullopt;
  const auto units = ToUnits(bytes);
  const std::u16string_view all(units);
  // The size is tested first: the look at the version and the cutting off of the checksum below
  // both rely on it.
  if (all.size() < kHeadUnits + kUnitsOf64 || !all.starts_with(kMark) ||
      all[kMark.size()] != kVersion) {
    return std::nullopt;
  }
  const auto checked = all.substr(0, all.size() - kUnitsOf64);
  Reader tail(all.substr(checked.size()));
  std::uint64_t checksum = 0;
  // The checksum is settled before any length or text is interpreted, so damaged contents are
  // turned down as a whole.
  if (!tail.Number(kUnitsOf64, checksum) || checksum != Checksum(checked)) return std::nullopt;

  Reader reader(checked.substr(kMark.size() + 1));
  std::uint64_t length = 0;
  RecoveryCopy copy;
  if (!reader.Number(kUnitsOf64, length) || length != all.size() ||
      !reader.Number(kUnitsOf64, copy.writtenAt)) {
    return std::nullopt;
  }
  for (auto& text : copy.texts) {
    if (!reader.Text(text)) return std::nullopt;
  }
  // The reader began after the mark and the version, so its end position is that much smaller.
  // Units left over after the file name also make the copy invalid.
  if (!reader.Text(copy.file) || reader.At() != checked.size() - kMark.size() - 1) {
    return std::nullopt;
  }
  return copy;
}

void KeepRecoveryCopy(Desktop& desktop, EditorState& state, RecoveryFiles& files) {
  RecoveryCopy copy;
  auto& list = TextOf(copy, Field::Modlist);
  list = desktop.GetText(Field::Modlist);
  // The list alone decides whether a copy is needed, so it is read first and the other fields only
  // when a copy will be written.
  if (!state.document.IsChanged(list)) {
    state.document.ClearMark();
    files.Remove();
    return;
  }
  for (const auto field : kFields) {
    if (field != Field::Modlist) TextOf(copy, field) = desktop.GetText(field);
  }
  copy.file = state.document.File();
  copy.writtenAt = files.Now();
  files.Write(EncodeRecoveryCopy(copy));
}

std::optional<NewestFound> NewestCopy(const std::vector<StoredCopy>& copies) {
  std::optional<NewestFound> newest;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    auto copy = DecodeRecoveryCopy(copies[i].bytes);
    // With equal times the earlier one in the list stays, because only a strictly later time
    // replaces it. Copies that do not decode are skipped, yet the index still counts them, so it
    // fits the caller's list.
    if (copy && (!newest || copy->writtenAt > newest->copy.writtenAt)) {
      newest = NewestFound{i, std::move(*copy)};
    }
  }
  return newest;
}

void OfferRecovery(Desktop& desktop, EditorState& state, RecoveryFiles& files) {
  const auto copies = files.LeftBehind();
  auto newest = NewestCopy(copies);
  if (!newest) return;
  auto& copy = newest->copy;
  const auto question = RestoreQuestion(files.TimeText(copy.writtenAt));
  if (desktop.ShowMessage(WarningQuestion(question)) == Answer::Yes) {
    // The window is filled and the document marked as restored before the copy is kept, because
    // KeepRecoveryCopy reads both. Without the empty baseline from Restored it could find the list
    // unchanged and remove the copy instead of writing it.
    for (const auto field : kFields) desktop.SetText(field, TextOf(copy, field));
    state.document.Restored(copy.file);
    // Kept in this run's own copy before the one it came from goes.
    KeepRecoveryCopy(desktop, state, files);
  }
  // This runs after a refusal too, so the same copy is not offered again at the next start.
  files.Delete(copies[newest->index].name);
}

}  // namespace editor

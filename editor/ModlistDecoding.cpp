/*
 * Turns the raw bytes of a mod list into wide text, choosing the encoding from the first bytes,
 * and separately brings the line breaks of such text to CR LF. The two Unicode decoders refuse the
 * whole input at the first fault rather than put in replacement characters, so a caller gets
 * either the full text or nothing. Bytes without a mark go to the desktop's ANSI conversion. No
 * state is kept between calls.
 */
#include "editor/ModlistDecoding.h"

#include "common/Text.h"

namespace editor {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr char kNulByte = '\0';
constexpr wchar_t kLf = L'\n';
constexpr std::wstring_view kCrLf = text::kCrLf;

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSupplementaryStart = 0x10000;
constexpr char32_t kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

// substr stops at the end of the input, so bytes shorter than the mark compare unequal instead of
// reading past the end.
bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// Adds one code point as the platform's wide characters hold it.
void Append(std::wstring& out, char32_t codePoint) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (codePoint >= kSupplementaryStart) {
      // U+1F600 leaves the offset 0xF600: its upper bits give 0x3D and so 0xD83D, its lower ten
      // give 0x200 and so 0xDE00.
      const char32_t offset = codePoint - kSupplementaryStart;
      out += static_cast<wchar_t>(kFirstHighSurrogate + (offset >> kSurrogateBits));
      out += static_cast<wchar_t>(kFirstLowSurrogate + (offset & kSurrogateMask));
      return;
    }
  }
  out += static_cast<wchar_t>(codePoint);
}

struct Utf8Lead {
  unsigned char mask;  // the bits of the lead byte that belong to the code point
  int continuations;   // the bytes that follow it
  char32_t smallest;   // the least code point of this length (shorter forms are overlong)
};

std::optional<Utf8Lead> LeadOf(unsigned char byte) {
  if (byte < 0x80) return Utf8Lead{0x7F, 0, 0};
  if ((byte & 0xE0) == 0xC0) return Utf8Lead{0x1F, 1, 0x80};
  if ((byte & 0xF0) == 0xE0) return Utf8Lead{0x0F, 2, 0x800};
  // This also lets through 0xF5 to 0xF7, whose code points lie beyond U+10FFFF; the range check in
  // FromUtf8 turns them down.
  if ((byte & 0xF8) == 0xF0) return Utf8Lead{0x07, 3, 0x10000};
  return std::nullopt;  // a continuation byte or one never used in UTF-8
}

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kContinuationBits = 0x3F;
constexpr int kBitsPerContinuation = 6;

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::optional<std::wstring> FromUtf8(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = LeadOf(static_cast<unsigned char>(bytes[at]));
    // The lead byte itself counts among the bytes left, hence ">=": a lead with two continuations
    // needs three bytes, and with only two left 2 >= 2 refuses it before the loop below can read
    // past the end.
    if (!lead || static_cast<std::size_t>(lead->continuations) >= bytes.size() - at) {
      return std::nullopt;  // not a lead byte, or the sequence is cut off
    }
    char32_t codePoint = static_cast<unsigned char>(bytes[at]) & lead->mask;
    for (int i = 1; i <= lead->continuations; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
      if ((next & kContinuationMask) != kContinuationTag) return std::nullopt;
      // Each continuation adds six bits below those already read: E2 82 AC starts as 0x2, becomes
      // 0x82 and ends as 0x20AC.
      codePoint = (codePoint << kBitsPerContinuation) | (next & kContinuationBits);
    }
    // C1 81 would decode to 0x41, which one byte can hold, so it falls below the smallest value
    // for two bytes and is refused.
    if (codePoint < lead->smallest || codePoint > kLastCodePoint ||
        (codePoint >= kFirstHighSurrogate && codePoint <= kLastSurrogate)) {
      return std::nullopt;
    }
    Append(out, codePoint);
    at += 1 + static_cast<std::size_t>(lead->continuations);
  }
  return out;
}

// UTF-16 LE as it stands; unpaired surrogates are kept as they are.
std::optional<std::wstring> FromUtf16Le(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::wstring out;
  out.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    const char32_t unit = static_cast<unsigned char>(bytes[at]) |
                          (static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
    // A zero unit is refused here because DecodeModlistBytes looks for NUL bytes only after it has
    // sent UTF-16 this way.
    if (unit == 0) return std::nullopt;
    out += static_cast<wchar_t>(unit);
  }
  if constexpr (sizeof(wchar_t) != 2) {
    // Join the pairs into the code points a wider wchar_t holds.
    std::wstring joined;
    joined.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto high = static_cast<char32_t>(out[i]);
      const bool pair = high >= kFirstHighSurrogate && high < kFirstLowSurrogate &&
                        i + 1 < out.size() &&
                        static_cast<char32_t>(out[i + 1]) >= kFirstLowSurrogate &&
                        static_cast<char32_t>(out[i + 1]) <= kLastSurrogate;
      if (!pair) {
        joined += out[i];
        continue;
      }
      // Stepping the index here consumes the low half, so the loop does not add it a second time.
      const auto low = static_cast<char32_t>(out[++i]);
      Append(joined, kSupplementaryStart + ((high - kFirstHighSurrogate) << kSurrogateBits) +
                         (low - kFirstLowSurrogate));
    }
    return joined;
  }
  return out;
}

}  // namespace

std::optional<std::wstring> DecodeModlistBytes(std::string_view bytes, Desktop& desktop) {
  if (StartsWith(bytes, kUtf16LeMark)) return FromUtf16Le(bytes.substr(kUtf16LeMark.size()));
  // This has to come after the UTF-16 test, since plain letters in UTF-16 LE carry a zero byte
  // ("A" is 41 00). UTF-16 text without its mark is refused here as soon as it holds such a
  // letter.
  if (bytes.find(kNulByte) != std::string_view::npos) return std::nullopt;
  if (StartsWith(bytes, kUtf8Mark)) return FromUtf8(bytes.substr(kUtf8Mark.size()));
  return desktop.FromAnsi(std::string(bytes));
}

std::wstring ModlistLineBreaks(std::wstring text) {
  // Lone LFs are replaced only when the text has no CR LF at all; in mixed text they stay, and a
  // CR LF is never turned into CR CR LF.
  if (!text::Contains(text, kCrLf) && text.find(kLf) != std::wstring::npos) {
    text = text::ReplaceAll(text, std::wstring_view(&kLf, 1), kCrLf);
  }
  const std::wstring twoBreaks = std::wstring(kCrLf) + std::wstring(kCrLf);
  // ModlistFileText adds a CR LF after a list whose entries already end in one, so reading such a
  // file back takes one off. Just one goes: three breaks at the end become two.
  if (text.ends_with(twoBreaks)) text.resize(text.size() - kCrLf.size());
  return text;
}

}  // namespace editor

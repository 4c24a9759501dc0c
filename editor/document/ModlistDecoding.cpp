#include "editor/document/ModlistDecoding.h"

#include "common/Text.h"
#include "common/Utf16.h"

namespace editor {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr char kNulByte = '\0';
constexpr wchar_t kLf = L'\n';
constexpr std::wstring_view kCrLf = text::kCrLf;

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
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
    if (!lead || static_cast<std::size_t>(lead->continuations) >= bytes.size() - at) {
      return std::nullopt;  // not a lead byte, or the sequence is cut off
    }
    char32_t codePoint = static_cast<unsigned char>(bytes[at]) & lead->mask;
    for (int i = 1; i <= lead->continuations; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
      if ((next & kContinuationMask) != kContinuationTag) return std::nullopt;
      codePoint = (codePoint << kBitsPerContinuation) | (next & kContinuationBits);
    }
    if (codePoint < lead->smallest || codePoint > kLastCodePoint || utf16::IsSurrogate(codePoint)) {
      return std::nullopt;
    }
    utf16::AppendWide(out, codePoint);
    at += 1 + static_cast<std::size_t>(lead->continuations);
  }
  return out;
}

// UTF-16 LE as it stands; unpaired surrogates are kept as they are.
std::optional<std::wstring> FromUtf16Le(std::string_view bytes) {
  if (bytes.size() % sizeof(char16_t) != 0) return std::nullopt;
  const auto units = utf16::FromLittleEndian(bytes);
  if (units.find(u'\0') != std::u16string::npos) return std::nullopt;
  return utf16::FromUnits(units);
}

}  // namespace

std::optional<std::wstring> DecodeModlistBytes(std::string_view bytes, Desktop& desktop) {
  if (StartsWith(bytes, kUtf16LeMark)) return FromUtf16Le(bytes.substr(kUtf16LeMark.size()));
  if (bytes.find(kNulByte) != std::string_view::npos) return std::nullopt;
  if (StartsWith(bytes, kUtf8Mark)) return FromUtf8(bytes.substr(kUtf8Mark.size()));
  return desktop.FromAnsi(std::string(bytes));
}

std::wstring ModlistLineBreaks(std::wstring text) {
  if (!text::Contains(text, kCrLf) && text.find(kLf) != std::wstring::npos) {
    text = text::ReplaceAll(text, std::wstring_view(&kLf, 1), kCrLf);
  }
  const std::wstring twoBreaks = std::wstring(kCrLf) + std::wstring(kCrLf);
  if (text.ends_with(twoBreaks)) text.resize(text.size() - kCrLf.size());
  return text;
}

}  // namespace editor

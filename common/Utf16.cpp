#include "common/Utf16.h"

namespace utf16 {

namespace {

constexpr char32_t kSupplementaryStart = 0x10000;
constexpr char32_t kFirstHigh = 0xD800;
constexpr char32_t kFirstLow = 0xDC00;
constexpr char32_t kLastLow = 0xDFFF;
constexpr unsigned kPayloadBits = 10;
constexpr char32_t kPayloadMask = 0x3FF;
constexpr bool kWideIsUtf16 = sizeof(wchar_t) == sizeof(char16_t);
constexpr unsigned kByteBits = 8;
constexpr unsigned kByteMask = 0xFF;

}  // namespace

Units Encode(char32_t codePoint) {
  if (codePoint < kSupplementaryStart) return Units{{static_cast<char16_t>(codePoint)}, 1};
  // The offset fits 20 bits, ten for each unit: U+1F600 gives 0xF600, which splits into 0x3D and
  // 0x200, so the pair is D83D DE00.
  const char32_t offset = codePoint - kSupplementaryStart;
  return Units{{static_cast<char16_t>(kFirstHigh + (offset >> kPayloadBits)),
                static_cast<char16_t>(kFirstLow + (offset & kPayloadMask))},
               2};
}

bool IsHigh(char32_t unit) {
  return unit >= kFirstHigh && unit < kFirstLow;
}

bool IsLow(char32_t unit) {
  return unit >= kFirstLow && unit <= kLastLow;
}

bool IsSurrogate(char32_t codePoint) {
  return codePoint >= kFirstHigh && codePoint <= kLastLow;
}

// The caller must have tested both units with IsHigh and IsLow, as FromUnits does; the
// subtractions are unsigned and would wrap.
char32_t Join(char32_t high, char32_t low) {
  return kSupplementaryStart + ((high - kFirstHigh) << kPayloadBits) + (low - kFirstLow);
}

void AppendWide(std::wstring& out, char32_t codePoint) {
  if (!kWideIsUtf16) {
    out += static_cast<wchar_t>(codePoint);
    return;
  }
  const auto units = Encode(codePoint);
  for (std::size_t i = 0; i < units.count; ++i) out += static_cast<wchar_t>(units.unit[i]);
}

std::u16string ToUnits(const std::wstring& text) {
  std::u16string units;
  units.reserve(text.size());
  for (const wchar_t c : text) {
    // Where wchar_t has 16 bits, each half of a pair is below 0x10000 and leaves Encode as it
    // came.
    const auto encoded = Encode(static_cast<char32_t>(c));
    units.append(encoded.unit.data(), encoded.count);
  }
  return units;
}

std::u16string FromLittleEndian(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size() / sizeof(char16_t));
  for (std::size_t at = 0; at + 1 < bytes.size(); at += sizeof(char16_t)) {
    units += static_cast<char16_t>(
        static_cast<unsigned char>(bytes[at]) |
        (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << kByteBits));
  }
  return units;
}

std::string ToLittleEndian(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size() * sizeof(char16_t));
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & kByteMask);
    bytes += static_cast<char>((unit >> kByteBits) & kByteMask);
  }
  return bytes;
}

std::wstring FromUnits(std::u16string_view units) {
  std::wstring text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool pair =
        !kWideIsUtf16 && IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1]);
    if (pair) {
      text += static_cast<wchar_t>(Join(units[i], units[i + 1]));
      // Skips the low surrogate, which the joined character already holds.
      ++i;
    } else {
      text += static_cast<wchar_t>(units[i]);
    }
  }
  return text;
}

}  // namespace utf16

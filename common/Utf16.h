// UTF-16's surrogate pairs and its little-endian bytes, for the readers and
// writers of files that hold text beyond U+FFFF: the mod list decoder, the
// recovery copy and the settings file.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace utf16 {

// A code point as UTF-16 code units: itself, or a pair beyond U+FFFF.
struct Units {
  std::array<char16_t, 2> unit{};
  std::size_t count = 0;
};
Units Encode(char32_t codePoint);

bool IsHigh(char32_t unit);
bool IsLow(char32_t unit);
bool IsSurrogate(char32_t codePoint);

// The code point of a high and a low surrogate.
char32_t Join(char32_t high, char32_t low);

// Adds the code point to a wide text as the platform's wchar_t holds it:
// as UTF-16 where it has 16 bits, whole where it is wider.
void AppendWide(std::wstring& out, char32_t codePoint);

// The text's UTF-16 code units, whatever the width of wchar_t.
std::u16string ToUnits(const std::wstring& text);

// UTF-16 LE bytes and the code units they hold, low byte first. Of an odd
// number of bytes the last one is left out.
std::u16string FromLittleEndian(std::string_view bytes);
std::string ToLittleEndian(std::u16string_view units);

// The wide text of UTF-16 code units: where wchar_t is wider, each pair
// becomes one character; unpaired surrogates stay as they are.
std::wstring FromUnits(std::u16string_view units);

}  // namespace utf16

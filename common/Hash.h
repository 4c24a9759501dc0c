// A 64-bit FNV-1a hash, for telling texts and files apart without keeping
// copies of them. Not for secrets: anyone can make two texts that collide.
#pragma once

#include <cstdint>

namespace hash {

class Fnv1a64 {
 public:
  void AddByte(std::uint8_t byte) { value_ = (value_ ^ byte) * kPrime; }
  // A UTF-16 code unit, low byte first, as a UTF-16 LE file holds it.
  void AddUnit(std::uint16_t unit) {
    AddByte(static_cast<std::uint8_t>(unit & kByteMask));
    AddByte(static_cast<std::uint8_t>(unit >> kByteBits));
  }
  std::uint64_t Value() const { return value_; }

 private:
  static constexpr std::uint64_t kOffset = 0xcbf29ce484222325ULL;
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  static constexpr unsigned kByteBits = 8;
  static constexpr unsigned kByteMask = 0xFF;

  std::uint64_t value_ = kOffset;
};

}  // namespace hash

// UTF-16's surrogate pairs, as the mod list decoder and the recovery copy use them.
#include "common/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EncodeCase {
  char32_t codePoint;
  std::u16string units;
};

TEST(Utf16, EncodesEveryCodePointAsOneUnitOrAPair) {
  // 0xFFFF is the last code point of one unit and 0x10000 the first that needs two. A lone 0xD800
  // comes back as itself, not as a replacement. For 0x1F608, taking off 0x10000 leaves 0xF608; its
  // upper ten bits, 0x3D, give D83D and its lower ten, 0x208, give DE08.
  const std::vector<EncodeCase> cases{
      {0x0041, u"A"},
      {0xFFFF, u"\xFFFF"},
      {0xD800, u"\xD800"},
      {0x10000, u"\xD800\xDC00"},
      {0x1F608, u"\xD83D\xDE08"},
      {0x10FFFF, u"\xDBFF\xDFFF"},
  };
  for (const auto& item : cases) {
    const auto units = utf16::Encode(item.codePoint);
    EXPECT_EQ(std::u16string(units.unit.data(), units.count), item.units)
        << std::hex << static_cast<unsigned>(item.codePoint);
    if (item.units.size() == 2) {
      EXPECT_EQ(utf16::Join(item.units[0], item.units[1]), item.codePoint);
    }
  }
}

// Each range is probed on both sides of its limits: D7FF and E000 lie just outside the surrogates,
// and DBFF and DC00 are where high turns into low.
TEST(Utf16, TellsTheHalvesOfAPairAtTheirEdges) {
  const struct {
    char32_t unit;
    bool high;
    bool low;
  } cases[] = {{0xD7FF, false, false}, {0xD800, true, false}, {0xDBFF, true, false},
               {0xDC00, false, true},  {0xDFFF, false, true}, {0xE000, false, false}};
  for (const auto& item : cases) {
    SCOPED_TRACE(static_cast<unsigned>(item.unit));
    EXPECT_EQ(utf16::IsHigh(item.unit), item.high);
    EXPECT_EQ(utf16::IsLow(item.unit), item.low);
    EXPECT_EQ(utf16::IsSurrogate(item.unit), item.high || item.low);
  }
}

TEST(Utf16, UnitsAndWideTextsGoBackAndForthExactly) {
  const std::wstring text = L"Caf\u00E9 \U0001F608 \U00010000\U0010FFFF \xFFFF.";
  const auto units = utf16::ToUnits(text);
  EXPECT_EQ(units, u"Caf\u00E9 \xD83D\xDE08 \xD800\xDC00\xDBFF\xDFFF \xFFFF.");
  EXPECT_EQ(utf16::FromUnits(units), text);

  std::wstring appended;
  for (const char32_t point : {U'C', U'\U0001F608', U'\U0010FFFF'})
    utf16::AppendWide(appended, point);
  EXPECT_EQ(appended, L"C\U0001F608\U0010FFFF");
}

// The texts hold a high half at the end or before an ordinary unit, and low halves with no high
// half before them. E000 is one past the low range, so DBFF must not be joined with it.
TEST(Utf16, HalvesWithoutTheirPartnerStayAsTheyAre) {
  for (const std::u16string& units :
       {std::u16string(u"\xD800"), std::u16string(u"x\xDC00"), std::u16string(u"\xD800x"),
        std::u16string(u"\xDBFF\xE000"), std::u16string(u"\xDC00\xDC01")}) {
    EXPECT_EQ(utf16::ToUnits(utf16::FromUnits(units)), units);
  }
}

}  // namespace

// How the bytes of a mod list file become the mod list text: the encodings,
// the line-break rules, and what is refused as not being text.
#include "editor/document/ModlistDecoding.h"

#include <gtest/gtest.h>

#include "editor/document/OpenModlist.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"

namespace {

using testing_desktop::ScriptedDesktop;

// Bytes written as a literal, NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

const std::wstring kPath = L"C:\\mods\\list.txt";

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::wstring text;  // what the empty mod list box then holds
};

// The scripted desktop's code page is Latin-1, so "\xE9" is "é" in it.
const DecodeCase kDecodeCases[] = {
    {"AnsiWithAccent", Bytes("Caf\xE9,DOOM2.WAD\r\n\r\n"), L"Caf\u00E9,DOOM2.WAD\r\n"},
    {"Utf8WithMark",
     Bytes("\xEF\xBB\xBF"
           "Caf\xC3\xA9,DOOM2.WAD\r\n\r\n"),
     L"Caf\u00E9,DOOM2.WAD\r\n"},
    {"Utf8WithoutMarkIsReadAsAnsi", Bytes("Caf\xC3\xA9,DOOM2.WAD\r\n"),
     L"Caf\u00C3\u00A9,DOOM2.WAD\r\n"},
    {"Utf8OutsideTheBasicPlane", Bytes("\xEF\xBB\xBF\xF0\x9F\x98\x80,\xE2\x82\xAC\r\n"),
     L"\U0001F600,\u20AC\r\n"},
    {"Utf8MarkOnly", Bytes("\xEF\xBB\xBF"), L""},
    {"Utf16Le",
     Bytes("\xFF\xFE"
           "C\0a\0f\0\xE9\0,\0\xAC\x20\r\0\n\0\r\0\n\0"),
     L"Caf\u00E9,\u20AC\r\n"},
    {"Utf16LeSurrogatePair", Bytes("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0"), L"\U0001F600\r\n"},
    {"Utf16LeMarkOnly", Bytes("\xFF\xFE"), L""},
    {"Utf16LeWithLfOnly",
     Bytes("\xFF\xFE"
           "a\0\n\0b\0\n\0"),
     L"a\r\nb\r\n"},
    {"LfOnlyBecomesCrLf", Bytes("A,DOOM.WAD\nB,TNT.WAD\n"), L"A,DOOM.WAD\r\nB,TNT.WAD\r\n"},
    {"LfOnlySavedListLosesTheAddedBreak", Bytes("A,DOOM.WAD\nB,TNT.WAD\n\n"),
     L"A,DOOM.WAD\r\nB,TNT.WAD\r\n"},
    {"LoneLfInADescriptionStaysAmongCrLf", Bytes("A,DOOM.WAD,first\nsecond\r\nB,TNT.WAD\r\n\r\n"),
     L"A,DOOM.WAD,first\nsecond\r\nB,TNT.WAD\r\n"},
    {"LoneCrStays", Bytes("A,DOOM.WAD,x\ry\rz"), L"A,DOOM.WAD,x\ry\rz"},
    {"EndsInTwoCrLf", Bytes("A,DOOM.WAD\r\n\r\n"), L"A,DOOM.WAD\r\n"},
    {"EndsInThreeCrLfLosesOnlyOne", Bytes("A,DOOM.WAD\r\n\r\n\r\n"), L"A,DOOM.WAD\r\n\r\n"},
    {"EndsInOneCrLf", Bytes("A,DOOM.WAD\r\n"), L"A,DOOM.WAD\r\n"},
    {"EndsInNoBreak", Bytes("A,DOOM.WAD\r\nB,TNT.WAD"), L"A,DOOM.WAD\r\nB,TNT.WAD"},
    {"EndsInLfAfterCrLf", Bytes("A,DOOM.WAD\r\n\n"), L"A,DOOM.WAD\r\n\n"},
    {"OnlyTwoCrLf", Bytes("\r\n\r\n"), L"\r\n"},
    {"OnlyTwoLf", Bytes("\n\n"), L"\r\n"},
    {"Empty", Bytes(""), L""},
    // UTF-8 at the edges: the least and the greatest code point of each
    // length, both sides of the surrogates, and a four-byte lead of each kind.
    {"Utf8LargestOneByte", Bytes("\xEF\xBB\xBF\x7F"), L"\u007F"},
    {"Utf8SmallestTwoBytes", Bytes("\xEF\xBB\xBF\xC2\x80"), L"\u0080"},
    {"Utf8LargestTwoBytes", Bytes("\xEF\xBB\xBF\xDF\xBF"), L"\u07FF"},
    {"Utf8SmallestThreeBytes", Bytes("\xEF\xBB\xBF\xE0\xA0\x80"), L"\u0800"},
    {"Utf8JustBelowTheSurrogates", Bytes("\xEF\xBB\xBF\xED\x9F\xBF"), L"\uD7FF"},
    {"Utf8JustAboveTheSurrogates", Bytes("\xEF\xBB\xBF\xEE\x80\x80"), L"\uE000"},
    {"Utf8LargestThreeBytes", Bytes("\xEF\xBB\xBF\xEF\xBF\xBF"), L"\uFFFF"},
    {"Utf8SmallestFourBytes", Bytes("\xEF\xBB\xBF\xF0\x90\x80\x80"), L"\U00010000"},
    {"Utf8LargestFourBytes", Bytes("\xEF\xBB\xBF\xF4\x8F\xBF\xBF"), L"\U0010FFFF"},
    {"Utf8EveryFourByteLead",
     Bytes("\xEF\xBB\xBF\xF0\x9F\x98\x80\xF1\x80\x80\x80\xF2\x80\x80\x80\xF3\xBF\xBF\xBD"),
     L"\U0001F600\U00040000\U00080000\U000FFFFD"},
    // UTF-16 pairs at their edges; unpaired surrogates stay as they are.
    {"Utf16LeSmallestPair", Bytes("\xFF\xFE\x00\xD8\x00\xDC"), L"\U00010000"},
    {"Utf16LeLargestPair", Bytes("\xFF\xFE\xFF\xDB\xFF\xDF"), L"\U0010FFFF"},
    {"Utf16LePairAtTheVeryEnd",
     Bytes("\xFF\xFE"
           "a\0\x3D\xD8\x00\xDE"),
     L"a\U0001F600"},
    {"Utf16LePairBeforeACharacterAboveTheSurrogates", Bytes("\xFF\xFE\x00\xD8\x00\xDC\x00\xE0"),
     L"\U00010000\uE000"},
    {"Utf16LeLoneHighAtTheEnd",
     Bytes("\xFF\xFE"
           "a\0\x00\xD8"),
     L"a\xD800"},
    {"Utf16LeLoneLowAfterALetter",
     Bytes("\xFF\xFE"
           "a\0\x00\xDC"
           "b\0"),
     L"a\xDC00"
     L"b"},
    {"Utf16LeTwoLowSurrogates", Bytes("\xFF\xFE\x00\xDC\x00\xDC"), L"\xDC00\xDC00"},
    {"Utf16LeHighBeforeACharacterAboveTheSurrogates", Bytes("\xFF\xFE\x00\xD8\x00\xE0"),
     L"\xD800\uE000"},
};

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, FillsTheEmptyBoxWithTheText) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.files[kPath] = GetParam().bytes;
  editor::OpenModlistFile(desktop, state, kPath);
  EXPECT_EQ(desktop.texts[Field::Modlist], GetParam().text);
  EXPECT_EQ(state.document.File(), kPath);
}

INSTANTIATE_TEST_SUITE_P(Cases, Decoding, testing::ValuesIn(kDecodeCases), CaseName());

struct NotTextCase {
  const char* name;
  std::string bytes;
};

const NotTextCase kNotTextCases[] = {
    {"WadHeader", Bytes("IWAD\x02\0\0\0\x0C\0\0\0")},
    {"NulAtTheEnd", Bytes("A,DOOM.WAD\r\n\0")},
    {"NulAfterTheUtf8Mark", Bytes("\xEF\xBB\xBF"
                                  "A\0B")},
    {"Utf8BrokenSequence", Bytes("\xEF\xBB\xBF"
                                 "Caf\xC3(")},
    {"Utf8CutOffAtTheEnd", Bytes("\xEF\xBB\xBF"
                                 "price \xE2\x82")},
    {"Utf8StrayContinuation", Bytes("\xEF\xBB\xBF\x80")},
    {"Utf8Overlong", Bytes("\xEF\xBB\xBF\xC0\xAF")},
    {"Utf8OverlongThreeBytes", Bytes("\xEF\xBB\xBF\xE0\x80\xAF")},
    {"Utf8Surrogate", Bytes("\xEF\xBB\xBF\xED\xA0\x80")},
    {"Utf8BeyondTheLastCodePoint", Bytes("\xEF\xBB\xBF\xF4\x90\x80\x80")},
    {"Utf8InvalidLeadByte", Bytes("\xEF\xBB\xBF\xFF")},
    {"Utf8LoneContinuationAmongLetters", Bytes("\xEF\xBB\xBF"
                                               "A\x80"
                                               "B")},
    // Just beside the edges of the accepted cases: overlong forms of the
    // greatest code point of each shorter length, the two ends of the surrogates.
    {"Utf8OverlongLargestOneByte", Bytes("\xEF\xBB\xBF\xC1\xBF")},
    {"Utf8OverlongLargestTwoBytes", Bytes("\xEF\xBB\xBF\xE0\x9F\xBF")},
    {"Utf8OverlongLargestThreeBytes", Bytes("\xEF\xBB\xBF\xF0\x8F\xBF\xBF")},
    {"Utf8LastSurrogate", Bytes("\xEF\xBB\xBF\xED\xBF\xBF")},
    {"Utf16LeOddLength", Bytes("\xFF\xFE"
                               "a\0b")},
    {"Utf16LeNulCharacter", Bytes("\xFF\xFE"
                                  "a\0\0\0b\0")},
    {"Utf16BigEndianHasNulBytes", Bytes("\xFE\xFF\0a\0b")},
};

class NotText : public testing::TestWithParam<NotTextCase> {};

TEST_P(NotText, IsRefusedAndChangesNothing) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.texts[Field::Modlist] = L"kept\r\n";
  desktop.files[kPath] = GetParam().bytes;
  desktop.ExpectMessage(ErrorBox(L"C:\\mods\\list.txt is not a text file."));
  editor::OpenModlistFile(desktop, state, kPath);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"kept\r\n");
  EXPECT_EQ(state.document.File(), L"");
}

INSTANTIATE_TEST_SUITE_P(Cases, NotText, testing::ValuesIn(kNotTextCases), CaseName());

// A file that ends inside a multi-byte sequence is refused. Its bytes are
// read from a buffer that goes on with the rest of the sequence, as memory
// beyond a file's end may hold anything: nothing past the end is looked at.
TEST(Decoding, AFileEndingInsideASequenceIsRefusedWithoutReadingBeyondIt) {
  const struct {
    const char* name;
    std::string sequence;
  } sequences[] = {
      {"TwoBytes", "\xC3\xA9"}, {"ThreeBytes", "\xE2\x82\xAC"}, {"FourBytes", "\xF0\x9F\x98\x80"}};
  for (const auto& item : sequences) {
    const std::string buffer = std::string("\xEF\xBB\xBF") + "A," + item.sequence;
    const std::string_view whole(buffer);
    ScriptedDesktop desktop;
    ASSERT_TRUE(editor::DecodeModlistBytes(whole, desktop).has_value()) << item.name;
    for (std::size_t missing = 1; missing < item.sequence.size(); ++missing) {
      SCOPED_TRACE(std::string(item.name) + " without its last " + std::to_string(missing));
      EXPECT_EQ(editor::DecodeModlistBytes(whole.substr(0, whole.size() - missing), desktop),
                std::nullopt);
    }
  }
}

TEST(ModlistLineBreaks, ConvertsLfOnlyBeforeDroppingTheSavedBreak) {
  EXPECT_EQ(editor::ModlistLineBreaks(L"a\n\n\n"), L"a\r\n\r\n");
  EXPECT_EQ(editor::ModlistLineBreaks(L"a\r\n\n\n"), L"a\r\n\n\n");
  EXPECT_EQ(editor::ModlistLineBreaks(L"\r\n"), L"\r\n");
}

}  // namespace

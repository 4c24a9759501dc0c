// The settings file: what it reads, what a damaged one gives, and how a change
// rewrites it without losing the lines it does not know.
#include "common/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/logic/MemorySettings.h"

namespace {

using settings::KeyValue;
using settings::Settings;
using testing_desktop::MemorySettings;
using testing_desktop::Utf16File;

constexpr wchar_t kZorvane[] = L"Zorvane";
constexpr wchar_t kPath[] = L"Path";
constexpr wchar_t kOldFile[] = L"[Zorvane]\r\nPath=C:\\Old\\Zorvane.exe\r\n";
constexpr wchar_t kNewPath[] = L"D:\\Games\\Zorvane.exe";
// What a change of the path writes where nothing of the old file is kept.
const std::string kOnlyTheNewPath = Utf16File(L"[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n");

// The bytes of `text` in UTF-16 BE, after a big-endian byte order mark.
std::string BigEndianFile(std::wstring_view text) {
  std::string bytes = "\xFE\xFF";
  // Going by 16-bit units rather than by wchar_t keeps the bytes the same where wchar_t is wider.
  for (const char16_t unit : utf16::ToUnits(std::wstring(text))) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

struct DamagedCase {
  const char* name;
  // No file at all and a file of zero bytes are separate cases, which is why this is an optional
  // and not just an empty string.
  std::optional<std::string> bytes;  // nothing: no file
};

// The old file with a key long enough to make it `size` bytes (an even number).
std::string OldFileOf(std::size_t size) {
  std::wstring text = kOldFile;
  text += L"Padding=";
  // Two bytes go to the byte order mark, the rest are units of two bytes, and the last 2 leaves
  // room for the closing CR LF. The text so far has 44 units, so a size of 200 gives 99 - 44 - 2 =
  // 53 units of padding. A size below 94 would make the unsigned subtraction wrap.
  text += std::wstring((size - 2) / 2 - text.size() - 2, L'x');
  text += L"\r\n";
  return Utf16File(text);
}

class DamagedSettings : public testing::TestWithParam<DamagedCase> {};

// One fault discards the whole file, not just the line it is in: LineOfNoKind has an intact Path
// line above the comment and still gives nothing. The next change then writes a file that holds
// only the new key.
TEST_P(DamagedSettings, GiveNoSettingsAndAreReplacedWholeByTheNextChange) {
  MemorySettings file;
  file.bytes = GetParam().bytes;
  Settings held(file);
  EXPECT_EQ(held.Get(kZorvane, kPath), std::nullopt);
  EXPECT_EQ(file.stores, 0) << "reading never writes";
  EXPECT_EQ(file.bytes, GetParam().bytes) << "the file is left as it is";

  EXPECT_TRUE(held.Set(kZorvane, kPath, kNewPath));
  EXPECT_EQ(file.bytes, kOnlyTheNewPath);
  EXPECT_EQ(held.Get(kZorvane, kPath), kNewPath);
}

const std::string kGoodBytes = Utf16File(kOldFile);

// Each case spoils one thing. NoByteOrderMark cuts the two bytes of the mark, and OddLength adds
// half a unit. Nul passes the length of 29, since the string would otherwise end at the NUL in its
// middle. OverOneMebibyte goes over the limit by 2 and not by 1, so that its length stays even and
// only the size is at fault.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettings,
    testing::Values(
        DamagedCase{"Missing", std::nullopt}, DamagedCase{"Empty", std::string()},
        DamagedCase{"NoByteOrderMark", kGoodBytes.substr(2)},
        DamagedCase{"Utf8Mark", "\xEF\xBB\xBF[Zorvane]\r\nPath=C:\\Old\\Zorvane.exe\r\n"},
        DamagedCase{"BigEndianMark", BigEndianFile(kOldFile)},
        DamagedCase{"OddLength", kGoodBytes + "x"},
        DamagedCase{"Nul", Utf16File(std::wstring(L"[Zorvane]\r\nPath=C:\\Old\0.exe\r\n", 29))},
        DamagedCase{"OverOneMebibyte", OldFileOf(settings::kMaxBytes + 2)},
        DamagedCase{"LineOfNoKind", Utf16File(std::wstring(kOldFile) + L"; a comment\r\n")},
        DamagedCase{"IndentedSection", Utf16File(L" [Zorvane]\r\nPath=C:\\Old\\Zorvane.exe\r\n")},
        DamagedCase{"LoneCr", Utf16File(L"[Zorvane]\r\nPath=C:\\Old\rZorvane.exe\r\n")}),
    CaseName());

TEST(SettingsFile, OfExactlyOneMebibyteIsRead) {
  MemorySettings file(OldFileOf(settings::kMaxBytes));
  // Makes sure that the helper really hits the limit; with a shorter file the read below would
  // prove nothing about it.
  ASSERT_EQ(file.bytes->size(), settings::kMaxBytes);
  EXPECT_EQ(Settings(file).Get(kZorvane, kPath), L"C:\\Old\\Zorvane.exe");
}

struct ReadCase {
  const char* name;
  std::wstring text;
  // A missing key gives nothing, while a key with nothing after its equals sign gives an empty
  // string.
  std::optional<std::wstring> path;  // what [Zorvane] Path= gives
};

class ReadSettings : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettings, GiveTheValueOfTheKeyInItsSection) {
  MemorySettings file(Utf16File(GetParam().text));
  EXPECT_EQ(Settings(file).Get(kZorvane, kPath), GetParam().path);
}

// A key ends at the first equals sign, so "Path=C:\a=b.exe" keeps the second one in its value.
// Nothing is trimmed: "Path = C:\Z.exe" has a key that ends in a space, which is not Path. Of two
// sections with the same name, the first that has the key wins.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReadSettings,
    testing::Values(
        ReadCase{"CrLf", L"[Zorvane]\r\nPath=C:\\Z.exe\r\n", L"C:\\Z.exe"},
        ReadCase{"LoneLf", L"[Other]\nPath=no\n[Zorvane]\nPath=C:\\Z.exe\n", L"C:\\Z.exe"},
        ReadCase{"NoFinalBreak", L"[Zorvane]\r\nPath=C:\\Z.exe", L"C:\\Z.exe"},
        ReadCase{"OnlyTheMark", L"", std::nullopt},
        ReadCase{"EmptyValue", L"[Zorvane]\r\nPath=\r\n", L""},
        ReadCase{"EqualsInTheValue", L"[Zorvane]\r\nPath=C:\\a=b.exe\r\n", L"C:\\a=b.exe"},
        ReadCase{"SpacesBelongToTheKey", L"[Zorvane]\r\nPath = C:\\Z.exe\r\n", std::nullopt},
        ReadCase{"KeysCompareExactly", L"[zorvane]\r\npath=C:\\Z.exe\r\n", std::nullopt},
        ReadCase{"KeyAboveEverySection", L"Path=C:\\Z.exe\r\n[Zorvane]\r\n", std::nullopt},
        ReadCase{"KeyOfAnotherSection", L"[Zorvane]\r\n[Other]\r\nPath=C:\\Z.exe\r\n",
                 std::nullopt},
        ReadCase{"FirstOfTwo", L"[Zorvane]\r\nPath=first\r\n[Zorvane]\r\nPath=second\r\n",
                 L"first"},
        ReadCase{"SpacesAndOtherScripts",
                 L"[Zorvane]\r\nPath=C:\\Игры\\ゲーム \U0001F608\\Zorvane 2.exe\r\n",
                 L"C:\\Игры\\ゲーム \U0001F608\\Zorvane 2.exe"}),
    CaseName());

struct ChangeCase {
  const char* name;
  std::wstring before;
  std::wstring after;  // once Path is set to kNewPath
};

class ChangedSettings : public testing::TestWithParam<ChangeCase> {};

// The whole file is compared, so a line that is lost, moved or altered fails the test even if Path
// itself is right.
TEST_P(ChangedSettings, KeepEveryOtherLineInItsPlace) {
  MemorySettings file(Utf16File(GetParam().before));
  Settings held(file);
  ASSERT_TRUE(held.Set(kZorvane, kPath, kNewPath));
  EXPECT_EQ(file.bytes, Utf16File(GetParam().after));
}

// A key that exists is changed where it stands, and of two only the first, which is also the one
// that reading returns. A new key goes below the last key of its section, before the empty line
// that closes it. A new section goes to the end after one empty line, and none is added if the
// file already ends with one. Each line is written with CR LF, including those that had a lone LF
// or no break.
INSTANTIATE_TEST_SUITE_P(
    Settings, ChangedSettings,
    testing::Values(
        ChangeCase{"InPlace",
                   L"[Newer]\r\nColour=red\r\n\r\n[Zorvane]\r\nWidth=3\r\nPath=C:\\Old.exe\r\n"
                   L"Height=4\r\n\r\n[Recent]\r\n1=C:\\a.txt\r\n",
                   L"[Newer]\r\nColour=red\r\n\r\n[Zorvane]\r\nWidth=3\r\n"
                   L"Path=D:\\Games\\Zorvane.exe\r\nHeight=4\r\n\r\n[Recent]\r\n1=C:\\a.txt\r\n"},
        ChangeCase{"AfterTheLastKeyOfItsSection",
                   L"[Zorvane]\r\nWidth=3\r\n\r\n[Recent]\r\n1=C:\\a.txt\r\n",
                   L"[Zorvane]\r\nWidth=3\r\nPath=D:\\Games\\Zorvane.exe\r\n\r\n[Recent]\r\n"
                   L"1=C:\\a.txt\r\n"},
        ChangeCase{"RightBelowAnEmptySection", L"[Zorvane]\r\n[Recent]\r\n",
                   L"[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n[Recent]\r\n"},
        ChangeCase{"NewSectionAfterAnEmptyLine", L"[Recent]\r\n1=C:\\a.txt",
                   L"[Recent]\r\n1=C:\\a.txt\r\n\r\n[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n"},
        ChangeCase{"NewSectionAfterTheEmptyLineThatIsThere", L"[Recent]\r\n\r\n",
                   L"[Recent]\r\n\r\n[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n"},
        ChangeCase{"LoneLfBecomesCrLf", L"[Zorvane]\nPath=C:\\Old.exe\n[Newer]\nx=1",
                   L"[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n[Newer]\r\nx=1\r\n"},
        ChangeCase{"KeyAboveEverySectionStays", L"Path=top\r\n",
                   L"Path=top\r\n\r\n[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n"},
        ChangeCase{"OnlyTheFirstOfTwo", L"[Zorvane]\r\nPath=first\r\nPath=second\r\n",
                   L"[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\nPath=second\r\n"}),
    CaseName());

TEST(SettingsFile, IsWrittenInUtf16LeWithItsMarkAndCrLfAfterEveryLine) {
  MemorySettings file;
  Settings held(file);
  ASSERT_TRUE(held.Set(kZorvane, kPath, L"C:\\\u00C9 \U0001F608.exe"));
  // U+1F608 does not fit into one unit and is written as the pair D83D DE08, which gives the bytes
  // 3D D8 08 DE, low byte first.
  constexpr char kExpected[] =
      "\xFF\xFE"
      "[\0Z\0o\0r\0v\0a\0n\0e\0]\0\r\0\n\0"
      "P\0a\0t\0h\0=\0C\0:\0\\\0\xC9\0 \0\x3D\xD8\x08\xDE.\0e\0x\0e\0\r\0\n\0";
  // The text is full of zero bytes, so its length has to be passed. The 1 taken off is the NUL
  // that the compiler adds to the literal.
  EXPECT_EQ(file.bytes, std::string(kExpected, sizeof(kExpected) - 1));
}

TEST(SettingsFile, EachChangeReadsTheFileAgainAndChangesOnlyItsOwnKeys) {
  MemorySettings file(Utf16File(L"[Zorvane]\r\nPath=C:\\Old.exe\r\n"));
  Settings first(file);  // two Plenvars side by side, both started on the same file
  Settings second(file);
  ASSERT_TRUE(first.Set(kZorvane, kPath, kNewPath));
  // The second read the file before the first changed it. Writing from that old state would bring
  // back C:\Old.exe, so it has to load the file again first.
  ASSERT_TRUE(second.ReplaceSection(L"Recent", {{L"1", L"C:\\a.txt"}}));
  EXPECT_EQ(file.bytes, Utf16File(L"[Zorvane]\r\nPath=D:\\Games\\Zorvane.exe\r\n\r\n"
                                  L"[Recent]\r\n1=C:\\a.txt\r\n"));
  // What the second holds follows the file it wrote.
  EXPECT_EQ(second.Get(kZorvane, kPath), kNewPath);
  EXPECT_EQ(first.Get(kZorvane, kPath), kNewPath);
  // The first has not changed anything since, so it does not know yet about the section the second
  // wrote.
  EXPECT_EQ(first.Section(L"Recent"), std::vector<KeyValue>{});
}

TEST(SettingsFile, DamagedAfterTheStartIsReplacedByWhatThisRunHolds) {
  MemorySettings file(Utf16File(L"[Newer]\r\nx=1\r\n[Zorvane]\r\nPath=C:\\Old.exe\r\n"));
  Settings held(file);
  // The literal is split because d and a are hex digits and would otherwise be read as part of the
  // \xFE escape. The result is 9 bytes long.
  file.bytes =
      "\xFF\xFE"
      "damaged";  // odd length
  ASSERT_TRUE(held.ReplaceSection(L"Recent", {{L"1", L"C:\\a.txt"}}));
  // What a run holds includes the lines it has no use for, such as [Newer], so they survive the
  // damage too.
  EXPECT_EQ(file.bytes, Utf16File(L"[Newer]\r\nx=1\r\n[Zorvane]\r\nPath=C:\\Old.exe\r\n\r\n"
                                  L"[Recent]\r\n1=C:\\a.txt\r\n"));
}

TEST(SettingsFile, NotWrittenKeepsTheChangeForThisRunAndTheOldFile) {
  MemorySettings file(Utf16File(kOldFile));
  Settings held(file);
  file.failsWrites = true;
  // False here means only that the file was not written; the new value still holds for this run. A
  // refused change also gives false, but leaves the held values alone.
  EXPECT_FALSE(held.Set(kZorvane, kPath, kNewPath));
  EXPECT_EQ(file.bytes, Utf16File(kOldFile));
  EXPECT_EQ(held.Get(kZorvane, kPath), kNewPath);
}

TEST(SettingsFile, IsReadOnceAtStartAndOnceBeforeEachChange) {
  MemorySettings file(Utf16File(kOldFile));
  Settings held(file);
  EXPECT_EQ(file.loads, 1);
  // Another Plenvar changes the file; this run goes on with what it read...
  file.bytes = Utf16File(L"[Zorvane]\r\nPath=E:\\Other.exe\r\n");
  // Get answers from memory and does not look at the file, so the load count stays at 1.
  EXPECT_EQ(held.Get(kZorvane, kPath), L"C:\\Old\\Zorvane.exe");
  EXPECT_EQ(file.loads, 1);
  // ...until it changes a setting of its own.
  ASSERT_TRUE(held.Set(L"Recent", L"1", L"C:\\a.txt"));
  EXPECT_EQ(file.loads, 2);
  EXPECT_EQ(file.stores, 1);
  // The load that came before the change also brought in the path the other run had written.
  EXPECT_EQ(held.Get(kZorvane, kPath), L"E:\\Other.exe");
}

TEST(SettingsFile, RefusesWhatWouldNotReadBackAndChangesNothing) {
  // Each pair would read back as something else. The key "[a" with the value "b]" would make the
  // line "[a=b]", which looks like a section, and a line break in a value would start a new line
  // in the file.
  const struct {
    const char* name;
    std::wstring key;
    std::wstring value;
  } refused[] = {
      {"empty key", L"", L"x"},
      {"= in the key", L"a=b", L"x"},
      {"key like a section", L"[a", L"b]"},
      {"CR LF in the value", L"Path", L"C:\\a\r\nb"},
      {"LF in the value", L"Path", L"a\nb"},
      {"CR in the key", L"Pa\rth", L"x"},
      {"NUL in the value", L"Path", std::wstring(L"a\0b", 3)},
  };
  for (const auto& item : refused) {
    SCOPED_TRACE(item.name);
    MemorySettings file(Utf16File(kOldFile));
    Settings held(file);
    EXPECT_FALSE(held.Set(kZorvane, item.key, item.value));
    // The first entry is good and only the second is refused, which must stop the whole
    // replacement, not leave it half done.
    EXPECT_FALSE(held.ReplaceSection(L"Recent", {{L"1", L"ok"}, {item.key, item.value}}));
    EXPECT_EQ(file.bytes, Utf16File(kOldFile));
    // The refusal comes before anything is stored, so the old bytes are not merely written back.
    EXPECT_EQ(file.stores, 0);
    EXPECT_EQ(held.Section(L"Recent"), std::vector<KeyValue>{});
  }
}

struct SectionCase {
  const char* name;
  std::wstring before;
  std::vector<KeyValue> entries;
  std::wstring after;
};

class ReplacedSection : public testing::TestWithParam<SectionCase> {};

TEST_P(ReplacedSection, TakesTheNewKeysInPlaceOfAllItsOld) {
  MemorySettings file(Utf16File(GetParam().before));
  Settings held(file);
  ASSERT_TRUE(held.ReplaceSection(L"Recent", GetParam().entries));
  EXPECT_EQ(file.bytes, Utf16File(GetParam().after));
  // Reading the section back also checks the order of the entries.
  EXPECT_EQ(held.Section(L"Recent"), GetParam().entries);
}

// With [Recent] in two places, the old keys leave both, the new ones go under the first heading,
// and the second heading stays empty. A section that loses its last key keeps its heading, but an
// empty list does not create a section that was not there.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReplacedSection,
    testing::Values(
        SectionCase{"FewerKeys",
                    L"[Recent]\r\n1=C:\\a.txt\r\n2=C:\\b.txt\r\n3=C:\\c.txt\r\n\r\n[Zorvane]\r\n"
                    L"Path=C:\\Z.exe\r\n",
                    {{L"1", L"C:\\c.txt"}, {L"2", L"C:\\a.txt"}},
                    L"[Recent]\r\n1=C:\\c.txt\r\n2=C:\\a.txt\r\n\r\n[Zorvane]\r\n"
                    L"Path=C:\\Z.exe\r\n"},
        SectionCase{"KeysOfBothHalves",
                    L"[Recent]\r\n1=C:\\a.txt\r\n[Zorvane]\r\nPath=C:\\Z.exe\r\n[Recent]\r\n"
                    L"2=C:\\b.txt\r\n",
                    {{L"1", L"C:\\n.txt"}},
                    L"[Recent]\r\n1=C:\\n.txt\r\n[Zorvane]\r\nPath=C:\\Z.exe\r\n[Recent]\r\n"},
        SectionCase{"NoKeysLeft", L"[Recent]\r\n1=C:\\a.txt\r\n", {}, L"[Recent]\r\n"},
        SectionCase{"NewSection",
                    L"[Zorvane]\r\nPath=C:\\Z.exe\r\n",
                    {{L"1", L"C:\\a.txt"}},
                    L"[Zorvane]\r\nPath=C:\\Z.exe\r\n\r\n[Recent]\r\n1=C:\\a.txt\r\n"},
        SectionCase{"NothingToAdd",
                    L"[Zorvane]\r\nPath=C:\\Z.exe\r\n",
                    {},
                    L"[Zorvane]\r\nPath=C:\\Z.exe\r\n"}),
    CaseName());

// The test for an empty key has to come first, since front() may not be called on an empty view.
bool StartsWithADigit(std::wstring_view key) {
  return !key.empty() && key.front() >= L'0' && key.front() <= L'9';
}

// The keys a filter passes over stay, below the new ones, wherever they stood.
TEST(SettingsFile, ReplacedKeysLeaveTheSectionsOtherKeys) {
  MemorySettings file(
      Utf16File(L"[Recent]\r\n1=C:\\a.txt\r\nPinned=C:\\p.txt\r\n2=C:\\b.txt\r\n\r\n"
                L"[Zorvane]\r\nPath=C:\\Z.exe\r\n[Recent]\r\nx=y\r\n3=C:\\c.txt\r\n"));
  Settings held(file);
  // The filter picks 1, 2 and 3 out of both parts of the section. The two new keys go right below
  // the first heading, so Pinned ends up under them, and x=y stays in the second part.
  ASSERT_TRUE(
      held.ReplaceKeys(L"Recent", StartsWithADigit, {{L"1", L"C:\\c.txt"}, {L"2", L"C:\\a.txt"}}));
  EXPECT_EQ(file.bytes,
            Utf16File(L"[Recent]\r\n1=C:\\c.txt\r\n2=C:\\a.txt\r\nPinned=C:\\p.txt\r\n\r\n"
                      L"[Zorvane]\r\nPath=C:\\Z.exe\r\n[Recent]\r\nx=y\r\n"));
  // Values are checked here as in the other changes: one with a line break is refused.
  EXPECT_FALSE(held.ReplaceKeys(L"Recent", StartsWithADigit, {{L"1", L"a\r\nb"}}));
}

}  // namespace

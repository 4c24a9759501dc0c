// The recovery copy: its file format, and how a run keeps its own copy and
// offers the one a run that ended left behind.
#include "editor/document/RecoveryCopy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Hash.h"
#include "editor/document/OpenModlist.h"
#include "editor/document/SaveModlist.h"
#include "editor/entries/EntryCommands.h"
#include "editor/entries/ModlistEntry.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/FakeRecoveryFiles.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::FakeRecoveryFiles;
using testing_desktop::ScriptedDesktop;
using testing_desktop::StoredCopy;

// The texts are in the order mod name, IWAD, parameters, description, list, so index 4 is the list
// wherever these tests use it. The values include line breaks, an accented letter and a time that
// needs more than 32 bits.
editor::RecoveryCopy Sample() {
  editor::RecoveryCopy copy;
  copy.texts = {L"Typed name", L"DOOM2.WAD", L"-skill 4 -file a b.wad ", L"two\r\nlines",
                L"Castle,DOOM2.WAD,-skill 4\r\nCaf\u00E9,TNT.WAD\r\n"};
  copy.file = L"C:\\Lists\\Castle.txt";
  copy.writtenAt = 0x01DB5C3A12345678ULL;
  return copy;
}

TEST(RecoveryCopyFormat, ReadsBackExactlyWhatWasWritten) {
  std::vector<editor::RecoveryCopy> copies{Sample(), editor::RecoveryCopy{}};
  auto unusual = Sample();
  unusual.texts[1] = std::wstring(L"\0x", 2);  // a NUL inside a text
  unusual.texts[3] = L"\U0001F608 emoji and \xFFFF";
  unusual.texts[4] = std::wstring(70000, L'x');  // longer than 16 bits can count
  unusual.file.clear();
  unusual.writtenAt = ~0ULL;
  copies.push_back(unusual);
  auto waiting = Sample();
  waiting.waitingLine = 0;
  copies.push_back(waiting);
  waiting.waitingLine = 70000;
  copies.push_back(waiting);
  for (const auto& copy : copies) {
    const auto read = editor::DecodeRecoveryCopy(editor::EncodeRecoveryCopy(copy));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, copy);
  }
}

TEST(RecoveryCopyFormat, IsUtf16WithAByteOrderMark) {
  const auto bytes = editor::EncodeRecoveryCopy(Sample());
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(bytes.size() % 2, 0u);
  // The mod list is in it as UTF-16 LE.
  const std::string castle("C\0a\0s\0t\0l\0e\0", 12);
  EXPECT_NE(bytes.find(castle), std::string::npos);
}

// Stops one byte short of the whole, so the complete copy is not among the cuts. Length 0 and the
// odd lengths are, which stand for a write broken off at any point.
TEST(RecoveryCopyFormat, EveryCutOfAWholeCopyIsRefused) {
  const auto bytes = editor::EncodeRecoveryCopy(Sample());
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes.substr(0, length)).has_value())
        << "cut to " << length << " of " << bytes.size() << " bytes";
  }
}

TEST(RecoveryCopyFormat, AChangedByteOrAddedBytesAreRefused) {
  const auto bytes = editor::EncodeRecoveryCopy(Sample());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    auto changed = bytes;
    // Flips one bit, so the byte is certain to differ. The loop reaches the byte order mark, the
    // header and the checksum itself as well as the texts.
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    EXPECT_FALSE(editor::DecodeRecoveryCopy(changed).has_value()) << "byte " << at;
  }
  // Two zero bytes make one whole unit, so the size stays even and the refusal cannot rest on an
  // odd length.
  EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes + std::string(2, '\0')).has_value());
  EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes + bytes).has_value());
}

TEST(RecoveryCopyFormat, OtherFilesAreRefused) {
  // From empty to large: a saved modlist, a UTF-16 text with a byte order mark (2 + 12 = 14
  // bytes), and blocks of one repeated byte. The lengths are explicit where the data contains
  // NULs.
  for (const std::string& foreign : {std::string(), std::string("Castle,DOOM2.WAD\r\n\r\n"),
                                     std::string("\xFF\xFE"
                                                 "C\0a\0s\0t\0l\0e\0",
                                                 14),
                                     std::string(4096, '\0'), std::string(4096, '\xFF')}) {
    EXPECT_FALSE(editor::DecodeRecoveryCopy(foreign).has_value()) << foreign.size() << " bytes";
  }
}

// The file as 16-bit units, as a reader of the format sees it.
std::vector<std::uint16_t> UnitsOf(const std::string& bytes) {
  std::vector<std::uint16_t> units;
  // Goes in pairs and ignores a last odd byte.
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    // The casts to unsigned char matter where char is signed: a byte such as E9 would otherwise
    // become negative and set the upper half of the unit. The low byte comes first, so FF FE gives
    // 0xFEFF.
    units.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                               (static_cast<unsigned char>(bytes[at + 1]) << 8)));
  }
  return units;
}

std::string BytesOf(const std::vector<std::uint16_t>& units) {
  std::string bytes;
  for (const auto unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// Writes the lowest 16 bits first. With a count of 4, 0x0102030405060708 becomes 0708, 0506, 0304,
// 0102. The format uses 2 units for a text's length and 4 for the file length, the time and the
// checksum.
void PutNumber(std::vector<std::uint16_t>& units, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) units.push_back(static_cast<std::uint16_t>(value >> (16 * i)));
}

// Ends `units` with the checksum that fits them: FNV-1a over their bytes.
std::vector<std::uint16_t> Sealed(std::vector<std::uint16_t> units) {
  // The units come in by value, so the caller's own stay without a checksum and can be sealed a
  // second time.
  hash::Fnv1a64 sum;
  for (const auto unit : units) sum.AddUnit(unit);
  PutNumber(units, sum.Value(), 4);
  return units;
}

// A changed copy with the checksum that fits it again, so that only the
// change itself can make it refused.
std::string Resealed(std::vector<std::uint16_t> units) {
  // Drops the old checksum, which is the last four units. The input must have at least that many,
  // or the subtraction would wrap round.
  units.resize(units.size() - 4);
  return BytesOf(Sealed(units));
}

TEST(RecoveryCopyFormat, IsLaidOutAsTheNextVersionWillReadIt) {
  editor::RecoveryCopy copy;
  copy.texts = {L"A", L"", L"-avg ", L"", L"A,\U0001F608\r\n"};
  copy.file = L"C:\\x.txt";
  copy.writtenAt = 0x0102030405060708ULL;
  copy.waitingLine = 0x10002;

  std::vector<std::uint16_t> units{0xFEFF, 'P', 'L', 'V', 'R', 2};
  const std::size_t lengthAt = units.size();
  PutNumber(units, 0, 4);  // the whole file's length in units, set below
  PutNumber(units, copy.writtenAt, 4);
  const auto text = [&units](std::u16string_view value) {
    PutNumber(units, value.size(), 2);
    units.insert(units.end(), value.begin(), value.end());
  };
  text(u"A");
  text(u"");
  text(u"-avg ");
  text(u"");
  text(u"A,\xD83D\xDE08\r\n");  // the emoji as its UTF-16 pair
  text(u"C:\\x.txt");
  PutNumber(units, 0x10003, 4);  // the waiting entry's line and one
  const auto whole = units.size() + 4;
  for (int i = 0; i < 4; ++i) units[lengthAt + i] = static_cast<std::uint16_t>(whole >> (16 * i));

  EXPECT_EQ(UnitsOf(editor::EncodeRecoveryCopy(copy)), Sealed(units));
  EXPECT_EQ(editor::DecodeRecoveryCopy(BytesOf(Sealed(units))), copy);
}

TEST(RecoveryCopyFormat, CharactersAtTheEdgesOfUtf16ReadBackExactly) {
  auto copy = Sample();
  // U+10000 and U+10FFFF are the first and last characters that need a pair. E000 and D7FF lie
  // just outside the range of the halves and must stay single units.
  copy.texts[3] = L"\U00010000 \U0010FFFF \xFFFF \xE000 \xD7FF";
  copy.texts[0] = std::wstring(L"lone high at the end ") + static_cast<wchar_t>(0xD800);
  copy.texts[1] = std::wstring(1, static_cast<wchar_t>(0xDBFF)) + L"x";  // a high before no low
  const auto read = editor::DecodeRecoveryCopy(editor::EncodeRecoveryCopy(copy));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, copy);

  // Units that only look like the halves of a pair stay as they are.
  for (const std::wstring& text :
       {std::wstring{static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0xDC01)},
        std::wstring{static_cast<wchar_t>(0xDBFF), static_cast<wchar_t>(0xE000)},
        std::wstring(L"\U0001F608") + static_cast<wchar_t>(0xE000),
        std::wstring(L"ends in \U0001F608")}) {
    // Changes just this text. The lone halves set above stay in the other two and are encoded
    // again each time.
    copy.texts[3] = text;
    EXPECT_EQ(editor::DecodeRecoveryCopy(editor::EncodeRecoveryCopy(copy))->texts[3], text);
  }
}

// A text that ends in a lone high half is followed in the file by the next
// text's length, here one that looks like a low half: they are not joined.
TEST(RecoveryCopyFormat, ATextEndingInAHighHalfIsNotJoinedToWhatFollows) {
  auto copy = Sample();
  copy.texts[0] = std::wstring(L"x") + static_cast<wchar_t>(0xD800);
  // The length 0xDC00 is 56320 characters, stored as the units DC00 and 0000. The file therefore
  // has D800 directly before DC00, which would read as a valid pair if the texts were decoded as
  // one stream.
  copy.texts[1] = std::wstring(0xDC00, L'y');
  const auto read = editor::DecodeRecoveryCopy(editor::EncodeRecoveryCopy(copy));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, copy);
}

struct DamageCase {
  const char* name;
  std::function<void(std::vector<std::uint16_t>&)> damage;  // the checksum is made to fit after
};

// These follow the layout above: the mark and four letters fill 0 to 4, the length takes 6 to 9,
// the time 10 to 13, and the first text's length is at 14.
constexpr std::size_t kVersionAt = 5;
constexpr std::size_t kLengthAt = 6;
constexpr std::size_t kFirstTextAt = 14;

void SetLength(std::vector<std::uint16_t>& units, std::size_t length) {
  for (int i = 0; i < 4; ++i) units[kLengthAt + i] = static_cast<std::uint16_t>(length >> (16 * i));
}

const DamageCase kDamages[] = {
    {"ALaterLayout", [](auto& units) { units[kVersionAt] = 3; }},
    {"NoLayout", [](auto& units) { units[kVersionAt] = 0; }},
    {"ALaterLayoutOfTheFirstShape",
     [](auto& units) {
       units[kVersionAt] = 3;
       units.erase(units.end() - 8, units.end() - 4);  // no waiting entry, as in the first
       SetLength(units, units.size());
     }},
    {"AnotherMark", [](auto& units) { units[1] = 'Q'; }},
    {"NoByteOrderMark", [](auto& units) { units[0] = 0xFFFE; }},
    {"LengthSaysMore", [](auto& units) { SetLength(units, units.size() + 1); }},
    {"LengthSaysLess", [](auto& units) { SetLength(units, units.size() - 1); }},
    {"ATextRunsPastTheEnd", [](auto& units) { units[kFirstTextAt] += 1000; }},
    {"AUnitLeftOverAfterTheTexts",
     [](auto& units) {
       units.insert(units.end() - 4, 'x');
       SetLength(units, units.size());
     }},
    {"TheWaitingEntryMissing",
     [](auto& units) {
       units.erase(units.end() - 8, units.end() - 4);
       SetLength(units, units.size());
     }},
    {"TheFileNameMissing",
     [](auto& units) {
       // Drops the file's name and its length: the texts end before the
       // waiting entry.
       const auto nameUnits = Sample().file.size() + 2;
       units.erase(units.end() - 8 - static_cast<std::ptrdiff_t>(nameUnits), units.end() - 8);
       SetLength(units, units.size());
     }},
};

class DamagedRecoveryCopy : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecoveryCopy, IsRefusedEvenWithAFittingChecksum) {
  auto units = UnitsOf(editor::EncodeRecoveryCopy(Sample()));
  // Without this, a mistake in Resealed would have the copy refused for the wrong reason and every
  // case would pass.
  ASSERT_TRUE(editor::DecodeRecoveryCopy(Resealed(units)).has_value()) << "the resealing is right";
  GetParam().damage(units);
  EXPECT_FALSE(editor::DecodeRecoveryCopy(Resealed(units)).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecoveryCopy, testing::ValuesIn(kDamages), CaseName());

// A copy an earlier Plenvar left behind, in the first layout: no waiting
// entry after the file's name.
TEST(RecoveryCopyFormat, TheFirstLayoutIsStillRead) {
  editor::RecoveryCopy copy;
  copy.texts = {L"A", L"DOOM.WAD", L"", L"", L"B,TNT.WAD\r\n"};
  copy.file = L"C:\\x.txt";
  copy.writtenAt = 42;
  for (const auto& left : {copy, editor::RecoveryCopy{}}) {
    auto units = UnitsOf(editor::EncodeRecoveryCopy(left));
    units.resize(units.size() - 4 - 4);  // the checksum and the waiting entry
    units[kVersionAt] = 1;
    SetLength(units, units.size() + 4);
    EXPECT_EQ(editor::DecodeRecoveryCopy(BytesOf(Sealed(units))), left);
  }
}

TEST(RecoveryCopyFormat, ALastTextLongerThanTheFileIsRefused) {
  auto copy = Sample();
  copy.file.clear();
  auto units = UnitsOf(editor::EncodeRecoveryCopy(copy));
  // The file name's length, before the waiting entry and the checksum, says
  // more than there is.
  units[units.size() - 4 - 4 - 2] = 1000;
  EXPECT_FALSE(editor::DecodeRecoveryCopy(Resealed(units)).has_value());
}

TEST(RecoveryCopyFormat, OneByteMoreIsRefused) {
  const auto bytes = editor::EncodeRecoveryCopy(Sample());
  EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes + std::string(1, '\0')).has_value());
  EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes + std::string(1, 'x')).has_value());
}

// The list is changed through AddToModlist, and no MarkChanged call is needed here. The add also
// empties the IWAD field, which is why that text is empty in the copy while the fields set
// afterwards are in it.
TEST(KeepRecoveryCopy, KeepsTheFiveTextsAndTheFileWhileTheListHasChanged) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  desktop.texts[Field::ModName] = L"Castle";
  desktop.texts[Field::Iwad] = L"DOOM2.WAD";
  editor::AddToModlist(desktop, state);
  desktop.texts[Field::ModName] = L"Next one";
  desktop.texts[Field::Description] = L"half\r\ntyped";
  editor::KeepRecoveryCopy(desktop, state, files);
  ASSERT_TRUE(files.own.has_value());
  const auto copy = editor::DecodeRecoveryCopy(*files.own);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->texts, (std::array<std::wstring, 5>{L"Next one", L"", L"", L"half\r\ntyped",
                                                      L"Castle,DOOM2.WAD\r\n"}));
  EXPECT_EQ(copy->file, L"");
  // The test sets no time itself: 1000 is what the fakes supply.
  EXPECT_EQ(copy->writtenAt, 1000u);
}

// The only entry taken out to be edited lives in the fields alone: the copy
// keeps it, and the line it goes back to.
TEST(KeepRecoveryCopy, KeepsAnEntryTakenOutOfTheOnlyLine) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  desktop.texts[Field::Modlist] = L"Castle,DOOM2.WAD,-avg";
  editor::EditEntry(desktop, state);
  ASSERT_EQ(desktop.texts[Field::Modlist], L"");
  editor::KeepRecoveryCopy(desktop, state, files);
  ASSERT_TRUE(files.own.has_value()) << "no copy of the entry in the fields";
  const auto copy = editor::DecodeRecoveryCopy(*files.own);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->texts,
            (std::array<std::wstring, 5>{L"Castle", L"DOOM2.WAD", L"-avg ", L"", L""}));
  EXPECT_EQ(copy->waitingLine, 0u);
}

TEST(KeepRecoveryCopy, KeepsTheListsFileWithIt) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  desktop.files[L"C:\\Lists\\Castle.txt"] = "Castle,DOOM2.WAD\r\n\r\n";
  editor::OpenModlistFile(desktop, state, L"C:\\Lists\\Castle.txt");
  desktop.texts[Field::Modlist] += L"typed\r\n";
  // Writing to the desktop's text directly does not tell the document anything, so the test
  // reports the change itself, as typing would.
  state.document.MarkChanged();
  editor::KeepRecoveryCopy(desktop, state, files);
  ASSERT_TRUE(files.own.has_value());
  EXPECT_EQ(editor::DecodeRecoveryCopy(*files.own)->file, L"C:\\Lists\\Castle.txt");
}

TEST(KeepRecoveryCopy, RemovesTheCopyAndTheMarkOnceTheListIsAsSaved) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\n";
  desktop.ExpectFileDialog(Chooses(L"C:\\a.txt"));
  // No keeps the saved list in the box, so the edits below start from exactly what was saved.
  desktop.ExpectMessage(Message{expected::kSavedClearQuestion, L"Information", 64 | 4}, Answer::No);
  editor::CreateModlist(desktop, state);
  desktop.texts[Field::Modlist] += L"x";
  state.document.MarkChanged();
  editor::KeepRecoveryCopy(desktop, state, files);
  EXPECT_TRUE(files.own.has_value());

  desktop.texts[Field::Modlist].pop_back();  // typed back to what was saved
  // The mark is still set at this point. The list is compared with the saved one, found equal, and
  // both the copy and the mark go.
  editor::KeepRecoveryCopy(desktop, state, files);
  EXPECT_FALSE(files.own.has_value());
  EXPECT_FALSE(state.document.MarkedChanged());

  desktop.texts[Field::Modlist].clear();  // an empty list is never kept
  state.document.MarkChanged();
  editor::KeepRecoveryCopy(desktop, state, files);
  EXPECT_FALSE(files.own.has_value());
}

StoredCopy Stored(const std::wstring& name, std::uint64_t time, const std::wstring& list) {
  auto copy = Sample();
  copy.writtenAt = time;
  copy.texts[4] = list;
  return StoredCopy{name, editor::EncodeRecoveryCopy(copy)};
}

Message RestoreQuestion(const std::wstring& time) {
  return WarningQuestion(
      L"Plenvar ended before the modlist was saved.\r\nRestore the modlist and the entry fields "
      L"as they were at " +
      time + L"?");
}

// The newest copy that reads back whole is offered; the others are given
// back as they were, for a later start.
TEST(OfferRecovery, OffersTheNewestThatReadsBackWhole) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  auto torn = Stored(L"torn", 900, L"torn");
  torn.bytes.resize(torn.bytes.size() - 1);
  files.leftBehind = {Stored(L"old", 100, L"old"), torn, Stored(L"newest", 500, L"newest"),
                      StoredCopy{L"foreign", "not a copy"}, Stored(L"middle", 300, L"middle")};
  desktop.ExpectMessage(RestoreQuestion(L"time 500"), Answer::Yes);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"newest");
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"newest"});
  EXPECT_TRUE(files.taken.empty()) << "a copy stays taken";
  // Each was taken before it was read, and no more than the newest so far
  // and the one being read are held at once.
  EXPECT_EQ(files.CallsStartingWith(L"take ").size(), 5u);
  EXPECT_LE(files.mostTakenAtOnce, 2u);
}

TEST(OfferRecovery, YesPutsTheTextsAndTheFileBackAsAChangedList) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"older", 100, L"older\r\n"), Stored(L"newer", 200, L"newer\r\n")};
  desktop.ExpectMessage(RestoreQuestion(L"time 200"), Answer::Yes);
  editor::OfferRecovery(desktop, state, files);

  const auto sample = Sample();
  EXPECT_EQ(desktop.texts[Field::ModName], sample.texts[0]);
  EXPECT_EQ(desktop.texts[Field::Iwad], sample.texts[1]);
  EXPECT_EQ(desktop.texts[Field::Parameters], sample.texts[2]);
  EXPECT_EQ(desktop.texts[Field::Description], sample.texts[3]);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"newer\r\n");
  EXPECT_EQ(state.document.File(), sample.file);
  EXPECT_TRUE(state.document.IsChanged(desktop.texts[Field::Modlist]));
  EXPECT_TRUE(state.document.MarkedChanged());
  // Kept in this run's own copy before the offered one goes; the older one stays.
  ASSERT_TRUE(files.own.has_value());
  EXPECT_EQ(editor::DecodeRecoveryCopy(*files.own)->texts[4], L"newer\r\n");
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"newer"});
  const auto write = std::find(files.calls.begin(), files.calls.end(), L"write");
  const auto deleted = std::find(files.calls.begin(), files.calls.end(), L"delete newer");
  EXPECT_LT(write, deleted) << "the offered copy went before this run's copy held its texts";
}

// A restored list is never without a copy on disk: while this run's copy
// cannot be written, the offered one stays, taken, and each later try at
// keeping the copy writes again; once one takes, the offered copy goes.
TEST(OfferRecovery, TheOfferedCopyStaysUntilThisRunsCopyIsWritten) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"left", 100, L"list\r\n")};
  files.failWrites = true;
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::Yes);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"list\r\n");
  EXPECT_TRUE(files.deleted.empty());
  EXPECT_EQ(files.taken, std::set<std::wstring>{L"left"}) << "another start could offer it";

  EXPECT_FALSE(editor::KeepRecoveryCopy(desktop, state, files)) << "a failed write is settled";
  EXPECT_TRUE(files.deleted.empty());

  files.failWrites = false;
  EXPECT_TRUE(editor::KeepRecoveryCopy(desktop, state, files));
  ASSERT_TRUE(files.own.has_value());
  EXPECT_EQ(editor::DecodeRecoveryCopy(*files.own)->texts[4], L"list\r\n");
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"left"});
  EXPECT_EQ(files.CallsStartingWith(L"write").size(), 3u);
}

// A declined copy another program holds open cannot be deleted yet: it
// stays taken, so no other start offers it meanwhile, and goes at a later
// try.
TEST(OfferRecovery, ADeclinedCopyThatCannotGoYetIsDeletedLater) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"left", 100, L"list\r\n")};
  files.undeletable = {L"left"};
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::No);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(files.taken, std::set<std::wstring>{L"left"});
  EXPECT_FALSE(editor::ForgetRecoveryCopies(files));
  EXPECT_FALSE(editor::KeepRecoveryCopy(desktop, state, files));

  files.undeletable.clear();
  EXPECT_TRUE(editor::KeepRecoveryCopy(desktop, state, files));
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"left"});
  EXPECT_TRUE(files.taken.empty());
  EXPECT_FALSE(files.own.has_value());
}

// Two starts at once: a copy the other start has taken, to ask about it, is
// neither read nor offered here.
TEST(OfferRecovery, ACopyAnotherStartHasTakenIsSkipped) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"older", 100, L"older\r\n"), Stored(L"newer", 200, L"newer\r\n")};
  files.heldElsewhere = {L"newer"};
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::Yes);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"older\r\n");
  EXPECT_TRUE(files.CallsStartingWith(L"read newer").empty());
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"older"});

  ScriptedDesktop alone;  // nothing is asked when every copy is held
  editor::EditorState other;
  FakeRecoveryFiles held;
  held.leftBehind = {Stored(L"only", 100, L"list\r\n")};
  held.heldElsewhere = {L"only"};
  editor::OfferRecovery(alone, other, held);
  EXPECT_TRUE(held.CallsStartingWith(L"read").empty());
  EXPECT_EQ(alone.texts[Field::Modlist], L"");
}

// A file in the recovery folder is read a head first; what it claims is read
// only when a copy can be that long, and no more than it claims. A file that
// is not a copy is never changed or deleted.
TEST(OfferRecovery, ReadsACandidatesHeadFirstAndNoMoreThanItClaims) {
  // The head: the mark, the layout's version and the whole length, 10 units.
  const std::wstring kHead = std::to_wstring(editor::kCopyHeadBytes);
  ASSERT_EQ(editor::kCopyHeadBytes, 20u);
  const auto whole = Stored(L"whole", 100, L"list\r\n");
  const auto changed = [&whole](const wchar_t* name, std::size_t at, char byte) {
    auto copy = whole;
    copy.name = name;
    copy.bytes[at] = byte;
    return copy;
  };
  auto claimsTooMuch = changed(L"claims", 18, '\x7F');  // far past what the list box holds
  auto claimsTooLittle = whole;
  claimsTooLittle.name = L"little";
  claimsTooLittle.bytes.replace(12, 8, std::string("\x0A\0\0\0\0\0\0\0", 8));
  const struct {
    const char* name;
    StoredCopy stored;
    std::vector<std::wstring> reads;
  } cases[] = {
      {"Zeros", StoredCopy{L"zeros", std::string(1 << 16, '\0')}, {L"read zeros " + kHead}},
      {"Text", StoredCopy{L"text", std::string(5000, 'x')}, {L"read text " + kHead}},
      {"ClaimsMoreThanTheBoxHolds", claimsTooMuch, {L"read claims " + kHead}},
      {"ClaimsLessThanTheSmallestCopy", claimsTooLittle, {L"read little " + kHead}},
      {"AnotherMark", changed(L"mark", 4, 'Q'), {L"read mark " + kHead}},
      {"ALaterLayout", changed(L"later", 10, '\x03'), {L"read later " + kHead}},
      {"Whole",
       whole,
       {L"read whole " + kHead, L"read whole " + std::to_wstring(whole.bytes.size() + 1)}},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    ScriptedDesktop desktop;
    desktop.textLimit = 1000;
    editor::EditorState state;
    FakeRecoveryFiles files;
    files.leftBehind = {item.stored};
    if (item.stored.name == L"whole") {
      desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::No);
    }
    editor::OfferRecovery(desktop, state, files);
    EXPECT_EQ(files.CallsStartingWith(L"read"), item.reads);
    if (item.stored.name != L"whole") {
      EXPECT_TRUE(files.deleted.empty());
      EXPECT_EQ(files.CallsStartingWith(L"give back"),
                std::vector<std::wstring>{L"give back " + item.stored.name});
    }
  }
}

// A copy longer than the list box can hold is refused at its head; one that
// fits the box is read.
TEST(OfferRecovery, TheListBoxsLimitBoundsACopy) {
  const auto stored = Stored(L"left", 100, L"list\r\n");
  const auto units = stored.bytes.size() / 2;
  for (const auto& [limit, offered] : {std::pair{units - 1, false}, std::pair{units, true}}) {
    SCOPED_TRACE(limit);
    ScriptedDesktop desktop;
    desktop.textLimit = limit;
    editor::EditorState state;
    FakeRecoveryFiles files;
    files.leftBehind = {stored};
    if (offered) desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::No);
    editor::OfferRecovery(desktop, state, files);
    EXPECT_EQ(files.CallsStartingWith(L"read").size(), offered ? 2u : 1u);
  }
}

// A copy too large for this run's memory, or one that cannot be read, is
// skipped like one that does not read back; the others are still offered.
TEST(OfferRecovery, ACopyTooLargeForMemoryOrUnreadableIsSkipped) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"huge", 900, L"huge\r\n"), Stored(L"gone", 800, L"gone\r\n"),
                      Stored(L"small", 100, L"small\r\n")};
  files.unreadable = {L"huge"};
  files.vanished = {L"gone"};
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::Yes);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"small\r\n");
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"small"});
  EXPECT_TRUE(files.taken.empty());
}

// A start that fails on the way gives back what it took, and takes back a
// restore that stopped half way: the window is empty, the document is a new
// one (no file, no entry waiting), and the copy is there for the next start,
// untouched. It fails as the list is set, or later, as its own copy is made.
TEST(OfferRecovery, AFailureOnTheWayGivesBackWhatItTook) {
  for (const bool whileSetting : {true, false}) {
    SCOPED_TRACE(whileSetting ? "setting the list" : "making the copy");
    ScriptedDesktop desktop;
    editor::EditorState state;
    FakeRecoveryFiles files;
    editor::RecoveryCopy left;
    left.texts = {L"B", L"2", L"", L"", L"A,1\r\n"};
    left.file = L"C:\\Lists\\Castle.txt";
    left.waitingLine = 1;
    left.writtenAt = 100;
    files.leftBehind = {StoredCopy{L"left", editor::EncodeRecoveryCopy(left)}};
    desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::Yes);
    if (whileSetting) desktop.throwOnSetText = Field::Modlist;
    files.throwOnWrite = !whileSetting;
    EXPECT_THROW(editor::OfferRecovery(desktop, state, files), std::runtime_error);
    EXPECT_TRUE(files.taken.empty());
    EXPECT_TRUE(files.deleted.empty());
    EXPECT_FALSE(files.own.has_value());
    for (const auto field : {Field::ModName, Field::Iwad, Field::Parameters, Field::Description}) {
      EXPECT_EQ(desktop.texts[field], L"") << static_cast<int>(field);
    }
    if (!whileSetting) {
      EXPECT_EQ(desktop.texts[Field::Modlist], L"");
    }
    EXPECT_FALSE(state.document.IsChanged(L""));
    EXPECT_EQ(state.document.File(), L"");
    EXPECT_EQ(state.document.WaitingEntryLine(), std::nullopt);
  }
}

// An entry that waited to go back waits again after a restore, and goes
// back to its line.
TEST(OfferRecovery, AnEntryThatWaitedToGoBackWaitsAgain) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  editor::RecoveryCopy left;
  left.texts = {L"B", L"2", L"", L"", L"A,1\r\nC,3\r\n"};
  left.waitingLine = 1;
  left.writtenAt = 100;
  files.leftBehind = {StoredCopy{L"left", editor::EncodeRecoveryCopy(left)}};
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::Yes);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(state.document.WaitingEntryLine(), 1u);
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"A,1\r\nB,2\r\nC,3\r\n");
}

TEST(OfferRecovery, NoDeletesTheOfferedCopyAndChangesNothing) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"only", 100, L"list\r\n")};
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::No);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"");
  // The box is empty before and after, so the text alone could not show a needless write. The
  // count does.
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
  EXPECT_EQ(state.document.File(), L"");
  EXPECT_FALSE(files.own.has_value());
  // A refused copy goes for good, or the same question would come back at the next start.
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"only"});
}

TEST(OfferRecovery, CopiesThatDoNotReadBackAreNeverOfferedAndStay) {
  ScriptedDesktop desktop;  // no question is expected
  editor::EditorState state;
  FakeRecoveryFiles files;
  auto torn = Stored(L"torn", 100, L"list\r\n");
  torn.bytes.pop_back();
  files.leftBehind = {torn, StoredCopy{L"foreign", "Castle,DOOM2.WAD\r\n"}};
  editor::OfferRecovery(desktop, state, files);
  EXPECT_TRUE(files.deleted.empty());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"");
}

}  // namespace

// The recovery copy: its file format, and how a run keeps its own copy and
// offers the one a run that ended left behind.
#include "editor/RecoveryCopy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/ModlistEntry.h"
#include "editor/SaveModlist.h"
#include "tests/logic/FakeRecoveryFiles.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::FakeRecoveryFiles;
using testing_desktop::ScriptedDesktop;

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
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    EXPECT_FALSE(editor::DecodeRecoveryCopy(changed).has_value()) << "byte " << at;
  }
  EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes + std::string(2, '\0')).has_value());
  EXPECT_FALSE(editor::DecodeRecoveryCopy(bytes + bytes).has_value());
}

TEST(RecoveryCopyFormat, OtherFilesAreRefused) {
  for (const std::string& foreign : {std::string(), std::string("Castle,DOOM2.WAD\r\n\r\n"),
                                     std::string("\xFF\xFE"
                                                 "C\0a\0s\0t\0l\0e\0",
                                                 14),
                                     std::string(4096, '\0'), std::string(4096, '\xFF')}) {
    EXPECT_FALSE(editor::DecodeRecoveryCopy(foreign).has_value()) << foreign.size() << " bytes";
  }
}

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
  EXPECT_EQ(copy->writtenAt, 1000u);
}

TEST(KeepRecoveryCopy, RemovesTheCopyAndTheMarkOnceTheListIsAsSaved) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\n";
  desktop.ExpectFileDialog(Chooses(L"C:\\a.txt"));
  desktop.ExpectMessage(Message{expected::kSavedClearQuestion, L"Information", 64 | 4}, Answer::No);
  editor::CreateModlist(desktop, state);
  desktop.texts[Field::Modlist] += L"x";
  state.document.MarkChanged();
  editor::KeepRecoveryCopy(desktop, state, files);
  EXPECT_TRUE(files.own.has_value());

  desktop.texts[Field::Modlist].pop_back();  // typed back to what was saved
  editor::KeepRecoveryCopy(desktop, state, files);
  EXPECT_FALSE(files.own.has_value());
  EXPECT_FALSE(state.document.MarkedChanged());

  desktop.texts[Field::Modlist].clear();  // an empty list is never kept
  state.document.MarkChanged();
  editor::KeepRecoveryCopy(desktop, state, files);
  EXPECT_FALSE(files.own.has_value());
}

editor::StoredCopy Stored(const std::wstring& name, std::uint64_t time, const std::wstring& list) {
  auto copy = Sample();
  copy.writtenAt = time;
  copy.texts[4] = list;
  return editor::StoredCopy{name, editor::EncodeRecoveryCopy(copy)};
}

TEST(NewestCopy, IsTheNewestThatReadsBackWhole) {
  auto torn = Stored(L"torn", 900, L"torn");
  torn.bytes.resize(torn.bytes.size() - 1);
  const std::vector<editor::StoredCopy> copies{
      Stored(L"old", 100, L"old"), torn, Stored(L"newest", 500, L"newest"),
      editor::StoredCopy{L"foreign", "not a copy"}, Stored(L"middle", 300, L"middle")};
  const auto newest = editor::NewestCopy(copies);
  ASSERT_TRUE(newest.has_value());
  EXPECT_EQ(newest->index, 2u);
  EXPECT_EQ(newest->copy.texts[4], L"newest");

  EXPECT_FALSE(editor::NewestCopy({torn, editor::StoredCopy{L"foreign", "x"}}).has_value());
  EXPECT_FALSE(editor::NewestCopy({}).has_value());
}

Message RestoreQuestion(const std::wstring& time) {
  return WarningQuestion(
      L"Plenvar ended before the modlist was saved.\r\nRestore the modlist and the entry fields "
      L"as they were at " +
      time + L"?");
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
}

TEST(OfferRecovery, NoDeletesTheOfferedCopyAndChangesNothing) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  FakeRecoveryFiles files;
  files.leftBehind = {Stored(L"only", 100, L"list\r\n")};
  desktop.ExpectMessage(RestoreQuestion(L"time 100"), Answer::No);
  editor::OfferRecovery(desktop, state, files);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"");
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
  EXPECT_EQ(state.document.File(), L"");
  EXPECT_FALSE(files.own.has_value());
  EXPECT_EQ(files.deleted, std::vector<std::wstring>{L"only"});
}

TEST(OfferRecovery, CopiesThatDoNotReadBackAreNeverOfferedAndStay) {
  ScriptedDesktop desktop;  // no question is expected
  editor::EditorState state;
  FakeRecoveryFiles files;
  auto torn = Stored(L"torn", 100, L"list\r\n");
  torn.bytes.pop_back();
  files.leftBehind = {torn, editor::StoredCopy{L"foreign", "Castle,DOOM2.WAD\r\n"}};
  editor::OfferRecovery(desktop, state, files);
  EXPECT_TRUE(files.deleted.empty());
  EXPECT_EQ(desktop.texts[Field::Modlist], L"");
}

}  // namespace

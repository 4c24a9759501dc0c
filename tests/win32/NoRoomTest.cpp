// A box with no room left for an addition, on the real window: the box is
// given a limit below what the command adds (EM_SETLIMITTEXT), so it takes
// only part of the addition or none of it. Each command says so in an error
// box and leaves the texts, the selection, the view and the list's file as
// they were.
#include <string>
#include <utility>

#include "parameters/ValueDialogIds.h"
#include "tests/logic/CaseNames.h"
#include "tests/shared/ExpectedTexts.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

// Fills a text box, lowers its limit, runs a command that would add more than fits, and compares
// the box with what it held before. The entry tests set the limit relative to the current text
// through LeaveRoom, so it has to be called after the last change to that text; the option tests
// use a fixed limit. A responder answers the boxes during Run and records them, and
// ExpectNoRoomBox then checks the recorded error box.
constexpr int kListLines = 300;

std::wstring ListOf(int lines) {
  std::wstring list;
  for (int line = 0; line < lines; ++line)
    list += L"Mod" + std::to_wstring(line) + L",DOOM.WAD\r\n";
  return list;
}

class NoRoomTest : public MainWindowTest {
 protected:
  // Lets the box take `room` more characters than it holds now.
  void LeaveRoom(int id, std::size_t room) const {
    // The sum must not be 0, which an edit control takes as its largest limit, so with a room of 0
    // the box has to hold some text already. Line breaks count as two characters.
    SendMessageW(Control(id), EM_SETLIMITTEXT, Text(id).size() + room, 0);
  }

  DWORD FirstLine(int id) const {
    return static_cast<DWORD>(SendMessageW(Control(id), EM_GETFIRSTVISIBLELINE, 0, 0));
  }

  std::pair<DWORD, DWORD> Selection(int id) const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Control(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  static void ExpectNoRoomBox(const Responder& responder, std::size_t at,
                              const std::wstring& text) {
    // Guards the indexing below. A failure here leaves this helper only; the calling test goes on.
    ASSERT_GT(responder.seen.size(), at);
    EXPECT_EQ(responder.seen[at].text, text);
    EXPECT_EQ(responder.seen[at].icon, driver::Icon::Error);
    EXPECT_TRUE(responder.seen[at].ok && !responder.seen[at].yes && !responder.seen[at].cancel);
  }

  driver::TempFolder folder;
};

struct RoomCase {
  const char* name;
  std::size_t room;  // characters the box still takes
};

// Five is less than the shortest addition in these tests, "Mod2,DOOM.WAD" with its line break,
// which is 15 characters.
const RoomCase kRooms[] = {{"NoneFits", 0}, {"PartFits", 5}};

class NoRoomForAnEntry : public NoRoomTest, public testing::WithParamInterface<RoomCase> {};

TEST_P(NoRoomForAnEntry, AddToModlistSaysSoAndChangesNothing) {
  const auto list = ListOf(kListLines);
  SetText(ids::kTxtModlist, list);
  const HWND box = Control(ids::kTxtModlist);
  // Offset 25 lies in the second line and 40 in the third.
  SendMessageW(box, EM_SETSEL, 40, 25);  // made backwards, the view at the top
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
  SetText(ids::kTxtModname, L"Castle");
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  SetText(ids::kTxtDescription, L"Great");
  LeaveRoom(ids::kTxtModlist, GetParam().room);
  // Read after the setup and just before the command, so that a difference later can only come
  // from the command.
  const auto selection = Selection(ids::kTxtModlist);
  const auto firstLine = FirstLine(ids::kTxtModlist);

  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  ASSERT_EQ(responder.seen.size(), 1u);
  ExpectNoRoomBox(responder, 0, expected::kNoRoomInModlist);
  EXPECT_EQ(Text(ids::kTxtModlist), list);
  EXPECT_EQ(Selection(ids::kTxtModlist), selection);
  EXPECT_EQ(FirstLine(ids::kTxtModlist), firstLine);
  EXPECT_EQ(Text(ids::kTxtModname), L"Castle");
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM2.WAD");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
  EXPECT_EQ(Text(ids::kTxtDescription), L"Great");
}

TEST_P(NoRoomForAnEntry, AddingAnOpenedListSaysSoAndTheListKeepsItsFile) {
  const auto first = folder.File(L"first.txt");
  const auto more = folder.File(L"more.txt");
  // The blank line that ends the file is not shown in the box, which gets the 12 characters
  // checked below; the limit then becomes 12 or 17.
  driver::WriteBytes(first, "A,DOOM.WAD\r\n\r\n");
  driver::WriteBytes(more, "B,TNT.WAD\r\nC,DOOM2.WAD\r\n\r\n");
  Responder open;
  open.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, first); });
  open.Run([&] { Choose(ids::kMnuFileOpenModlist); });
  ASSERT_EQ(Text(ids::kTxtModlist), L"A,DOOM.WAD\r\n");
  LeaveRoom(ids::kTxtModlist, GetParam().room);

  Responder adding;
  // IDNO asks for the entries to be added after the text already there, so the error box is the
  // third one, at index 2.
  adding.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, more); })
      .ExpectBox(L"Plenvar", IDNO)
      .ExpectBox(L"Error", IDOK);
  adding.Run([&] { Choose(ids::kMnuFileOpenModlist); });
  ASSERT_EQ(adding.seen.size(), 3u);
  ExpectNoRoomBox(adding, 2, expected::kNoRoomInModlist);
  EXPECT_EQ(Text(ids::kTxtModlist), L"A,DOOM.WAD\r\n");
  // Had the failed addition still taken over the file, more.txt would be offered here.
  EXPECT_EQ(OfferedBySave(), L"first.txt") << "the dialog offers the list's file by its name";
}

TEST_P(NoRoomForAnEntry, DuplicateEntrySaysSoAndChangesNothing) {
  const auto list = ListOf(kListLines);
  SetText(ids::kTxtModlist, list);
  SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, 30, 30);  // on the third line
  LeaveRoom(ids::kTxtModlist, GetParam().room);
  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Choose(ids::kMnuEditDuplicateEntry); });
  ExpectNoRoomBox(responder, 0, expected::kNoRoomInModlist);
  EXPECT_EQ(Text(ids::kTxtModlist), list);
}

TEST_P(NoRoomForAnEntry, AnEditedEntryThatCannotGoBackStaysInTheFields) {
  const auto list = ListOf(kListLines);
  SetText(ids::kTxtModlist, list);
  SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, 30, 30);  // on "Mod2,DOOM.WAD"
  Choose(ids::kMnuEditEntry);
  ASSERT_EQ(Text(ids::kTxtModname), L"Mod2");
  const auto without = Text(ids::kTxtModlist);
  // Measured after the entry has left the list; measured earlier, the space it freed would count
  // as room and it would fit again.
  LeaveRoom(ids::kTxtModlist, GetParam().room);

  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  ExpectNoRoomBox(responder, 0, expected::kNoRoomInModlist);
  EXPECT_EQ(Text(ids::kTxtModlist), without);
  EXPECT_EQ(Text(ids::kTxtModname), L"Mod2");
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM.WAD");

  // With room again it goes back on its own line.
  SendMessageW(Control(ids::kTxtModlist), EM_SETLIMITTEXT, 0, 0);
  // The limit of 0 just sent means the largest the control allows, not no room at all.
  Click(ids::kCmdAddtoModlist);
  EXPECT_EQ(Text(ids::kTxtModlist), list);
}

INSTANTIATE_TEST_SUITE_P(Rooms, NoRoomForAnEntry, testing::ValuesIn(kRooms), CaseName());

struct OptionCase {
  const char* name;
  std::wstring before;
  parameters::OptionId option;
  Responder::Handler dialog;  // answers the value dialog; none for a switch
  // Set apart from the text's length, since an old value may be taken out first. "-turbo " is 7
  // characters, so 7 leaves nothing and 9 leaves two. "-skill 4 -avg " is 14; without its -skill,
  // 5 remain and a limit of 8 leaves three, yet all 14 must come back.
  std::size_t limit;          // the most the box takes, whatever it holds
};

void PickSecondSkill(HWND dialog) {
  // The index counts from 0, so 1 is the second item.
  SendDlgItemMessageW(dialog, IDC_CMB_SKILL, CB_SETCURSEL, 1, 0);
  driver::Press(dialog, IDOK);
}

const OptionCase kOptions[] = {
    {"SwitchNothingFits", L"-turbo ", parameters::OptionId::Avg, nullptr, 7},
    {"SwitchPartFits", L"-turbo ", parameters::OptionId::Avg, nullptr, 9},
    // The old -skill is taken out before the dialog and comes back whole.
    {"ValueReplacingTheOldOne", L"-skill 4 -avg ", parameters::OptionId::Skill, PickSecondSkill, 8},
};

class NoRoomForAnOption : public NoRoomTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(NoRoomForAnOption, TheCommandSaysSoAndLeavesTheParametersAsTheyWere) {
  const auto& item = GetParam();
  SetText(ids::kTxtCommandLineParameters, item.before);
  SendMessageW(Control(ids::kTxtCommandLineParameters), EM_SETLIMITTEXT, item.limit, 0);
  Responder responder;
  // A switch has an empty handler and meets just the no-room box. The value case first gets an
  // error box answered Yes, then its dialog.
  if (item.dialog) {
    responder.ExpectBox(L"Error", IDYES).Expect(L"Set your skill", item.dialog);
  }
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Choose(OptionCommand(item.option)); });
  // The no-room box is the last one. With no box seen the index wraps to the largest value, and
  // the size check in ExpectNoRoomBox fails before anything is read.
  ExpectNoRoomBox(responder, responder.seen.size() - 1, expected::kNoRoomInParameters);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), item.before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRoomForAnOption, testing::ValuesIn(kOptions), CaseName());

}  // namespace

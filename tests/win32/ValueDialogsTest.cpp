/*
 * Drives the dialogs that ask for an option's value, and the menu that offers the options, from
 * the main window's commands to the text that ends up in the parameters box. A test first tells a
 * Responder which boxes to expect and how to answer them, then gives the command inside Run; the
 * callbacks look at a dialog while it is up, and the text and the record in seen are checked
 * afterwards. The tables of dialogs and picks feed the parameterized tests, while the single tests
 * cover failed openings, missing choices, the replace question and the menu.
 */
#include <array>
#include <string>
#include <vector>

#include "common/win32/Dpi.h"
#include "parameters/ValueDialogIds.h"
#include "parameters/modPublicVariables.h"
#include "parameters/win32/ValueDialogs.h"
#include "tests/logic/CaseNames.h"
#include "tests/shared/TestText.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::ClassOf;
using driver::Press;
using driver::Responder;
using driver::TextOf;

using parameters::OptionId;

// These constants must stay above kDialogs, which copies their values when it is built: within one
// source file such objects are initialised in the order they are defined.
const int kSkillCommand = OptionCommand(OptionId::Skill);
const int kEpisodeCommand = OptionCommand(OptionId::Episode);
const int kLoadGameCommand = OptionCommand(OptionId::LoadGame);
const int kWarpCommand = OptionCommand(OptionId::Warp);

// What is expected of one control. The numbers are client pixels at 96 dpi, which
// ExpectDialogAsPromised scales to the dialog's own dpi.
struct Place {
  int id;
  const wchar_t* className;
  const wchar_t* caption;
  int left, top, width, height;
};

// The order of controls carries meaning: lists[i] holds the items of controls[i], so the lists
// come first, and OK and Cancel follow them directly because the tab check walks the first
// lists.size() + 2 entries.
struct DialogCase {
  const char* name;
  int command;
  const wchar_t* caption;
  int clientHeight;
  std::vector<Place> controls;  // in tab order, labels last
  std::vector<std::vector<std::wstring>> lists;
};

// The three dialogs with one list share their layout.
DialogCase OneList(const char* name, int command, const wchar_t* caption, int list,
                   std::vector<std::wstring> items) {
  return {name,
          command,
          caption,
          81,
          {{list, L"ComboBox", L"", 8, 8, 153, 21},
           {IDOK, L"Button", L"OK", 24, 40, 65, 25},
           {IDCANCEL, L"Button", L"Cancel", 96, 40, 65, 25}},
          {std::move(items)}};
}

// The row of labels in the Warp dialog moves its lists from 8 to 24 and its buttons from 40 to 56,
// and the same 16 pixels make its client area 97 high instead of 81.
const std::vector<DialogCase> kDialogs = {
    OneList("Episode", kEpisodeCommand, L"Start at episode", IDC_CMB_EPISODE, {L"1", L"2", L"3"}),
    OneList("LoadGame", kLoadGameCommand, L"Load a save slot", IDC_CMB_SAVESLOT,
            {L"0", L"1", L"2", L"3", L"4", L"5"}),
    OneList("Skill", kSkillCommand, L"Set your skill", IDC_CMB_SKILL,
            {L"I'm too yound to die.", L"Hey, not too rough.", L"Hurt me plenty.",
             L"Ultra--Violence.", L"Nightmare!"}),
    {"Warp",
     kWarpCommand,
     L"Warp to",
     97,
     {{IDC_CMB_EPISODE, L"ComboBox", L"", 8, 24, 73, 21},
      {IDC_CMB_LEVEL, L"ComboBox", L"", 88, 24, 73, 21},
      {IDOK, L"Button", L"OK", 24, 56, 65, 25},
      {IDCANCEL, L"Button", L"Cancel", 96, 56, 65, 25},
      {IDC_LBL_EPISODE, L"Static", L"Episode:", 8, 8, 41, 17},
      {IDC_LBL_LEVEL, L"Static", L"Level:", 88, 8, 33, 17}},
     {{L"1", L"2", L"3"}, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}}},
};

// CB_GETLBTEXT is given no buffer size, so an item and its terminator must fit into the 64
// characters here. The longest one in kDialogs, the first skill, has 21.
std::vector<std::wstring> Items(HWND list) {
  std::vector<std::wstring> items;
  const auto count = SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t item[64] = {};
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    items.emplace_back(item);
  }
  return items;
}

// `centred`: the dialog still stands where it opened, centred on its owner.
void ExpectDialogAsPromised(HWND dialog, HWND owner, const DialogCase& expected, UINT dpi,
                            bool centred = true) {
  // MulDiv rounds to the nearest pixel where plain integer division would cut off: at 144 dpi the
  // width 169 becomes 253.5 and so 254, and the height 81 becomes 122.
  const auto scale = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), 96); };
  EXPECT_EQ(TextOf(dialog), expected.caption);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
  // WS_CAPTION is made of two style bits, so the whole mask is compared; a test for non-zero would
  // also accept a window with just a border.
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_FALSE(style & WS_SYSMENU) << "no control box";
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME) << "fixed dialog border";
  EXPECT_FALSE(exStyle & WS_EX_APPWINDOW) << "no task bar button";
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
  // The owner is disabled only while the modal dialog is up, so this function has to be called
  // from a Responder callback and before the button is pressed.
  EXPECT_FALSE(IsWindowEnabled(owner)) << "modal";

  RECT client{};
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, scale(169));
  EXPECT_EQ(client.bottom, scale(expected.clientHeight));

  RECT dialogRect{}, ownerRect{};
  GetWindowRect(dialog, &dialogRect);
  GetWindowRect(owner, &ownerRect);
  if (centred) {
    // Halving an odd sum drops half a pixel, hence the tolerance of 1.
    EXPECT_NEAR((dialogRect.left + dialogRect.right) / 2, (ownerRect.left + ownerRect.right) / 2,
                1);
    EXPECT_NEAR((dialogRect.top + dialogRect.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2,
                1);
  }

  for (const auto& place : expected.controls) {
    SCOPED_TRACE(test_text::Utf8(place.className) + " \"" + test_text::Utf8(place.caption) +
                 "\" #" + std::to_string(place.id));
    const HWND control = GetDlgItem(dialog, place.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ClassOf(control), place.className);
    // An empty caption stands for a list, whose text is checked with its items further down.
    if (place.caption[0] != L'\0') {
      EXPECT_EQ(TextOf(control), place.caption);
    }
    const RECT rect = driver::ClientRectIn(control, dialog);
    EXPECT_EQ(rect.left, scale(place.left));
    EXPECT_EQ(rect.top, scale(place.top));
    EXPECT_EQ(rect.right - rect.left, scale(place.width));
    EXPECT_EQ(rect.bottom - rect.top, scale(place.height));
    EXPECT_TRUE(driver::DrawsInDialogFont(control, dpi))
        << test_text::Utf8(driver::FontOf(control).lfFaceName) << " "
        << driver::FontOf(control).lfHeight;
  }
  const auto controlStyle = [&](int id) {
    return static_cast<DWORD>(GetWindowLongPtrW(GetDlgItem(dialog, id), GWL_STYLE));
  };
  // The dialog manager moves the default style to whichever push button has the focus. OK has it
  // here because the focus is still in the first list.
  EXPECT_EQ(controlStyle(IDOK) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
  EXPECT_EQ(controlStyle(IDCANCEL) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
  for (std::size_t i = 0; i < expected.lists.size(); ++i) {
    SCOPED_TRACE("list " + std::to_string(i + 1));
    const HWND list = GetDlgItem(dialog, expected.controls[i].id);
    // The two low style bits hold the kind of combo box, and CBS_DROPDOWNLIST has both set. A
    // single-bit test would let the kinds with an edit field through.
    EXPECT_EQ(controlStyle(expected.controls[i].id) & 0x3, static_cast<DWORD>(CBS_DROPDOWNLIST))
        << "nothing can be typed";
    EXPECT_EQ(Items(list), expected.lists[i]);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), CB_ERR) << "nothing chosen";
    EXPECT_EQ(TextOf(list), L"");
  }
  // The focus starts in the first list; Tab goes through the lists, OK and Cancel.
  const HWND first = GetDlgItem(dialog, expected.controls[0].id);
  const HWND focus = driver::FocusOf(GetWindowThreadProcessId(dialog, nullptr));
  // Either the combo box itself or a window inside it may hold the focus.
  EXPECT_TRUE(focus == first || IsChild(first, focus));
  HWND at = first;
  // The 2 stands for OK and Cancel. The remainder below closes the ring: with one list there are 3
  // stops, so the steps reach controls 1, 2 and then 0 again. Warp has 4 stops, and its labels at
  // 4 and 5 are never expected.
  const std::size_t focusable = expected.lists.size() + 2;
  for (std::size_t i = 1; i <= focusable; ++i) {
    at = GetNextDlgTabItem(dialog, at, FALSE);
    EXPECT_EQ(at, GetDlgItem(dialog, expected.controls[i % focusable].id)) << "tab step " << i;
  }
}

// Within this namespace the class hides the global ValueDialog, which therefore has to be written
// ::ValueDialog, as the owner test below does.
class ValueDialog : public MainWindowTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(ValueDialog, LooksAsPromisedAndCancelAppendsNothing) {
  const auto& expected = GetParam();
  // Starting from a text that is not empty shows both that nothing is added and that nothing is
  // lost.
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  Responder responder;
  responder.Expect(expected.caption, [&](HWND dialog) {
    ExpectDialogAsPromised(dialog, window, expected, 96);
    Press(dialog, IDCANCEL);
  });
  responder.Run([&] { Choose(expected.command); });
  EXPECT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
}

// A cancelled dialog makes no edit at all: Undo still takes back what the
// user typed before it.
TEST_P(ValueDialog, CancelLeavesTheUndoOfWhatWasTyped) {
  const HWND box = Control(ids::kTxtCommandLineParameters);
  SetFocus(box);
  // The text is typed as characters so that the edit box has something to undo; setting it with
  // WM_SETTEXT would clear the undo record. The messages are only posted, so the queue must be
  // pumped before the text can be read.
  for (const wchar_t c : std::wstring(L"-avg ")) PostMessageW(box, WM_CHAR, c, 1);
  driver::PumpUntilIdle(window);
  ASSERT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
  Responder responder;
  responder.Expect(GetParam().caption, [](HWND dialog) { Press(dialog, IDCANCEL); });
  responder.Run([&] { Choose(GetParam().command); });
  ASSERT_EQ(responder.seen.size(), 1u);
  // An edit box has a single level of undo. Had the cancelled dialog made an edit, even one that
  // left the text the same, this would take back that edit instead of the typing.
  SendMessageW(box, EM_UNDO, 0, 0);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"");
}

TEST_P(ValueDialog, FollowsAChangeOfDpiAsTheMainWindowDoes) {
  const auto& expected = GetParam();
  // The message suggests a window of 360 by 250 pixels at 40, 50. The position is expected to be
  // taken over but not the size, since the client area must still measure the scaled 169, which is
  // 254 pixels. That position is also why the centring check is switched off.
  RECT suggested{40, 50, 400, 300};
  RECT after{};
  Responder responder;
  responder.Expect(expected.caption, [&](HWND dialog) {
    SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    ExpectDialogAsPromised(dialog, window, expected, 144, false);
    GetWindowRect(dialog, &after);
    Press(dialog, IDCANCEL);
  });
  responder.Run([&] { Choose(expected.command); });
  EXPECT_EQ(after.left, 40);
  EXPECT_EQ(after.top, 50);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ValueDialog, testing::ValuesIn(kDialogs), CaseName());

// Nothing here sets the dpi: the test asserts that the dialog already has 144, so it has to run
// where windows get that value. The separate class keeps it out of the 96 dpi tests, and tests
// defined for ValueDialog are not repeated for it.
class ValueDialogAtDpi144 : public ValueDialog {};

TEST_P(ValueDialogAtDpi144, IsScaled) {
  const auto& expected = GetParam();
  Responder responder;
  responder.Expect(expected.caption, [&](HWND dialog) {
    ASSERT_EQ(win32::DpiForWindow(dialog), 144u);
    ExpectDialogAsPromised(dialog, window, expected, 144);
    Press(dialog, IDCANCEL);
  });
  responder.Run([&] { Choose(expected.command); });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ValueDialogAtDpi144, testing::ValuesIn(kDialogs), CaseName());

// first and second are zero-based positions in the lists, not the values shown there. A secondList
// of 0 means that the dialog has one list, and second is then ignored.
struct PickCase {
  const char* name;
  int command;
  const wchar_t* caption;
  int first;
  int second;
  int firstList;
  int secondList;
  const wchar_t* appended;
};

class ValuePick : public MainWindowTest, public testing::WithParamInterface<PickCase> {};

TEST_P(ValuePick, OkAppendsTheOptionTextAndTheNextOpeningIsFresh) {
  const auto& pick = GetParam();
  SetText(ids::kTxtCommandLineParameters, L"-turbo ");
  Responder responder;
  responder.Expect(pick.caption, [&](HWND dialog) {
    // CB_SETCURSEL sends the dialog no CBN_SELCHANGE notification, so the choice can only be
    // learnt from the list itself.
    SendDlgItemMessageW(dialog, pick.firstList, CB_SETCURSEL, pick.first, 0);
    if (pick.secondList) SendDlgItemMessageW(dialog, pick.secondList, CB_SETCURSEL, pick.second, 0);
    Press(dialog, IDOK);
  });
  responder.Run([&] { Choose(pick.command); });
  const std::wstring chosen = std::wstring(L"-turbo ") + pick.appended;
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), chosen);

  // Opened again, the dialog is fresh; a Cancel now appends nothing, although
  // the last close was an OK. (The option is in the text, so Yes comes first.)
  Responder again;
  again.ExpectBox(L"Error", IDYES);
  again.Expect(pick.caption, [&](HWND dialog) {
    // If the earlier choice were kept, its position would come back here instead of CB_ERR.
    EXPECT_EQ(SendDlgItemMessageW(dialog, pick.firstList, CB_GETCURSEL, 0, 0), CB_ERR);
    Press(dialog, IDCANCEL);
  });
  again.Run([&] { Choose(pick.command); });
  // Yes gives up the option that was there and Cancel puts nothing in its place: "-turbo -episode
  // 2 " goes back to "-turbo ".
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-turbo ");
}

// Positions and values differ by one except in the save slots, whose list starts at 0: position 1
// gives episode 2, position 3 gives skill 4, but position 5 gives slot 5. For Warp, positions 2
// and 8 give episode 3 and level 9, written together as 39.
INSTANTIATE_TEST_SUITE_P(Picks, ValuePick,
                         testing::Values(PickCase{"Episode2", kEpisodeCommand, L"Start at episode",
                                                  1, 0, IDC_CMB_EPISODE, 0, L"-episode 2 "},
                                         PickCase{"Slot5", kLoadGameCommand, L"Load a save slot", 5,
                                                  0, IDC_CMB_SAVESLOT, 0, L"-loadgame 5 "},
                                         PickCase{"FourthSkill", kSkillCommand, L"Set your skill",
                                                  3, 0, IDC_CMB_SKILL, 0, L"-skill 4 "},
                                         PickCase{"Warp39", kWarpCommand, L"Warp to", 2, 8,
                                                  IDC_CMB_EPISODE, IDC_CMB_LEVEL, L"-warp 39 "}),
                         CaseName());

// Makes every value dialog use a template that does not exist while it lives.
class MissingTemplate {
 public:
  MissingTemplate() { parameters::win32::UseTemplateForTests(kNoSuchTemplate); }
  // The template setting lives outside this object and would carry over into later tests, so the
  // destructor resets it with 0, also when a test is left early.
  ~MissingTemplate() { parameters::win32::UseTemplateForTests(0); }
  // A copy would reset the template when it is destroyed, while the first object is still meant to
  // hold it.
  MissingTemplate(const MissingTemplate&) = delete;
  MissingTemplate& operator=(const MissingTemplate&) = delete;

 private:
  static constexpr int kNoSuchTemplate = 4242;
};

TEST_F(MainWindowTest, AValueDialogThatCannotOpenAppendsNoEarlierAnswerAndSaysWhy) {
  // This successful opening is needed so that there is an earlier answer, "-skill 4 ", which the
  // failed opening must not append again.
  Responder first;
  first.Expect(L"Set your skill", [](HWND dialog) {
    SendDlgItemMessageW(dialog, IDC_CMB_SKILL, CB_SETCURSEL, 3, 0);
    Press(dialog, IDOK);
  });
  first.Run([&] { Choose(kSkillCommand); });
  ASSERT_EQ(Text(ids::kTxtCommandLineParameters), L"-skill 4 ");

  // Without -skill in the text no replace question comes up, so the box about the failure is the
  // only one expected.
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  Responder failing;
  failing.ExpectBox(L"Error", IDOK);
  {
    // The inner block ends the override right after the run, before the results are checked.
    const MissingTemplate missing;
    failing.Run([&] { Choose(kSkillCommand); });
  }
  ASSERT_EQ(failing.seen.size(), 1u);
  // The system's words for a template that is not there.
  EXPECT_EQ(failing.seen[0].text, L"The dialog could not be opened.\r\nResource name not found.");
  EXPECT_EQ(failing.seen[0].icon, driver::Icon::Error);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
}

// Unlike a Cancel after Yes, which leaves the option out, a dialog that never opened must cost the
// user nothing: -skill 4 has to be back in its old place before -avg, not at the end.
TEST_F(MainWindowTest, YesThenAValueDialogThatCannotOpenPutsTheOldOptionBack) {
  SetText(ids::kTxtCommandLineParameters, L"-skill 4 -avg ");
  Responder failing;
  failing.ExpectBox(L"Error", IDYES).ExpectBox(L"Error", IDOK);
  {
    const MissingTemplate missing;
    failing.Run([&] { Choose(kSkillCommand); });
  }
  ASSERT_EQ(failing.seen.size(), 2u);
  EXPECT_TRUE(failing.seen[0].yes && failing.seen[0].no) << "the replace question";
  EXPECT_EQ(failing.seen[1].text, L"The dialog could not be opened.\r\nResource name not found.");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-skill 4 -avg ");
}

TEST(ValueDialogOwner, ThatIsNoWindowMeansNotShownWithTheSystemsReason) {
  // A handle that names no window: the dialog cannot be made.
  const auto noWindow = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0xDEAD0));
  // Window handles are plain values that the system hands out, so the test first makes sure that
  // none of its windows has this one.
  ASSERT_FALSE(IsWindow(noWindow));
  // Given a value of its own, the slot shows whether the failed call cleared or replaced it; an
  // empty one could not show a clearing.
  modPublicVariables::CommandLineParameterSkill = L"-skill 2 ";
  Responder responder;  // any dialog that showed up would fail the test
  DialogOutcome outcome;
  responder.Run([&] {
    outcome = parameters::win32::ShowValueDialog(noWindow, GetModuleHandleW(nullptr),
                                                 ::ValueDialog::Skill);
  });
  EXPECT_FALSE(outcome.shown);
  EXPECT_EQ(outcome.reason, L"Invalid window handle.");
  EXPECT_EQ(modPublicVariables::CommandLineParameterSkill, L"-skill 2 ")
      << "the slot is not touched";
}

// Goes through one Warp dialog three times: with just a level, with just an episode, and with
// both. After each of the first two tries the error box must lead back to the dialog with its
// choices in place.
TEST_F(MainWindowTest, OkWithoutAChoiceSaysSoAndKeepsTheDialogOpen) {
  Responder responder;
  responder.ExpectStaysOpen(L"Warp to", [](HWND dialog) {
    SendDlgItemMessageW(dialog, IDC_CMB_LEVEL, CB_SETCURSEL, 2, 0);
    Press(dialog, IDOK);
  });
  responder.ExpectBox(L"Error", IDOK);
  responder.ExpectStaysOpen(L"Warp to", [](HWND dialog) {
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_CMB_LEVEL, CB_GETCURSEL, 0, 0), 2) << "choice kept";
    SendDlgItemMessageW(dialog, IDC_CMB_EPISODE, CB_SETCURSEL, 0, 0);
    // Passing CB_ERR, which is -1, clears the choice. The message also returns CB_ERR then,
    // although nothing has failed.
    SendDlgItemMessageW(dialog, IDC_CMB_LEVEL, CB_SETCURSEL, CB_ERR, 0);
    Press(dialog, IDOK);
  });
  responder.ExpectBox(L"Error", IDOK);
  responder.Expect(L"Warp to", [](HWND dialog) {
    // The episode picked in the step before is still chosen, so only the level is set. Positions 0
    // and 2 make episode 1 and level 3, hence "-warp 13 ".
    SendDlgItemMessageW(dialog, IDC_CMB_LEVEL, CB_SETCURSEL, 2, 0);
    Press(dialog, IDOK);
  });
  responder.Run([&] { Choose(kWarpCommand); });
  // Each return to the dialog is recorded too: dialog, error, dialog, error, dialog. The error
  // boxes are therefore entries 1 and 3.
  ASSERT_EQ(responder.seen.size(), 5u);
  EXPECT_EQ(responder.seen[1].text, L"Select the episode you wish to warp to before continuing.");
  EXPECT_TRUE(responder.seen[1].ok && !responder.seen[1].yes);
  EXPECT_EQ(responder.seen[3].text, L"Select the level you wish to warp to before continuing.");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-warp 13 ");
}

struct KeyCase {
  const char* name;
  WPARAM key;
  const wchar_t* appended;
};

class KeyInValueDialog : public MainWindowTest, public testing::WithParamInterface<KeyCase> {};

// Both keys are pressed with the third episode chosen, so Esc has a choice to throw away and its
// empty result means more than that nothing was picked.
TEST_P(KeyInValueDialog, EnterIsOkAndEscIsCancel) {
  Responder responder;
  responder.Expect(L"Start at episode", [](HWND dialog) {
    const HWND list = GetDlgItem(dialog, IDC_CMB_EPISODE);
    SendMessageW(list, CB_SETCURSEL, 2, 0);
    // The key goes through the message queue to the list because the modal dialog's loop turns
    // Enter into OK and Esc into Cancel as it takes messages out; one sent directly would bypass
    // that loop.
    driver::PostKey(list, GetParam().key);
  });
  responder.Run([&] { Choose(kEpisodeCommand); });
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), GetParam().appended);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyInValueDialog,
                         testing::Values(KeyCase{"Enter", VK_RETURN, L"-episode 3 "},
                                         KeyCase{"Esc", VK_ESCAPE, L""}),
                         CaseName());

TEST_F(MainWindowTest, ReplaceAnsweredNoChangesNothingAndYesThenCancelRemoves) {
  SetText(ids::kTxtCommandLineParameters, L"-avg -skill 4 -turbo ");
  Responder no;
  no.ExpectBox(L"Error", IDNO);
  no.Run([&] { Choose(kSkillCommand); });
  ASSERT_EQ(no.seen.size(), 1u);
  EXPECT_EQ(no.seen[0].text,
            L"Command Line Parameter \"-skill\" is already being used.\r\n"
            L"Do you want to select a different skill level?");
  EXPECT_TRUE(no.seen[0].yes && no.seen[0].no);
  EXPECT_EQ(no.seen[0].icon, driver::Icon::Error);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg -skill 4 -turbo ");

  Responder yes;
  yes.ExpectBox(L"Error", IDYES);
  yes.Expect(L"Set your skill", [](HWND dialog) { Press(dialog, IDCANCEL); });
  yes.Run([&] { Choose(kSkillCommand); });
  // The option goes together with its value and one space, so the neighbours on both sides stay as
  // they were, one space apart.
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg -turbo ");
}

// A switch takes no value, so there is nothing to choose anew: the second try gets a message with
// OK instead of the replace question. The first Choose needs no Responder, as no box is expected
// from it.
TEST_F(MainWindowTest, SwitchOptionIsRefusedWhenPresent) {
  Choose(OptionCommand(OptionId::Turbo));
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-turbo ");
  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  responder.Run([&] { Choose(OptionCommand(OptionId::Turbo)); });
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text, L"Command Line Parameter \"-turbo\" is already being used.");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-turbo ");
}

std::vector<std::wstring> MenuItems(HMENU menu) {
  std::vector<std::wstring> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    // MF_BYPOSITION makes i a position; without it the number would be taken for a command id.
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    items.emplace_back(text);
  }
  return items;
}

TEST_F(MainWindowTest, PlusPopsUpTheEightOptionsAtThePointer) {
  // The menu is expected with its top left corner at the pointer, so the pointer is put at a known
  // screen position first.
  SetCursorPos(300, 300);
  std::vector<std::wstring> items;
  RECT menuRect{};
  Responder responder;
  // A menu window has no title, so it is looked for by its class with an empty caption.
  responder.Expect(
      L"",
      [&](HWND menuWindow) {
        // MN_GETHMENU asks the pop-up window for the menu it shows. Items and position are read
        // here, while the menu is open, and compared after the run.
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
        items = MenuItems(menu);
        GetWindowRect(menuWindow, &menuRect);
        // Down to the second item, -deh, and back up to -avg, then choose it;
        // the menu takes the keys in the order they were posted.
        driver::PostKey(menuWindow, VK_DOWN);
        driver::PostKey(menuWindow, VK_HOME);
        driver::PostKey(menuWindow, VK_RETURN);
      },
      driver::kMenuClass);
  responder.Run([&] {
    Click(ids::kCmdCommandLineParameters);
    driver::PumpUntilIdle(window);  // the chosen item's command
  });
  EXPECT_EQ(items, (std::vector<std::wstring>{L"-avg", L"-deh", L"-episode", L"-file", L"-loadgame",
                                              L"-skill", L"-turbo", L"-warp"}));
  EXPECT_EQ(menuRect.left, 300);
  EXPECT_EQ(menuRect.top, 300);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
}

TEST_F(MainWindowTest, DismissingThePopUpRunsNothing) {
  Responder responder;
  responder.Expect(
      L"", [](HWND menuWindow) { driver::PostKey(menuWindow, VK_ESCAPE); }, driver::kMenuClass);
  responder.Run([&] {
    Click(ids::kCmdCommandLineParameters);
    // The queue is emptied here as well, so that a command posted in spite of Esc would run before
    // the text is checked.
    driver::PumpUntilIdle(window);  // the chosen item's command
  });
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"");
  EXPECT_TRUE(IsWindow(window));
}

}  // namespace

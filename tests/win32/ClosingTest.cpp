// Closing the real window: a changed list is asked about in every way the
// window can be closed, and each answer does what it says.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/document/win32/SaveQuestion.h"
#include "tests/logic/CaseNames.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"
#include "tests/win32/RecoveryCopies.h"

namespace {

using driver::Responder;

constexpr wchar_t kStaticClass[] = L"Static";
constexpr wchar_t kButtonClass[] = L"Button";

// What the save question showed: a task dialog, or the message box in its place.
struct QuestionSeen {
  std::wstring title;
  std::wstring instruction;
  std::vector<std::pair<int, std::wstring>> buttons;  // ID and caption, in window order
  // Stays 0 when the dialog names no default button.
  int defaultButton = 0;
  bool warningIcon = false;
};

// Called by EnumChildWindows for each child, at any depth, and sorts it by window class: buttons
// are collected in order, an icon is compared with the warning icon, and a static with text
// becomes the instruction. If several statics have text, the last one stays.
BOOL CALLBACK NoteChild(HWND child, LPARAM lParam) {
  auto& seen = *reinterpret_cast<QuestionSeen*>(lParam);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
  const auto kind = driver::ClassOf(child);
  if (kind == kButtonClass) {
    seen.buttons.emplace_back(GetDlgCtrlID(child), driver::TextOf(child));
  } else if (kind == kStaticClass && (style & SS_TYPEMASK) == SS_ICON) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    // LoadIconW with no module gives the system's shared icon, whose handle is the same on each
    // call, so comparing handles is enough. The "or" keeps a match when another icon follows.
    seen.warningIcon = seen.warningIcon || icon == LoadIconW(nullptr, IDI_WARNING);
  } else if (kind == kStaticClass && !driver::TextOf(child).empty()) {
    seen.instruction = driver::TextOf(child);
  }
  return TRUE;
}

QuestionSeen ReadQuestion(HWND dialog) {
  QuestionSeen seen;
  seen.title = driver::TextOf(dialog);
  EnumChildWindows(dialog, NoteChild, reinterpret_cast<LPARAM>(&seen));
  const auto defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  // DM_GETDEFID puts DC_HASDEFID in the high word only when there is a default; the low word is
  // then its ID.
  if (HIWORD(defaultId) == DC_HASDEFID) seen.defaultButton = LOWORD(defaultId);
  return seen;
}

// How the user closes the window.
struct Way {
  const char* name;
  // Must only queue the request and return, since CloseWith handles the window's messages
  // afterwards.
  std::function<void(HWND)> close;
};

// SendInput goes to whichever window is in the foreground, so the window is brought there first.
// Alt stays down around the whole F4 press; that makes it a system key, which Windows' default
// handling turns into SC_CLOSE.
void PressAltF4(HWND window) {
  SetForegroundWindow(window);
  INPUT keys[4] = {};
  const WORD sequence[4][2] = {
      {VK_MENU, 0}, {VK_F4, 0}, {VK_F4, KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP}};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = sequence[i][0];
    keys[i].ki.dwFlags = sequence[i][1];
  }
  // All four events go in one call, so no other input can come between them.
  SendInput(4, keys, sizeof(INPUT));
}

// Each way enters by another message: a menu command, the system command of the close box, real
// keys, and a bare WM_CLOSE. Plain tests pick Exit as element 0 and the close box as element 1, so
// the order matters.
const std::vector<Way> kWays{
    {"Exit",
     [](HWND window) { PostMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuFileExit, 0), 0); }},
    {"CloseBox", [](HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"AltF4", PressAltF4},
    {"FromAnotherProgram", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }},
};

class Closing : public MainWindowTest {
 protected:
  // Makes the list a changed one by a real add. The description is set only after the click, so it
  // belongs to no entry: it shows whether a cancelled close keeps the fields too, and it must not
  // turn up in a saved file.
  void AddEntry() {
    SetText(ids::kTxtModname, L"Castle");
    SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
    Click(ids::kCmdAddtoModlist);
    SetText(ids::kTxtDescription, L"typed, not added");
  }

  // Closes the window the given way while `responder` answers; true when the
  // window is gone and the program's loop was asked to end.
  bool CloseWith(const Way& way, Responder& responder) {
    bool quit = false;
    responder.Run([&] {
      way.close(window);
      // The wait ends when the window is gone, when the responder gave up, or when the expected
      // number of windows has been seen. Without the last two, a close that is refused would have
      // nothing to end it early.
      driver::PumpUntil(window, [&] {
        return !IsWindow(window) || responder.timedOut || responder.seen.size() >= expected;
      });
      // The last answer has been given but its effects may still be queued; handling them lets the
      // window go before it is looked at.
      quit = driver::PumpUntilIdle(window) || !IsWindow(window);
    });
    return quit && !IsWindow(window);
  }

  // Set this before CloseWith when more than the question will appear: 2 with the Save dialog, 3
  // with an error box after it. It can stay 1 when no window is due, since the wait then ends with
  // the window itself.
  std::size_t expected = 1;  // the windows the responder waits for
  driver::TempFolder folder;
};

// Each test of this class runs once for each way in kWays.
class ClosingAChangedList : public Closing, public testing::WithParamInterface<Way> {};

TEST_P(ClosingAChangedList, AsksAndCancelKeepsTheWindowAndEveryText) {
  AddEntry();
  const auto before = AllTexts();
  QuestionSeen question;
  Responder responder;
  responder.Expect(L"Plenvar", [&](HWND dialog) {
    // Read before the button is pressed, while the dialog still exists.
    question = ReadQuestion(dialog);
    driver::Press(dialog, IDCANCEL);
  });
  EXPECT_FALSE(CloseWith(GetParam(), responder));
  // A window that stays open proves nothing alone: it would also stay if the close had never
  // reached it.
  EXPECT_FALSE(responder.timedOut) << "no question was asked";
  EXPECT_TRUE(responder.unexpected.empty());
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(AllTexts(), before);

  EXPECT_EQ(question.title, L"Plenvar");
  EXPECT_EQ(question.instruction, L"Do you want to save changes to the modlist?");
  // The order counts as well as the captions, and the "&" marks make S and N the access keys.
  EXPECT_EQ(question.buttons,
            (std::vector<std::pair<int, std::wstring>>{
                {IDYES, L"&Save"}, {IDNO, L"Do&n't Save"}, {IDCANCEL, L"Cancel"}}));
  EXPECT_EQ(question.defaultButton, IDYES) << "Save is the default";
  EXPECT_TRUE(question.warningIcon);
}

TEST_P(ClosingAChangedList, DontSaveEndsTheProgramAndWritesNothing) {
  AddEntry();
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDNO);
  EXPECT_TRUE(CloseWith(GetParam(), responder));
  EXPECT_TRUE(folder.Names().empty());
}

TEST_P(ClosingAChangedList, SaveWritesTheFileAndThenEndsTheProgram) {
  AddEntry();
  const auto path = folder.File(L"Saved.txt");
  Responder responder;
  expected = 2;
  responder.ExpectBox(L"Plenvar", IDYES).Expect(L"Save", [&](HWND dialog) {
    driver::TypeFileNameAndOk(dialog, path);
  });
  EXPECT_TRUE(CloseWith(GetParam(), responder));
  EXPECT_TRUE(responder.unexpected.empty()) << "no offer to clear the list";
  // The list's text already ends in a line break and the save adds one more, hence two. The
  // description that was only typed is not in the file.
  EXPECT_EQ(driver::ReadBytes(path), "Castle,DOOM2.WAD\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingAChangedList, testing::ValuesIn(kWays), CaseName());

// Don't Save throws the list away, and its recovery copy with it: nothing
// is offered at the next start.
TEST_F(Closing, DontSaveLeavesNoRecoveryCopy) {
  driver::RemoveTree(driver::RecoveryFolder());
  AddEntry();
  ASSERT_TRUE(driver::PumpUntil(window, [] { return recovery_copies::OnlyCopy().has_value(); }))
      << "no recovery copy of the changed list";
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDNO);
  EXPECT_TRUE(CloseWith(kWays[0], responder));
  EXPECT_EQ(recovery_copies::CopiesOnDisk(), std::vector<std::wstring>{});
}

// The only entry taken out to be edited leaves the list box empty, and the
// entry lives in the fields alone: it is kept in the copy, and closing asks.
TEST_F(Closing, AnEntryTakenOutOfTheOnlyLineIsKeptAndAskedAbout) {
  driver::RemoveTree(driver::RecoveryFolder());
  SetText(ids::kTxtModname, L"Castle");
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  Click(ids::kCmdAddtoModlist);
  SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, 0, 0);
  Choose(ids::kMnuEditEntry);
  ASSERT_EQ(AllTexts(), (std::vector<std::wstring>{L"Castle", L"DOOM2.WAD", L"", L"", L""}));
  EXPECT_EQ(driver::TextOf(window), L"*Plenvar");
  EXPECT_TRUE(driver::PumpUntil(window, [] {
    const auto copy = recovery_copies::OnlyCopy();
    return copy && copy->texts[0] == L"Castle" && copy->waitingLine == 0u;
  })) << "the entry in the fields is in no copy";
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDCANCEL);
  EXPECT_FALSE(CloseWith(kWays[0], responder));
  EXPECT_FALSE(responder.timedOut) << "closing asked nothing";
  EXPECT_TRUE(IsWindow(window));
}

TEST_F(Closing, AListThatHasNotChangedEndsAtOnce) {
  const auto path = folder.File(L"Castle.txt");
  driver::WriteBytes(path, "Castle,DOOM2.WAD\r\n\r\n");
  Responder open;
  open.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); });
  open.Run([&] { Choose(ids::kMnuFileOpenModlist); });
  // Opening takes off the one line break that saving adds, so the list reads as it did before it
  // was saved.
  ASSERT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
  // Text in the entry fields alone does not make the list a changed one.
  SetText(ids::kTxtModname, L"typed in the fields only");
  Responder none;  // no window may appear
  EXPECT_TRUE(CloseWith(kWays[0], none));
  EXPECT_TRUE(none.unexpected.empty());
}

// Both halves use the same window: after the cancelled save the list must still count as changed,
// or the second close would not ask again.
TEST_F(Closing, ASaveThatIsCancelledOrFailsKeepsTheWindowOpen) {
  AddEntry();
  const auto before = AllTexts();
  expected = 2;
  Responder cancelled;
  cancelled.ExpectBox(L"Plenvar", IDYES).ExpectBox(L"Save", IDCANCEL);
  EXPECT_FALSE(CloseWith(kWays[0], cancelled));
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(AllTexts(), before);

  // A folder that is not there cannot take the file.
  const auto nowhere = folder.File(L"missing\\Saved.txt");
  // The question, the Save dialog and the error box.
  expected = 3;
  Responder failed;
  failed.ExpectBox(L"Plenvar", IDYES)
      .Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, nowhere); })
      .ExpectBox(L"Error", IDOK);
  EXPECT_FALSE(CloseWith(kWays[0], failed));
  EXPECT_FALSE(failed.timedOut);
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(AllTexts(), before);
}

TEST_F(Closing, EscAndTheQuestionsCloseBoxMeanCancel) {
  AddEntry();
  // Both rounds can share one window, as each ends in Cancel and leaves the list changed.
  for (const bool useEsc : {true, false}) {
    SCOPED_TRACE(useEsc ? "Esc" : "close box");
    Responder responder;
    responder.Expect(L"Plenvar", [&](HWND dialog) {
      if (useEsc) {
        // A key press goes to the control that has the focus, not to the dialog, so the focus of
        // the dialog's own thread is looked up.
        driver::PostKey(driver::FocusOf(GetWindowThreadProcessId(dialog, nullptr)), VK_ESCAPE);
      } else {
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
    });
    EXPECT_FALSE(CloseWith(kWays[0], responder));
    EXPECT_FALSE(responder.timedOut);
    EXPECT_TRUE(IsWindow(window));
  }
}

// The question stands over the window it asks about, wherever the window is
// on the screen.
TEST_F(Closing, TheQuestionStandsOverTheWindow) {
  AddEntry();
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  RECT own{};
  GetWindowRect(window, &own);
  // Into the bottom right corner, well away from the middle of the screen.
  SetWindowPos(window, nullptr, screen.right - (own.right - own.left),
               screen.bottom - (own.bottom - own.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Read again after the move, because the check below compares screen positions.
  GetWindowRect(window, &own);
  RECT asked{};
  Responder responder;
  responder.Expect(L"Plenvar", [&](HWND dialog) {
    GetWindowRect(dialog, &asked);
    driver::Press(dialog, IDCANCEL);
  });
  EXPECT_FALSE(CloseWith(kWays[0], responder));
  ASSERT_FALSE(responder.timedOut);
  // Only the middle of the question has to lie over the window; its edges may reach beyond.
  const POINT middle{(asked.left + asked.right) / 2, (asked.top + asked.bottom) / 2};
  EXPECT_TRUE(PtInRect(&own, middle)) << "the question at " << asked.left << "," << asked.top
                                      << ", the window at " << own.left << "," << own.top;
}

// While it lives the question is asked with the message box, as on a system
// without task dialogs; the task dialog is back afterwards, however the test
// ended.
class ClosingWithoutTaskDialogs : public Closing {
 protected:
  ClosingWithoutTaskDialogs() { editor::win32::UseMessageBoxForSaveQuestionForTests(true); }
  ~ClosingWithoutTaskDialogs() override {
    editor::win32::UseMessageBoxForSaveQuestionForTests(false);
  }
};

TEST_F(ClosingWithoutTaskDialogs, AMessageBoxAsksTheSame) {
  AddEntry();
  Responder cancelled;
  cancelled.ExpectBox(L"Plenvar", IDCANCEL);
  EXPECT_FALSE(CloseWith(kWays[1], cancelled));
  ASSERT_EQ(cancelled.seen.size(), 1u);
  const auto& box = cancelled.seen[0];
  EXPECT_EQ(box.text, L"Do you want to save changes to the modlist?");
  EXPECT_EQ(box.icon, driver::Icon::Warning);
  EXPECT_TRUE(box.yes && box.no && box.cancel);
  EXPECT_TRUE(IsWindow(window)) << "Cancel keeps the window";

  Responder dontSave;
  dontSave.ExpectBox(L"Plenvar", IDNO);
  EXPECT_TRUE(CloseWith(kWays[1], dontSave));
}

}  // namespace

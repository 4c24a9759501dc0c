// The program's message boxes on the real platform: each way of closing a
// box comes back as the answer the commands act on.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/Messages.h"
#include "common/win32/MessageBoxes.h"
#include "tests/logic/CaseNames.h"
#include "tests/win32/Driver.h"

namespace {

using driver::Responder;

// Puts up a message box for each row of a table and checks that the answer handed back matches the
// way the box was closed. A row pairs a set of buttons with an action, which the responder carries
// out on the box while ShowMessageOver is called inside Run. The answer and the text the responder
// saw are compared once Run has returned.
struct AnswerCase {
  const char* name;
  std::uint32_t buttons;
  std::function<void(HWND box)> close;  // what the user does in the box
  Answer answer;
};

std::function<void(HWND)> Pressing(int button) {
  // Captured by value, because the returned function stays in kAnswers long after this call has
  // ended.
  return [button](HWND box) { driver::Press(box, button); };
}

const AnswerCase kAnswers[] = {
    {"YesOfThree", box::kYesNoCancel, Pressing(IDYES), Answer::Yes},
    {"NoOfThree", box::kYesNoCancel, Pressing(IDNO), Answer::No},
    {"CancelOfThree", box::kYesNoCancel, Pressing(IDCANCEL), Answer::Cancel},
    {"CloseBoxOfThree", box::kYesNoCancel, [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); },
     Answer::Cancel},
    {"YesOfTwo", box::kYesNo, Pressing(IDYES), Answer::Yes},
    {"NoOfTwo", box::kYesNo, Pressing(IDNO), Answer::No},
    {"Ok", box::kOk, Pressing(IDOK), Answer::Ok},
};

class MessageBoxAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswer, IsTheButtonThatClosedTheBox) {
  const Message question{L"Save the list first?", std::wstring(kApplicationTitle),
                         box::kIconWarning | GetParam().buttons};
  // Differs from what the Yes, No and Cancel rows expect, so those rows cannot pass on an
  // unassigned answer.
  Answer answer = Answer::Ok;
  Responder responder;
  responder.Expect(L"Plenvar", GetParam().close);
  responder.Run([&] { answer = win32::ShowMessageOver(nullptr, question); });
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text, L"Save the list first?");
  EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxAnswer, testing::ValuesIn(kAnswers), CaseName());

}  // namespace

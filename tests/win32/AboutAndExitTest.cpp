/*
 * Sends the main window its About, Exit and close commands and checks what appears and whether the
 * program ends. A Responder is in place while each command runs, told beforehand which box to
 * expect and how to answer it, and it keeps what it saw for the checks afterwards.
 */
#include "tests/shared/ConfiguredRelease.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

TEST_F(MainWindowTest, AboutBoxShowsItsEightLines) {
  Responder responder;
  responder.ExpectBox(configured::kAboutTitle, IDOK);
  responder.Run([&] { Choose(ids::kMnuHelpAbout); });
  ASSERT_EQ(responder.seen.size(), 1u);
  const auto& box = responder.seen[0];
  EXPECT_TRUE(box.ok);
  EXPECT_FALSE(box.yes || box.no);
  EXPECT_EQ(box.icon, driver::Icon::Information);
  EXPECT_EQ(box.text,
            L"A modlist creator for Zorvane.\r\n"
            L"\r\n"
            L"Credits:\r\n"
            L"     The Plenvar authors (Doom icon)\r\n"
            L"     The Zorvane authors (Zorvane)\r\n"
            L"\r\n"
            L"Released by the Plenvar authors - " +
                configured::kReleaseDate +
                L"\r\n"
                L"https://plenvar.example.org/");
  EXPECT_TRUE(IsWindow(window));
}

// With nothing in the list there is nothing to ask about.
TEST_F(MainWindowTest, ExitWithAnEmptyListEndsTheProgramWithoutAQuestion) {
  // Text in another field does not count as a list, so it must not bring up the question.
  SetText(ids::kTxtModname, L"Castle");
  Responder responder;  // no window may appear
  bool quit = false;
  responder.Run([&] {
    Choose(ids::kMnuFileExit);
    // Pumping the messages inside Run keeps the Responder at work until the quit message has been
    // looked for.
    quit = driver::PumpUntilIdle(window);
  });
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(quit);
}

TEST_F(MainWindowTest, CloseBoxWithAnEmptyListEndsTheProgramWithoutAQuestion) {
  SetText(ids::kTxtDescription, L"typed");
  Responder responder;
  bool quit = false;
  responder.Run([&] {
    // This is the message the title bar's close box sends, so the test takes a different way in
    // than the menu command does.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    quit = driver::PumpUntilIdle(window);
  });
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(quit);
}

}  // namespace

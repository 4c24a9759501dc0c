// F5 on the real window with an entry whose WAD is not in Zorvane's folder:
// the question first, No starts nothing, Yes starts the recording stand-in.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/win32/Recorders.h"
#include "tests/win32/ZorvaneFixture.h"
#include "zorvane/win32/CheckDesktop.h"

namespace {

using driver::Responder;

// Lists the entry's missing files in the order the entry names them. here.wad is not among them,
// because SetUp writes it to the folder.
const std::wstring kQuestion =
    L"These files are not in Zorvane's folder:\r\ngone.wad (not found)\r\nfix.deh (not found)\r\n"
    L"Play anyway?";

// The settings name the recording Zorvane, whose folder holds the IWAD and
// one WAD of the entry; the check looks at the real disk.
class PlayWarningTest : public zorvane_test::ZorvaneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(recorders.ready()) << "the recording Zorvane was not set up";
    // The length is given because the bytes hold zeros: built from the literal alone, the string
    // would end after five bytes.
    driver::WriteBytes(recorders.folder() + L"\\DOOM2.WAD", std::string("IWAD\x01\0\0\0", 8));
    driver::WriteBytes(recorders.folder() + L"\\here.wad", "PWAD");
    ZorvaneTest::SetUp();
    zorvane::win32::MainCheckDesktop::UseLookupForTests(nullptr);
    SetText(ids::kTxtModlist, L"Castle,DOOM2.WAD,-file here.wad gone.wad -deh fix.deh\r\n");
    // Puts the caret after "Ca" with nothing selected, so it stands in the line of the only entry.
    SendMessageW(Control(ids::kTxtModlist), EM_SETSEL, 2, 2);
    SetFocus(Control(ids::kTxtModlist));
  }
  std::optional<std::string> SettingsAtStart() override {
    return settings_bytes::ZorvaneOnly(recorders.program());
  }

  std::vector<DWORD> Started() const { return recording_zorvane::StartedBy(GetCurrentProcessId()); }

  // A member, so it is constructed before SetUp runs; SetUp and SettingsAtStart both take their
  // paths from it.
  recording_zorvane::Recorders recorders;
};

// Message box buttons are push buttons, so this style bit tells the default one from the rest. A
// box without a No button gives false, as the style of a null window reads as 0.
bool NoIsTheDefault(HWND box) {
  return (GetWindowLongPtrW(GetDlgItem(box, IDNO), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
}

TEST_F(PlayWarningTest, F5AsksFirstAndNoOrEnterStartsNothing) {
  const struct {
    const char* name;
    void (*answer)(HWND box);
  } ways[] = {
      {"No", [](HWND box) { driver::Press(box, IDNO); }},
      {"Enter",
       [](HWND box) {
         // Enter goes to whichever control has the focus, not to No by name, so this way ends in
         // No only if No is the default.
         driver::PostKey(driver::FocusOf(GetWindowThreadProcessId(box, nullptr)), VK_RETURN);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const auto texts = AllTexts();
    bool noDefault = false;
    Responder responder;
    responder.Expect(L"Plenvar", [&](HWND box) {
      // Read before the answer, since the box and its buttons are gone afterwards.
      noDefault = NoIsTheDefault(box);
      way.answer(box);
    });
    responder.Run([&] { EXPECT_TRUE(driver::PressChord(window, {}, VK_F5)); });
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].text, kQuestion);
    EXPECT_EQ(responder.seen[0].icon, driver::Icon::Warning);
    EXPECT_TRUE(responder.seen[0].yes && responder.seen[0].no);
    EXPECT_TRUE(noDefault);
    EXPECT_TRUE(Started().empty()) << "Zorvane was started";
    EXPECT_EQ(AllTexts(), texts);
  }
}

TEST_F(PlayWarningTest, YesStartsZorvaneAsBefore) {
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDYES);
  responder.Run([&] { EXPECT_TRUE(driver::PressChord(window, {}, VK_F5)); });
  ASSERT_EQ(responder.seen.size(), 1u);
  const auto record = recorders.WaitForNext();
  ASSERT_NE(record.processId, 0u) << "Zorvane was not started";
  // The entry's name is dropped, its second field becomes the -iwad argument, and the rest follows
  // unchanged, with the missing gone.wad and fix.deh still in it.
  EXPECT_EQ(record.commandLine, L"\"" + recorders.program() +
                                    L"\" -iwad DOOM2.WAD -file here.wad gone.wad -deh fix.deh");
}

// With every file there, F5 starts Zorvane at once, as it always did.
TEST_F(PlayWarningTest, EveryFileThereStartsWithoutAQuestion) {
  driver::WriteBytes(recorders.folder() + L"\\gone.wad", "PWAD");
  // Upper case on purpose: the entry says fix.deh, and the file must be found whatever its case.
  driver::WriteBytes(recorders.folder() + L"\\FIX.DEH", "Patch");
  Responder responder;
  responder.Run([&] { EXPECT_TRUE(driver::PressChord(window, {}, VK_F5)); });
  EXPECT_NE(recorders.WaitForNext().processId, 0u) << "Zorvane was not started";
}

}  // namespace

#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

TEST_F(MainWindowTest, AddToModlistAppendsTheLineAndEmptiesTheFields) {
  SetText(ids::kTxtModname, L"Castle");
  SendMessageW(Control(ids::kCmbDoomIWADneeded), CB_SETCURSEL, 3, 0);  // DOOM2.WAD
  SetText(ids::kTxtCommandLineParameters, L"-skill 4 -file a.wad ");
  SetText(ids::kTxtDescription, L"Great\r\nmaps");
  Responder responder;
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n");
  for (const int id : {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtCommandLineParameters,
                       ids::kTxtDescription}) {
    EXPECT_EQ(Text(id), L"");
  }
  EXPECT_EQ(SendMessageW(Control(ids::kCmbDoomIWADneeded), CB_GETCOUNT, 0, 0), 7);

  SetText(ids::kTxtModname, L"Second");
  SetText(ids::kCmbDoomIWADneeded, L"MYOWN.WAD");
  responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  EXPECT_EQ(Text(ids::kTxtModlist),
            L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\nSecond,MYOWN.WAD\r\n");
}

struct MissingCase {
  const wchar_t* modName;
  const wchar_t* iwad;
  const wchar_t* message;
};

TEST_F(MainWindowTest, AddToModlistReportsAMissingNameOrIwadAndChangesNothing) {
  const MissingCase cases[] = {
      {L"", L"DOOM.WAD", L"Set the mod name before continuing."},
      {L"Castle", L"", L"Select the Doom IWAD before continuing."},
      {L"", L"", L"Set the mod name before continuing."},
  };
  for (const auto& item : cases) {
    SetText(ids::kTxtModname, item.modName);
    SetText(ids::kCmbDoomIWADneeded, item.iwad);
    SetText(ids::kTxtCommandLineParameters, L"-avg ");
    SetText(ids::kTxtModlist, L"Old,TNT.WAD\r\n");
    Responder responder;
    responder.ExpectBox(L"Error", IDOK);
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });
    ASSERT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(responder.seen[0].text, item.message);
    EXPECT_TRUE(responder.seen[0].ok);
    EXPECT_FALSE(responder.seen[0].yes);
    EXPECT_EQ(responder.seen[0].icon, driver::Icon::Error);
    EXPECT_EQ(Text(ids::kTxtModname), item.modName);
    EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), item.iwad);
    EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
    EXPECT_EQ(Text(ids::kTxtModlist), L"Old,TNT.WAD\r\n");
  }
}

}  // namespace

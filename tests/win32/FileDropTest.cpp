#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/shared/ExpectedTexts.h"
#include "tests/win32/MainWindowFixture.h"
#include "tests/win32/ShellDrops.h"

namespace {

using driver::MakeDrop;
using driver::Responder;

const int kWarpCommand = OptionCommand(parameters::OptionId::Warp);
// The longest wait for the window to answer a drop sent while a dialog is open. Without a limit, a
// drop that wrongly opened a question could hold up the test for good.
constexpr UINT kAnswerMilliseconds = 5000;

using expected::kDehQuestion;
using expected::kFileQuestion;

class FileDropTest : public MainWindowTest {
 protected:
  // The base class comes first, because the last line writes into a box of the window it sets up.
  // The WAD files are 12 bytes long: a four-letter signature and eight zero bytes, which in a WAD
  // header mean no lumps and a directory offset of 0.
  void SetUp() override {
    MainWindowTest::SetUp();
    for (const auto* name : {L"DOOM2.WAD", L"freedoom2.wad"}) {
      driver::WriteBytes(folder.File(name), std::string("IWAD") + std::string(8, '\0'));
    }
    for (const auto* name : {L"a.wad", L"my map.wad", L"\x3A9mega \x65E5\x672C.wad"}) {
      driver::WriteBytes(folder.File(name), std::string("PWAD") + std::string(8, '\0'));
    }
    driver::WriteBytes(folder.File(L"PATCH.DEH"), "Patch File for DeHackEd v3.0\r\n");
    driver::WriteBytes(folder.File(L"WEAPONS.BEX"), "[CODEPTR]\r\n");
    driver::WriteBytes(folder.File(L"b.pk3"), "PK\x03\x04");
    driver::WriteBytes(folder.File(L"c.zip"), "PK\x03\x04");
    driver::WriteBytes(folder.File(L"Modlist.txt"), "Castle,DOOM2.WAD,,\r\n");
    CreateDirectoryW(folder.File(L"maps").c_str(), nullptr);
    CreateDirectoryW(folder.File(L"pwads").c_str(), nullptr);
    // It has the name of an IWAD but the signature of a PWAD, and sits in its own folder because
    // the test folder already has a DOOM2.WAD. It shows that the name alone does not make a file
    // an IWAD.
    driver::WriteBytes(folder.File(L"pwads\\DOOM2.WAD"),
                       std::string("PWAD") + std::string(8, '\0'));
    // No file made here is called TNT.WAD, so finding it after a drop proves that the IWAD box was
    // left alone.
    SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
  }

  // RemoveDirectoryW fails on a folder that is not empty, so the file in pwads is deleted before
  // pwads itself.
  void TearDown() override {
    DeleteFileW(folder.File(L"pwads\\DOOM2.WAD").c_str());
    RemoveDirectoryW(folder.File(L"pwads").c_str());
    RemoveDirectoryW(folder.File(L"maps").c_str());
    MainWindowTest::TearDown();
  }

  // Keeps the order of the names, which matters to the cases: c.zip dropped before a.wad must also
  // come first after -file.
  std::vector<std::wstring> Paths(const std::vector<std::wstring>& names) const {
    std::vector<std::wstring> paths(names.size());
    std::transform(names.begin(), names.end(), paths.begin(),
                   [this](const std::wstring& name) { return folder.File(name); });
    return paths;
  }

  // Drops the named files of the test folder on the window, as the shell does.
  void Drop(const std::vector<std::wstring>& names) const { driver::DropOn(window, Paths(names)); }

  driver::TempFolder folder;
};

// One expected box and the answer to give it. The button also tells the kind of box: IDOK stands
// for a plain message, IDYES or IDNO for a question.
struct Box {
  std::wstring text;
  int button;
};

// One drop with the texts before and after it. An empty list of boxes means that the drop must go
// through without asking or saying anything.
struct DropCase {
  const char* name;
  std::vector<std::wstring> dropped;  // in the test folder
  std::wstring parametersBefore;
  std::vector<Box> boxes;  // what the drop asks or says, in order, and the answers
  std::wstring iwadAfter;
  std::wstring parametersAfter;
};

class DropOnWindow : public FileDropTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropOnWindow, ChangesTheTextsAsTheDialogsWould) {
  const auto& item = GetParam();
  // The shell offers dropped files to windows that have this style, so a window without it would
  // get no drops from a user, whatever the rest of the test shows.
  ASSERT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "takes no drops";
  SetText(ids::kTxtCommandLineParameters, item.parametersBefore);
  // The mod name has no part in a drop. It is filled in so that the check below can tell an
  // untouched box from one that was emptied.
  SetText(ids::kTxtModname, L"Castle");
  Responder responder;
  for (const auto& box : item.boxes) responder.ExpectBox(L"Error", box.button);
  responder.Run([&] { Drop(item.dropped); });
  // Stops the test when the number of boxes differs, since the loop below indexes both lists with
  // the same counter.
  ASSERT_EQ(responder.seen.size(), item.boxes.size());
  for (std::size_t i = 0; i < item.boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(responder.seen[i].text, item.boxes[i].text);
    EXPECT_EQ(responder.seen[i].icon, driver::Icon::Error);
    // A Yes button must be there for a question and must be missing from a plain refusal.
    EXPECT_EQ(responder.seen[i].yes, item.boxes[i].button != IDOK);
  }
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), item.iwadAfter);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), item.parametersAfter);
  EXPECT_EQ(Text(ids::kTxtModname), L"Castle");
  EXPECT_EQ(Text(ids::kTxtModlist), L"");
}

// In BothReplacedOnYes the old "-deh old.deh" and "-file x.wad" go, "-turbo" stays in front, and
// the new options follow, the patch before the files although c.zip was dropped first: "-turbo
// -deh PATCH.DEH -file c.zip a.wad ". A No to the patch question keeps the old patch, yet the IWAD
// of the same drop is still taken. The refused drops change neither box, not even for the files
// that would have been fine alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropOnWindow,
    testing::Values(DropCase{"IwadPatchAndThreeWads",
                             {L"a.wad", L"DOOM2.WAD", L"PATCH.DEH", L"b.pk3", L"c.zip"},
                             L"-avg ",
                             {},
                             L"DOOM2.WAD",
                             L"-avg -deh PATCH.DEH -file a.wad b.pk3 c.zip "},
                    DropCase{"BothReplacedOnYes",
                             {L"c.zip", L"PATCH.DEH", L"a.wad"},
                             L"-deh old.deh -file x.wad -turbo ",
                             {{kDehQuestion, IDYES}, {kFileQuestion, IDYES}},
                             L"TNT.WAD",
                             L"-turbo -deh PATCH.DEH -file c.zip a.wad "},
                    DropCase{"LowerCaseIwadAndBexKeptOnNo",
                             {L"WEAPONS.BEX", L"freedoom2.wad"},
                             L"-deh old.deh ",
                             {{kDehQuestion, IDNO}},
                             L"freedoom2.wad",
                             L"-deh old.deh "},
                    DropCase{"PwadNamedLikeAnIwadGoesToFile",
                             {L"pwads\\DOOM2.WAD"},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file DOOM2.WAD "},
                    DropCase{"FolderSkippedNamesInAnyScriptKept",
                             {L"my map.wad", L"maps", L"\x3A9mega \x65E5\x672C.wad"},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file my map.wad \x3A9mega \x65E5\x672C.wad "},
                    DropCase{"TwoIwadsRefused",
                             {L"DOOM2.WAD", L"a.wad", L"freedoom2.wad"},
                             L"-avg ",
                             {{L"Drop one IWAD at a time.", IDOK}},
                             L"TNT.WAD",
                             L"-avg "},
                    DropCase{"TwoPatchesRefused",
                             {L"PATCH.DEH", L"WEAPONS.BEX"},
                             L"-avg ",
                             {{L"Drop one DeHacked patch at a time.", IDOK}},
                             L"TNT.WAD",
                             L"-avg "},
                    DropCase{"ModlistWithAWadRefused",
                             {L"Modlist.txt", L"a.wad"},
                             L"-avg ",
                             {{L"Drop a modlist on its own.", IDOK}},
                             L"TNT.WAD",
                             L"-avg "},
                    DropCase{"OnlyFoldersRefused",
                             {L"maps", L"pwads"},
                             L"-avg ",
                             {{L"There are no files in what was dropped.", IDOK}},
                             L"TNT.WAD",
                             L"-avg "}),
    CaseName());

TEST_F(FileDropTest, AnIwadThatCannotBeOpenedGoesToFile) {
  const std::wstring path = folder.File(L"DOOM.WAD");
  driver::WriteBytes(path, std::string("IWAD") + std::string(8, '\0'));
  // A share mode of 0 makes any other attempt to open the file fail while this handle lives. The
  // signature cannot be read then, so even a file called DOOM.WAD is expected after -file. The
  // handle is closed only after the drop for that reason.
  const HANDLE locked =
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  Drop({L"DOOM.WAD"});
  CloseHandle(locked);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"TNT.WAD");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-file DOOM.WAD ");
}

TEST_F(FileDropTest, AnIwadAnotherProgramHoldsOpenForWritingOrDeletingIsStillAnIwad) {
  const std::wstring path = folder.File(L"DOOM.WAD");
  driver::WriteBytes(path, std::string("IWAD") + std::string(8, '\0'));
  // Windows checks sharing both ways: this handle lets others read, but a reader also has to allow
  // the writing and deleting this handle was opened for. The drop finds the IWAD signature only if
  // the program opens the file with those share modes.
  const HANDLE held = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Drop({L"DOOM.WAD"});
  CloseHandle(held);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM.WAD");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"");
}

TEST_F(FileDropTest, ALoneModlistOpensIntoTheModlistBox) {
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  Responder first;
  // The folder beside the modlist does not count, so the modlist is still on its own. The box is
  // empty at this point, and the text goes in without a question.
  first.Run([&] { Drop({L"Modlist.txt", L"maps"}); });
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD,,\r\n");

  Responder second;
  second.ExpectBox(L"Plenvar", IDNO);
  second.Run([&] { Drop({L"Modlist.txt"}); });
  ASSERT_EQ(second.seen.size(), 1u);
  const auto path = folder.File(L"Modlist.txt");
  EXPECT_EQ(second.seen[0].text,
            L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of " +
                path + L".\r\nNo: add the entries of " + path + L" after its text.");
  EXPECT_TRUE(second.seen[0].yes && second.seen[0].no && second.seen[0].cancel);
  // After No the one line is there twice: the old text first, then the entries of the file.
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD,,\r\nCastle,DOOM2.WAD,,\r\n");
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"TNT.WAD");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
}

// A drop that arrives while a dialog or a message box is open is not taken,
// and the shell still gets its drop back.
TEST_F(FileDropTest, NotTakenWhileADialogOrMessageBoxIsOpen) {
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  const std::vector<std::wstring> dropped{L"DOOM2.WAD", L"PATCH.DEH", L"a.wad"};
  std::vector<HDROP> drops;
  std::vector<std::pair<std::wstring, std::wstring>> whileOpen;
  // Makes the handler for one open dialog: it sends a drop to the main window, notes the texts
  // while the dialog is still up, and then presses the given button. A new drop is made for each
  // dialog, because the window is to free the one it receives.
  const auto dropWhileOpen = [&](int button) {
    return [&, button](HWND dialog) {
      drops.push_back(MakeDrop(Paths(dropped)));
      // A drop taken by mistake would ask a question nobody here answers.
      DWORD_PTR result = 0;
      // A result of 0 means that the window failed to answer in time.
      EXPECT_NE(SendMessageTimeoutW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drops.back()), 0,
                                    SMTO_NORMAL, kAnswerMilliseconds, &result),
                0)
          << "the drop was taken and is waiting for an answer";
      whileOpen.emplace_back(Text(ids::kCmbDoomIWADneeded), Text(ids::kTxtCommandLineParameters));
      driver::Press(dialog, button);
    };
  };
  Responder responder;
  // Warp to is cancelled, so that any change in the parameters can come only from the drop.
  responder.Expect(L"Warp to", dropWhileOpen(IDCANCEL));
  responder.Expect(L"About 0.1", dropWhileOpen(IDOK));
  responder.Run([&] {
    Choose(kWarpCommand);
    Choose(ids::kMnuHelpAbout);
  });
  // Two entries show that both dialogs opened and that both handlers ran to the point of noting
  // the texts.
  ASSERT_EQ(whileOpen.size(), 2u);
  const char* const openDuring[] = {"dropped while Warp to was open",
                                    "dropped while the About box was open"};
  for (std::size_t i = 0; i < whileOpen.size(); ++i) {
    SCOPED_TRACE(openDuring[i]);
    EXPECT_EQ(whileOpen[i].first, L"TNT.WAD");
    EXPECT_EQ(whileOpen[i].second, L"-avg ");
  }
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"TNT.WAD");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg ");
  // GlobalSize gives 0 for a handle that has been freed, so this holds only if the window finished
  // the drops it did not take.
  for (const HDROP drop : drops) EXPECT_EQ(GlobalSize(drop), 0u) << "the drop was not finished";

  // Once they are closed, the same drop is taken.
  Responder after;
  after.Run([&] { Drop(dropped); });
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM2.WAD");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg -deh PATCH.DEH -file a.wad ");
}

}  // namespace

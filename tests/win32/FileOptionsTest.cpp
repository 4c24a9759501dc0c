/*
 * Drives the program's open dialogs through a real main window and checks the text that ends up in
 * the IWAD box or the parameters box. A test queues its answers in a Responder, in the order the
 * dialogs will appear, and then passes Run the step that opens them. That step is blocked while a
 * dialog is up, so results are read once Run has returned. Three tests bypass the window's
 * commands and call the dialog functions or the message box directly, to see the raw result text
 * and the exact report.
 */
#include <vector>

#include "editor/win32/MainDesktop.h"
#include "filedialogs/modCommonDialog.h"
#include "filedialogs/win32/FileDialogs.h"
#include "tests/shared/TestText.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Press;
using driver::Responder;
using driver::TempFolder;
using driver::TypeFileNameAndOk;

// Looked up by option, since a menu ID is the first option ID plus the option's index in the
// table; reordering the table moves these along with it.
const int kDehCommand = OptionCommand(parameters::OptionId::Deh);
const int kFileCommand = OptionCommand(parameters::OptionId::File);

// Adds to the main window a folder of files to pick. The window is torn down before the folder
// member is destroyed.
class OpenDialogTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The files must be there before a dialog opens, because some of the commands refuse a missing
    // name. The content does not matter to these tests, so b.deh gets the same bytes as the
    // others.
    for (const auto* name : {L"DOOM2.WAD", L"freedoom2.wad", L"a.wad", L"b.deh"}) {
      driver::WriteBytes(folder.File(name), "PWAD");
    }
  }

  // Answers one open dialog started by `command`. A button is clicked through its own control,
  // while a menu item goes to the window as WM_COMMAND; both are sent, not posted, so the command
  // runs inside Run. The handler may therefore refer to locals of the calling test.
  void Open(Responder::Handler answer, int command, bool isButton) {
    Responder responder;
    responder.Expect(L"Open", std::move(answer));
    responder.Run([&] {
      if (isButton) {
        Click(command);
      } else {
        Choose(command);
      }
    });
  }

  TempFolder folder;
};

// The text is copied into the handler, which runs after this function has returned; a reference to
// a temporary path would dangle by then.
Responder::Handler Types(const std::wstring& text) {
  return [text](HWND dialog) { TypeFileNameAndOk(dialog, text); };
}

// Goes to `folder` in the dialog, then types names there, as a user picking
// several files does.
Responder::Handler TypesIn(const std::wstring& folder, const std::wstring& names) {
  // Both strings are captured by value for the same reason. The folder has to come first, since
  // the names typed after it are bare and are looked up where the dialog stands.
  return [folder, names](HWND dialog) {
    driver::GoToFolder(dialog, folder);
    TypeFileNameAndOk(dialog, names);
  };
}

TEST_F(OpenDialogTest, ShowOpenGivesThePathShapeForOneFileAndTheListShapeForTwo) {
  editor::win32::MainDesktop desktop(window, GetModuleHandleW(nullptr));
  const auto filter = modCommonDialog::ConvertFilter(L"All files (*.*)|*.*|");
  std::wstring one;
  std::wstring two;
  Responder responder;
  responder.Expect(L"Open", Types(folder.File(L"DOOM2.WAD")));
  // Quotes around each name make the dialog read the text as two files and not as one name with a
  // space in it.
  responder.Expect(L"Open", TypesIn(folder.path(), L"\"a.wad\" \"b.deh\""));
  responder.Run([&] {
    one = modCommonDialog::ShowOpen(desktop, filter, modCommonDialog::kOfnExplorer);
    // Multiple selection is allowed in this second call alone; the first call can return just one
    // path.
    two = modCommonDialog::ShowOpen(desktop, filter,
                                    modCommonDialog::kOfnExplorer |
                                        modCommonDialog::kOfnAllowMultiSelect |
                                        modCommonDialog::kOfnFileMustExist);
  });
  // One or two closing separators are both accepted here, so callers must not count on the exact
  // number after a single path.
  EXPECT_TRUE(one == folder.File(L"DOOM2.WAD") + L"|" || one == folder.File(L"DOOM2.WAD") + L"||")
      << test_text::Utf8(one);
  // With several files the folder comes first, without a trailing backslash, then the bare names,
  // and two separators close the list.
  EXPECT_EQ(two, folder.path() + L"|a.wad|b.deh||");
}

// The folder is dropped and the letter case kept, both for a name the list already offers and for
// one it does not.
TEST_F(OpenDialogTest, IwadChooserSetsTheBareNameAsGiven) {
  Open(Types(folder.File(L"DOOM2.WAD")), ids::kCmdDoomIWADneeded, true);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"DOOM2.WAD");
  Open(Types(folder.File(L"freedoom2.wad")), ids::kCmdDoomIWADneeded, true);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"freedoom2.wad");
  // freedoom2.wad went into the edit field alone: the list still has its seven items.
  EXPECT_EQ(SendMessageW(Control(ids::kCmbDoomIWADneeded), CB_GETCOUNT, 0, 0), 7);
}

TEST_F(OpenDialogTest, NamesInAnyScriptPassThroughTheDialogIntact) {
  const std::wstring folderName = folder.File(L"\x41F\x430\x43F\x43A\x430");  // Cyrillic
  // A \x escape takes in as many hex digits as follow, so the letter after it must not be one: m
  // ends \x3A9, and the dot ends \x672C.
  const std::wstring fileName = L"\x3A9mega \x65E5\x672C.wad";                // Greek, Japanese
  ASSERT_TRUE(CreateDirectoryW(folderName.c_str(), nullptr));
  driver::WriteBytes(folderName + L"\\" + fileName, "IWAD");
  Open(Types(folderName + L"\\" + fileName), ids::kCmdDoomIWADneeded, true);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), fileName);
  // RemoveDirectoryW fails on a folder that is not empty, so the file goes first.
  DeleteFileW((folderName + L"\\" + fileName).c_str());
  RemoveDirectoryW(folderName.c_str());
}

TEST_F(OpenDialogTest, IwadChooserCancelKeepsTheTypedName) {
  SetText(ids::kCmbDoomIWADneeded, L"MYOWN.WAD");
  Open([](HWND dialog) { Press(dialog, IDCANCEL); }, ids::kCmdDoomIWADneeded, true);
  EXPECT_EQ(Text(ids::kCmbDoomIWADneeded), L"MYOWN.WAD");
}

TEST_F(OpenDialogTest, FileAppendsBothChosenNames) {
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  Open(TypesIn(folder.path(), L"\"a.wad\" \"b.deh\""), kFileCommand, false);
  // The existing text stays in front, both names follow a single -file, and the closing space
  // separates whatever is appended next.
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-avg -file a.wad b.deh ");
}

// Unlike -file, -deh takes a name that does not exist yet, and the folder is dropped from it as
// well.
TEST_F(OpenDialogTest, DehAcceptsATypedNameOfAMissingFile) {
  Open(Types(folder.File(L"nothere.deh")), kDehCommand, false);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-deh nothere.deh ");
}

TEST_F(OpenDialogTest, FileRefusesAMissingFile) {
  HWND refusal = nullptr;
  std::wstring refusalText;
  Open(
      [&](HWND dialog) {
        TypeFileNameAndOk(dialog, folder.File(L"nothere.wad"));
        // The refusal is a second modal box, owned by the open dialog, so it is handled inside
        // this handler and not queued in the Responder.
        refusal = driver::WaitForBoxOwnedBy(dialog);
        if (refusal) {
          refusalText = driver::Read(refusal).text;
          Press(refusal, IDOK);
          // A modal box keeps its owner disabled, so Cancel must wait until the box is gone.
          driver::WaitUntil([&] { return !IsWindow(refusal); });
        }
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays open";
        Press(dialog, IDCANCEL);
      },
      kFileCommand, false);
  EXPECT_NE(refusal, nullptr) << "the dialog said nothing about the missing file";
  EXPECT_FALSE(refusalText.empty());
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"");
}

// The old files are removed as soon as the question is answered with Yes, before the new ones are
// chosen. Cancelling the dialog does not bring them back: "-file old.wad -turbo " becomes "-turbo
// ".
TEST_F(OpenDialogTest, ReplacingFileAnsweredYesThenCancelledLeavesItRemoved) {
  SetText(ids::kTxtCommandLineParameters, L"-file old.wad -turbo ");
  Responder responder;
  responder.ExpectBox(L"Error", IDYES);
  responder.Expect(L"Open", [](HWND dialog) { Press(dialog, IDCANCEL); });
  responder.Run([&] { Choose(kFileCommand); });
  // Stops the test here if a box is missing, as the next check indexes the list.
  ASSERT_EQ(responder.seen.size(), 2u);
  EXPECT_EQ(responder.seen[0].text,
            L"Command Line Parameter \"-file\" is already being used.\r\n"
            L"Do you want to select a different file(s)?");
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), L"-turbo ");
}

// Forty names of 26 or 27 characters, each with two quotes and a space, make 1190 typed
// characters, well past 255.
TEST_F(OpenDialogTest, ASelectionLongerThan255CharactersArrivesWhole) {
  std::wstring typed;
  std::wstring expected = L"-file ";
  for (int i = 0; i < 40; ++i) {
    const std::wstring name = L"megawad-episode-part-" + std::to_wstring(i) + L".wad";
    driver::WriteBytes(folder.File(name), "PWAD");
    typed += L"\"" + name + L"\" ";
    expected += name + L" ";
  }
  ASSERT_GT(folder.path().size() + typed.size(), 255u);
  Open(TypesIn(folder.path(), typed), kFileCommand, false);
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters), expected);
}

// Wine's open dialog writes a multi-selection past the end of the buffer it
// was told about; the program gives it room there, so no name is lost and
// nothing is overwritten.
TEST_F(OpenDialogTest, AHugeMultiSelectionArrivesWholeWithoutACrash) {
  std::wstring typed;
  std::wstring expected = L"-file ";
  for (int i = 0; i < 340; ++i) {
    // Counting from 1000 keeps the number at four digits, so each name has 200 characters, short
    // enough for one file name. Quoted and spaced that is 203, and 340 of them make 69,020
    // characters against the 65,534 checked below.
    const std::wstring name = std::to_wstring(1000 + i) + std::wstring(192, L'n') + L".wad";
    driver::WriteBytes(folder.File(name), "PWAD");
    typed += L"\"" + name + L"\" ";
    expected += name + L" ";
  }
  ASSERT_GT(folder.path().size() + typed.size(), 2u * 32767u) << "far past the dialog's buffer";
  Open(TypesIn(folder.path(), typed), kFileCommand, false);
  const auto parameters = Text(ids::kTxtCommandLineParameters);
  // Compared without printing: the text runs to some 67,000 characters.
  EXPECT_EQ(parameters.size(), expected.size());
  EXPECT_TRUE(parameters == expected) << "every name, in order";
  EXPECT_TRUE(IsWindow(window));
}

// With room for one NUL only, the buffer cannot hold the second NUL that would end a list, and the
// separator must still be added.
TEST_F(OpenDialogTest, ASinglePathThatFillsTheBufferExactlyKeepsItsSeparator) {
  const std::wstring path = folder.File(L"DOOM2.WAD");
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.filter = modCommonDialog::ConvertFilter(L"All files (*.*)|*.*|");
  request.fileCapacity = path.size() + 1;  // the path and its NUL, nothing more
  request.titleCapacity = 255;
  request.title = L"Open";
  request.flags = modCommonDialog::kOfnExplorer;
  FileDialogResult result;
  Responder responder;
  responder.Expect(L"Open", Types(path));
  responder.Run([&] {
    // Called directly because the buffer size has to be set to the exact length of this path.
    result = filedialogs::win32::RunFileDialog(window, GetModuleHandleW(nullptr), request);
  });
  ASSERT_TRUE(result.accepted) << result.error;
  EXPECT_EQ(result.fileBuffer, path);
  EXPECT_EQ(modCommonDialog::OpenResultText(result.fileBuffer, result.fileOffset), path + L"|");
}

// The failure report as the real message box shows it, for a code the
// program names and for one it does not.
TEST_F(OpenDialogTest, AFailureReportIsACriticalPlenvarBoxOfThreeLines) {
  editor::win32::MainDesktop desktop(window, GetModuleHandleW(nullptr));
  // The code is used twice: as the number in the first line and to find the description in the
  // second.
  const auto report = [](std::uint32_t code, std::wstring_view procedure) {
    return modCommonDialog::FailureReport(code, modCommonDialog::DialogErrorDescription(code),
                                          procedure);
  };
  Responder responder;
  // Two boxes with the same title are expected, one for each ShowMessage call.
  responder.ExpectBox(L"Plenvar", IDOK).ExpectBox(L"Plenvar", IDOK);
  responder.Run([&] {
    desktop.ShowMessage(report(0x0006, modCommonDialog::kOpenProcedure));
    desktop.ShowMessage(report(0x4242, modCommonDialog::kSaveProcedure));
  });
  ASSERT_EQ(responder.seen.size(), 2u);
  EXPECT_EQ(responder.seen[0].text,
            L"Unknown error: 6\r\nThe file dialog could not find a resource.\r\nIn: ShowOpen");
  // The code is shown in decimal, 0x4242 being 16962, and an unnamed code gets the general
  // description.
  EXPECT_EQ(responder.seen[1].text,
            L"Unknown error: 16962\r\nThe file dialog failed.\r\nIn: ShowSave");
  for (const auto& box : responder.seen) {
    SCOPED_TRACE(test_text::Utf8(box.text));
    EXPECT_EQ(box.icon, driver::Icon::Error);
    EXPECT_TRUE(box.ok && !box.yes && !box.no && !box.cancel) << "OK only";
  }
}

}  // namespace

// Selections that the open dialogs' memory cannot take, and several names in
// the dialogs that take one file, with the real dialogs: each ends in its own
// box, nothing changes, and the program goes on working.
#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;
using driver::TempFolder;

const std::wstring kTooLarge =
    L"The selected files do not fit into the file dialog's buffer.\r\n"
    L"Select fewer files at a time.";
const std::wstring kChooseOneFile = L"Choose one file.";

// Files of names `length` characters long, numbered so that each is its own.
std::vector<std::wstring> MakeFiles(const TempFolder& folder, int count, std::size_t length,
                                    const std::wstring& extension) {
  std::vector<std::wstring> names;
  for (int i = 0; i < count; ++i) {
    const std::wstring number = std::to_wstring(10000 + i);
    names.push_back(number + std::wstring(length - number.size() - extension.size(), L'n') +
                    extension);
    driver::WriteBytes(folder.File(names.back()), "PWAD");
  }
  return names;
}

// The names as a user types several into the file-name box.
std::wstring Quoted(const std::vector<std::wstring>& names) {
  std::wstring typed;
  for (const auto& name : names) typed += L"\"" + name + L"\" ";
  return typed;
}

// Goes to `folder` in the dialog, then types `names` there and presses OK.
Responder::Handler TypesIn(const std::wstring& folder, const std::wstring& names) {
  return [folder, names](HWND dialog) {
    driver::GoToFolder(dialog, folder);
    driver::TypeFileNameAndOk(dialog, names);
  };
}

class OpenSelectionTest : public MainWindowTest {
 protected:
  // Runs the command of `id` (a button or a menu item) while the dialog
  // titled `title` is answered with `answer`, then presses OK in the error
  // box that follows. The text of that box; empty when none came.
  std::wstring OpenAndReadTheBox(int id, bool isButton, const std::wstring& title,
                                 Responder::Handler answer) {
    Responder responder;
    responder.Expect(title, std::move(answer));
    responder.ExpectBox(L"Error", IDOK);
    responder.Run([&] { isButton ? Click(id) : Choose(id); });
    return responder.seen.size() == 2 ? responder.seen[1].text : std::wstring();
  }

  void Open(int id, bool isButton, const std::wstring& title, Responder::Handler answer) {
    Responder responder;  // any box that opens fails the test
    responder.Expect(title, std::move(answer));
    responder.Run([&] { isButton ? Click(id) : Choose(id); });
  }

  // Every text of the window, to show that nothing changed.
  std::vector<std::wstring> AllTexts() const {
    return {Text(ids::kTxtModname), Text(ids::kCmbDoomIWADneeded),
            Text(ids::kTxtCommandLineParameters), Text(ids::kTxtDescription),
            Text(ids::kTxtModlist)};
  }

  TempFolder folder;
};

// Wine's dialog copies several names whole, however long the list: 5,600
// names of 200 characters are some 1.1 million characters, more than the
// buffer and all the room behind it.
TEST_F(OpenSelectionTest, AFileSelectionLargerThanAllItsMemoryIsRefusedAndTheProgramGoesOn) {
  const int fileCommand = OptionCommand(parameters::OptionId::File);
  const auto names = MakeFiles(folder, 5600, 200, L".wad");
  SetText(ids::kTxtCommandLineParameters, L"-avg ");
  const auto before = AllTexts();

  EXPECT_EQ(OpenAndReadTheBox(fileCommand, false, L"Open", TypesIn(folder.path(), Quoted(names))),
            kTooLarge);
  // Compared without printing: a text that took the names would run to a million characters.
  EXPECT_TRUE(AllTexts() == before) << "a text changed";

  Open(fileCommand, false, L"Open", TypesIn(folder.path(), Quoted({names[0], names[5599]})));
  EXPECT_EQ(Text(ids::kTxtCommandLineParameters),
            L"-avg -file " + names[0] + L" " + names[5599] + L" ");
}

struct OneFileDialogCase {
  const char* name;
  int command;
  bool isButton;
  std::wstring title;
  std::wstring extension;  // of the files offered
  int field;               // where the one chosen file goes
  // What the field holds once the file of this bare name was chosen.
  std::wstring (*chosen)(const std::wstring& name);
};

const OneFileDialogCase kOneFileDialogs[] = {
    {"OpenModlist", ids::kMnuFileOpenModlist, false, L"Open Modlist", L".txt", ids::kTxtModlist,
     [](const std::wstring&) { return std::wstring(L"PWAD"); }},
    {"Iwad", ids::kCmdDoomIWADneeded, true, L"Open", L".wad", ids::kCmbDoomIWADneeded,
     [](const std::wstring& name) { return name; }},
    {"Deh", OptionCommand(parameters::OptionId::Deh), false, L"Open", L".deh",
     ids::kTxtCommandLineParameters,
     [](const std::wstring& name) { return L"-deh " + name + L" "; }},
};

class OneFileDialog : public OpenSelectionTest,
                      public testing::WithParamInterface<OneFileDialogCase> {};

// Wine's dialog takes quoted names as several files whatever the flags:
// two short ones, and 200 long ones that run past the dialog's buffer.
TEST_P(OneFileDialog, SaysChooseOneFileForSeveralNamesAndThenTakesOne) {
  const auto& item = GetParam();
  const auto names = MakeFiles(folder, 200, 200, item.extension);
  const auto before = AllTexts();
  for (const auto& typed : {Quoted({names[0], names[1]}), Quoted(names)}) {
    SCOPED_TRACE(typed.size());
    EXPECT_EQ(
        OpenAndReadTheBox(item.command, item.isButton, item.title, TypesIn(folder.path(), typed)),
        kChooseOneFile);
    EXPECT_TRUE(AllTexts() == before) << "a text changed";
  }

  Open(item.command, item.isButton, item.title,
       [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, folder.File(names[7])); });
  EXPECT_EQ(Text(item.field), item.chosen(names[7]));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OneFileDialog, testing::ValuesIn(kOneFileDialogs), CaseName());

}  // namespace

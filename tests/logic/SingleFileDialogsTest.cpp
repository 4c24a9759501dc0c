// The open dialogs that take one file (Open Modlist, the IWAD's "+", -deh)
// when the dialog comes back with several: one error box, nothing changed.
#include <gtest/gtest.h>

#include <functional>

#include "editor/document/OpenModlist.h"
#include "editor/entries/IwadChooser.h"
#include "filedialogs/modCommonDialog.h"
#include "parameters/OptionCommands.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/EntryFields.h"
#include "tests/logic/ScriptedDesktop.h"

namespace {

using testing_desktop::ChoosesSeveral;
using testing_desktop::ScriptedDesktop;

const Message kChooseOneFile = ErrorBox(L"Choose one file.");
const std::wstring kFolder = L"C:\\mods";

// The commands take different arguments, so each is wrapped to take the desktop and the state,
// even where it has no use for the state.
struct CommandCase {
  const char* name;
  std::function<void(Desktop&, editor::EditorState&)> command;
};

const CommandCase kCommands[] = {
    {"OpenModlist", editor::OpenModlist},
    {"ChooseIwad", [](Desktop& desktop, editor::EditorState&) { editor::ChooseIwad(desktop); }},
    {"Deh",
     [](Desktop& desktop, editor::EditorState&) {
       parameters::RunOptionCommand(desktop, parameters::OptionId::Deh);
     }},
};

class SingleFileDialog : public testing::TestWithParam<CommandCase> {
 protected:
  // The fields start out filled, because a command that wrongly cleared an empty field would go
  // unnoticed.
  void SetUp() override {
    testing_desktop::FillEntryFields(desktop);
    desktop.texts[Field::Modlist] = L"A,DOOM.WAD\r\n";
    // Every name is a file that could be opened on its own.
    for (const auto* name : {L"a.txt", L"b.txt"})
      desktop.files[kFolder + L"\\" + name] = "B,TNT.WAD\r\n";
  }

  void ExpectNothingChanged() {
    testing_desktop::ExpectEntryFieldsUntouched(desktop);
    EXPECT_EQ(desktop.texts[Field::Modlist], L"A,DOOM.WAD\r\n");
    // An empty name shows that the document was not tied to one of the chosen files either.
    EXPECT_EQ(state.document.File(), L"");
  }

  ScriptedDesktop desktop;
  editor::EditorState state;
};

// Both files exist on the desktop, so a command that just took the first name would succeed and
// change the fields, which the last check would catch.
TEST_P(SingleFileDialog, GivenTwoFilesSaysChooseOneFileAndChangesNothing) {
  desktop.ExpectFileDialog(ChoosesSeveral(kFolder, {L"a.txt", L"b.txt"}));
  desktop.ExpectMessage(kChooseOneFile);
  GetParam().command(desktop, state);
  ExpectNothingChanged();
}

TEST_P(SingleFileDialog, GivenTwoHundredLongNamesSaysTheSame) {
  // Each name has four digits and 196 letters, 200 characters in all, so the answer holds 40,000
  // characters before the folder and separators. The numbers keep the names distinct.
  std::vector<std::wstring> names;
  for (int i = 0; i < 200; ++i)
    names.push_back(std::to_wstring(1000 + i) + std::wstring(196, L'n'));
  desktop.ExpectFileDialog(ChoosesSeveral(kFolder, names));
  desktop.ExpectMessage(kChooseOneFile);
  GetParam().command(desktop, state);
  ExpectNothingChanged();
}

// Under Wine the dialog itself refuses several names before it writes them.
TEST_P(SingleFileDialog, ADialogThatRefusedSeveralNamesSaysTheSame) {
  desktop.ExpectFileDialog([](const FileDialogRequest&) {
    FileDialogResult refused;
    // Only this flag is set and no path is given, so the command must look at the flag and not
    // take the missing path for a cancelled dialog, which would show no message.
    refused.severalNames = true;
    return refused;
  });
  desktop.ExpectMessage(kChooseOneFile);
  GetParam().command(desktop, state);
  ExpectNothingChanged();
}

// This failure has its own text: the command must tell it apart from several names that did
// arrive, even though neither changes anything.
TEST_P(SingleFileDialog, AnAnswerTooLargeForTheBufferSaysSo) {
  desktop.ExpectFileDialog(testing_desktop::Fails(modCommonDialog::kErrorBufferTooSmall));
  desktop.ExpectMessage(
      ErrorBox(L"The selected files do not fit into the file dialog's buffer.\r\n"
               L"Select fewer files at a time."));
  GetParam().command(desktop, state);
  ExpectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(Commands, SingleFileDialog, testing::ValuesIn(kCommands), CaseName());

TEST(ShowOpen, SeveralFilesAreTheAnswerOnlyWhereSeveralAreAllowed) {
  const auto filter = modCommonDialog::ConvertFilter(L"All files (*.*)|*.*|");
  for (const bool several : {true, false}) {
    SCOPED_TRACE(several ? "multi-selection" : "one file");
    ScriptedDesktop desktop;
    desktop.ExpectFileDialog(ChoosesSeveral(L"C:\\PWADS", {L"a.wad", L"b.deh"}));
    if (!several) desktop.ExpectMessage(kChooseOneFile);
    // The flags decide what several names mean: with multi-selection they are the answer, without
    // it they bring the error box.
    const auto flags =
        modCommonDialog::kOfnExplorer | (several ? modCommonDialog::kOfnAllowMultiSelect : 0u);
    // Several files come back as the folder and then the names, each followed by a bar, with one
    // more bar at the end. An empty string stands for no answer.
    EXPECT_EQ(modCommonDialog::ShowOpen(desktop, filter, flags),
              several ? L"C:\\PWADS|a.wad|b.deh||" : L"");
  }
}

TEST(ShowOpen, OneFileIsTheAnswerEitherWay) {
  const auto filter = modCommonDialog::ConvertFilter(L"All files (*.*)|*.*|");
  for (const std::uint32_t more : {0u, modCommonDialog::kOfnAllowMultiSelect}) {
    ScriptedDesktop desktop;  // no box is expected
    desktop.ExpectFileDialog(testing_desktop::Chooses(L"C:\\PWADS\\a.wad"));
    // One file comes back as its full path with a single bar, even where several were allowed, so
    // a caller can tell the two forms apart.
    EXPECT_EQ(modCommonDialog::ShowOpen(desktop, filter, modCommonDialog::kOfnExplorer | more),
              L"C:\\PWADS\\a.wad|");
  }
}

}  // namespace

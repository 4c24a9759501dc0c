/*
 * Drops files on the editor through a scripted desktop and checks which field each one ends up in.
 * DropFiles sorts the items by their first bytes and their extension: an IWAD goes to the IWAD
 * field, a patch to -deh, other files to -file, and a lone text file is opened as a modlist.
 * Folders are left out of the count. A mix that cannot be sorted is refused with one box before
 * any field changes. The tests cover accepted drops, refusals, a comparison with the file dialogs,
 * and modlists.
 */
#include "editor/files/DropCommand.h"

#include <gtest/gtest.h>

#include <utility>

#include "editor/entries/IwadChooser.h"
#include "parameters/OptionCommands.h"
#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/ExpectedTexts.h"

namespace {

using editor::DroppedItem;
using testing_desktop::ScriptedDesktop;

using expected::kDehQuestion;
using expected::kFileQuestion;

// The four letters and eight nulls make 12 bytes, the length of a WAD file's header. The item is
// therefore long enough to be recognised, and the letters alone decide what it is.
DroppedItem Wad(const std::wstring& path, const char* header) {
  return DroppedItem{path, false, std::string(header) + std::string(8, '\0')};
}
DroppedItem Iwad(const std::wstring& path) {
  return Wad(path, "IWAD");
}
DroppedItem Pwad(const std::wstring& path) {
  return Wad(path, "PWAD");
}
// For items whose first bytes are no WAD header or are too short to be one. The bytes may also be
// empty, which is not the same as unreadable.
DroppedItem Bytes(const std::wstring& path, const std::string& bytes) {
  return DroppedItem{path, false, bytes};
}
// No bytes at all, as opposed to an empty text: the file is there but nothing could be read from
// it. What is left to go by is its name.
DroppedItem Unreadable(const std::wstring& path) {
  return DroppedItem{path, false, std::nullopt};
}
// A folder has no bytes either, so it is the flag that sets it apart from an unreadable file.
DroppedItem Folder(const std::wstring& path) {
  return DroppedItem{path, true, std::nullopt};
}

// One replace question about an option that is already among the parameters, with the answer to
// give.
struct Question {
  std::wstring text;
  Answer answer;
};

struct DropCase {
  const char* name;
  std::vector<DroppedItem> items;
  std::wstring parametersBefore;
  std::vector<Question> questions;  // the replace questions, in order, with their answers
  // TNT.WAD, which the test puts in the field, stands for a drop that had no IWAD in it.
  std::wstring iwadAfter;
  // The parameters end with a blank after each option, so the next one can be put straight behind.
  std::wstring parametersAfter;
};

class Drop : public testing::TestWithParam<DropCase> {};

TEST_P(Drop, SetsTheIwadAndRunsTheFileFlows) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::EditorState state;
  // The name, description and list are filled in just to show that a drop leaves them alone. Empty
  // fields would not reveal that they had been cleared.
  desktop.texts[Field::ModName] = L"Castle";
  desktop.texts[Field::Iwad] = L"TNT.WAD";
  desktop.texts[Field::Parameters] = item.parametersBefore;
  desktop.texts[Field::Description] = L"Great";
  desktop.texts[Field::Modlist] = L"a,DOOM.WAD,,\r\n";
  // Questions are answered in the order they are queued, so a row also fixes that -deh is dealt
  // with before -file.
  for (const auto& question : item.questions) {
    desktop.ExpectMessage(ErrorQuestion(question.text), question.answer);
  }
  editor::DropFiles(desktop, state, item.items);
  EXPECT_EQ(desktop.texts[Field::Iwad], item.iwadAfter);
  EXPECT_EQ(desktop.texts[Field::Parameters], item.parametersAfter);
  EXPECT_EQ(desktop.texts[Field::ModName], L"Castle");
  EXPECT_EQ(desktop.texts[Field::Description], L"Great");
  EXPECT_EQ(desktop.texts[Field::Modlist], L"a,DOOM.WAD,,\r\n");
  EXPECT_TRUE(desktop.dialogRequests.empty()) << "a drop opens no file dialog";
}

// The IWAD and the patch stand between the other files on purpose: the result may not depend on
// where they come. The three remaining files keep their order in -file.
const std::vector<DroppedItem> kIwadPatchAndThreeWads{
    Pwad(L"C:\\PWADS\\a.wad"), Iwad(L"C:\\IWADS\\DOOM2.WAD"),
    Bytes(L"C:\\PWADS\\PATCH.DEH", "Patch"), Bytes(L"C:\\PWADS\\b.pk3", "PK\x03\x04"),
    Bytes(L"C:\\PWADS\\c.zip", "PK\x03\x04")};

// A replaced option moves to the end. From "-deh old.deh -file x.wad -turbo " two times Yes gives
// "-turbo -deh PATCH.DEH -file a.wad b.pk3 c.zip ", while two times No leaves the text as it was.
// Each answer counts for its own option, and the IWAD is set either way. The header is looked at
// before the extension: renamed.deh with an IWAD header is an IWAD, and DOOM2.WAD with a PWAD
// header is a plain file. Extensions match in any case, and names shorter than an extension must
// not be read before their start.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drop,
    testing::Values(DropCase{"OneIwadInLowerCase",
                             {Iwad(L"D:\\iwads\\freedoom2.wad")},
                             L"-avg ",
                             {},
                             L"freedoom2.wad",
                             L"-avg "},
                    DropCase{"IwadPatchAndThreeWads",
                             kIwadPatchAndThreeWads,
                             L"-avg ",
                             {},
                             L"DOOM2.WAD",
                             L"-avg -deh PATCH.DEH -file a.wad b.pk3 c.zip "},
                    DropCase{"BothOptionsThereAndReplaced",
                             kIwadPatchAndThreeWads,
                             L"-deh old.deh -file x.wad -turbo ",
                             {{kDehQuestion, Answer::Yes}, {kFileQuestion, Answer::Yes}},
                             L"DOOM2.WAD",
                             L"-turbo -deh PATCH.DEH -file a.wad b.pk3 c.zip "},
                    DropCase{"BothOptionsThereAndKept",
                             kIwadPatchAndThreeWads,
                             L"-deh old.deh -file x.wad -turbo ",
                             {{kDehQuestion, Answer::No}, {kFileQuestion, Answer::No}},
                             L"DOOM2.WAD",
                             L"-deh old.deh -file x.wad -turbo "},
                    DropCase{"PatchKeptFilesReplaced",
                             kIwadPatchAndThreeWads,
                             L"-deh old.deh -file x.wad ",
                             {{kDehQuestion, Answer::No}, {kFileQuestion, Answer::Yes}},
                             L"DOOM2.WAD",
                             L"-deh old.deh -file a.wad b.pk3 c.zip "},
                    DropCase{"UpperCaseBexIsAPatch",
                             {Bytes(L"C:\\P\\WEAPONS.BEX", "[CODEPTR]")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-deh WEAPONS.BEX "},
                    DropCase{"MixedCaseDehIsAPatch",
                             {Unreadable(L"C:\\P\\fix.DeH")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-deh fix.DeH "},
                    DropCase{"PwadNamedLikeAnIwadIsAFile",
                             {Pwad(L"C:\\PWADS\\DOOM2.WAD")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file DOOM2.WAD "},
                    DropCase{"IwadHeaderWinsOverThePatchExtension",
                             {Iwad(L"C:\\odd\\renamed.deh")},
                             L"",
                             {},
                             L"renamed.deh",
                             L""},
                    DropCase{
                        "UnreadableOrShortFilesAreNotIwads",
                        {Unreadable(L"C:\\IWADS\\DOOM.WAD"), Bytes(L"C:\\IWADS\\tiny.wad", "IWA"),
                         Bytes(L"C:\\IWADS\\empty.wad", "")},
                        L"",
                        {},
                        L"TNT.WAD",
                        L"-file DOOM.WAD tiny.wad empty.wad "},
                    DropCase{"FolderAmongFilesIsSkipped",
                             {Pwad(L"C:\\PWADS\\a.wad"), Folder(L"C:\\PWADS\\maps.deh"),
                              Folder(L"C:\\PWADS\\more"), Pwad(L"C:\\PWADS\\b.wad")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file a.wad b.wad "},
                    DropCase{"NamesAsTheyComeWithSpacesAndDashes",
                             {Pwad(L"C:\\My PWADS\\my map.wad"), Pwad(L"C:\\My PWADS\\x-y.WAD")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file my map.wad x-y.WAD "},
                    DropCase{"TextNotEndingInTxtIsAFile",
                             {Bytes(L"C:\\notes\\readme.txt.wad", "text")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file readme.txt.wad "},
                    // Names as short as an extension, and shorter.
                    DropCase{"NameThatIsOnlyThePatchExtension",
                             {Bytes(L"C:\\P\\.deh", "Patch")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-deh .deh "},
                    DropCase{"NamesShorterThanAnExtensionAreFiles",
                             {Pwad(L"C:\\P\\a"), Pwad(L"C:\\P\\ab"), Pwad(L"C:\\P\\abc")},
                             L"",
                             {},
                             L"TNT.WAD",
                             L"-file a ab abc "}),
    CaseName());

// A drop that is turned down, with the one message that says why.
struct RefusalCase {
  const char* name;
  std::vector<DroppedItem> items;
  std::wstring message;
};

class RefusedDrop : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedDrop, SaysWhyInOneErrorBoxAndChangesNothing) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::EditorState state;
  // The parameters already have both -deh and -file. A drop that went ahead in part would meet a
  // replace question that is not scripted here.
  const std::map<Field, std::wstring> before{{Field::ModName, L"Castle"},
                                             {Field::Iwad, L"TNT.WAD"},
                                             {Field::Parameters, L"-deh old.deh -file x.wad "},
                                             {Field::Description, L"Great"},
                                             {Field::Modlist, L"a,DOOM.WAD,,\r\n"}};
  desktop.texts = before;
  // One box, even for a drop with two things wrong with it.
  desktop.ExpectMessage(ErrorBox(item.message));
  editor::DropFiles(desktop, state, item.items);
  // The whole map is compared, so a text written to a field that is not named above would show as
  // well.
  EXPECT_EQ(desktop.texts, before);
  EXPECT_TRUE(desktop.dialogRequests.empty());
}

// The order of the checks shows in the third row: two IWADs and two patches are refused for the
// IWADs. A modlist has to be the one file in the drop, so a WAD or a second list beside it is
// refused. Folders do not count as files, so a drop of nothing but folders gets the same message
// as an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDrop,
    testing::Values(RefusalCase{"TwoIwads",
                                {Iwad(L"C:\\I\\DOOM.WAD"), Pwad(L"C:\\P\\a.wad"),
                                 Iwad(L"C:\\I\\DOOM2.WAD")},
                                L"Drop one IWAD at a time."},
                    RefusalCase{"TwoPatches",
                                {Bytes(L"C:\\P\\a.deh", "x"), Iwad(L"C:\\I\\DOOM2.WAD"),
                                 Bytes(L"C:\\P\\b.BEX", "x")},
                                L"Drop one DeHacked patch at a time."},
                    RefusalCase{"TwoIwadsAndTwoPatchesNameTheIwads",
                                {Bytes(L"C:\\P\\a.deh", "x"), Bytes(L"C:\\P\\b.deh", "x"),
                                 Iwad(L"C:\\I\\DOOM.WAD"), Iwad(L"C:\\I\\DOOM2.WAD")},
                                L"Drop one IWAD at a time."},
                    RefusalCase{"ModlistWithAWad",
                                {Bytes(L"C:\\L\\Modlist.txt", "a,b,,\r\n"), Pwad(L"C:\\P\\a.wad")},
                                L"Drop a modlist on its own."},
                    RefusalCase{"TwoModlists",
                                {Bytes(L"C:\\L\\one.txt", "a"), Bytes(L"C:\\L\\two.TXT", "b")},
                                L"Drop a modlist on its own."},
                    RefusalCase{"OnlyFolders",
                                {Folder(L"C:\\PWADS"), Folder(L"C:\\IWADS")},
                                L"There are no files in what was dropped."},
                    RefusalCase{"NothingAtAll", {}, L"There are no files in what was dropped."}),
    CaseName());

// The drop gives the same texts as picking the same files through the IWAD
// chooser and the -deh and -file dialogs.
TEST(Drop, GivesTheSameTextsAsTheThreeDialogs) {
  ScriptedDesktop picked;
  // Both desktops start with the same parameter, so the comparison also covers how new options are
  // joined to existing ones.
  picked.texts[Field::Parameters] = L"-avg ";
  // The dialogs are answered in the order the three commands below open them: IWAD, patch, files.
  picked.ExpectFileDialog(testing_desktop::Chooses(L"C:\\IWADS\\DOOM2.WAD"));
  picked.ExpectFileDialog(testing_desktop::Chooses(L"C:\\PWADS\\PATCH.DEH"));
  // A choice of several files comes as a folder and bare names, whereas the drop brings full
  // paths. Both have to end up as bare names in -file.
  picked.ExpectFileDialog(
      testing_desktop::ChoosesSeveral(L"C:\\PWADS", {L"a.wad", L"b.pk3", L"c.zip"}));
  editor::ChooseIwad(picked);
  // -deh runs before -file because each command adds its option at the end, and the drop puts them
  // in that order.
  parameters::RunOptionCommand(picked, parameters::OptionId::Deh);
  parameters::RunOptionCommand(picked, parameters::OptionId::File);

  // A second desktop, so nothing the dialogs wrote can make the drop look right.
  ScriptedDesktop dropped;
  editor::EditorState droppedState;
  dropped.texts[Field::Parameters] = L"-avg ";
  // The list is handed over in its mixed order, while the dialogs were used one kind at a time.
  editor::DropFiles(dropped, droppedState, kIwadPatchAndThreeWads);
  EXPECT_EQ(dropped.texts[Field::Iwad], picked.texts[Field::Iwad]);
  EXPECT_EQ(dropped.texts[Field::Parameters], picked.texts[Field::Parameters]);
}

// A lone ".txt" opens as File > Open Modlist... opens one: the same question,
// the same errors, the path remembered for the next save.
struct ModlistDropCase {
  const char* name;
  std::vector<DroppedItem> items;
  // Kept apart from the item's own bytes, which are just the start of the file, such as "Cast".
  // The list is read anew from the desktop, so an item that could not be read while dropping can
  // still be opened.
  std::string bytes;  // what the file holds
  std::wstring modlistBefore;
  std::vector<std::pair<Message, Answer>> boxes;
  std::wstring modlistAfter;
  // Empty when no list was opened, after a Cancel or an error; then the document has no file.
  std::wstring remembered;
};

// The upper-case extension is part of the test: it has to count as ".txt".
const std::wstring kListPath = L"C:\\lists\\My Mods.TXT";

// Both sentences name the full path, folder and all, although drops into the parameters use bare
// names.
Message ReplaceOrAdd() {
  return Message{
      L"The modlist textbox is not empty.\r\nYes: replace its text with the entries of "
      L"C:\\lists\\My Mods.TXT.\r\nNo: add the entries of C:\\lists\\My Mods.TXT after "
      L"its text.",
      L"Plenvar", 64 | 3};
}

class ModlistDrop : public testing::TestWithParam<ModlistDropCase> {};

TEST_P(ModlistDrop, OpensAsTheMenuCommandDoes) {
  const auto& item = GetParam();
  ScriptedDesktop desktop;
  editor::EditorState state;
  desktop.texts[Field::Iwad] = L"TNT.WAD";
  // The IWAD and the parameters are set so that the checks below can show that a list is not also
  // taken for a file to load.
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.texts[Field::Modlist] = item.modlistBefore;
  desktop.files[kListPath] = item.bytes;
  // The answers are queued before the drop, which asks while it runs. An empty box leads to no
  // question.
  for (const auto& [message, answer] : item.boxes) desktop.ExpectMessage(message, answer);
  editor::DropFiles(desktop, state, item.items);
  EXPECT_EQ(desktop.texts[Field::Modlist], item.modlistAfter);
  // The path the next save will offer. It changes together with the list, so a refused or
  // cancelled drop leaves it empty.
  EXPECT_EQ(state.document.File(), item.remembered);
  EXPECT_EQ(desktop.texts[Field::Iwad], L"TNT.WAD");
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
  EXPECT_TRUE(desktop.dialogRequests.empty());
}

// For "AddedOnNo" the box holds "a,DOOM.WAD,," without a break, and one is put in so that the two
// entries do not run together on one line. The folder beside the list does not break the rule that
// a modlist comes on its own. The binary file is built with a length of 8, since its nulls would
// otherwise end the text after five bytes. It is refused before the replace question, so the error
// is the single box.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModlistDrop,
    testing::Values(ModlistDropCase{"IntoAnEmptyBox",
                                    {Bytes(kListPath, "Cast")},
                                    "Castle,DOOM2.WAD,,\r\n\r\n",
                                    L"",
                                    {},
                                    L"Castle,DOOM2.WAD,,\r\n",
                                    kListPath},
                    ModlistDropCase{"BesideAFolderReplacesOnYes",
                                    {Folder(L"C:\\lists\\old"), Unreadable(kListPath)},
                                    "Castle,DOOM2.WAD,,\r\n\r\n",
                                    L"a,DOOM.WAD,,\r\n",
                                    {{ReplaceOrAdd(), Answer::Yes}},
                                    L"Castle,DOOM2.WAD,,\r\n",
                                    kListPath},
                    ModlistDropCase{"AddedOnNo",
                                    {Bytes(kListPath, "Cast")},
                                    "Castle,DOOM2.WAD,,\r\n\r\n",
                                    L"a,DOOM.WAD,,",
                                    {{ReplaceOrAdd(), Answer::No}},
                                    L"a,DOOM.WAD,,\r\nCastle,DOOM2.WAD,,\r\n",
                                    kListPath},
                    ModlistDropCase{"CancelChangesNothing",
                                    {Bytes(kListPath, "Cast")},
                                    "Castle,DOOM2.WAD,,\r\n",
                                    L"a,DOOM.WAD,,\r\n",
                                    {{ReplaceOrAdd(), Answer::Cancel}},
                                    L"a,DOOM.WAD,,\r\n",
                                    L""},
                    ModlistDropCase{
                        "ABinaryFileIsRefused",
                        {Bytes(kListPath, std::string("PWAD", 4))},
                        std::string("PWAD\x01\0\0\0", 8),
                        L"a,DOOM.WAD,,\r\n",
                        {{ErrorBox(L"C:\\lists\\My Mods.TXT is not a text file."), Answer::Ok}},
                        L"a,DOOM.WAD,,\r\n",
                        L""}),
    CaseName());

}  // namespace

/*
 * Checks how file dialogs are run and how the text they leave behind is read. The parts that need
 * no dialog are tested on their own: turning a filter with bars into one with NULs, reading an
 * open or save buffer, finding the end of a multiple selection and wording an error code. ShowOpen
 * and ShowSave then run against a ScriptedDesktop, which is told beforehand what the dialog does
 * and which message boxes to expect, and which keeps the requests it received in dialogRequests. A
 * cancelled or failed dialog gives an empty string, so an empty result means that there is no path
 * to use.
 */
#include "filedialogs/modCommonDialog.h"

#include <gtest/gtest.h>

#include <set>
#include "tests/logic/CaseNames.h"

#include "tests/logic/ScriptedDesktop.h"

namespace {

using namespace modCommonDialog;
using testing_desktop::Chooses;
using testing_desktop::ChoosesSeveral;
using testing_desktop::Nuls;
using testing_desktop::ScriptedDesktop;

// Built by the function under test and handed to the dialogs below; the next test pins its exact
// content.
const std::wstring kFilter = ConvertFilter(L"Text files (*.txt)|*.txt|All files (*.*)|*.*|");

TEST(ConvertFilter, TurnsEverySeparatorIntoNul) {
  const std::wstring expected = Nuls(L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0");
  EXPECT_EQ(kFilter, expected);
  // The bar at the end has to become a NUL inside the text: together with the string's own closing
  // NUL it forms the pair that ends a filter list for Windows.
  EXPECT_EQ(kFilter.back(), L'\0');
}

// A buffer as the open dialog leaves it: 254 spaces of padding, NULs after.
std::wstring OpenBuffer(const std::wstring& written, std::size_t capacity = kOpenFileCapacity) {
  std::wstring buffer(kBufferLength, L' ');
  // One less than the capacity, because the buffer's last place belongs to the closing NUL, which
  // std::wstring keeps outside its size.
  buffer.resize(capacity - 1, L'\0');
  // Overwrites in place, so the length stays the same as long as the written text fits, and what
  // lies behind it is still padding or NULs.
  buffer.replace(0, written.size(), written);
  return buffer;
}

struct ShapeCase {
  const char* name;
  std::wstring written;
  // Index at which the first file name starts. For one file the character before it is a
  // backslash, for several it is the NUL after the folder: C:\GAMES\DOOM2.WAD has 9, and so has
  // C:\PWADS followed by a NUL and a.wad.
  std::size_t fileOffset;
  std::wstring result;
};

class OpenResult : public testing::TestWithParam<ShapeCase> {};

// NULs come back as bars, and the number of bars at the end counts: one file with a single NUL
// ends in one, a list of files in two.
TEST_P(OpenResult, HasTheShapeTheCallersRelyOn) {
  EXPECT_EQ(OpenResultText(OpenBuffer(GetParam().written), GetParam().fileOffset),
            GetParam().result);
}

// 203 characters, so that with two names of 60 and the NULs the text reaches 327, well past the
// 254 of padding.
const std::wstring kLongFolder = L"C:\\" + std::wstring(200, L'x');

// A path of as many characters as the open dialog's buffer holds before its closing NUL.
const std::wstring kFillingPath = L"C:\\" + std::wstring(kOpenFileCapacity - 4, L'p');
// Several files whose last NUL is the last character of the text.
const std::wstring kFillingList =
    L"C:\\" + std::wstring(1, L'\0') + std::wstring(kOpenFileCapacity - 8, L'a') + Nuls(L"\0b\0");
// The text of kFillingList takes all kOpenFileCapacity - 1 characters: 3 for the drive, 1 NUL,
// kOpenFileCapacity - 8 for the long name and 3 for the rest. It holds a single NUL at its end, so
// the second bar here stands for the buffer's closing NUL.
const std::wstring kFillingListResult =
    L"C:\\|" + std::wstring(kOpenFileCapacity - 8, L'a') + L"|b||";

INSTANTIATE_TEST_SUITE_P(
    Shapes, OpenResult,
    testing::Values(
        ShapeCase{"OneFile", Nuls(L"C:\\GAMES\\DOOM2.WAD\0"), 9, L"C:\\GAMES\\DOOM2.WAD|"},
        ShapeCase{"OneFileWithSecondNul", Nuls(L"C:\\PWADS\\MAP.WAD\0\0"), 9,
                  L"C:\\PWADS\\MAP.WAD||"},
        ShapeCase{"SeveralFiles", Nuls(L"C:\\PWADS\0a.wad\0b.deh\0\0"), 9,
                  L"C:\\PWADS|a.wad|b.deh||"},
        ShapeCase{"FolderAtDriveRoot", Nuls(L"C:\\\0a.wad\0b.wad\0\0"), 4, L"C:\\|a.wad|b.wad||"},
        // Longer than the 254 characters of padding: still whole, still two "|" at the end.
        ShapeCase{
            "SeveralFilesBeyondThePadding",
            kLongFolder + L'\0' + std::wstring(60, L'a') + L'\0' + std::wstring(60, L'b') + L'\0' +
                L'\0',
            kLongFolder.size() + 1,
            kLongFolder + L'|' + std::wstring(60, L'a') + L'|' + std::wstring(60, L'b') + L"||"},
        ShapeCase{"NameWithSpaces", Nuls(L"C:\\My Games\\my map.wad\0"), 12,
                  L"C:\\My Games\\my map.wad|"},
        // The path and its NUL take the whole buffer; the buffer's closing NUL
        // (not part of the text) ends the path.
        ShapeCase{"OnePathFillingTheBuffer", kFillingPath, 3, kFillingPath + L"|"},
        ShapeCase{"SeveralFilesFillingTheBuffer", kFillingList, 4, kFillingListResult}),
    CaseName());

// The same limit as OnePathFillingTheBuffer, now through the whole of ShowOpen: the path leaves no
// room for a NUL inside the text, and the result must still end in a bar.
TEST(ShowOpen, ASinglePathThatFillsTheBufferExactlyEndsInOneSeparator) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(Chooses(kFillingPath));
  EXPECT_EQ(ShowOpen(desktop, kFilter, kOfnExplorer), kFillingPath + L"|");
}

struct EndCase {
  const char* name;
  std::wstring written;  // from the start of the allocation
  std::optional<std::size_t> end;
};

// An allocation of 20 characters whose first 10 the dialog is told about:
// NULs there, marks in the room after them, the written text over both.
std::wstring Allocation(const std::wstring& written) {
  std::wstring allocation(10, L'\0');
  // Marks rather than NULs, so a double NUL beyond the tenth character can come from nothing but
  // the written text.
  allocation.resize(20, L'~');
  allocation.replace(0, written.size(), written);
  return allocation;
}

class MultiSelection : public testing::TestWithParam<EndCase> {};

// The function gets all 20 characters but is told 10, the capacity the dialog knew; a selection
// that ran over it must still be found.
TEST_P(MultiSelection, EndsAtItsDoubleNulWithinTheAllocation) {
  EXPECT_EQ(MultiSelectionEnd(Allocation(GetParam().written), 10), GetParam().end);
}

// From EndingAtTheToldCapacity on, a found end equals the length of the written text with both
// NULs: C:\, NUL, abc, NUL, defgh and two NULs make 15. WithinTheToldCapacity differs: it writes 7
// characters, the rest of the told room is NUL as well, and the expected end is 9, one short of
// the told 10.
INSTANTIATE_TEST_SUITE_P(
    Ends, MultiSelection,
    testing::Values(EndCase{"WithinTheToldCapacity", Nuls(L"C:\\\0a\0\0"), 9},
                    EndCase{"EndingAtTheToldCapacity", Nuls(L"C:\\\0a\0bc\0\0"), 10},
                    EndCase{"PastTheToldCapacity", Nuls(L"C:\\\0abc\0defgh\0\0"), 15},
                    EndCase{"FillingTheWholeAllocation", Nuls(L"C:\\\0abcdefgh\0ijklm\0\0"), 20},
                    // The last name runs to the allocation's end: no double NUL in it.
                    EndCase{"RunningPastTheAllocation", Nuls(L"C:\\\0abcdefgh\0ijklmno"),
                            std::nullopt}),
    CaseName());

// The room behind the selection must not show in the result, whichever of the two capacities the
// buffer has. This is a plain TEST, so the OpenResult fixture and its GetParam play no part.
TEST(OpenResult, OfARecordSizedBufferMatchesTheLargerOne) {
  const std::wstring written = Nuls(L"C:\\PWADS\0a.wad\0b.deh\0\0");
  EXPECT_EQ(OpenResultText(OpenBuffer(written, kBufferCapacity), 9),
            OpenResultText(OpenBuffer(written), 9));
}

TEST(SavePath, IsCutAtTheNulSoNothingOfTheDefaultNameRemains) {
  std::wstring buffer = L"Modlist.txt";
  buffer.resize(kBufferLength, L' ');
  // Nine characters, the NUL included, go over the eleven of Modlist.txt, which leaves xt and
  // blanks behind the NUL. Trimming blanks alone would keep the xt.
  buffer.replace(0, 9, Nuls(L"C:\\a.txt\0"));
  EXPECT_EQ(SavePath(buffer), L"C:\\a.txt");
  // Without a NUL in the buffer, the blanks on both sides are what gets taken off.
  EXPECT_EQ(SavePath(L"  C:\\b.txt  "), L"C:\\b.txt");
}

TEST(ShowOpen, FillsTheRecordAndReturnsTheResultText) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(ChoosesSeveral(L"C:\\PWADS", {L"a.wad", L"b.deh"}));
  EXPECT_EQ(ShowOpen(desktop, kFilter, kOfnExplorer | kOfnAllowMultiSelect),
            L"C:\\PWADS|a.wad|b.deh||");
  // Ends the test here on a wrong count, as the next line would otherwise index into a vector that
  // may be empty.
  ASSERT_EQ(desktop.dialogRequests.size(), 1u);
  const auto& request = desktop.dialogRequests[0];
  EXPECT_EQ(request.kind, FileDialogKind::Open);
  EXPECT_EQ(request.title, L"Open");
  EXPECT_EQ(request.filter, kFilter);
  // kOfnExplorer and kOfnAllowMultiSelect together, passed on with nothing added.
  EXPECT_EQ(request.flags, 0x80200u);
  // The dialog starts from 254 blanks, though the capacity it is told is far larger.
  EXPECT_EQ(request.fileBuffer, std::wstring(254, L' '));
  EXPECT_GE(request.fileCapacity, 32767u);
  EXPECT_EQ(request.titleCapacity, 255u);
}

// Cancelling is not an error: no message is scripted, and the empty string is the whole answer.
TEST(ShowOpen, CancelReturnsEmptyAndShowsNothing) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  EXPECT_EQ(ShowOpen(desktop, kFilter, kOfnExplorer), L"");
}

TEST(ShowOpen, DialogFailureIsReported) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(testing_desktop::Fails(0x0001));
  desktop.ExpectMessage(
      Message{L"Unknown error: 1\r\nThe file dialog was given a record of the "
              L"wrong size.\r\nIn: ShowOpen",
              L"Plenvar", 16});
  EXPECT_EQ(ShowOpen(desktop, kFilter, kOfnExplorer), L"");
}

TEST(ShowSave, AnUnknownDialogErrorGetsTheGeneralDescription) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(testing_desktop::Fails(0x4242));
  // 0x4242 is 16962 in decimal, as the message writes it. The code has no entry in kDialogErrors,
  // so the general sentence is used.
  desktop.ExpectMessage(
      Message{L"Unknown error: 16962\r\nThe file dialog failed.\r\nIn: ShowSave", L"Plenvar", 16});
  EXPECT_EQ(ShowSave(desktop, kFilter, L"Modlist.txt", kOfnHideReadOnly), L"");
}

struct DialogErrorCase {
  const char* name;
  std::uint32_t code;  // the platform's CDERR_* or FNERR_* value
  std::wstring description;
};

// Used twice: one test compares the descriptions word for word, the other makes sure that no two
// are alike. A code added here gets both checks.
const DialogErrorCase kDialogErrors[] = {
    {"DialogFailure", 0xFFFF, L"The file dialog could not be created."},
    {"StructSize", 0x0001, L"The file dialog was given a record of the wrong size."},
    {"Initialization", 0x0002, L"The file dialog could not be initialized."},
    {"NoTemplate", 0x0003, L"The file dialog could not find its template."},
    {"NoInstance", 0x0004, L"The file dialog was given no instance."},
    {"LoadString", 0x0005, L"The file dialog could not load a string."},
    {"FindResource", 0x0006, L"The file dialog could not find a resource."},
    {"LoadResource", 0x0007, L"The file dialog could not load a resource."},
    {"LockResource", 0x0008, L"The file dialog could not lock a resource."},
    {"MemoryAllocation", 0x0009, L"The file dialog could not allocate memory."},
    {"MemoryLock", 0x000A, L"The file dialog could not lock memory."},
    {"NoHook", 0x000B, L"The file dialog was given no hook procedure."},
    {"RegisterMessage", 0x000C, L"The file dialog could not register a window message."},
    {"Subclass", 0x3001, L"The file dialog could not subclass a list box."},
    {"InvalidFileName", 0x3002, L"The file name is not valid."},
    {"BufferTooSmall", 0x3003, L"The file name is too long for the file dialog."},
};

class DialogErrorText : public testing::TestWithParam<DialogErrorCase> {};

TEST_P(DialogErrorText, IsItsOwn) {
  EXPECT_EQ(DialogErrorDescription(GetParam().code), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Codes, DialogErrorText, testing::ValuesIn(kDialogErrors), CaseName());

// Catches a code that falls through to the general sentence or repeats the text of another.
TEST(DialogErrorText, NoTwoCodesShareOneAndNoneIsTheGeneralOne) {
  const std::wstring general = DialogErrorDescription(0x4242);
  EXPECT_EQ(general, L"The file dialog failed.");
  EXPECT_EQ(DialogErrorDescription(0), general) << "CDERR_GENERALCODES names no failure";
  std::set<std::wstring> seen;
  for (const auto& item : kDialogErrors) {
    SCOPED_TRACE(item.name);
    const auto description = DialogErrorDescription(item.code);
    EXPECT_FALSE(description.empty());
    EXPECT_NE(description, general);
    // insert gives false in second when the same text is already in the set.
    EXPECT_TRUE(seen.insert(description).second) << "shared with another code";
  }
}

// For this one code ShowOpen gives advice in place of the Unknown error text. ShowSave keeps that
// form for the same code, as CancelAndFailure shows.
TEST(ShowOpen, SelectionTooLongIsSaidInAnErrorBox) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(testing_desktop::Fails(kErrorBufferTooSmall));
  desktop.ExpectMessage(
      ErrorBox(L"The selected files do not fit into the file dialog's buffer.\r\n"
               L"Select fewer files at a time."));
  EXPECT_EQ(ShowOpen(desktop, kFilter, kOfnExplorer | kOfnAllowMultiSelect), L"");
}

TEST(ShowSave, PadsTheDefaultNameAndReturnsTheChosenPath) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(Chooses(L"C:\\a.txt"));
  EXPECT_EQ(ShowSave(desktop, kFilter, L"Modlist.txt", kOfnHideReadOnly), L"C:\\a.txt");
  const auto& request = desktop.dialogRequests.at(0);
  EXPECT_EQ(request.kind, FileDialogKind::Save);
  EXPECT_EQ(request.title, L"Save");
  EXPECT_EQ(request.flags, 4u);
  // 11 characters of name and 243 blanks make 254; the capacity of 255 counts the closing NUL as
  // well.
  EXPECT_EQ(request.fileBuffer, L"Modlist.txt" + std::wstring(243, L' '));
  EXPECT_EQ(request.fileCapacity, 255u);
  EXPECT_EQ(request.titleCapacity, 255u);
}

// The dialog's choice is not final: for a file in plainFiles ShowSave asks, and No turns the
// result into an empty string, just as a cancelled dialog does. A fresh desktop for each answer
// keeps the script of one round out of the other.
TEST(ShowSave, AsksBeforeAnExistingFileAndNoReturnsEmpty) {
  for (const auto answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answer == Answer::Yes ? "answered Yes" : "answered No");
    ScriptedDesktop desktop;
    desktop.plainFiles.insert(L"C:\\mods\\list.txt");
    desktop.ExpectFileDialog(Chooses(L"C:\\mods\\list.txt"));
    desktop.ExpectMessage(
        Message{L"C:\\mods\\list.txt already exists.\r\nDo you want to replace it?", L"Plenvar",
                48 | 4},
        answer);
    EXPECT_EQ(ShowSave(desktop, kFilter, L"Modlist.txt", kOfnHideReadOnly),
              answer == Answer::Yes ? L"C:\\mods\\list.txt" : L"");
    EXPECT_TRUE(desktop.files.empty()) << "nothing is deleted or written by the question";
  }
}

TEST(ShowSave, FileThatIsNotPlainIsNotAskedAbout) {
  ScriptedDesktop desktop;  // IsPlainFile is false for hidden and system files
  // The path is not in plainFiles, so no question is scripted and the choice comes back as it is.
  desktop.ExpectFileDialog(Chooses(L"C:\\hidden.txt"));
  EXPECT_EQ(ShowSave(desktop, kFilter, L"Modlist.txt", kOfnHideReadOnly), L"C:\\hidden.txt");
}

TEST(ShowSave, CancelAndFailure) {
  ScriptedDesktop desktop;
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  EXPECT_EQ(ShowSave(desktop, kFilter, L"Modlist.txt", kOfnHideReadOnly), L"");

  // The same desktop serves a second call, now with a failure. 12291 in the message is 0x3003,
  // listed above as BufferTooSmall.
  desktop.ExpectFileDialog(testing_desktop::Fails(kErrorBufferTooSmall));
  desktop.ExpectMessage(Message{
      L"Unknown error: 12291\r\nThe file name is too long for the file dialog.\r\nIn: ShowSave",
      L"Plenvar", 16});
  EXPECT_EQ(ShowSave(desktop, kFilter, L"Modlist.txt", kOfnHideReadOnly), L"");
}

// The limit from both sides: 255 characters are refused before a dialog opens, while 254 fill the
// buffer without any padding and go through.
TEST(ShowSave, DefaultNameLongerThanTheBufferIsReportedWithoutADialog) {
  ScriptedDesktop desktop;
  desktop.ExpectMessage(Message{
      L"Unknown error: 87\r\nThe default file name is longer than 254 characters.\r\nIn: ShowSave",
      L"Plenvar", 16});
  EXPECT_EQ(ShowSave(desktop, kFilter, std::wstring(255, L'n'), kOfnHideReadOnly), L"");
  EXPECT_TRUE(desktop.dialogRequests.empty());

  desktop.ExpectFileDialog(Chooses(L"C:\\x.txt"));
  EXPECT_EQ(ShowSave(desktop, kFilter, std::wstring(254, L'n'), kOfnHideReadOnly), L"C:\\x.txt");
}

}  // namespace

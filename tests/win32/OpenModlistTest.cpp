// File > Open Modlist... on the real window, with the real open dialog.
#include <functional>
#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;
using driver::TempFolder;

constexpr int kReadOnlyBoxId = 0x410;  // chx1, the "Open as read-only" check box

Responder::Handler OpenFile(const std::wstring& path) {
  // The path is copied into the handler, which runs later, when the dialog is up and the argument
  // may be gone.
  return [path](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); };
}

// What the open dialog showed besides its title.
struct OpenDialogLook {
  std::vector<std::wstring> filters;
  // Starts at the value the check rejects, so a handler that never ran cannot pass for a hidden
  // box.
  bool readOnlyBoxShown = true;
};

Responder::Handler LookAndCancel(OpenDialogLook& look) {
  return [&look](HWND dialog) {
    look.filters = driver::ItemsOf(GetDlgItem(dialog, driver::kFileTypeBoxId));
    const HWND readOnly = GetDlgItem(dialog, kReadOnlyBoxId);
    look.readOnlyBoxShown = readOnly && IsWindowVisible(readOnly);
    driver::Press(dialog, IDCANCEL);
  };
}

void ExpectModlistDialogLook(const OpenDialogLook& look) {
  // The order counts as well: text files come first in the list.
  EXPECT_EQ(look.filters, (std::vector<std::wstring>{L"Text files (*.txt)", L"All files (*.*)"}));
  EXPECT_FALSE(look.readOnlyBoxShown);
}

class OpenModlistTest : public MainWindowTest {
 protected:
  // Gives the fields texts that a wrong change would disturb, one with a line break. The modlist
  // box is left non-empty, so opening a readable list asks its question.
  void FillEveryField() const {
    SetText(ids::kTxtModname, L"Typed");
    SetText(ids::kCmbDoomIWADneeded, L"DOOM.WAD");
    SetText(ids::kTxtCommandLineParameters, L"-avg ");
    SetText(ids::kTxtDescription, L"two\r\nlines");
    SetText(ids::kTxtModlist, L"A,DOOM.WAD\r\n");
  }

  // Ctrl+O pressed on the keyboard while `control` has the focus; returns once
  // the command it started has ended.
  void PressCtrlO(HWND control, Responder& responder) {
    // SendInput sends keys to whatever has the keyboard focus in the foreground window, so both
    // are set and settled before the keys go out.
    SetForegroundWindow(window);
    SetFocus(control);
    driver::PumpUntilIdle(window);
    responder.Run([&] {
      INPUT keys[4] = {};
      // Ctrl goes down first and up last; without its release it would stay pressed for the input
      // that follows.
      const WORD sequence[4][2] = {
          {VK_CONTROL, 0}, {'O', 0}, {'O', KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
      for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i][0];
        keys[i].ki.dwFlags = sequence[i][1];
      }
      ASSERT_EQ(SendInput(4, keys, sizeof(INPUT)), 4u);
      // SendInput only queues the keys and returns before the command has begun. Waiting for the
      // first dialog shows that it started, and pumping until idle lets it finish.
      driver::PumpUntil(window, [&] { return responder.seen.size() == 1; });
      driver::PumpUntilIdle(window);
    });
  }

  // Leaves the description as it is, so the entries written by these tests end at their parameters
  // or earlier.
  void AddEntry(const std::wstring& name, const std::wstring& iwad,
                const std::wstring& parameters) {
    SetText(ids::kTxtModname, name);
    SetText(ids::kCmbDoomIWADneeded, iwad);
    SetText(ids::kTxtCommandLineParameters, parameters);
    Responder responder;  // any box that opens fails the test
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  }

  void Open(Responder& responder) {
    responder.Run([&] { Choose(ids::kMnuFileOpenModlist); });
  }

  TempFolder folder;
};

TEST_F(OpenModlistTest, TheMenuItemOpensTheDialogWithItsTitleAndFilter) {
  OpenDialogLook look;
  Responder responder;
  responder.Expect(L"Open Modlist", LookAndCancel(look));
  Open(responder);
  ASSERT_EQ(responder.seen.size(), 1u);
  ExpectModlistDialogLook(look);
}

// The dialog can be made larger, as an open dialog can anywhere, also where
// the program watches what is chosen in it.
TEST_F(OpenModlistTest, TheDialogCanBeResized) {
  DWORD style = 0;
  Responder responder;
  responder.Expect(L"Open Modlist", [&style](HWND dialog) {
    // Read in the handler, because the dialog's window is gone once Run returns.
    style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    driver::Press(dialog, IDCANCEL);
  });
  Open(responder);
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_TRUE(style & WS_THICKFRAME) << "no sizing border";
}

TEST_F(OpenModlistTest, CtrlOOpensTheDialogFromEveryControl) {
  for (const int id :
       {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kCmdDoomIWADneeded,
        ids::kTxtCommandLineParameters, ids::kCmdCommandLineParameters, ids::kTxtDescription,
        ids::kCmdAddtoModlist, ids::kTxtModlist, ids::kCmdCreateModlist}) {
    SCOPED_TRACE(ControlName(id));
    OpenDialogLook look;
    // New for each control: PressCtrlO waits until exactly one dialog has been seen, and a count
    // carried over would spoil that.
    Responder responder;
    responder.Expect(L"Open Modlist", LookAndCancel(look));
    PressCtrlO(Control(id), responder);
    ASSERT_EQ(responder.seen.size(), 1u);
    ExpectModlistDialogLook(look);
  }
}

// Another program that has the list open, and allows others to read it,
// whatever it may do with it itself.
TEST_F(OpenModlistTest, AListAnotherProgramHoldsOpenForWritingOrDeletingIsReadAllTheSame) {
  const auto path = folder.File(L"Held.txt");
  driver::WriteBytes(path, "Held,DOOM2.WAD\r\n");
  for (const DWORD access : {DWORD{GENERIC_WRITE}, DWORD{DELETE}, DWORD{GENERIC_WRITE | DELETE}}) {
    SCOPED_TRACE(access);
    // Empties the box again, or the second pass would bring up the question about its text.
    SetText(ids::kTxtModlist, L"");
    // The holder shares everything, so a refusal could come only from the program's side: Windows
    // rejects an open that does not share the writing or deleting access another handle already
    // has.
    const HANDLE held =
        CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Responder responder;
    responder.Expect(L"Open Modlist", OpenFile(path));
    Open(responder);
    CloseHandle(held);
    EXPECT_TRUE(responder.unexpected.empty());
    EXPECT_EQ(responder.seen.size(), 1u);
    EXPECT_EQ(Text(ids::kTxtModlist), L"Held,DOOM2.WAD\r\n");
  }
}

TEST_F(OpenModlistTest, AListSavedByCreateModlistOpensBackExactlyAndSavesBackToItsFile) {
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  // The accented letter is one byte, E9, in the code page. The bare \n in the last entry must come
  // back as it is and not as \r\n.
  const std::wstring list = L"Caf\u00E9,DOOM2.WAD,-skill 4,Great#maps\r\nSecond,TNT.WAD,x\ny\r\n";
  const auto path = folder.File(L"My mods.txt");
  SetText(ids::kTxtModlist, list);
  Responder save;
  save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
      .ExpectBox(L"Information", IDNO);
  save.Run([&] { Click(ids::kCmdCreateModlist); });
  const auto saved = driver::ReadBytes(path);
  // The file is the box's text plus one more line break, which is dropped again on opening.
  ASSERT_EQ(saved, "Caf\xE9,DOOM2.WAD,-skill 4,Great#maps\r\nSecond,TNT.WAD,x\ny\r\n\r\n");

  // Any text will do; it makes the program ask, and Yes must then replace it entirely.
  SetText(ids::kTxtModlist, L"scratch");
  Responder open;
  open.Expect(L"Open Modlist", OpenFile(path)).ExpectBox(L"Plenvar", IDYES);
  Open(open);
  ASSERT_EQ(open.seen.size(), 2u);
  EXPECT_EQ(open.seen[1].text,
            L"The modlist textbox is not empty.\r\nYes: replace its text with "
            L"the entries of " +
                path + L".\r\nNo: add the entries of " + path + L" after its text.");
  EXPECT_EQ(open.seen[1].icon, driver::Icon::Information);
  EXPECT_TRUE(open.seen[1].yes && open.seen[1].no && open.seen[1].cancel);
  EXPECT_EQ(Text(ids::kTxtModlist), list);

  // The save dialog offers the opened file: Save without typing goes back to it.
  Responder again;
  again.Expect(L"Save", [](HWND dialog) { driver::Press(dialog, IDOK); })
      .ExpectBox(L"Plenvar", IDYES)
      .ExpectBox(L"Information", IDNO);
  again.Run([&] { Click(ids::kCmdCreateModlist); });
  ASSERT_EQ(again.seen.size(), 3u);
  EXPECT_EQ(again.seen[1].text, path + L" already exists.\r\nDo you want to replace it?");
  // Compares with the bytes of the first save, so a round trip that added a blank line or changed
  // a break would show.
  EXPECT_EQ(driver::ReadBytes(path), saved);
  // Neither save may leave a second file behind in the folder.
  EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"My mods.txt"});
}

// Save, start again, open, add one more entry and save back over the file:
// the file then holds what one run adding every entry would have written.
TEST_F(OpenModlistTest, SavingBackAfterARestartWritesWhatOneRunWould) {
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  const auto path = folder.File(L"Modlist.txt");
  AddEntry(L"Castle", L"DOOM2.WAD", L"-skill 4 ");
  AddEntry(L"Caf\u00E9", L"TNT.WAD", L"");
  Responder save;
  save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
      .ExpectBox(L"Information", IDYES);
  save.Run([&] { Click(ids::kCmdCreateModlist); });

  // Stands in for a restart: the list and the fields of the old window go with it, and the
  // fixture's window is replaced so the later steps act on the new one.
  DestroyWindow(window);
  driver::PumpUntilIdle(window);
  window = editor::win32::CreateMainWindow(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
  ASSERT_NE(window, nullptr);
  driver::PumpUntilIdle(window);

  Responder open;
  // No question is expected, as the new window's modlist box is empty.
  open.Expect(L"Open Modlist", OpenFile(path));
  Open(open);
  AddEntry(L"Third", L"DOOM.WAD", L"-avg ");
  Responder again;
  again.Expect(L"Save", [](HWND dialog) { driver::Press(dialog, IDOK); })
      .ExpectBox(L"Plenvar", IDYES)
      .ExpectBox(L"Information", IDNO);
  again.Run([&] { Click(ids::kCmdCreateModlist); });
  // The space after "-skill 4" and the empty parts after TNT.WAD are not written, and the blank
  // line stands once, at the end.
  EXPECT_EQ(driver::ReadBytes(path),
            "Castle,DOOM2.WAD,-skill 4\r\nCaf\xE9,TNT.WAD\r\nThird,DOOM.WAD,-avg\r\n\r\n");
}

TEST_F(OpenModlistTest, CancelInTheQuestionChangesNothing) {
  const auto path = folder.File(L"list.txt");
  driver::WriteBytes(path, "B,TNT.WAD\r\n\r\n");
  FillEveryField();
  const auto before = AllTexts();
  Responder responder;
  responder.Expect(L"Open Modlist", OpenFile(path)).ExpectBox(L"Plenvar", IDCANCEL);
  Open(responder);
  // The file dialog and the question, with no further box after Cancel.
  ASSERT_EQ(responder.seen.size(), 2u);
  EXPECT_EQ(AllTexts(), before);
}

// The UTF-16 LE bytes of a text, as another program writes them.
std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    // Low byte first: U+03A9 becomes A9 03. A character beyond U+FFFF arrives as two units and
    // gives four bytes, so U+1F600 becomes 3D D8 00 DE.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

struct EncodingCase {
  const char* name;
  // A row whose bytes include zeros needs its length spelled out or has to be built as a string,
  // since a plain literal would stop at the first zero.
  std::string bytes;
  // What the box should hold: the mark and the closing blank line are gone. In the Utf16Le row,
  // where the only break is a bare \n, it becomes \r\n.
  std::wstring text;
};

// The build's own wide characters are UTF-16: marks, pairs and the code page.
const EncodingCase kEncodings[] = {
    {"CodePage", std::string("Caf\xE9,DOOM2.WAD\r\n\r\n"), L"Caf\u00E9,DOOM2.WAD\r\n"},
    {"Utf8WithMark", std::string("\xEF\xBB\xBF\xCE\xA9,\xF0\x9F\x98\x80\r\n\r\n"),
     L"\u03A9,\U0001F600\r\n"},
    {"Utf16Le", std::string("\xFF\xFE\xA9\x03,\0\x3D\xD8\x00\xDE\n\0", 12),
     L"\u03A9,\U0001F600\r\n"},
    // Beyond U+FFFF in a description: the least and the greatest code point
    // that need a pair, beside the greatest that needs none.
    {"Utf8PairsInADescription",
     std::string("\xEF\xBB\xBF"
                 "Castle,DOOM2.WAD,,Fun \xF0\x9F\x98\x80 \xF0\x90\x80\x80\xF4\x8F\xBF\xBF"
                 "\xEF\xBF\xBF\r\n\r\n"),
     L"Castle,DOOM2.WAD,,Fun \U0001F600 \U00010000\U0010FFFF\uFFFF\r\n"},
    {"Utf16LePairsInADescription",
     "\xFF\xFE" + Utf16Le(u"Castle,DOOM2.WAD,,Fun \U0001F600 \U00010000\U0010FFFF\uFFFF\r\n"),
     L"Castle,DOOM2.WAD,,Fun \U0001F600 \U00010000\U0010FFFF\uFFFF\r\n"},
};

// Derives from OpenModlistTest for its folder and its Open helper.
class OpenEncoding : public OpenModlistTest, public testing::WithParamInterface<EncodingCase> {};

TEST_P(OpenEncoding, FillsTheEmptyBox) {
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  const auto path = folder.File(L"list.txt");
  driver::WriteBytes(path, GetParam().bytes);
  Responder responder;
  responder.Expect(L"Open Modlist", OpenFile(path));
  Open(responder);
  EXPECT_EQ(Text(ids::kTxtModlist), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenEncoding, testing::ValuesIn(kEncodings), CaseName());

// The largest size that opens; kBadFiles has the case one byte above it.
constexpr std::size_t k16MiB = std::size_t{16} * 1024 * 1024;

// A mod list of exactly `size` bytes in the code page: whole entry lines with
// long descriptions (few lines, so the box fills quickly), the last one's name
// lengthened to make up the size.
std::string ListOfSize(std::size_t size) {
  // 18 characters, 4000 and the line break make 4020 bytes.
  const std::string line = "Castle,DOOM2.WAD,," + std::string(4000, 'd') + "\r\n";
  std::string list;
  list.reserve(size);
  while (size - list.size() >= 2 * line.size()) list += line;
  // The loop stops with 4020 to 8039 bytes to go, and this line takes them all. For 16 MiB, 4172
  // lines leave 5776 bytes: 1762 times L and the 4014 bytes after "Castle". The size must be at
  // least 4014, or the unsigned count of L would wrap.
  list += std::string(size - list.size() - line.size() + 6, 'L') + line.substr(6);
  return list;
}

TEST_F(OpenModlistTest, AListOfExactly16MiBOpens) {
  const auto path = folder.File(L"list.txt");
  const std::string list = ListOfSize(k16MiB);
  ASSERT_EQ(list.size(), k16MiB);
  driver::WriteBytes(path, list);
  Responder responder;
  responder.Expect(L"Open Modlist", OpenFile(path));
  Open(responder);
  ASSERT_EQ(responder.seen.size(), 1u) << "no error box";
  const HWND box = Control(ids::kTxtModlist);
  // The list is plain ASCII and has no closing blank line, so bytes in the file and characters in
  // the box agree.
  EXPECT_EQ(static_cast<std::size_t>(GetWindowTextLengthW(box)), k16MiB);
  const std::wstring text = Text(ids::kTxtModlist);
  EXPECT_TRUE(text.starts_with(L"Castle,DOOM2.WAD,,ddd"));
  // "ddd" and 3997 more make up the 4000 of the last line, which shows that the end of the file
  // arrived uncut.
  EXPECT_TRUE(text.ends_with(L"LLLLLL,DOOM2.WAD,,ddd" + std::wstring(3997, L'd') + L"\r\n"));
}

struct BadFileCase {
  const char* name;
  // Run inside the test, because the path lies in a temporary folder that does not exist yet when
  // the table is built.
  std::function<void(const std::wstring& path)> prepare;
  std::wstring suffix;  // the message after the path; empty for a read failure
};

const BadFileCase kBadFiles[] = {
    {"LockedByAnotherProgram", [](const std::wstring& path) { driver::WriteBytes(path, "A\r\n"); },
     L""},
    {"LargerThan16MiB",
     [](const std::wstring& path) { driver::WriteBytes(path, std::string(17 * 1024 * 1024, 'a')); },
     L" is too large to be a modlist (more than 16 MB)."},
    {"OneByteOver16MiB",
     [](const std::wstring& path) { driver::WriteBytes(path, ListOfSize(k16MiB + 1)); },
     L" is too large to be a modlist (more than 16 MB)."},
    {"WadFile",
     [](const std::wstring& path) {
       // The length is given because the literal has zeros in it and would otherwise end after 5
       // characters. The file is 76 bytes in all, so its size cannot be what gets it refused.
       std::string wad("PWAD\x02\0\0\0\x0C\0\0\0", 12);
       wad += std::string(64, '\0');
       driver::WriteBytes(path, wad);
     },
     L" is not a text file."},
};

class OpenBadFile : public OpenModlistTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(OpenBadFile, GivesItsErrorBoxAndLeavesEveryTextUnchanged) {
  const auto path = folder.File(L"list.txt");
  GetParam().prepare(path);
  HANDLE held = INVALID_HANDLE_VALUE;
  // Comes after prepare, since a handle that shares nothing would keep the file from being
  // written. The program's own attempt to open it then fails.
  if (GetParam().suffix.empty()) {
    // Another program holding the file open, sharing nothing.
    held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
  }
  FillEveryField();
  const auto before = AllTexts();
  Responder responder;
  // The modlist box has text, yet no question is expected: the file has to be found bad before the
  // user is asked what to do with it.
  responder.Expect(L"Open Modlist", OpenFile(path)).ExpectBox(L"Error", IDOK);
  Open(responder);
  // Closed ahead of the assertions, as a failing ASSERT leaves the test at once and would keep the
  // file locked.
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

  ASSERT_EQ(responder.seen.size(), 2u);
  const auto& box = responder.seen[1];
  EXPECT_EQ(box.icon, driver::Icon::Error);
  EXPECT_TRUE(box.ok && !box.yes && !box.cancel);
  if (GetParam().suffix.empty()) {
    const std::wstring prefix = L"The modlist could not be read from " + path + L".\r\n";
    // Only the program's own words are compared, because the system's reason varies with the
    // language of Windows.
    EXPECT_EQ(box.text.substr(0, prefix.size()), prefix);
    EXPECT_GT(box.text.size(), prefix.size()) << "the system's reason follows";
  } else {
    EXPECT_EQ(box.text, path + GetParam().suffix);
  }
  EXPECT_EQ(AllTexts(), before);

  // Nothing was remembered either: the next save still offers Modlist.txt.
  EXPECT_EQ(OfferedBySave(), L"Modlist.txt");
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenBadFile, testing::ValuesIn(kBadFiles), CaseName());

}  // namespace

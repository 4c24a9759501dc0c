// Tools > Check Modlist on the real window: a folder set as Zorvane's with
// some of a list's files in it, the rows the check shows, the way from a row
// back to its line, the box when all is found, and the progress of a check
// that takes long.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/win32/Handles.h"
#include "tests/shared/TestText.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"
#include "zorvane/CheckDialogIds.h"
#include "zorvane/FileCheck.h"
#include "zorvane/win32/CheckDesktop.h"
#include "zorvane/win32/DiskLookup.h"
#include "zorvane/win32/ProgressWindow.h"

namespace {

using driver::Responder;

constexpr wchar_t kTitle[] = L"Check Modlist";
constexpr wchar_t kAllFound[] = L"Every file the modlist names is in Zorvane's folder.";
// Long enough that no check of these tests shows its progress unless asked.
constexpr UINT kNeverShown = USER_TIMER_MAXIMUM;

std::string Utf16Bytes(const std::wstring& text) {
  std::string bytes = "\xFF\xFE";
  for (const wchar_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>((unit >> 8) & 0xFF);
  }
  return bytes;
}

std::wstring SettingsFolder() {
  return own_app_data::Current() + L"\\Plenvar";
}

// The settings file that names `program` as Zorvane's, as Plenvar writes it.
void StoreZorvane(const std::wstring& program) {
  CreateDirectoryW(SettingsFolder().c_str(), nullptr);
  driver::WriteBytes(SettingsFolder() + L"\\Settings.ini",
                     Utf16Bytes(L"[Zorvane]\r\nPath=" + program + L"\r\n"));
}

void ForgetZorvane() {
  DeleteFileW((SettingsFolder() + L"\\Settings.ini").c_str());
}

// The rows of a list view as "line|mod|file|problem".
std::wstring Cell(HWND rows, int item, int column) {
  wchar_t buffer[512] = {};
  LVITEMW cell{};
  cell.iSubItem = column;
  cell.pszText = buffer;
  cell.cchTextMax = 512;
  SendMessageW(rows, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&cell));
  return buffer;
}

std::vector<std::wstring> RowsOf(HWND dialog) {
  const HWND rows = GetDlgItem(dialog, IDC_CHECK_ROWS);
  std::vector<std::wstring> shown;
  const auto count = static_cast<int>(SendMessageW(rows, LVM_GETITEMCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) {
    shown.push_back(Cell(rows, item, 0) + L"|" + Cell(rows, item, 1) + L"|" + Cell(rows, item, 2) +
                    L"|" + Cell(rows, item, 3));
  }
  return shown;
}

std::vector<std::wstring> ColumnsOf(HWND dialog) {
  const HWND rows = GetDlgItem(dialog, IDC_CHECK_ROWS);
  std::vector<std::wstring> columns;
  for (int column = 0;; ++column) {
    wchar_t buffer[64] = {};
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT;
    header.pszText = buffer;
    header.cchTextMax = 64;
    if (!SendMessageW(rows, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&header))) break;
    columns.push_back(buffer);
  }
  return columns;
}

void SelectRow(HWND dialog, int item) {
  const HWND rows = GetDlgItem(dialog, IDC_CHECK_ROWS);
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(rows, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
}

// Where each control is in the dialog's client area.
template <std::size_t N>
std::vector<RECT> PlacesOf(HWND dialog, const int (&controls)[N]) {
  std::vector<RECT> places(N);
  std::transform(std::begin(controls), std::end(controls), places.begin(),
                 [dialog](int id) { return driver::ClientRectIn(GetDlgItem(dialog, id), dialog); });
  return places;
}

// A double click on a row, as the mouse gives it.
void DoubleClickRow(HWND dialog, int item) {
  const HWND rows = GetDlgItem(dialog, IDC_CHECK_ROWS);
  RECT rect{};
  rect.left = LVIR_LABEL;
  SendMessageW(rows, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect));
  const LPARAM at = MAKELPARAM(rect.left + 2, (rect.top + rect.bottom) / 2);
  PostMessageW(rows, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(rows, WM_LBUTTONUP, 0, at);
  PostMessageW(rows, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(rows, WM_LBUTTONUP, 0, at);
}

// An IWAD that another program holds open, writing it or renaming it as a
// WAD editor may, is read all the same, as Zorvane would read it.
TEST(DiskLookup, ReadsAnIwadAnotherProgramHoldsOpen) {
  const struct {
    const char* name;
    DWORD access;
  } holders[] = {{"writing", GENERIC_READ | GENERIC_WRITE}, {"renaming", GENERIC_READ | DELETE}};
  driver::TempFolder folder;
  const auto path = folder.File(L"DOOM2.WAD");
  driver::WriteBytes(path, std::string("IWAD\x02\0\0\0", 8));
  for (const auto& holder : holders) {
    SCOPED_TRACE(holder.name);
    const auto held = ::win32::OwnFile(CreateFileW(
        path.c_str(), holder.access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    zorvane::win32::DiskLookup disk;
    EXPECT_EQ(disk.ReadStart(path, 4), std::optional<std::string>("IWAD"));
  }
}

// A folder set as Zorvane's, with some of the list's files in it.
class CheckModlistTest : public MainWindowTest {
 protected:
  void SetUp() override {
    program = zorvane.File(L"Zorvane.exe");
    driver::WriteBytes(program, "MZ");
    driver::WriteBytes(zorvane.File(L"DOOM2.WAD"), std::string("IWAD\x02\0\0\0", 8));
    driver::WriteBytes(zorvane.File(L"PWAD.WAD"), std::string("PWAD\x02\0\0\0", 8));
    driver::WriteBytes(zorvane.File(L"a.wad"), "PWAD");
    driver::WriteBytes(zorvane.File(L"fix.deh"), "Patch File for DeHackEd");
    CreateDirectoryW(zorvane.File(L"maps").c_str(), nullptr);
    StoreZorvane(program);
    zorvane::win32::ProgressWindow::UseDelayForTests(kNeverShown);
    MainWindowTest::SetUp();
  }

  void TearDown() override {
    MainWindowTest::TearDown();
    zorvane::win32::ProgressWindow::UseDelayForTests(zorvane::win32::kProgressDelay);
    zorvane::win32::MainCheckDesktop::UseLookupForTests(nullptr);
    RemoveDirectoryW(zorvane.File(L"maps").c_str());
    ForgetZorvane();
  }

  HWND Box() const { return Control(ids::kTxtModlist); }

  // The box's selection, its ends in order.
  std::pair<DWORD, DWORD> SelectedRange() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  // F7 pressed on the keyboard while `responder` answers what it opens.
  void PressF7(Responder& responder) {
    responder.Run([&] { ASSERT_TRUE(driver::PressChord(window, {}, VK_F7)); });
  }

  driver::TempFolder zorvane;
  std::wstring program;
};

// A list whose lines hold every kind of problem, and the rows they give.
const std::wstring kList =
    L"Castle,DOOM2.WAD,-file a.wad missing.wad\r\n"
    L"Tower,TNT.WAD\r\n"
    L"\r\n"
    L"Pit,PWAD.WAD,-file maps -deh gone.deh\r\n"
    L"just some text\r\n"
    L"Keep,doom2.wad,-FILE A.WAD -deh FIX.DEH";
const std::vector<std::wstring> kRows = {
    L"1|Castle|missing.wad|not found", L"2|Tower|TNT.WAD|not found", L"4|Pit|PWAD.WAD|not an IWAD",
    L"4|Pit|maps|not found",           L"4|Pit|gone.deh|not found",  L"5|||not an entry"};

// F7 from a box of the window checks every line against Zorvane's folder and
// shows one row per problem, in line order; the dialog changes no text.
TEST_F(CheckModlistTest, F7ShowsTheProblemsInLineOrder) {
  SetText(ids::kTxtModlist, kList);
  SetFocus(Control(ids::kTxtModname));
  const auto before = AllTexts();
  std::vector<std::wstring> rows;
  std::vector<std::wstring> columns;
  std::wstring lookedIn;
  std::wstring goTo;
  std::wstring close;
  bool goToIsDefault = false;
  Responder responder;
  responder.Expect(kTitle, [&](HWND dialog) {
    rows = RowsOf(dialog);
    columns = ColumnsOf(dialog);
    lookedIn = driver::TextOf(GetDlgItem(dialog, IDC_CHECK_FOLDER));
    goTo = driver::TextOf(GetDlgItem(dialog, IDOK));
    close = driver::TextOf(GetDlgItem(dialog, IDCANCEL));
    goToIsDefault =
        (GetWindowLongPtrW(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
    driver::Press(dialog, IDCANCEL);
  });
  PressF7(responder);
  EXPECT_EQ(rows, kRows);
  EXPECT_EQ(columns, (std::vector<std::wstring>{L"Line", L"Mod", L"File", L"Problem"}));
  EXPECT_EQ(lookedIn, L"Looked in " + zorvane.path());
  EXPECT_EQ(goTo, L"&Go to Line");
  EXPECT_TRUE(goToIsDefault);
  EXPECT_EQ(close, L"Close");
  EXPECT_EQ(AllTexts(), before);
}

// Go to Line, Enter and a double click close the dialog and select the row's
// line in the list, scrolled into view and focused.
TEST_F(CheckModlistTest, GoToLineEnterAndDoubleClickSelectTheLine) {
  // Enough lines before the one gone to that it starts out of view.
  std::wstring list;
  for (int i = 0; i < 60; ++i) list += L"Fine,DOOM2.WAD,-file a.wad\r\n";
  const std::wstring target = L"Pit,PWAD.WAD,-deh gone.deh";
  list += L"Tower,TNT.WAD\r\n" + target + L"\r\nFine,DOOM2.WAD\r\n";
  const auto start = static_cast<DWORD>(list.find(target));
  const auto end = start + static_cast<DWORD>(target.size());
  const struct {
    const char* name;
    void (*act)(HWND dialog);
  } ways[] = {
      {"GoToLine", [](HWND dialog) { driver::Press(dialog, IDOK); }},
      {"Enter",
       [](HWND dialog) { driver::PostKey(GetDlgItem(dialog, IDC_CHECK_ROWS), VK_RETURN); }},
      {"DoubleClick", [](HWND dialog) { DoubleClickRow(dialog, 1); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    SetText(ids::kTxtModlist, list);
    SendMessageW(Box(), EM_SETSEL, 0, 0);
    SendMessageW(Box(), EM_SCROLLCARET, 0, 0);
    SetFocus(Control(ids::kTxtDescription));
    std::vector<std::wstring> rows;
    Responder responder;
    responder.Expect(kTitle, [&](HWND dialog) {
      rows = RowsOf(dialog);
      SelectRow(dialog, 1);
      way.act(dialog);
    });
    PressF7(responder);
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"61|Tower|TNT.WAD|not found",
                                               L"62|Pit|PWAD.WAD|not an IWAD",
                                               L"62|Pit|gone.deh|not found"}));
    driver::PumpUntilIdle(window);
    EXPECT_EQ(SelectedRange(), std::make_pair(start, end));
    EXPECT_EQ(GetFocus(), Box());
    const auto firstShown = static_cast<int>(SendMessageW(Box(), EM_GETFIRSTVISIBLELINE, 0, 0));
    const auto line = static_cast<int>(SendMessageW(Box(), EM_LINEFROMCHAR, start, 0));
    RECT client{};
    GetClientRect(Box(), &client);
    const auto at = SendMessageW(Box(), EM_POSFROMCHAR, start, 0);
    EXPECT_GT(firstShown, 0) << "the box did not scroll";
    EXPECT_LE(firstShown, line);
    EXPECT_LT(static_cast<short>(HIWORD(at)), client.bottom) << "the line is below the view";
    EXPECT_EQ(AllTexts()[4], list);
  }
}

// Esc and Close leave the list's selection as it was.
TEST_F(CheckModlistTest, EscAndCloseLeaveTheSelection) {
  const struct {
    const char* name;
    void (*act)(HWND dialog);
  } ways[] = {
      {"Esc", [](HWND dialog) { driver::PostKey(GetDlgItem(dialog, IDC_CHECK_ROWS), VK_ESCAPE); }},
      {"Close", [](HWND dialog) { driver::Press(dialog, IDCANCEL); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    SetText(ids::kTxtModlist, kList);
    SendMessageW(Box(), EM_SETSEL, 3, 9);
    Responder responder;
    responder.Expect(kTitle, [&](HWND dialog) { way.act(dialog); });
    PressF7(responder);
    EXPECT_EQ(SelectedRange(), std::make_pair(DWORD{3}, DWORD{9}));
    EXPECT_EQ(Text(ids::kTxtModlist), kList);
  }
}

TEST_F(CheckModlistTest, AllFoundGivesTheInformationBox) {
  SetText(ids::kTxtModlist, L"Castle,DOOM2.WAD,-file a.wad -deh fix.deh\r\nKeep,doom2.wad\r\n");
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDOK);
  PressF7(responder);
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text, kAllFound);
  EXPECT_EQ(responder.seen[0].icon, driver::Icon::Information);
  EXPECT_TRUE(responder.seen[0].ok);
  EXPECT_FALSE(responder.seen[0].cancel);
}

// The rows grow with the dialog; the buttons keep their place at its edge.
TEST_F(CheckModlistTest, ResizingGrowsTheRowsAndKeepsTheButtonsAtTheEdge) {
  SetText(ids::kTxtModlist, kList);
  constexpr int kWider = 200;
  constexpr int kTaller = 120;
  const int controls[] = {IDC_CHECK_FOLDER, IDC_CHECK_ROWS, IDOK, IDCANCEL};
  std::vector<RECT> before;
  std::vector<RECT> after;
  bool resizable = false;
  Responder responder;
  responder.Expect(kTitle, [&](HWND dialog) {
    resizable = (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
    before = PlacesOf(dialog, controls);
    RECT frame{};
    GetWindowRect(dialog, &frame);
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + kWider,
                 frame.bottom - frame.top + kTaller, SWP_NOMOVE | SWP_NOZORDER);
    driver::WaitUntilAnswering(dialog);
    after = PlacesOf(dialog, controls);
    driver::Press(dialog, IDCANCEL);
  });
  PressF7(responder);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_TRUE(resizable);
  const auto width = [](const RECT& rect) { return rect.right - rect.left; };
  const auto height = [](const RECT& rect) { return rect.bottom - rect.top; };
  EXPECT_EQ(width(after[0]), width(before[0]) + kWider) << "the label";
  EXPECT_EQ(height(after[0]), height(before[0])) << "the label";
  EXPECT_EQ(width(after[1]), width(before[1]) + kWider) << "the rows";
  EXPECT_EQ(height(after[1]), height(before[1]) + kTaller) << "the rows";
  for (const std::size_t button : {2u, 3u}) {
    EXPECT_EQ(after[button].left, before[button].left + kWider) << "button " << button;
    EXPECT_EQ(after[button].top, before[button].top + kTaller) << "button " << button;
    EXPECT_EQ(width(after[button]), width(before[button])) << "button " << button;
  }
}

TEST_F(CheckModlistTest, NoLocationStoredAsksForItFirst) {
  MainWindowTest::TearDown();
  ForgetZorvane();
  MainWindowTest::SetUp();
  SetText(ids::kTxtModlist, kList);
  // Cancel ends the command with nothing shown.
  Responder cancel;
  cancel.Expect(L"Zorvane Location", [](HWND dialog) { driver::Press(dialog, IDCANCEL); });
  PressF7(cancel);
  // OK stores the program and the check goes on in its folder.
  std::vector<std::wstring> rows;
  Responder choose;
  choose.Expect(L"Zorvane Location",
                [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, program); });
  choose.Expect(kTitle, [&](HWND dialog) {
    rows = RowsOf(dialog);
    driver::Press(dialog, IDCANCEL);
  });
  PressF7(choose);
  EXPECT_EQ(rows, kRows);
}

// A disk whose every lookup waits until the test lets them go, and what the
// test sees of it: how often it was asked, and whether the check's thread
// still holds it.
struct Held {
  std::atomic<int> asked{0};
  std::atomic<int> alive{0};
  ::win32::UniqueHandle release{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

struct HeldDisk final : zorvane::FileLookup {
  explicit HeldDisk(std::shared_ptr<Held> held) : held(std::move(held)) { ++this->held->alive; }
  ~HeldDisk() override { --held->alive; }
  HeldDisk(const HeldDisk&) = delete;
  HeldDisk& operator=(const HeldDisk&) = delete;

  zorvane::PathKind Find(const std::wstring& path) override {
    ++held->asked;
    WaitForSingleObject(held->release.get(), INFINITE);
    return disk.Find(path);
  }
  std::optional<std::string> ReadStart(const std::wstring& path, std::size_t count) override {
    return disk.ReadStart(path, count);
  }

  std::shared_ptr<Held> held;
  zorvane::win32::DiskLookup disk;
};

// A check that takes long shows its progress, modal over the window, which
// paints but takes no input; Cancel, Esc and the close box stop it, and
// nothing more is shown.
TEST_F(CheckModlistTest, ALongCheckShowsItsProgressUntilCancelled) {
  const struct {
    const char* name;
    void (*cancel)(HWND progress);
  } ways[] = {
      {"Cancel", [](HWND progress) { driver::Press(progress, IDCANCEL); }},
      {"Esc", [](HWND progress) { driver::PostKey(GetDlgItem(progress, IDCANCEL), VK_ESCAPE); }},
      {"CloseBox", [](HWND progress) { PostMessageW(progress, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  zorvane::win32::ProgressWindow::UseDelayForTests(0);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const auto held = std::make_shared<Held>();
    zorvane::win32::MainCheckDesktop::UseLookupForTests(
        [held] { return std::make_shared<HeldDisk>(held); });
    SetText(ids::kTxtModlist, kList);
    SetFocus(Box());
    std::wstring text;
    std::wstring cancel;
    bool bar = false;
    bool ownerEnabled = true;
    bool painted = false;
    Responder responder;
    responder.Expect(kTitle, [&](HWND progress) {
      driver::WaitUntil(
          [&] { return driver::TextOf(GetDlgItem(progress, IDC_CHECK_PROGRESS_TEXT)) != L""; });
      text = driver::TextOf(GetDlgItem(progress, IDC_CHECK_PROGRESS_TEXT));
      cancel = driver::TextOf(GetDlgItem(progress, IDCANCEL));
      bar = driver::ClassOf(GetDlgItem(progress, IDC_CHECK_PROGRESS_BAR)) == PROGRESS_CLASSW;
      ownerEnabled = IsWindowEnabled(window) != FALSE;
      // The window paints what needs painting, and a key sent to its list goes nowhere.
      InvalidateRect(Box(), nullptr, TRUE);
      painted = driver::WaitUntil([&] { return !GetUpdateRect(Box(), nullptr, FALSE); });
      PostMessageW(Box(), WM_CHAR, L'x', 1);
      way.cancel(progress);
    });
    PressF7(responder);
    EXPECT_EQ(text, L"Checked 0 of 8 files");
    EXPECT_EQ(cancel, L"Cancel");
    EXPECT_TRUE(bar);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(painted);
    driver::PumpUntilIdle(window);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(Text(ids::kTxtModlist), kList) << "the window took input";
    // Let go, the thread stops before its next file and ends.
    SetEvent(held->release.get());
    EXPECT_TRUE(driver::WaitUntil([&] { return held->alive.load() == 0; }));
    EXPECT_EQ(held->asked.load(), static_cast<int>(zorvane::LookupThreadsFor(8)))
        << "looked further after the cancel";
  }
}

// Until the delay has passed nothing shows: the window stays active and
// enabled, with its focus where it was, and takes no input; the result comes
// when the files are done.
TEST_F(CheckModlistTest, AQuickCheckShowsNothingWhileItWaits) {
  const auto held = std::make_shared<Held>();
  zorvane::win32::MainCheckDesktop::UseLookupForTests(
      [held] { return std::make_shared<HeldDisk>(held); });
  SetText(ids::kTxtModlist, kList);
  SetFocus(Box());
  const DWORD ui = GetCurrentThreadId();
  GUITHREADINFO seen{};
  seen.cbSize = sizeof(seen);
  bool enabled = false;
  HWND shown = nullptr;
  // The user, while the files are being looked up: a look, and a key typed.
  std::thread user([&] {
    if (!driver::WaitUntil([&] { return held->asked.load() > 0; })) return;
    GetGUIThreadInfo(ui, &seen);
    enabled = IsWindowEnabled(window) != FALSE;
    shown = driver::ShownDialogOf(ui);
    PostMessageW(Box(), WM_CHAR, L'x', 1);
    SetEvent(held->release.get());
  });
  std::vector<std::wstring> rows;
  Responder responder;
  responder.Expect(kTitle, [&](HWND dialog) {
    rows = RowsOf(dialog);
    driver::Press(dialog, IDCANCEL);
  });
  PressF7(responder);
  user.join();
  EXPECT_EQ(seen.hwndActive, window) << "the window looked inactive while it waited";
  EXPECT_EQ(seen.hwndFocus, Box());
  EXPECT_EQ(shown, nullptr);
  EXPECT_TRUE(enabled) << "switched off for a check that shows nothing";
  EXPECT_EQ(rows, kRows);
  EXPECT_EQ(Text(ids::kTxtModlist), kList) << "the window took input";
  EXPECT_TRUE(driver::WaitUntil([&] { return held->alive.load() == 0; }));
}

}  // namespace

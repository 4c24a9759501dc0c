/*
 * Times commands of the main window and, where there is a yardstick, the same work done by plain
 * Windows controls or a bare process start. Each measuring function builds real windows, drives
 * them with messages on the calling thread and returns medians, in many cases with a flag telling
 * whether the text came out as expected. Dialogs are answered by thread hooks that Answerer
 * installs; they report through the one global watch, so only one Answerer may live at a time.
 * Paired measurements run through RunPair, which swaps the order of the sides, and Summary, which
 * compares them pair by pair. Windows are settled and repainted before timing, so that earlier
 * work is not counted.
 */
#include "bench/WindowCosts.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "bench/MainWindowRuns.h"
#include "bench/PlainControls.h"
#include "bench/Timing.h"
#include "common/win32/Dpi.h"
#include "common/win32/Handles.h"
#include "editor/win32/MainWindow.h"
#include "editor/win32/MainWindowIds.h"
#include "editor/win32/MainWindowLook.h"
#include "editor/win32/MessageLoop.h"
#include "parameters/Options.h"
#include "tests/shared/OwnAppData.h"
#include "tests/shared/SettingsBytes.h"
#include "zorvane/ZorvaneRun.h"

namespace bench {

namespace {

namespace ids = editor::ids;

constexpr wchar_t kEntryLine[] = L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n";
// The line an Add of kName and kIwad has to leave in the list. It must change together with those
// two, or the text checks after the Adds fail.
constexpr wchar_t kAddedLine[] = L"Bench,DOOM2.WAD\r\n";
constexpr wchar_t kNumberedEntry[] = L",DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n";
constexpr wchar_t kNumberedPrefix[] = L"Mod";
constexpr wchar_t kCrLf[] = L"\r\n";
constexpr std::size_t kCrLfLength = 2;
// Where in the middle line the caret is put.
constexpr std::size_t kCaretColumn = 2;
constexpr wchar_t kName[] = L"Bench";
constexpr wchar_t kIwad[] = L"DOOM2.WAD";
// The space at the end keeps the words apart when ParametersOf repeats them.
constexpr wchar_t kParameterWord[] = L"map01.wad ";
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kPlainClass[] = L"PlenvarBenchPlainBox";
constexpr wchar_t kPlainWindowClass[] = L"PlenvarBenchPlainWindow";
constexpr wchar_t kPatchName[] = L"bench.deh";
constexpr wchar_t kWadName[] = L"bench.wad";
constexpr wchar_t kListName[] = L"benchlist.txt";
constexpr wchar_t kOpenedName[] = L"benchopen.txt";
constexpr wchar_t kPlayedName[] = L"benchplayed.txt";
// What Play Entry gives Zorvane of the numbered lines.
constexpr wchar_t kPlayedIwad[] = L"DOOM2.WAD";
// These repeat the parameters in kNumberedEntry, and kPlayedWad the file they name. MeasurePlay
// builds the expected command line from them, so a change to one needs the other.
constexpr wchar_t kPlayedParameters[] = L"-skill 4 -file a.wad";
constexpr wchar_t kPlayedWad[] = L"a.wad";
constexpr char kPlayedIwadBytes[] = "IWAD";
constexpr char kPlayedWadBytes[] = "PWAD";
constexpr DWORD kRunLimitMs = 30000;      // the longest a started Zorvane may take to end
constexpr char kSavedListEnd[] = "\r\n";  // the break Create Modlist writes after the list
constexpr int kFileNameBox = 0x47C;
// The edit box in its place in the open dialogs that Plenvar hooks under Wine.
constexpr int kFileNameEdit = 0x480;
constexpr int kMessageText = 0xFFFF;
// The Find and Replace dialogs: their text boxes and the Replace All button.
constexpr int kFindWhatBox = 0x480;
constexpr int kReplaceWithBox = 0x481;
constexpr int kReplaceAllButton = 0x401;
constexpr wchar_t kFindTitle[] = L"Find";
constexpr wchar_t kReplaceTitle[] = L"Replace";
constexpr wchar_t kFoundName[] = L"Eviternity";
// The name has a capital and the file name has none, so a case-sensitive search from the end of
// the list finds the name at the start of this line.
constexpr wchar_t kFoundLine[] = L"Eviternity,DOOM2.WAD,-file eviternity.wad\r\n";
// Replace All turns the one into the other and back, round after round.
constexpr wchar_t kOldWad[] = L"old.wad";
constexpr wchar_t kNewWad[] = L"eviternity2.wad";
// The file named in kNumberedEntry. ListNaming looks for it in the lines it changes, so it must
// occur there.
constexpr wchar_t kCommonWad[] = L"a.wad";
constexpr int kChosenItem = 1;
// Setting a long text takes seconds: a few rounds of the box's own costs do.
constexpr int kPlainRepeats = 3;

// What the hooks saw of the dialogs a command opened, and how they answer.
struct DialogWatch {
  std::wstring fileName;  // typed into a file dialog
  // A dialog can become active more than once; those in here are left alone.
  std::set<HWND> answered;
  HWND open = nullptr;  // the first dialog, while it is open
  // Lets OnGetMessage tell the OK of the file dialog from the OK of other dialogs.
  HWND fileDialog = nullptr;
  double openedAt = 0;
  double openMs = 0;  // how long dialogs were open, in all
  double okAt = 0;    // a file dialog's OK taken from the queue
  double boxAt = 0;   // a message box appeared
};

// Hook procedures get no pointer of the caller's, so what they see and what they need is kept in a
// global. Hooks and commands run on the same thread, so no lock is needed.
DialogWatch watch;

// Child windows are ruled out because a dialog can hold further windows of the dialog class as its
// pages. The short buffer is enough: a longer class name is cut to 15 characters and still differs
// from the six of kDialogClass.
bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  return lstrcmpW(name, kDialogClass) == 0 && (style & WS_CHILD) == 0;
}

// Lists need at least two items: with fewer, the index is out of range and CB_SETCURSEL clears the
// selection instead. The message sends the dialog no CBN_SELCHANGE. Returning TRUE keeps the
// enumeration going to the next child.
BOOL CALLBACK ChooseInList(HWND child, LPARAM) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, static_cast<int>(std::size(name)));
  if (lstrcmpiW(name, WC_COMBOBOXW) == 0) SendMessageW(child, CB_SETCURSEL, kChosenItem, 0);
  return TRUE;
}

// Posted, not sent, because Answer runs inside the activation hook, while the dialog is still
// being brought up. The click waits in the queue until the dialog's own message loop fetches it,
// which is also where OnGetMessage can see it.
void PostButton(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Answers each dialog as it becomes active: a file dialog gets the file name
// and OK, a message box No, a value dialog the second item of each list and OK.
void Answer(HWND dialog) {
  // insert reports false for a dialog that is already in the set, so a second activation, such as
  // after a box above it closes, does not press a button again.
  if (!watch.answered.insert(dialog).second) return;
  HWND nameBox = GetDlgItem(dialog, kFileNameBox);
  if (!nameBox) nameBox = GetDlgItem(dialog, kFileNameEdit);
  // The order of the tests matters: a file dialog is recognised first by its name box, then a
  // message box by its text, and whatever is left counts as a value dialog.
  if (nameBox) {
    watch.fileDialog = dialog;
    SetWindowTextW(nameBox, watch.fileName.c_str());
    PostButton(dialog, IDOK);
  } else if (GetDlgItem(dialog, kMessageText)) {
    watch.boxAt = NowMs();
    PostButton(dialog, IDNO);
  } else {
    EnumChildWindows(dialog, ChooseInList, 0);
    PostButton(dialog, IDOK);
  }
}

// Only the first dialog is timed until it is destroyed, so one opened above it is not counted
// twice: a dialog open from 0 to 100 ms with a box over it from 40 to 60 adds 100, not 120. A
// later dialog starts a new stretch, which is added to openMs.
LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  const auto window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_CREATEWND && !watch.open && IsDialog(window)) {
    watch.open = window;
    watch.openedAt = NowMs();
  } else if (code == HCBT_DESTROYWND && window == watch.open) {
    watch.openMs += NowMs() - watch.openedAt;
    watch.open = nullptr;
  } else if (code == HCBT_ACTIVATE && IsDialog(window)) {
    Answer(window);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK OnGetMessage(int code, WPARAM wParam, LPARAM lParam) {
  const auto& message = *reinterpret_cast<const MSG*>(lParam);
  // PM_REMOVE leaves out messages that are only peeked at and would come by again. The window is
  // compared too, since a message box has buttons of its own, and okAt is set only once, so the
  // first OK counts.
  if (code == HC_ACTION && wParam == PM_REMOVE && message.message == WM_COMMAND &&
      LOWORD(message.wParam) == IDOK && message.hwnd == watch.fileDialog && watch.okAt == 0) {
    watch.okAt = NowMs();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

using ::win32::UniqueHook;

// Answers the dialogs of this thread while it lives.
class Answerer {
 public:
  explicit Answerer(std::wstring fileName)
      : cbt_(SetWindowsHookExW(WH_CBT, OnCbt, nullptr, GetCurrentThreadId())),
        getMessage_(SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId())) {
    // The hooks run only while this thread handles windows or messages, so nothing reaches them
    // between their setting and this reset. The reset also wipes the figures of the Answerer
    // before, which must be read before a new one is made.
    watch = DialogWatch{};
    watch.fileName = std::move(fileName);
  }

  // Counts dialogs that have closed; one still open adds nothing yet.
  double OpenMs() const { return watch.openMs; }
  // From a file dialog's OK to now; negative when the OK was missed.
  double OkToNowMs() const { return watch.okAt > 0 ? NowMs() - watch.okAt : -1; }
  // From a file dialog's OK to the message box after it; negative when either was missed.
  double OkToBoxMs() const {
    // okAt is the first OK, while boxAt is overwritten by each message box and so holds the last.
    // A box that came before the OK also gives -1.
    return watch.okAt > 0 && watch.boxAt > watch.okAt ? watch.boxAt - watch.okAt : -1;
  }

 private:
  UniqueHook cbt_;
  UniqueHook getMessage_;
};

// Paints what a change left to paint, as the screen would show it.
void Repaint(HWND window) {
  // Without RDW_INVALIDATE only areas already marked as changed are painted. RDW_UPDATENOW does it
  // before the call returns, so the painting falls inside the measured time instead of waiting for
  // the message loop.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// BM_CLICK is sent, so the call returns only after the window has handled the click; a clock read
// afterwards covers the whole command.
void Click(HWND window, int id) {
  SendMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0);
}

void SetText(HWND window, int id, const std::wstring& text) {
  SetWindowTextW(GetDlgItem(window, id), text.c_str());
}

// A window with nothing but a box like the mod list, or like the parameters
// box: same styles, size and font.
struct PlainBox {
  explicit PlainBox(bool lineBox = false) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kPlainClass;
    // The class stays registered for the life of the process, so a second PlainBox finds it there
    // already. That call fails without harm, and its result is not looked at.
    RegisterClassExW(&windowClass);
    const UINT dpi = win32::SystemDpi();
    font = win32::CreateDialogFont(dpi);
    const auto& like =
        editor::win32::MainControl(lineBox ? ids::kTxtCommandLineParameters : ids::kTxtModlist);
    window.reset(CreateWindowExW(0, kPlainClass, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 win32::Scale(like.width * 2, dpi),
                                 win32::Scale(like.height * 2, dpi), nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr));
    box = CreateWindowExW(like.exStyle, like.className, L"", like.style, 0, 0,
                          win32::Scale(like.width, dpi), win32::Scale(like.height, dpi),
                          window.get(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    // Zero raises the limit to the largest the edit control allows. EM_REPLACESEL keeps to the
    // limit, unlike SetWindowTextW, so without this an append to a long list would be cut off.
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    Settle(window.get());
  }

  // Declared before the window so that it is destroyed after it: the box draws with this font for
  // as long as the window exists.
  win32::UniqueFont font;
  UniqueWindow window;
  // A child of the window, which destroys it; it is not released on its own.
  HWND box = nullptr;
};

// A window with the same controls as the main window, made directly, beside
// it on the screen: the yardstick for the commands.
struct PlainWindow {
  PlainWindow() {
    const auto windowClass = editor::win32::MainWindowClass(GetModuleHandleW(nullptr),
                                                            DefWindowProcW, kPlainWindowClass);
    RegisterClassExW(&windowClass);
    const auto dpi = static_cast<int>(win32::SystemDpi());
    RECT frame{0, 0, win32::Scale(editor::win32::kClientWidth, static_cast<UINT>(dpi)),
               win32::Scale(editor::win32::kClientHeight, static_cast<UINT>(dpi))};
    // Grows the client area to the whole window. The left and top edges become negative, which is
    // why width and height are taken as differences below.
    AdjustWindowRectEx(&frame, editor::win32::kMainWindowStyle, FALSE, 0);
    // At the top left: the main window is centred, so neither covers the other.
    window.reset(CreateWindowExW(0, kPlainWindowClass, L"", editor::win32::kMainWindowStyle, 0, 0,
                                 frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr));
    font.reset(CreatePlainFont(dpi));
    CreatePlainControls(window.get(), GetModuleHandleW(nullptr), font.get(), dpi);
    // Shown without taking the activation, so that the main window stays the active one.
    ShowWindow(window.get(), SW_SHOWNOACTIVATE);
    Settle(window.get());
    box = GetDlgItem(window.get(), ids::kTxtModlist);
  }

  win32::UniqueFont font;
  UniqueWindow window;
  HWND box = nullptr;
};

// The buffer has one character more than the reported length for the closing null. GetWindowTextW
// returns the count without that null, and the resize cuts the text to it.
std::wstring BoxText(HWND box) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A list whose lines all differ, so that a line moved to the wrong place shows.
std::wstring NumberedModlistOf(std::size_t characters) {
  // Whole lines are added until the length is reached, so the list may be longer than asked: 200
  // characters give five lines of 48, that is 240.
  std::wstring list;
  list.reserve(characters + std::size(kNumberedEntry) + std::size(kNumberedPrefix) + 16);
  for (int line = 0; list.size() < characters; ++line) {
    list += kNumberedPrefix + std::to_wstring(line) + kNumberedEntry;
  }
  return list;
}

// The middle line of `list` (every line ends in CR LF): its start, and the
// start of the line after it.
struct LineSpan {
  std::size_t start;
  std::size_t next;
};

LineSpan MiddleLineOf(const std::wstring& list) {
  // Finds the end of the line that holds the middle and starts after it. In a list of five
  // 48-character lines the search begins at 120, finds the break at 142 and gives the line from
  // 144 to 192. The list needs at least one line after the one holding its middle.
  std::size_t start = list.find(kCrLf, list.size() / 2) + kCrLfLength;
  return LineSpan{start, list.find(kCrLf, start) + kCrLfLength};
}

// The range the command replaces and what it puts there.
struct Change {
  std::size_t start;
  std::size_t end;
  std::wstring replacement;
};

// With the same five lines, Delete takes out 144 to 192, and moving down replaces 144 to 240 with
// the fifth line followed by the fourth. A move therefore needs a second line below the middle.
// The range is taken from the expected text, not from a box, so it checks the command
// independently.
Change ChangeOf(EntryCommand command, const std::wstring& list) {
  const auto line = MiddleLineOf(list);
  if (command == EntryCommand::Delete) return Change{line.start, line.next, {}};
  // The two lines with the CR LF after them, as Move Entry Down replaces them.
  const auto below = list.find(kCrLf, line.next) + kCrLfLength;
  const auto moved =
      list.substr(line.next, below - line.next) + list.substr(line.start, line.next - line.start);
  return Change{line.start, below, moved};
}

void Place(HWND box, ListPlace place) {
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(box));
  switch (place) {
    case ListPlace::CaretAtEnd:
      SendMessageW(box, EM_SETSEL, end, static_cast<LPARAM>(end));
      SendMessageW(box, EM_SCROLLCARET, 0, 0);
      return;
    case ListPlace::CaretAndViewAtTop:
      SendMessageW(box, EM_SETSEL, 0, 0);
      SendMessageW(box, EM_SCROLLCARET, 0, 0);
      return;
    case ListPlace::CaretAtTopViewAtEnd:
      // Only the view is scrolled. EM_SCROLLCARET is left out here because it would bring the view
      // back to the caret at the top.
      SendMessageW(box, EM_SETSEL, 0, 0);
      SendMessageW(box, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
      return;
  }
}

// The fields an Add reads and empties, filled as before an Add.
void FillEntryFields(HWND window) {
  SetText(window, ids::kTxtModname, kName);
  SetText(window, ids::kCmbDoomIWADneeded, kIwad);
}

// The box's own append of the line at the end, and the emptying of the
// fields that held text, as an Add ends: until its window has repainted.
double PlainAppendAndEmpty(const PlainWindow& plain, const wchar_t* line) {
  const double begin = NowMs();
  // The length is read inside the measured time, since an append has to find the end of the text
  // first.
  const auto end = static_cast<WPARAM>(GetWindowTextLengthW(plain.box));
  SendMessageW(plain.box, EM_SETSEL, end, static_cast<LPARAM>(end));
  SendMessageW(plain.box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line));
  SetText(plain.window.get(), ids::kTxtModname, L"");
  SetText(plain.window.get(), ids::kCmbDoomIWADneeded, L"");
  Repaint(plain.window.get());
  return NowMs() - begin;
}

// Brings both windows to rest, painted, before a pair is measured.
void SettleAndRepaint(HWND real, const PlainWindow& plain) {
  Settle(real);
  Settle(plain.window.get());
  Repaint(real);
  Repaint(plain.window.get());
}

// Runs the two sides of a pair, the real one first in even pairs, settling
// both windows after each.
void RunPair(int pair, HWND real, const PlainWindow& plain, const std::function<void()>& realSide,
             const std::function<void()>& plainSide) {
  // Settling after each side keeps work that one side left waiting from being charged to the
  // other.
  const auto settle = [&] {
    Settle(real);
    Settle(plain.window.get());
  };
  // Taking turns at going first spreads whatever the order itself costs or saves over both sides.
  if (pair % 2 == 0) {
    realSide();
    settle();
    plainSide();
  } else {
    plainSide();
    settle();
    realSide();
  }
  settle();
}

// Entry i of both lists must come from the same pair. The ratio is taken within each pair and then
// the median, so a slow moment that hits a whole pair cancels out. With 10, 30, 40 against 10, 10,
// 40 the ratios are 1, 3, 1 and the result is 1, while dividing the medians, 30 by 10, would give
// 3.
PairedCost Summary(const std::vector<double>& plenvar, const std::vector<double>& plain,
                   bool right) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < plenvar.size() && i < plain.size(); ++i) {
    ratios.push_back(plenvar[i] / plain[i]);
  }
  return PairedCost{Median(plenvar), Median(plain), Median(ratios), right};
}

// Replaces a file that is already there. If it cannot be opened nothing is written, and the caller
// is not told.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// A drop of one file, built as the shell builds one; the window frees it.
HDROP DropOf(const std::wstring& path) {
  // The names in a drop form a list in which each ends with a null and one more null ends the
  // list, hence two after a single path.
  const std::wstring names = path + L'\0' + L'\0';
  // The names follow the header directly. A path of 10 characters makes 12 with its nulls, so 24
  // bytes come after the 20 of DROPFILES.
  const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  // GHND gives zeroed memory, so the header fields not set below, the drop point among them, are
  // zero. It is also movable and must be locked before it is written to.
  const HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  // The offset of the names from the start of the header, in bytes. fWide tells the receiver that
  // they are wide characters.
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(),
              names.size() * sizeof(wchar_t));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

// Adds whole words only, so a length of 25 gives 30 characters.
std::wstring ParametersOf(std::size_t length) {
  std::wstring parameters;
  while (parameters.size() < length) parameters += kParameterWord;
  return parameters;
}

std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  // The folder comes back with a backslash at its end, so the name can follow it directly.
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

void WriteEmptyFile(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

}  // namespace

// Repeats one 50-character line until the length is reached, so 120 gives 150 characters. The
// result always ends in CR LF, which lets an added line be appended without a break before it.
std::wstring ModlistOf(std::size_t characters) {
  std::wstring list;
  list.reserve(characters + std::size(kEntryLine));
  while (list.size() < characters) list += kEntryLine;
  return list;
}

AddCosts MeasureAdd(const std::wstring& list, int repeats) {
  AddCosts costs;
  {
    // The block ends the main window before the plain box is made, so the two are never on the
    // screen together here.
    const auto window = MainWindow();
    SetText(window.get(), ids::kTxtModlist, list);
    Settle(window.get());
    Repaint(window.get());
    std::vector<double> adds;
    for (int round = 0; round < repeats; ++round) {
      // An Add empties these fields, so they are filled again before each round and outside the
      // measured time.
      SetText(window.get(), ids::kTxtModname, kName);
      SetText(window.get(), ids::kCmbDoomIWADneeded, kIwad);
      Settle(window.get());
      const double begin = NowMs();
      Click(window.get(), ids::kCmdAddtoModlist);
      Repaint(window.get());
      adds.push_back(NowMs() - begin);
      Settle(window.get());
    }
    costs.add = Median(adds);
    std::wstring expected = list;
    // The Adds of all rounds pile up in the same box: three rounds leave the list 51 characters
    // longer, 17 for each added line. One comparison at the end therefore checks every Add.
    for (int round = 0; round < repeats; ++round) expected += kAddedLine;
    costs.listRight = BoxText(GetDlgItem(window.get(), ids::kTxtModlist)) == expected;
  }
  PlainBox plain;
  const std::wstring whole = list + kAddedLine;
  std::vector<double> sets;
  std::vector<double> appends;
  for (int round = 0; round < kPlainRepeats; ++round) {
    // Emptied first, so that each round times filling an empty box and not replacing a long text.
    SetWindowTextW(plain.box, L"");
    Settle(plain.window.get());
    double begin = NowMs();
    SetWindowTextW(plain.box, whole.c_str());
    Repaint(plain.window.get());
    sets.push_back(NowMs() - begin);
    Settle(plain.window.get());

    // The append starts from the box just filled, which already ends with one added line. It gives
    // the cost of changing only the end, beside the cost of setting the whole text above.
    begin = NowMs();
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(plain.box));
    SendMessageW(plain.box, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(plain.box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kAddedLine));
    Repaint(plain.window.get());
    appends.push_back(NowMs() - begin);
  }
  costs.plainSetText = Median(sets);
  costs.plainAppend = Median(appends);
  return costs;
}

std::string_view NameOf(ListPlace place) {
  switch (place) {
    case ListPlace::CaretAtEnd:
      return "caret at the end";
    case ListPlace::CaretAndViewAtTop:
      return "caret and view at the top";
    case ListPlace::CaretAtTopViewAtEnd:
      return "caret at the top, view at the end";
  }
  return "";
}

std::array<PairedCost, kListPlaces.size()> MeasureAddPlaces(const std::wstring& list, int pairs) {
  const auto window = MainWindow();
  const HWND real = GetDlgItem(window.get(), ids::kTxtModlist);
  SetWindowTextW(real, list.c_str());
  const PlainWindow plain;
  SetWindowTextW(plain.box, list.c_str());
  Settle(window.get());
  Settle(plain.window.get());

  std::array<std::vector<double>, kListPlaces.size()> plenvar;
  std::array<std::vector<double>, kListPlaces.size()> yardstick;
  int added = 0;
  for (int pair = 0; pair < pairs; ++pair) {
    // All places are visited within each pair, so the growth of the list is shared evenly between
    // them instead of making the last place look slower.
    for (std::size_t at = 0; at < kListPlaces.size(); ++at) {
      FillEntryFields(window.get());
      FillEntryFields(plain.window.get());
      Place(real, kListPlaces[at]);
      // Both boxes get the same caret and view, and both windows the same field texts, so the two
      // sides have the same amount to scroll, empty and paint.
      Place(plain.box, kListPlaces[at]);
      SettleAndRepaint(window.get(), plain);
      RunPair(
          pair, window.get(), plain,
          [&] {
            const double begin = NowMs();
            Click(window.get(), ids::kCmdAddtoModlist);
            Repaint(window.get());
            plenvar[at].push_back(NowMs() - begin);
          },
          [&] { yardstick[at].push_back(PlainAppendAndEmpty(plain, kAddedLine)); });
      ++added;
    }
  }
  std::wstring expected = list;
  // Every place adds to the same box, so five pairs over three places would make 15 lines. The
  // text is compared once, which is why all places share one verdict.
  for (int line = 0; line < added; ++line) expected += kAddedLine;
  const bool right = BoxText(real) == expected;
  std::array<PairedCost, kListPlaces.size()> costs;
  for (std::size_t at = 0; at < kListPlaces.size(); ++at) {
    costs[at] = Summary(plenvar[at], yardstick[at], right);
  }
  return costs;
}

PairedCost MeasureOpen(const std::wstring& list, OpenWay way, int pairs) {
  const auto path = TempPath(kOpenedName);
  // Each wide character is narrowed to one byte, so the list must be plain ASCII. The file has one
  // break more than the list, and the check after each pair expects the opened text without it.
  WriteBytes(path, std::string(list.begin(), list.end()) + kSavedListEnd);
  const auto window = MainWindow();
  const HWND real = GetDlgItem(window.get(), ids::kTxtModlist);
  const PlainWindow plain;
  std::vector<double> plenvar;
  std::vector<double> yardstick;
  bool right = true;
  for (int pair = 0; pair < pairs; ++pair) {
    SetWindowTextW(real, L"");
    SetWindowTextW(plain.box, L"");
    SettleAndRepaint(window.get(), plain);
    RunPair(
        pair, window.get(), plain,
        [&] {
          if (way == OpenWay::Dropped) {
            const double begin = NowMs();
            SendMessageW(window.get(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(path)), 0);
            Repaint(window.get());
            plenvar.push_back(NowMs() - begin);
            return;
          }
          // Dialog opening and typing the name are no part of the figure: the time starts when the
          // OK is taken from the queue and ends after the repaint. The Answerer must still be
          // alive when it is read.
          const Answerer answerer(path);
          SendMessageW(window.get(), WM_COMMAND, MAKEWPARAM(ids::kMnuFileOpenModlist, 0), 0);
          Repaint(window.get());
          plenvar.push_back(answerer.OkToNowMs());
        },
        [&] {
          const double begin = NowMs();
          SetWindowTextW(plain.box, list.c_str());
          Repaint(plain.window.get());
          yardstick.push_back(NowMs() - begin);
        });
    right = right && BoxText(real) == list;
  }
  DeleteFileW(path.c_str());
  return Summary(plenvar, yardstick, right);
}

double MeasureLineBoxAppend(std::size_t parametersLength, const std::wstring& addition,
                            int repeats) {
  const PlainBox plain(true);
  const auto parameters = ParametersOf(parametersLength);
  std::vector<double> appends;
  for (int round = 0; round < repeats; ++round) {
    // The text is set anew in every round, so each append meets the same length and the box does
    // not grow.
    SetWindowTextW(plain.box, parameters.c_str());
    Settle(plain.window.get());
    Repaint(plain.window.get());
    const double begin = NowMs();
    const auto end = static_cast<WPARAM>(parameters.size());
    SendMessageW(plain.box, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageW(plain.box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(addition.c_str()));
    Repaint(plain.window.get());
    appends.push_back(NowMs() - begin);
  }
  return Median(appends);
}

std::vector<OptionCost> MeasureOptions(std::size_t parametersLength, int repeats) {
  const auto parameters = ParametersOf(parametersLength);
  const auto wad = TempPath(kWadName);
  WriteEmptyFile(wad);

  std::vector<OptionCost> costs;
  const auto window = MainWindow();
  for (std::size_t index = 0; index < parameters::kOptions.size(); ++index) {
    const auto& option = parameters::kOptions[index];
    const bool isFile = option.kind == parameters::OptionKind::FileList;
    std::vector<double> whole;
    std::vector<double> outside;
    for (int round = 0; round < repeats; ++round) {
      SetText(window.get(), ids::kTxtCommandLineParameters, parameters);
      Settle(window.get());
      Repaint(window.get());
      // A file list option is given the empty file made above; the others get a path that nothing
      // here creates. The hooks are set before the clock starts, so setting them is not measured.
      const Answerer answerer(isFile ? wad : TempPath(kPatchName));
      const double begin = NowMs();
      // The menu ids run in the order of kOptions: the option at index 2 is started by the first
      // id plus 2. Reordering one without the other would time the wrong command under a caption.
      SendMessageW(window.get(), WM_COMMAND,
                   MAKEWPARAM(ids::kMnuCommandLineParametersFirst + static_cast<int>(index), 0), 0);
      Repaint(window.get());
      const double spent = NowMs() - begin;
      whole.push_back(spent);
      // Takes out the time dialogs were open. A command of 120 ms whose dialog was open for 100
      // counts as 20 outside.
      outside.push_back(spent - answerer.OpenMs());
      Settle(window.get());
    }
    costs.push_back(OptionCost{std::string(option.caption.begin(), option.caption.end()),
                               Median(whole), Median(outside)});
  }
  DeleteFileW(wad.c_str());
  return costs;
}

double MeasureCreate(const std::wstring& list, int repeats) {
  const auto path = TempPath(kListName);
  const auto window = MainWindow();
  SetText(window.get(), ids::kTxtModlist, list);
  Settle(window.get());
  std::vector<double> times;
  for (int round = 0; round < repeats; ++round) {
    // Each round saves to a name that is not there yet, so no round meets the file of the one
    // before.
    DeleteFileW(path.c_str());
    const Answerer answerer(path);
    Click(window.get(), ids::kCmdCreateModlist);
    // A round in which the OK or the box was missed is dropped rather than counted as -1. If all
    // were missed, the function itself returns -1.
    if (const double spent = answerer.OkToBoxMs(); spent >= 0) times.push_back(spent);
    Settle(window.get());
  }
  DeleteFileW(path.c_str());
  return times.empty() ? -1 : Median(times);
}

EntryCommandCosts MeasureEntryCommand(EntryCommand command, std::size_t characters, int repeats) {
  auto expected = NumberedModlistOf(characters);
  const auto window = MainWindow();
  const HWND box = GetDlgItem(window.get(), ids::kTxtModlist);
  SetWindowTextW(box, expected.c_str());
  const PlainBox plain;
  SetWindowTextW(plain.box, expected.c_str());
  const int id =
      command == EntryCommand::Delete ? ids::kMnuEditDeleteEntry : ids::kMnuEditMoveEntryDown;
  std::vector<double> commands;
  std::vector<double> replaces;
  for (int round = 0; round < repeats; ++round) {
    // Worked out before either side runs, from the text both boxes should hold at that moment, so
    // both make the same change.
    const auto change = ChangeOf(command, expected);
    const auto runCommand = [&] {
      // The caret stands inside the line, not at its start, so the command has to find the bounds
      // of the line itself.
      const auto caret = static_cast<WPARAM>(change.start + kCaretColumn);
      SendMessageW(box, EM_SETSEL, caret, static_cast<LPARAM>(caret));
      Settle(window.get());
      Repaint(window.get());
      const double begin = NowMs();
      SendMessageW(window.get(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
      Repaint(window.get());
      commands.push_back(NowMs() - begin);
      Settle(window.get());
    };
    const auto runPlain = [&] {
      Settle(plain.window.get());
      Repaint(plain.window.get());
      const double begin = NowMs();
      SendMessageW(plain.box, EM_SETSEL, change.start, static_cast<LPARAM>(change.end));
      SendMessageW(plain.box, EM_REPLACESEL, TRUE,
                   reinterpret_cast<LPARAM>(change.replacement.c_str()));
      Repaint(plain.window.get());
      replaces.push_back(NowMs() - begin);
      Settle(plain.window.get());
    };
    // Each goes first in every other round.
    if (round % 2 == 0) {
      runCommand();
      runPlain();
    } else {
      runPlain();
      runCommand();
    }
    // Keeps the expected text in step for the next round. Deleting makes the list one line shorter
    // each time. Moving leaves its length and middle alone, so the same two places are swapped
    // back and forth.
    expected.replace(change.start, change.end - change.start, change.replacement);
  }
  const bool right = BoxText(box) == expected && BoxText(plain.box) == expected;
  return EntryCommandCosts{Median(commands), Median(replaces), right};
}

namespace {

// Passed through EnumThreadWindows by address. found stays null when no dialog matches, and
// callers test for that.
struct ThreadDialog {
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK ConsiderThreadDialog(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<ThreadDialog*>(lParam);
  wchar_t title[32] = {};
  GetWindowTextW(window, title, static_cast<int>(std::size(title)));
  // Class, visibility and exact title must all match, so a hidden dialog or the main window is
  // passed over. Returning FALSE further down ends the enumeration at the first match.
  if (!IsDialog(window) || !IsWindowVisible(window) || lstrcmpW(title, search.title) != 0) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

// The Find or Replace dialog the main window opened with `command`.
HWND OpenFindDialog(HWND window, int command, const wchar_t* title) {
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
  // The Find and Replace dialogs are modeless: the command returns while the dialog is still open,
  // so it can be looked up afterwards.
  Settle(window);
  ThreadDialog search{title, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), ConsiderThreadDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Unlike PostButton this sends the message, so it returns only after the dialog has handled the
// press, including any message box shown on the way.
void PressButton(HWND dialog, int id) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void ToTheTop(HWND box) {
  SendMessageW(box, EM_SETSEL, 0, 0);
  SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

// A numbered list with `matches` lines naming `wad` spread evenly over it;
// the others name kCommonWad.
std::wstring ListNaming(const wchar_t* wad, std::size_t characters, std::size_t matches) {
  const auto lines = NumberedModlistOf(characters);
  const std::size_t count = static_cast<std::size_t>(std::count(lines.begin(), lines.end(), L'\n'));
  const std::size_t every = std::max<std::size_t>(count / matches, 1);
  std::wstring list;
  // Room is reserved for the longer of the two names, whichever one is asked for.
  list.reserve(lines.size() + matches * std::size(kNewWad));
  std::size_t line = 0;
  for (std::size_t start = 0; start < lines.size(); ++line) {
    const auto end = lines.find(kCrLf, start) + kCrLfLength;
    auto text = lines.substr(start, end - start);
    if (line % every == 0 && line / every < matches) {
      text.replace(text.find(kCommonWad), std::size(kCommonWad) - 1, wad);
    }
    list += text;
    start = end;
  }
  return list;
}

}  // namespace

PairedCost MeasureFindNext(std::size_t characters, int pairs) {
  const auto list = NumberedModlistOf(characters) + kFoundLine;
  // The name stands only in the last line, so the search has to go through the whole list. The end
  // is 10 characters further, the length of the name without its closing null.
  const auto found = list.rfind(kFoundName);
  const auto foundEnd = found + std::size(kFoundName) - 1;
  const auto window = MainWindow();
  const HWND real = GetDlgItem(window.get(), ids::kTxtModlist);
  SetWindowTextW(real, list.c_str());
  const PlainWindow plain;
  SetWindowTextW(plain.box, list.c_str());
  // The search is made once in the dialog, as a user does before F3.
  if (const HWND dialog = OpenFindDialog(window.get(), ids::kMnuEditFind, kFindTitle)) {
    SetDlgItemTextW(dialog, kFindWhatBox, kFoundName);
    // The press makes the search that Find Next repeats later, and the second one closes the
    // dialog before anything is measured.
    PressButton(dialog, IDOK);
    PressButton(dialog, IDCANCEL);
  }
  std::vector<double> plenvar;
  std::vector<double> yardstick;
  bool right = true;
  for (int pair = 0; pair < pairs; ++pair) {
    // Both carets go back to the top, as the round before left them on the match in the last line.
    ToTheTop(real);
    ToTheTop(plain.box);
    SettleAndRepaint(window.get(), plain);
    RunPair(
        pair, window.get(), plain,
        [&] {
          const double begin = NowMs();
          SendMessageW(window.get(), WM_COMMAND, MAKEWPARAM(ids::kMnuEditFindNext, 0), 0);
          Repaint(window.get());
          plenvar.push_back(NowMs() - begin);
          DWORD start = 0;
          DWORD end = 0;
          // The positions are taken through pointers because the message's return value holds only
          // 16 bits for each, too few for a long list. This comes after the clock is read and is
          // not measured.
          SendMessageW(real, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
          right = right && start == found && end == foundEnd;
        },
        [&] {
          const double begin = NowMs();
          // A search must read the whole text, so the yardstick pays for that too before it
          // selects and shows the known place.
          const auto text = BoxText(plain.box);
          SendMessageW(plain.box, EM_SETSEL, found, static_cast<LPARAM>(foundEnd));
          SendMessageW(plain.box, EM_SCROLLCARET, 0, 0);
          Repaint(plain.window.get());
          yardstick.push_back(NowMs() - begin);
          right = right && text.size() == list.size();
        });
  }
  return Summary(plenvar, yardstick, right);
}

PairedCost MeasureReplaceAll(std::size_t characters, std::size_t matches, int pairs) {
  // Both lists differ only in the name of the changed file, so replacing one name everywhere in
  // the first gives exactly the second.
  const std::wstring lists[] = {ListNaming(kOldWad, characters, matches),
                                ListNaming(kNewWad, characters, matches)};
  const auto window = MainWindow();
  const HWND real = GetDlgItem(window.get(), ids::kTxtModlist);
  SetWindowTextW(real, lists[0].c_str());
  const PlainWindow plain;
  SetWindowTextW(plain.box, lists[0].c_str());
  const HWND dialog = OpenFindDialog(window.get(), ids::kMnuEditReplace, kReplaceTitle);
  if (!dialog) return PairedCost{};
  std::vector<double> plenvar;
  std::vector<double> yardstick;
  bool right = true;
  for (int pair = 0; pair < pairs; ++pair) {
    // Round after round the one name becomes the other and back.
    const bool back = pair % 2 != 0;
    SetDlgItemTextW(dialog, kFindWhatBox, back ? kNewWad : kOldWad);
    SetDlgItemTextW(dialog, kReplaceWithBox, back ? kOldWad : kNewWad);
    const auto& after = lists[back ? 0 : 1];
    SettleAndRepaint(window.get(), plain);
    RunPair(
        pair, window.get(), plain,
        [&] {
          const Answerer answerer(L"");
          // When the count box closes, the Replace dialog can become active again. Its first text
          // box has the same id as kFileNameEdit, so Answer would take it for a file dialog,
          // overwrite its text and press OK. This must follow the making of the Answerer, which
          // empties the set.
          watch.answered.insert(dialog);  // only the count box is answered
          const double begin = NowMs();
          PressButton(dialog, kReplaceAllButton);
          // Measured up to the appearance of the count box; answering and closing it are left out.
          // Without a new box the round gives -1.
          plenvar.push_back(watch.boxAt > begin ? watch.boxAt - begin : -1);
        },
        [&] {
          const double begin = NowMs();
          SendMessageW(plain.box, EM_SETSEL, 0, -1);
          SendMessageW(plain.box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(after.c_str()));
          Repaint(plain.window.get());
          yardstick.push_back(NowMs() - begin);
        });
    right = right && BoxText(real) == after && BoxText(plain.box) == after;
  }
  DestroyWindow(dialog);
  return Summary(plenvar, yardstick, right);
}

namespace {

// Puts Zorvane's location into the settings a main window made next reads.
void StoreZorvane(const std::wstring& program) {
  const auto folder = own_app_data::Current() + L"\\Plenvar";
  // Fails without harm when the folder is already there.
  CreateDirectoryW(folder.c_str(), nullptr);
  const auto bytes = settings_bytes::ZorvaneOnly(program);
  WriteBytes(folder + L"\\Settings.ini", bytes);
}

// Waits for what the started Zorvane wrote, takes it away and tells whether
// it is `commandLine`.
bool PlayedWith(const std::wstring& played, const std::wstring& commandLine) {
  // Both waits below share this start, so together they last no longer than kRunLimitMs.
  const double begin = NowMs();
  while (GetFileAttributesW(played.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (NowMs() - begin > kRunLimitMs) return false;
    Sleep(1);
  }
  std::string bytes;
  // The file may still be open for its writing: read once it can be moved.
  const auto taken = played + L".taken";
  while (!MoveFileW(played.c_str(), taken.c_str())) {
    if (NowMs() - begin > kRunLimitMs) return false;
    Sleep(1);
  }
  const HANDLE file =
      CreateFileW(taken.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
      bytes.append(buffer, read);
    CloseHandle(file);
  }
  // Moving and then deleting the file leaves nothing under the watched name, so the next wait
  // cannot end on an old result.
  DeleteFileW(taken.c_str());
  // The bytes are read as wide characters and compared whole, so any difference in quoting or
  // spacing counts as a wrong start.
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()),
                          bytes.size() / sizeof(wchar_t));
  return text == commandLine;
}

}  // namespace

PairedCost MeasurePlay(const std::wstring& program, std::size_t characters, int pairs) {
  const auto played = TempPath(kPlayedName);
  DeleteFileW(played.c_str());
  // A started process inherits the environment, so this must be set before either side starts one.
  // It is removed again at the end.
  SetEnvironmentVariableW(kPlayedVariable, played.c_str());
  // Must come before the main window is made, which reads these settings.
  StoreZorvane(program);
  const auto run = zorvane::RunFor(program, kPlayedIwad, kPlayedParameters);
  // The entry's files are in Zorvane's folder, so that the play asks nothing.
  const auto iwad = run.folder + L"\\" + kPlayedIwad;
  const auto wad = run.folder + L"\\" + kPlayedWad;
  WriteBytes(iwad, kPlayedIwadBytes);
  WriteBytes(wad, kPlayedWadBytes);
  const auto window = MainWindow();
  const HWND box = GetDlgItem(window.get(), ids::kTxtModlist);
  const auto list = NumberedModlistOf(characters);
  SetWindowTextW(box, list.c_str());
  // The search begins before the final break, so it finds the end of the line above. With three
  // 48-character lines it starts at 141, finds 94 and gives 96, the start of the last line. The
  // list needs at least two lines.
  const auto lastLine = list.rfind(kCrLf, list.size() - kCrLfLength - 1) + kCrLfLength;
  const PlainWindow plain;
  std::vector<double> plenvar;
  std::vector<double> yardstick;
  bool right = true;
  for (int pair = 0; pair < pairs; ++pair) {
    const auto caret = static_cast<WPARAM>(lastLine + kCaretColumn);
    SendMessageW(box, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    SettleAndRepaint(window.get(), plain);
    RunPair(
        pair, window.get(), plain,
        [&] {
          const double begin = NowMs();
          SendMessageW(window.get(), WM_COMMAND, MAKEWPARAM(ids::kMnuToolsPlayEntry, 0), 0);
          // The time ends when the command returns; waiting for the started program to write its
          // file comes after it.
          plenvar.push_back(NowMs() - begin);
          // PlayedWith stands first so that it runs even after a failure. The other way round, &&
          // would skip it and leave the file for the next side to take as its own.
          right = PlayedWith(played, run.commandLine) && right;
        },
        [&] {
          STARTUPINFOW startup{};
          startup.cb = sizeof(startup);
          PROCESS_INFORMATION process{};
          // CreateProcessW may write into the command line it is given, so it gets a copy and the
          // expected text stays unchanged.
          auto commandLine = run.commandLine;
          const double begin = NowMs();
          const bool started =
              CreateProcessW(run.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, run.folder.c_str(), &startup, &process) != 0;
          // Stops as soon as the process is created, to match the command's side. Waiting for its
          // end and reading its file are not measured.
          yardstick.push_back(NowMs() - begin);
          if (!started) {
            right = false;
            return;
          }
          CloseHandle(process.hThread);
          WaitForSingleObject(process.hProcess, kRunLimitMs);
          CloseHandle(process.hProcess);
          right = PlayedWith(played, run.commandLine) && right;
        });
  }
  SetEnvironmentVariableW(kPlayedVariable, nullptr);
  DeleteFileW(iwad.c_str());
  DeleteFileW(wad.c_str());
  // Playing an entry must leave the list as it was, so the text is part of the verdict.
  return Summary(plenvar, yardstick, right && BoxText(box) == list);
}

}  // namespace bench

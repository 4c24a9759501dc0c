// Drives the real windows of the program from a test: the test thread runs a
// command (and blocks in its modal loops), while a responder thread waits for
// each expected modal window, reads it and answers it like a user would.
//
// Nothing here waits for a fixed time: every wait is for a condition (a window
// appears or closes, a text changes, the queue is empty), with kWaitLimit as
// the most it waits before the test fails.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/shared/OwnAppData.h"

namespace driver {

inline constexpr int kMessageTextId = 0xFFFF;  // a message box's text
inline constexpr int kMessageIconId = 0x14;    // a message box's icon
inline constexpr int kFileNameBoxId = 0x47C;   // cmb13, the file dialogs' file-name box
// edt1, the file-name box of a hooked dialog given the pre-Windows-2000
// record, as the open dialogs are under Wine
inline constexpr int kFileNameEditId = 0x480;
inline constexpr wchar_t kDialogClass[] = L"#32770";
inline constexpr wchar_t kMenuClass[] = L"#32768";

// The longest a test waits for anything before it gives up and fails.
inline constexpr DWORD kWaitLimit = 15000;

// Checks `condition` until it holds or `limit` milliseconds have passed;
// true when it held. For a thread that does not own the windows it waits on
// (the responder, or a test watching another process).
bool WaitUntil(const std::function<bool()>& condition, DWORD limit = kWaitLimit);

// On the thread that owns the windows: handles its messages as the program's
// loop does until `condition` holds or `limit` has passed; true when it held.
bool PumpUntil(HWND mainWindow, const std::function<bool()>& condition, DWORD limit = kWaitLimit);

// Handles the test thread's messages as the program's loop does until its
// queue is empty (posted keys, the characters they make, paints, timers due).
// True when the program asked to quit meanwhile.
bool PumpUntilIdle(HWND mainWindow);

// Waits until the thread that owns `window` is back in a message loop, ready
// for input (it has answered a message sent to the window); false when it
// did not within `limit`.
bool WaitUntilAnswering(HWND window, DWORD limit = kWaitLimit);

// A key pressed and released, posted to `target` as the keyboard gives it.
void PostKey(HWND target, WPARAM key);

// A key pressed on the real keyboard while `modifiers` are held (SendInput),
// on the thread that owns the windows: it goes where the focus is, with the
// modifiers' state as the system keeps it. Handles the messages as the
// program's loop does until the thread has seen the key go down and every key
// come up again, and everything that caused; false if it did not.
bool PressChord(HWND mainWindow, const std::vector<WORD>& modifiers, WORD key);

std::wstring ClassOf(HWND window);
// The window's pixels as they are on the screen, its frame included, row by row.
std::vector<COLORREF> PixelsOf(HWND window);
// How many pixels of the window differ from what painting it whole shows.
std::size_t PixelsNotAsRepainted(HWND mainWindow, HWND window);
std::wstring TextOf(HWND window);
RECT ClientRectIn(HWND control, HWND parent);  // the control's rectangle in parent client pixels
// The font a control draws with; all zero when it has none of its own.
LOGFONTW FontOf(HWND control);
// Whether a control draws in the program's dialog font: MS Sans Serif, or its
// scalable twin where the system has it, 8 points at `dpi`.
bool DrawsInDialogFont(HWND control, UINT dpi);

// The thread's window that has the keyboard focus, seen from any thread.
HWND FocusOf(DWORD thread);
// A dialog or message box the thread shows, if any, seen from any thread.
HWND ShownDialogOf(DWORD thread);

// What a modal window showed when the responder found it.
enum class Icon { None, Error, Warning, Information, Other };

struct Seen {
  std::wstring title;
  Icon icon = Icon::None;  // of a message box
  std::wstring text;       // message text of a message box
  bool ok = false;         // which buttons it had
  bool yes = false;
  bool no = false;
  bool cancel = false;
};

class Responder {
 public:
  using Handler = std::function<void(HWND)>;

  explicit Responder(DWORD uiThread = GetCurrentThreadId()) : uiThread_(uiThread) {}

  // Waits for a window of class `className` titled `title` (any title when
  // empty) and hands it to `handler`, which makes it close; the next step
  // starts when it has closed.
  Responder& Expect(std::wstring title, Handler handler, std::wstring className = kDialogClass);
  // As Expect, for a handler that leaves the window open (the next step
  // starts at once).
  Responder& ExpectStaysOpen(std::wstring title, Handler handler);
  // A message box: records it and presses `button`.
  Responder& ExpectBox(std::wstring title, int button);
  // A modeless dialog the test keeps open meanwhile: not taken for a stray.
  Responder& LeaveOpen(HWND dialog);

  // Runs `action` on this thread while the expected windows are answered in
  // order; any other dialog that shows up is recorded and cancelled.
  void Run(const std::function<void()>& action);

  std::vector<Seen> seen;        // every expected window, in order
  std::vector<Seen> unexpected;  // windows nobody expected
  bool timedOut = false;

 private:
  struct Step {
    std::wstring title;
    std::wstring className;
    Handler handler;
    bool closes = true;
  };
  DWORD uiThread_;
  std::vector<Step> steps_;
  std::vector<HWND> leftOpen_;
};

Seen Read(HWND dialog);
void Press(HWND dialog, int id);

// The names of the files in a folder, sorted.
std::vector<std::wstring> FileNames(const std::wstring& folder);

// A fresh folder under the temporary folder, removed with its files at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::wstring& path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }
  std::vector<std::wstring> Names() const { return FileNames(path_); }

 private:
  std::wstring path_;
};

// The folder the recovery copies of this process and its programs go to.
std::wstring RecoveryFolder();

using own_app_data::RemoveTree;

// The whole file; "<missing>" when it cannot be opened. The file stays free
// to be deleted or replaced while it is read.
std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);

}  // namespace driver

/*
 * Drives the program's windows from a test and reads back what they show. A test's action runs on
 * the window's own thread, where a modal dialog holds it up, so Responder finds, reads and answers
 * dialogs from a second thread. Waiting comes in two kinds: PumpUntil and PumpUntilIdle handle
 * messages and belong on the window's thread, while WaitUntil only sleeps and suits the helper
 * thread. The rest compares pixels and fonts, sends keys, and makes, reads and removes the files
 * that tests work on.
 */
#include "tests/win32/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>

#include "editor/win32/MainWindow.h"
#include "editor/win32/MessageLoop.h"
#include "tests/shared/TestText.h"

namespace driver {

namespace {

// How often a condition that no message announces is looked at again.
constexpr DWORD kPollMilliseconds = 5;

// Carries the question into the window enumeration and the answer back out. An empty title matches
// any title.
struct Search {
  std::wstring title;
  std::wstring className;
  std::vector<HWND> passedOver;
  HWND found = nullptr;
};

// Returning TRUE goes on to the next window and FALSE stops at the match. The title is checked
// last because reading it sends a message to the window's thread and waits for the reply.
BOOL CALLBACK Consider(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  if (!IsWindowVisible(window) || ClassOf(window) != search.className) return TRUE;
  if (std::find(search.passedOver.begin(), search.passedOver.end(), window) !=
      search.passedOver.end()) {
    return TRUE;
  }
  if (!search.title.empty() && TextOf(window) != search.title) return TRUE;
  search.found = window;
  return FALSE;
}

// Gives the first visible match, or null. The enumeration finishes before the call returns, so the
// local search can be passed by address.
HWND FindThreadWindow(DWORD thread, const std::wstring& className, const std::wstring& title,
                      const std::vector<HWND>& passedOver = {}) {
  Search search{title, className, passedOver};
  EnumThreadWindows(thread, Consider, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK ConsiderIcon(HWND child, LPARAM lParam) {
  // The type is a number in the low bits, not a set of flags, so it is masked and compared whole.
  // SS_ICON is 3 and SS_CENTER is 1, so a plain bit test would take centred text for an icon.
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
  if (ClassOf(child) != L"Static" || (style & SS_TYPEMASK) != SS_ICON) return TRUE;
  *reinterpret_cast<HWND*>(lParam) = child;
  return FALSE;
}

// The static control that shows a message box's icon (its ID differs between
// platforms).
HWND IconControlOf(HWND dialog) {
  HWND icon = nullptr;
  EnumChildWindows(dialog, ConsiderIcon, reinterpret_cast<LPARAM>(&icon));
  return icon;
}

}  // namespace

std::wstring ClassOf(HWND window) {
  // Window class names have at most 256 characters. If the call fails, the zeroed buffer gives an
  // empty string.
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One more than the length leaves room for the terminating null, and the text is then cut to
  // what was really copied. For "Plenvar" that is a buffer of 8, 7 copied and a size of 7. The
  // reported length may be larger than the text.
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

LOGFONTW FontOf(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW logFont{};
  // A control that was given no font answers null, and the description then stays all zero.
  if (font) GetObjectW(font, sizeof(logFont), &logFont);
  return logFont;
}

bool DrawsInDialogFont(HWND control, UINT dpi) {
  const auto font = FontOf(control);
  // Eight points at 96 dpi is 8 * 96 / 72 = 10.67, which MulDiv rounds to 11, so the expected
  // height is -11.
  const std::wstring_view face = font.lfFaceName;
  // Negative: the height of the characters, in pixels.
  return font.lfHeight == -MulDiv(8, static_cast<int>(dpi), 72) &&
         (face == L"MS Sans Serif" || face == L"Microsoft Sans Serif");
}

RECT ClientRectIn(HWND control, HWND parent) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // Converts the rectangle's two corners from the screen to the parent's client area. The size is
  // still that of the whole control, borders included.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

HWND FocusOf(DWORD thread) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is set first. Unlike GetFocus, it can be asked about
  // another thread.
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

HWND ShownDialogOf(DWORD thread) {
  return FindThreadWindow(thread, kDialogClass, L"");
}

// Takes down what a dialog shows while it is still open. A control that is not there leaves its
// member as Seen starts it.
Seen Read(HWND dialog) {
  Seen seen;
  seen.title = TextOf(dialog);
  if (const HWND text = GetDlgItem(dialog, kMessageTextId)) seen.text = TextOf(text);
  if (const HWND icon = IconControlOf(dialog)) {
    // The system icons are shared, so loading one again gives the same handle, and comparing
    // handles tells which icon is shown.
    const auto shown = reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0));
    seen.icon = shown == LoadIconW(nullptr, IDI_ERROR)         ? Icon::Error
                : shown == LoadIconW(nullptr, IDI_WARNING)     ? Icon::Warning
                : shown == LoadIconW(nullptr, IDI_INFORMATION) ? Icon::Information
                                                               : Icon::Other;
  }
  seen.ok = GetDlgItem(dialog, IDOK) != nullptr;
  seen.yes = GetDlgItem(dialog, IDYES) != nullptr;
  seen.no = GetDlgItem(dialog, IDNO) != nullptr;
  seen.cancel = GetDlgItem(dialog, IDCANCEL) != nullptr;
  return seen;
}

// Posts what a click on the button would send. As it is posted, the helper thread does not wait
// while the dialog handles it, even if that opens another dialog.
void Press(HWND dialog, int id) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

Responder& Responder::Expect(std::wstring title, Handler handler, std::wstring className) {
  steps_.push_back(Step{std::move(title), std::move(className), std::move(handler)});
  return *this;
}

// For a window that its handler leaves open: Run goes on to the next step without waiting for it
// to close. If it is of the dialog class and outlasts the steps, it must also be named to
// LeaveOpen, or it is taken for a stray.
Responder& Responder::ExpectStaysOpen(std::wstring title, Handler handler) {
  steps_.push_back(Step{std::move(title), kDialogClass, std::move(handler), false});
  return *this;
}

Responder& Responder::ExpectBox(std::wstring title, int button) {
  // The button is captured by value because the handler runs later, on the helper thread, after
  // this call has returned.
  return Expect(std::move(title), [button](HWND box) { Press(box, button); });
}

// Only the search for strays passes over these windows. A later step can still find one by its
// title.
Responder& Responder::LeaveOpen(HWND dialog) {
  leftOpen_.push_back(dialog);
  return *this;
}

// Runs the action on the calling thread while a helper thread works through the steps in the order
// they were added. The helper goes on until the action returns, so a dialog nobody expected cannot
// hold the test up for good.
void Responder::Run(const std::function<void()>& action) {
  std::atomic<bool> done{false};
  std::thread helper([&] {
    for (const auto& step : steps_) {
      HWND window = nullptr;
      WaitUntil([&] {
        window = FindThreadWindow(uiThread_, step.className, step.title);
        return window != nullptr;
      });
      // A window can be visible before its thread is back to handling messages, so it must answer
      // once before it is read or used.
      if (!window || !WaitUntilAnswering(window)) {
        timedOut = true;
        ADD_FAILURE() << "no window titled \"" << test_text::Utf8(step.title)
                      << "\" appeared and became ready";
        // The steps left over are dropped, but the loop below still closes open dialogs so that
        // the action can return.
        break;
      }
      // Read before the handler runs, since the handler may close the window.
      seen.push_back(Read(window));
      step.handler(window);
      if (step.closes &&
          !WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); })) {
        timedOut = true;
        ADD_FAILURE() << "the window titled \"" << test_text::Utf8(step.title)
                      << "\" did not close";
        break;
      }
    }
    // Whatever else shows up before the action ends was not expected: note it and close it.
    while (!done) {
      HWND stray = nullptr;
      // Also ends when the action is done, so the join below is not held up for the full time
      // limit.
      WaitUntil([&] {
        stray = FindThreadWindow(uiThread_, kDialogClass, L"", leftOpen_);
        return done || stray != nullptr;
      });
      if (!stray || !WaitUntilAnswering(stray)) continue;
      unexpected.push_back(Read(stray));
      // Presses the first of these that the box has. One with only Yes and No gets No, and Yes is
      // never pressed.
      for (const int id : {IDCANCEL, IDNO, IDOK}) {
        if (GetDlgItem(stray, id)) {
          Press(stray, id);
          break;
        }
      }
      WaitUntil([&] { return !IsWindow(stray) || !IsWindowVisible(stray); });
    }
  });
  action();
  done = true;
  // The helper writes its records without a lock, so they may be read here only after it has
  // ended.
  helper.join();
  for (const auto& stray : unexpected) {
    ADD_FAILURE() << "unexpected dialog \"" << test_text::Utf8(stray.title)
                  << "\": " << test_text::Utf8(stray.text);
  }
}

// The condition is looked at before the clock, so even a limit of 0 tests it once. No messages are
// handled meanwhile, so a condition that needs the calling thread's own windows to act would not
// come true.
bool WaitUntil(const std::function<bool()>& condition, DWORD limit) {
  const ULONGLONG start = GetTickCount64();
  while (!condition()) {
    if (GetTickCount64() - start >= limit) return false;
    Sleep(kPollMilliseconds);
  }
  return true;
}

namespace {

// Handles every message waiting for this thread; notes a request to quit.
void HandleWaiting(HWND mainWindow, bool& quit) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The request to quit is taken out of the queue and only noted, so the messages behind it
      // are still handled.
      quit = true;
      continue;
    }
    editor::win32::DispatchProgramMessage(mainWindow, message);
  }
}

}  // namespace

bool PumpUntil(HWND mainWindow, const std::function<bool()>& condition, DWORD limit) {
  const ULONGLONG start = GetTickCount64();
  bool quit = false;
  for (;;) {
    // Messages come before the condition, so the effects of those already waiting are counted in
    // the first look.
    HandleWaiting(mainWindow, quit);
    if (condition()) return true;
    const ULONGLONG waited = GetTickCount64() - start;
    if (waited >= limit) return false;
    // Back as soon as a message arrives; the condition may also change on
    // another thread, so it is looked at again after a short while.
    const auto pause = static_cast<DWORD>(std::min<ULONGLONG>(kPollMilliseconds, limit - waited));
    const HANDLE noHandles[1] = {};
    // MWMO_INPUTAVAILABLE makes this return for messages that were already in the queue. Without
    // it, only newly arrived ones would end the wait early.
    MsgWaitForMultipleObjectsEx(0, noHandles, pause, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

bool PumpUntilIdle(HWND mainWindow) {
  bool quit = false;
  do {
    HandleWaiting(mainWindow, quit);
  } while (HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0);
  return quit;
}

bool WaitUntilAnswering(HWND window, DWORD limit) {
  DWORD_PTR result = 0;
  // WM_NULL asks for nothing. A reply only shows that the window's thread is handling messages,
  // and 0 means that it failed or ran out of time.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, limit, &result) != 0;
}

std::vector<COLORREF> PixelsOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const HDC screen = GetWindowDC(window);
  const HDC memory = CreateCompatibleDC(screen);
  // Made to match the window's DC, because a new memory DC starts with a monochrome bitmap and
  // would give a black and white copy.
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  std::vector<COLORREF> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
  }
  // The bitmap has to be taken out of the DC before it can be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

// Counts the pixels that a full repaint changes, which shows whether the window was drawn
// correctly before it. The first picture must be taken before the repaint is forced. If the size
// changed in between, the larger pixel count is returned.
std::size_t PixelsNotAsRepainted(HWND mainWindow, HWND window) {
  PumpUntilIdle(mainWindow);
  const auto shown = PixelsOf(window);
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ERASENOW);
  PumpUntilIdle(mainWindow);
  const auto whole = PixelsOf(window);
  if (shown.size() != whole.size()) return std::max(shown.size(), whole.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] != whole[i] ? 1 : 0;
  return differing;
}

// Posted key messages do not change the keyboard state, so this suits single keys. PressChord is
// for keys held together.
void PostKey(HWND target, WPARAM key) {
  constexpr LPARAM kPressed = 1;            // repeat count 1
  constexpr LPARAM kReleased = 0xC0000001;  // repeat count 1, was down, going up
  PostMessageW(target, WM_KEYDOWN, key, kPressed);
  PostMessageW(target, WM_KEYUP, key, kReleased);
}

namespace {

// The keys whose release the thread has not taken from its queue yet.
std::vector<WORD> keysAwaited;

LRESULT CALLBACK OnKeyTaken(int code, WPARAM key, LPARAM flags) {
  constexpr LPARAM kGoingUp = static_cast<LPARAM>(0x80000000);
  // Bit 31 is set when the key goes up. HC_ACTION leaves out messages that were only peeked at and
  // remain in the queue, so a release is counted once, when it is taken.
  if (code == HC_ACTION && (flags & kGoingUp) != 0) {
    const auto found = std::find(keysAwaited.begin(), keysAwaited.end(), static_cast<WORD>(key));
    if (found != keysAwaited.end()) keysAwaited.erase(found);
  }
  return CallNextHookEx(nullptr, code, key, flags);
}

}  // namespace

// Presses the modifiers in order, then the key, and lets go in reverse. Two modifiers and a key
// make 6 events: down, down, down, up, up, up. The result is false if the events were not all
// accepted or their releases were not seen in time.
bool PressChord(HWND mainWindow, const std::vector<WORD>& modifiers, WORD key) {
  std::vector<INPUT> events;
  const auto press = [&events](WORD virtualKey, DWORD flags) {
    INPUT event{};
    event.type = INPUT_KEYBOARD;
    event.ki.wVk = virtualKey;
    event.ki.dwFlags = flags;
    events.push_back(event);
  };
  for (const WORD modifier : modifiers) press(modifier, 0);
  press(key, 0);
  press(key, KEYEVENTF_KEYUP);
  for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
    press(*modifier, KEYEVENTF_KEYUP);
  }
  // The keyboard hook sees each key as the thread takes it from its queue,
  // inside a modal loop too.
  keysAwaited = modifiers;
  // The list is filled before anything is sent, as the hook crosses off one entry for each
  // release.
  keysAwaited.push_back(key);
  const HHOOK hook = SetWindowsHookExW(WH_KEYBOARD, OnKeyTaken, nullptr, GetCurrentThreadId());
  const auto count = static_cast<UINT>(events.size());
  const bool sent = SendInput(count, events.data(), sizeof(INPUT)) == count;
  const bool seen = sent && PumpUntil(mainWindow, [] { return keysAwaited.empty(); });
  // The last release being taken does not mean that its effects are done, so what is still queued
  // is handled before the hook goes.
  PumpUntilIdle(mainWindow);
  UnhookWindowsHookEx(hook);
  return seen;
}

TempFolder::TempFolder() {
  wchar_t base[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, base);
  static int counter = 0;
  // The process ID keeps test programs that run side by side apart, and the counter does the same
  // for folders within one process.
  path_ = std::wstring(base) + L"plenvar-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter);
  CreateDirectoryW(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() {
  for (const auto& name : Names()) {
    const auto file = File(name);
    // A read-only file cannot be deleted, so attributes a test may have set are cleared first.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(file.c_str());
  }
  SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(path_.c_str());
}

std::vector<std::wstring> FileNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The order in which Windows lists names depends on the file system, so they are sorted for
  // tests to compare.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadBytes(const std::wstring& path) {
  // Shared with everything, as a look that must not get in the way: a file a
  // test reads while the program deletes or replaces it is still deleted or
  // replaced.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  // This marker sets a file that cannot be opened apart from an empty one, which gives an empty
  // string.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
    bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::wstring RecoveryFolder() {
  // Worked out at each call from the application data folder in use at that moment. The folder
  // itself is not created here.
  return own_app_data::Current() + L"\\Plenvar\\Recovery";
}

}  // namespace driver

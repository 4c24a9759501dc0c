/*
 * Pumps the calling thread's messages while a check runs elsewhere, and turns what arrives into
 * one WaitEvent per call of Next. Begin makes a hidden listener window and starts a timer, and it
 * has to come before Wake, which posts to that listener. The window procedures raise flags that
 * Next tests before it waits for another message. ShowProgress makes the visible window on its
 * first call and disables the owner; End undoes both and leaves the listener for the next wait.
 */
#include "zorvane/win32/ProgressWindow.h"

#include <commctrl.h>

#include <string>
#include <system_error>

#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "zorvane/CheckDialogIds.h"
#include "zorvane/CheckTexts.h"

namespace zorvane::win32 {

namespace {

constexpr wchar_t kListenerClass[] = L"PlenvarCheckListener";
// What the check's threads post to the listener when they have news.
constexpr UINT kWakeMessage = WM_APP + 1;
constexpr UINT_PTR kDelayTimer = 1;

UINT delayForTests = 0;
// Kept apart from the value so that a delay of 0 can be asked for too.
bool delaySetForTests = false;

// The progress window's layout in pixels at 96 DPI.
constexpr SIZE kClient{300, 95};
struct Place {
  int id;
  int left;
  int top;
  int width;
  int height;
};
// Cancel ends at 199 + 89 = 288, in line with the right edge of the text and the bar (12 + 276),
// which leaves a margin of 12 in the 300 pixels.
constexpr Place kPlaces[] = {
    {IDC_CHECK_PROGRESS_TEXT, 12, 12, 276, 17},
    {IDC_CHECK_PROGRESS_BAR, 12, 33, 276, 17},
    {IDCANCEL, 199, 60, 89, 25},
};

// Covers keys, the mouse in the client area, and the mouse on the frame and title bar.
bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// The listener keeps its pointer in GWLP_USERDATA, the dialog in DWLP_USER. Null until the
// window's creation message has stored it.
ProgressWindow* WaitOf(HWND window, int slot) {
  return reinterpret_cast<ProgressWindow*>(GetWindowLongPtrW(window, slot));
}

LRESULT CALLBACK ListenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Goes on to DefWindowProcW after storing the pointer, since creation fails unless WM_NCCREATE
  // gets TRUE.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (ProgressWindow* wait = WaitOf(window, GWLP_USERDATA)) {
    if (message == kWakeMessage) {
      wait->OnWoken();
      return 0;
    }
    if (message == WM_TIMER && wParam == kDelayTimer) {
      wait->OnDelayPassed();
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

INT_PTR CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrW(window, DWLP_USER, lParam);
      return TRUE;
    }
    ProgressWindow* wait = WaitOf(window, DWLP_USER);
    if (!wait) return FALSE;
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        wait->OnCancel();
        return TRUE;
      // The window is not destroyed here: closing counts as a cancel, and End takes the window
      // away.
      case WM_CLOSE:
        wait->OnCancel();
        return TRUE;
      case WM_DPICHANGED:
        wait->OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
      default:
        return FALSE;
    }
  } catch (...) {
    // Nothing leaves a dialog procedure: what failed counts as a cancel.
    if (ProgressWindow* wait = WaitOf(window, DWLP_USER)) wait->OnCancel();
    return TRUE;
  }
}

void ThrowLastError() {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

HWND MakeListener(HINSTANCE instance, ProgressWindow& wait) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = ListenerProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kListenerClass;
  // The class stays registered for the whole process, so a second ProgressWindow finds it there
  // already, which is no failure.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError();
  }
  // HWND_MESSAGE makes a message-only window, which is never shown and gets no broadcasts. `wait`
  // reaches ListenerProc through lpCreateParams.
  const HWND listener = CreateWindowExW(0, kListenerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, instance, &wait);
  if (!listener) ThrowLastError();
  return listener;
}

}  // namespace

void ProgressWindow::UseDelayForTests(UINT delay) {
  delayForTests = delay;
  delaySetForTests = true;
}

ProgressWindow::~ProgressWindow() {
  // Before the listener is destroyed, because End still uses it for the timer and the late
  // messages.
  End();
  if (listener_) DestroyWindow(listener_);
}

void ProgressWindow::Wake() {
  // Posting returns at once and leaves the flags to the thread that owns the listener. Several
  // wakes may merge into a single Woken, as woken_ holds no count.
  PostMessageW(listener_, kWakeMessage, 0, 0);
}

void ProgressWindow::Begin() {
  if (!listener_) listener_ = MakeListener(instance_, *this);
  // Nothing left over from an earlier wait may show up as an event of this one.
  woken_ = false;
  delayPassed_ = false;
  cancelPressed_ = false;
  waiting_ = true;
  ownerWasEnabled_ = false;
  SetTimer(listener_, kDelayTimer, delaySetForTests ? delayForTests : kProgressDelay, nullptr);
}

void ProgressWindow::OnDelayPassed() {
  // A timer set by SetTimer repeats until it is killed, and the delay should be reported once.
  KillTimer(listener_, kDelayTimer);
  delayPassed_ = true;
}

// Gives one event a call and keeps the others. If news and the delay both came in while the
// progress window was being dragged, this call returns Woken and the next returns DelayPassed
// without waiting.
WaitEvent ProgressWindow::Next() {
  MSG message{};
  while (true) {
    // A cancel first: once pressed, nothing more is shown, however far the threads are.
    if (cancelPressed_) {
      cancelPressed_ = false;
      return WaitEvent::CancelPressed;
    }
    if (woken_) {
      woken_ = false;
      return WaitEvent::Woken;
    }
    if (delayPassed_) {
      delayPassed_ = false;
      return WaitEvent::DelayPassed;
    }
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // 0 means WM_QUIT and -1 a failed call; both end the wait as a cancel.
    if (got == 0 || got == -1) {
      // The program is asked to end: the loop that waits for that hears it again.
      PostQuitMessage(got == 0 ? static_cast<int>(message.wParam) : 0);
      return WaitEvent::CancelPressed;
    }
    // Needed while the owner is still enabled, before any progress shows. The input is taken off
    // the queue and dropped, so it does not act on the owner after the check.
    if (IsInput(message.message) && (message.hwnd == owner_ || IsChild(owner_, message.hwnd))) {
      continue;
    }
    // Gives the progress window its Tab, Enter and Esc keys. A message handled here must not be
    // dispatched a second time.
    if (progress_ && IsDialogMessageW(progress_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ProgressWindow::ShowProgress(const std::wstring& text, std::size_t done, std::size_t total) {
  const bool first = !progress_;
  if (first) MakeProgress();
  SetDlgItemTextW(progress_, IDC_CHECK_PROGRESS_TEXT, text.c_str());
  const HWND bar = GetDlgItem(progress_, IDC_CHECK_PROGRESS_BAR);
  // With the range at 0 to `total`, `done` is the position itself: 3 of 12 fills a quarter. Both
  // are set before the window is first shown.
  SendMessageW(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
  SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(done), 0);
  if (!first) return;
  // Modal from here on. A check that ends before it has no window to show,
  // so the window is not switched off and on again for it: the wait drops
  // its input all the same.
  ownerWasEnabled_ = EnableWindow(owner_, FALSE) == 0;
  ShowWindow(progress_, SW_SHOW);
  SetFocus(GetDlgItem(progress_, IDCANCEL));
}

void ProgressWindow::MakeProgress() {
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&classes);
  progress_ = CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_CHECK_PROGRESS), owner_,
                                 ProgressProc, reinterpret_cast<LPARAM>(this));
  // progress_ is still null when this throws, so End has no window to destroy.
  if (!progress_) ThrowLastError();
  SetWindowTextW(progress_, std::wstring(kCheckTitle).c_str());
  SetDlgItemTextW(progress_, IDCANCEL, std::wstring(kCancelButton).c_str());
  // Before centring, which depends on the window's size.
  Layout(::win32::DpiForWindow(progress_));
  RECT owner{};
  GetWindowRect(owner_, &owner);
  ::win32::CentreOver(progress_, owner);
}

void ProgressWindow::End() {
  // Makes a second End harmless, such as the destructor's after a wait already ended.
  if (!waiting_) return;
  waiting_ = false;
  KillTimer(listener_, kDelayTimer);
  // News that came too late for this check are not heard by the next.
  MSG late{};
  // Takes only the listener's wake messages; whatever else is queued stays for the program's own
  // loop.
  while (PeekMessageW(&late, listener_, kWakeMessage, kWakeMessage, PM_REMOVE)) {
  }
  // The owner takes input again before the window goes, so that it is the
  // one activated, as after any modal window.
  if (ownerWasEnabled_) EnableWindow(owner_, TRUE);
  if (progress_) DestroyWindow(progress_);
  // The next check's ShowProgress tells by this null that it must make a new window.
  progress_ = nullptr;
}

void ProgressWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  SetWindowPos(progress_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Layout(dpi);
}

// The controls use the font without owning it, so font_ has to live as long as they do.
void ProgressWindow::Layout(UINT dpi) {
  ::win32::ApplyDpi(progress_, dpi, kClient, font_, [&](HFONT font) {
    for (const auto& place : kPlaces) {
      const HWND control = GetDlgItem(progress_, place.id);
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      ::win32::PlaceControl(control, place.left, place.top, place.width, place.height, dpi);
    }
  });
}

}  // namespace zorvane::win32

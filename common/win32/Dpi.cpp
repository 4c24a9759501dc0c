/*
 * Fits fonts, window frames and client areas to a DPI. ApplyDpi drives a layout: it makes the
 * font, lets the caller place the controls, then calls SizeToClient, which sets a computed outer
 * size and has CorrectClientSize even out what the real frame makes different. The DPI functions
 * missing from older systems are looked up once, kept in function-local statics, and replaced by
 * system-wide calls when the lookup gives null.
 */
#include "common/win32/Dpi.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/win32/SystemLibrary.h"

namespace win32 {

namespace {

constexpr int kDialogFontPoints = 8;
constexpr int kPointsPerInch = 72;
// The labels and buttons are sized for MS Sans Serif 8 pt. Its TrueType
// twin scales cleanly at any DPI; where it is missing the classic face is used.
constexpr wchar_t kScalableFontFace[] = L"Microsoft Sans Serif";
constexpr wchar_t kClassicFontFace[] = L"MS Sans Serif";

void SetFaceName(LOGFONTW& font, std::wstring_view face) {
  // LOGFONTW holds the face in a fixed array, so a longer name is cut to leave room for the
  // terminator.
  const auto length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), length, font.lfFaceName);
  font.lfFaceName[length] = L'\0';
}

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool HasFontFamily(const wchar_t* face) {
  LOGFONTW wanted{};
  // With DEFAULT_CHARSET the face is looked for in every character set, so the answer does not
  // hang on the system's language.
  wanted.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(wanted, face);
  bool found = false;
  const HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

const wchar_t* DialogFontFace() {
  // The installed fonts are searched on the first call only; a font added later is not noticed
  // until the program starts again.
  static const wchar_t* const face =
      HasFontFamily(kScalableFontFace) ? kScalableFontFace : kClassicFontFace;
  return face;
}

constexpr char kGetDpiForSystem[] = "GetDpiForSystem";
constexpr char kGetDpiForWindow[] = "GetDpiForWindow";
constexpr char kAdjustForDpi[] = "AdjustWindowRectExForDpi";

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

}  // namespace

UINT SystemDpi() {
  static const auto getDpiForSystem = SystemFunction<GetDpiForSystemFn>(kUser, kGetDpiForSystem);
  if (getDpiForSystem) return getDpiForSystem();
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

UINT DpiForWindow(HWND window) {
  static const auto getDpiForWindow = SystemFunction<GetDpiForWindowFn>(kUser, kGetDpiForWindow);
  if (getDpiForWindow && window) {
    const UINT dpi = getDpiForWindow(window);
    // Zero means the handle is not a valid window. Passed on, it would scale every size to
    // nothing, so the system's DPI stands in.
    if (dpi != 0) return dpi;
  }
  return SystemDpi();
}

SIZE WindowSizeForClient(int width, int height, DWORD style, DWORD exStyle, bool hasMenu,
                         UINT dpi) {
  static const auto adjustForDpi = SystemFunction<AdjustWindowRectExForDpiFn>(kUser, kAdjustForDpi);
  RECT rect{0, 0, width, height};
  if (adjustForDpi) {
    adjustForDpi(&rect, style, hasMenu, exStyle, dpi);
  } else {
    // This call knows nothing of `dpi` and uses the system's frame metrics; SizeToClient corrects
    // a difference afterwards.
    AdjustWindowRectEx(&rect, style, hasMenu, exStyle);
  }
  // The frame grows outwards from the client area, so left and top turn negative: 0 to 300 with 8
  // pixels on each side becomes -8 to 308, a width of 316.
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

bool CorrectClientSize(HWND window, int width, int height) {
  RECT client{};
  GetClientRect(window, &client);
  // A client rectangle starts at 0,0, so its right and bottom are its width and height.
  if (client.right == width && client.bottom == height) return false;
  RECT frame{};
  GetWindowRect(window, &frame);
  // The outer size changes by what the client area lacks: a window 316 wide whose client area is
  // 290 instead of 300 becomes 326.
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + width - client.right,
               frame.bottom - frame.top + height - client.bottom, kResizeOnly);
  return true;
}

void SizeToClient(HWND window, int width, int height, UINT dpi) {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  const SIZE size =
      WindowSizeForClient(width, height, style, exStyle, GetMenu(window) != nullptr, dpi);
  SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, kResizeOnly);
  CorrectClientSize(window, width, height);
}

void ApplyDpi(HWND window, UINT dpi, SIZE client, UniqueFont& font,
              const std::function<void(HFONT)>& placeControls) {
  auto scaled = CreateDialogFont(dpi);
  placeControls(scaled.get());
  font = std::move(scaled);
  SizeToClient(window, Scale(client.cx, dpi), Scale(client.cy, dpi), dpi);
}

UniqueFont CreateDialogFont(UINT dpi) {
  LOGFONTW font{};
  // A negative height asks for the height of the characters, not of their cell. 8 points give -11
  // at 96 DPI (10.67 rounded) and -16 at 144 DPI.
  font.lfHeight = -MulDiv(kDialogFontPoints, static_cast<int>(dpi), kPointsPerInch);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  SetFaceName(font, DialogFontFace());
  return UniqueFont(CreateFontIndirectW(&font));
}

}  // namespace win32

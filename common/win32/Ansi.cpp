/*
 * Converts text between UTF-16 and a Windows code page, and turns system error numbers into
 * readable text. Both directions call the system twice, first to measure and then to fill a buffer
 * of that size. Encode reports failure through Failed, which takes its reason from
 * SystemErrorText, whereas FromAnsi returns an empty string when measuring fails.
 */
#include "common/win32/Ansi.h"

#include <climits>

#include "common/Text.h"

namespace win32 {

namespace {

constexpr std::wstring_view kUnknownSystemError = L"System error ";
constexpr std::wstring_view kSentenceEnd = L".";
// What a failed conversion that set no error of its own reports.
constexpr DWORD kConversionFailure = ERROR_NO_UNICODE_TRANSLATION;

EncodedText Failed(DWORD error) {
  EncodedText failed;
  failed.ok = false;
  failed.reason = SystemErrorText(error);
  return failed;
}

}  // namespace

EncodedText ToAnsi(const std::wstring& value) {
  return Encode(value, CP_ACP);
}

EncodedText Encode(std::wstring_view value, UINT codePage) {
  EncodedText encoded;
  if (value.empty()) return encoded;
  // The conversion counts in int; the size is checked before any character is read.
  if (value.size() > static_cast<std::size_t>(INT_MAX)) return Failed(ERROR_ARITHMETIC_OVERFLOW);
  // UTF-8 holds every character and takes no flags.
  const bool utf8 = codePage == CP_UTF8 || (codePage == CP_ACP && GetACP() == CP_UTF8);
  // Best-fit mapping would swap in look-alike characters without setting usedDefault, so the loss
  // would go unseen.
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  // For UTF-8 the system rejects the call unless this pointer is null.
  BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;
  const int length = static_cast<int>(value.size());
  const int size = WideCharToMultiByte(codePage, flags, value.data(), length, nullptr, 0, nullptr,
                                       usedDefaultOut);
  if (size <= 0) return Failed(LastErrorOr(kConversionFailure));
  // With an explicit length no closing NUL is counted or written, so the size is exactly the
  // encoded text's.
  encoded.bytes.resize(static_cast<std::size_t>(size));
  if (WideCharToMultiByte(codePage, flags, value.data(), length, encoded.bytes.data(), size,
                          nullptr, usedDefaultOut) != size) {
    return Failed(LastErrorOr(kConversionFailure));
  }
  encoded.lossy = usedDefault != FALSE;
  return encoded;
}

std::wstring FromAnsi(const std::string& bytes) {
  std::wstring decoded;
  if (bytes.empty()) return decoded;
  const int length = static_cast<int>(bytes.size());
  const int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
  if (size <= 0) return decoded;
  decoded.resize(static_cast<std::size_t>(size));
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, decoded.data(), size);
  return decoded;
}

std::wstring SystemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  // The system allocates the text and stores its address in `buffer`, hence the cast; it is
  // released with LocalFree once copied. Inserts such as %1 stay as written, because no arguments
  // are passed.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring message = length > 0 && buffer ? std::wstring(buffer, length) : std::wstring();
  if (buffer) LocalFree(buffer);
  while (!message.empty() &&
         (message.back() == L'\r' || message.back() == L'\n' || message.back() == text::kSpace)) {
    message.pop_back();
  }
  // Also reached when the message was nothing but blanks and line breaks; error 99999 without a
  // text gives "System error 99999."
  if (message.empty()) {
    message =
        std::wstring(kUnknownSystemError) + std::to_wstring(error) + std::wstring(kSentenceEnd);
  }
  return message;
}

// Call this straight after the failing call, since other system calls can overwrite the thread's
// last error.
DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? fallback : error;
}

}  // namespace win32

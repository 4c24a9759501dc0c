#include "common/win32/Ansi.h"

#include <vector>

#include "common/Text.h"

namespace win32 {

namespace {

constexpr std::wstring_view kUnknownSystemError = L"System error ";
constexpr std::wstring_view kSentenceEnd = L".";

}  // namespace

EncodedText ToAnsi(const std::wstring& value) {
  EncodedText encoded;
  if (value.empty()) return encoded;
  const UINT codePage = GetACP();
  // UTF-8 as the system code page holds every character and takes no flags.
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* usedDefaultOut = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int length = static_cast<int>(value.size());
  const int size =
      WideCharToMultiByte(CP_ACP, flags, value.data(), length, nullptr, 0, nullptr, usedDefaultOut);
  if (size <= 0) return encoded;
  encoded.bytes.resize(static_cast<std::size_t>(size));
  WideCharToMultiByte(CP_ACP, flags, value.data(), length, encoded.bytes.data(), size, nullptr,
                      usedDefaultOut);
  encoded.lossy = usedDefault != FALSE;
  return encoded;
}

std::wstring SystemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring message = length > 0 && buffer ? std::wstring(buffer, length) : std::wstring();
  if (buffer) LocalFree(buffer);
  while (!message.empty() &&
         (message.back() == L'\r' || message.back() == L'\n' || message.back() == text::kSpace)) {
    message.pop_back();
  }
  if (message.empty()) {
    message =
        std::wstring(kUnknownSystemError) + std::to_wstring(error) + std::wstring(kSentenceEnd);
  }
  return message;
}

}  // namespace win32

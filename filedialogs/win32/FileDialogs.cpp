#include "filedialogs/win32/FileDialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "filedialogs/modCommonDialog.h"

namespace filedialogs::win32 {

namespace {

static_assert(modCommonDialog::kOfnHideReadOnly == OFN_HIDEREADONLY);
static_assert(modCommonDialog::kOfnAllowMultiSelect == OFN_ALLOWMULTISELECT);
static_assert(modCommonDialog::kOfnFileMustExist == OFN_FILEMUSTEXIST);
static_assert(modCommonDialog::kOfnExplorer == OFN_EXPLORER);
static_assert(modCommonDialog::kErrorBufferTooSmall == FNERR_BUFFERTOOSMALL);

constexpr DWORD kNotPlain =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// A buffer of `capacity` characters that starts with `initial` and is NUL after it.
std::vector<wchar_t> Buffer(const std::wstring& initial, std::size_t capacity) {
  std::vector<wchar_t> buffer(std::max<std::size_t>(capacity, 1), L'\0');
  std::copy_n(initial.begin(), std::min(initial.size(), buffer.size() - 1), buffer.begin());
  return buffer;
}

}  // namespace

FileDialogResult RunFileDialog(HWND owner, HINSTANCE instance, const FileDialogRequest& request) {
  auto file = Buffer(request.fileBuffer, request.fileCapacity);
  auto fileTitle =
      Buffer(std::wstring(modCommonDialog::kBufferLength, L' '), request.titleCapacity);

  OPENFILENAMEW record{};
  // The record without the fields added for Windows 2000.
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  record.hwndOwner = owner;
  record.hInstance = instance;
  record.lpstrFilter = request.filter.c_str();
  record.lpstrFile = file.data();
  record.nMaxFile = static_cast<DWORD>(file.size());
  record.lpstrFileTitle = fileTitle.data();
  record.nMaxFileTitle = static_cast<DWORD>(fileTitle.size());
  record.lpstrTitle = request.title.c_str();
  record.Flags = request.flags;

  FileDialogResult result;
  result.accepted = (request.kind == FileDialogKind::Open ? GetOpenFileNameW(&record)
                                                          : GetSaveFileNameW(&record)) != FALSE;
  result.error = result.accepted ? 0 : CommDlgExtendedError();
  result.fileBuffer.assign(file.data(), file.size() - 1);
  result.fileOffset = record.nFileOffset;
  return result;
}

bool IsPlainFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotPlain) == 0;
}

}  // namespace filedialogs::win32

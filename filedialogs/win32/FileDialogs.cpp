#include "filedialogs/win32/FileDialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "common/win32/SystemLibrary.h"
#include "filedialogs/modCommonDialog.h"
#include "filedialogs/win32/SelectionGuard.h"

namespace filedialogs::win32 {

namespace {

static_assert(modCommonDialog::kOfnHideReadOnly == OFN_HIDEREADONLY);
static_assert(modCommonDialog::kOfnAllowMultiSelect == OFN_ALLOWMULTISELECT);
static_assert(modCommonDialog::kOfnFileMustExist == OFN_FILEMUSTEXIST);
static_assert(modCommonDialog::kOfnExplorer == OFN_EXPLORER);
static_assert(modCommonDialog::kErrorDialogFailure == CDERR_DIALOGFAILURE);
static_assert(modCommonDialog::kErrorStructSize == CDERR_STRUCTSIZE);
static_assert(modCommonDialog::kErrorInitialization == CDERR_INITIALIZATION);
static_assert(modCommonDialog::kErrorNoTemplate == CDERR_NOTEMPLATE);
static_assert(modCommonDialog::kErrorNoInstance == CDERR_NOHINSTANCE);
static_assert(modCommonDialog::kErrorLoadString == CDERR_LOADSTRFAILURE);
static_assert(modCommonDialog::kErrorFindResource == CDERR_FINDRESFAILURE);
static_assert(modCommonDialog::kErrorLoadResource == CDERR_LOADRESFAILURE);
static_assert(modCommonDialog::kErrorLockResource == CDERR_LOCKRESFAILURE);
static_assert(modCommonDialog::kErrorMemoryAllocation == CDERR_MEMALLOCFAILURE);
static_assert(modCommonDialog::kErrorMemoryLock == CDERR_MEMLOCKFAILURE);
static_assert(modCommonDialog::kErrorNoHook == CDERR_NOHOOK);
static_assert(modCommonDialog::kErrorRegisterMessage == CDERR_REGISTERMSGFAIL);
static_assert(modCommonDialog::kErrorSubclass == FNERR_SUBCLASSFAILURE);
static_assert(modCommonDialog::kErrorInvalidFileName == FNERR_INVALIDFILENAME);
static_assert(modCommonDialog::kErrorBufferTooSmall == FNERR_BUFFERTOOSMALL);

constexpr char kOpenName[] = "GetOpenFileNameW";
constexpr char kSaveName[] = "GetSaveFileNameW";
constexpr char kErrorName[] = "CommDlgExtendedError";

constexpr DWORD kNotPlain =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Wine's open dialog (comdlg32 of Wine 8) copies a selection of several names
// into the file buffer without looking at nMaxFile: the folder and its NUL,
// every name with its NUL and the closing NUL, however long that is (170
// names of 200 characters run 1,442 characters past a buffer of 32,767). So
// under Wine a dialog that takes several files has this much room in its
// buffer beyond what the dialog is told about, marked so that a list that
// does not end inside it is seen, and the SelectionGuard refuses a selection
// that would not fit into the whole of it. Windows itself reports
// FNERR_BUFFERTOOSMALL instead.
constexpr std::size_t kWineRoom = std::size_t{1} << 20;
constexpr wchar_t kRoomMark = L'\xFFFF';

// A buffer of `capacity` characters that starts with `initial` and is NUL
// after it, followed by `room` marked characters the dialog is not told about.
std::vector<wchar_t> Buffer(const std::wstring& initial, std::size_t capacity,
                            std::size_t room = 0) {
  const std::size_t told = std::max<std::size_t>(capacity, 1);
  std::vector<wchar_t> buffer(told + room, kRoomMark);
  std::fill_n(buffer.begin(), told, L'\0');
  std::copy_n(initial.begin(), std::min(initial.size(), told - 1), buffer.begin());
  return buffer;
}

}  // namespace

FileDialogResult RunFileDialog(HWND owner, HINSTANCE instance, const FileDialogRequest& request) {
  const bool multiSelection = (request.flags & OFN_ALLOWMULTISELECT) != 0;
  const bool guarded = request.kind == FileDialogKind::Open && RunsUnderWine();
  const std::size_t capacity = std::max<std::size_t>(request.fileCapacity, 1);
  // Only a dialog that takes several files gets the room: in one that takes
  // one file the guard refuses several names before they are written, and
  // the room would cost that dialog tens of milliseconds for nothing.
  auto file = Buffer(request.fileBuffer, capacity, guarded && multiSelection ? kWineRoom : 0);
  auto fileTitle =
      Buffer(std::wstring(modCommonDialog::kBufferLength, L' '), request.titleCapacity);

  OPENFILENAMEW record{};
  // The record without the fields added for Windows 2000.
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  record.hwndOwner = owner;
  record.hInstance = instance;
  record.lpstrFilter = request.filter.c_str();
  record.lpstrFile = file.data();
  record.nMaxFile = static_cast<DWORD>(capacity);
  record.lpstrFileTitle = fileTitle.data();
  record.nMaxFileTitle = static_cast<DWORD>(fileTitle.size());
  record.lpstrTitle = request.title.c_str();
  if (!request.initialFolder.empty()) record.lpstrInitialDir = request.initialFolder.c_str();
  record.Flags = request.flags;
  SelectionGuard guard(file.size(), !multiSelection);
  if (guarded) guard.Watch(record);

  static const auto open =
      ::win32::SystemFunction<decltype(&GetOpenFileNameW)>(::win32::kCommonDialogs, kOpenName);
  static const auto save =
      ::win32::SystemFunction<decltype(&GetSaveFileNameW)>(::win32::kCommonDialogs, kSaveName);
  static const auto lastError =
      ::win32::SystemFunction<decltype(&CommDlgExtendedError)>(::win32::kCommonDialogs, kErrorName);
  FileDialogResult result;
  const auto show = request.kind == FileDialogKind::Open ? open : save;
  if (!show || !lastError) {
    result.error = CDERR_INITIALIZATION;  // the dialogs are not there to show
    return result;
  }
  result.accepted = show(&record) != FALSE;
  result.error = result.accepted ? 0 : lastError();
  if (guard.refusedSeveral()) {
    result.accepted = false;
    result.error = 0;
    result.severalNames = true;
    return result;
  }
  if (guard.refused()) {
    result.error = FNERR_BUFFERTOOSMALL;
    return result;
  }
  std::size_t end = capacity - 1;  // the closing NUL is not part of the text
  if ((multiSelection || guard.severalNames()) && result.accepted) {
    // Read what the dialog wrote only up to the end of its list.
    const auto listEnd =
        modCommonDialog::MultiSelectionEnd(std::wstring_view(file.data(), file.size()), capacity);
    if (!listEnd) {
      result.accepted = false;
      result.error = FNERR_BUFFERTOOSMALL;
      return result;
    }
    end = *listEnd;
  }
  result.fileBuffer.assign(file.data(), end);
  result.fileOffset = record.nFileOffset;
  return result;
}

bool IsPlainFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotPlain) == 0;
}

}  // namespace filedialogs::win32

#include "filedialogs/modCommonDialog.h"

#include <algorithm>
#include <array>

#include "common/Text.h"
#include "filedialogs/modPublicFunctions.h"

namespace modCommonDialog {

namespace {

constexpr wchar_t kFilterSeparator = L'|';
constexpr wchar_t kNul = L'\0';
// The length is spelled out because a view built from the literal alone would end at its first
// NUL.
constexpr std::wstring_view kDoubleNul(L"\0\0", 2);

constexpr std::wstring_view kUnknownError = L"Unknown error: ";
constexpr std::wstring_view kIn = L"In: ";

constexpr std::wstring_view kAlreadyExists = L" already exists.";
constexpr std::wstring_view kReplaceQuestion = L"Do you want to replace it?";

// A default file name that does not fit in the record's buffer.
constexpr std::uint32_t kErrorInvalidArgument = 87;
constexpr std::wstring_view kDefaultNameTooLong =
    L"The default file name is longer than 254 characters.";

struct DialogError {
  std::uint32_t number;
  std::wstring_view description;
};

constexpr std::array kDialogErrors{
    DialogError{kErrorDialogFailure, L"The file dialog could not be created."},
    DialogError{kErrorStructSize, L"The file dialog was given a record of the wrong size."},
    DialogError{kErrorInitialization, L"The file dialog could not be initialized."},
    DialogError{kErrorNoTemplate, L"The file dialog could not find its template."},
    DialogError{kErrorNoInstance, L"The file dialog was given no instance."},
    DialogError{kErrorLoadString, L"The file dialog could not load a string."},
    DialogError{kErrorFindResource, L"The file dialog could not find a resource."},
    DialogError{kErrorLoadResource, L"The file dialog could not load a resource."},
    DialogError{kErrorLockResource, L"The file dialog could not lock a resource."},
    DialogError{kErrorMemoryAllocation, L"The file dialog could not allocate memory."},
    DialogError{kErrorMemoryLock, L"The file dialog could not lock memory."},
    DialogError{kErrorNoHook, L"The file dialog was given no hook procedure."},
    DialogError{kErrorRegisterMessage, L"The file dialog could not register a window message."},
    DialogError{kErrorSubclass, L"The file dialog could not subclass a list box."},
    DialogError{kErrorInvalidFileName, L"The file name is not valid."},
    DialogError{kErrorBufferTooSmall, L"The file name is too long for the file dialog."},
};
constexpr std::wstring_view kOtherDialogError = L"The file dialog failed.";

// The filter is passed on as it stands, so it must already be NUL-separated. fileCapacity counts
// the closing NUL and differs by dialog: 32767 for open, 255 for save.
FileDialogRequest Request(FileDialogKind kind, const std::wstring& filter, std::wstring fileBuffer,
                          std::size_t fileCapacity, std::wstring_view title, std::uint32_t flags) {
  FileDialogRequest request;
  request.kind = kind;
  request.filter = filter;
  request.fileBuffer = std::move(fileBuffer);
  request.fileCapacity = fileCapacity;
  request.titleCapacity = kBufferCapacity;
  request.title = title;
  request.flags = flags;
  return request;
}

}  // namespace

// The text should end in a separator: the NUL it becomes and the string's own terminator form the
// double NUL that closes the dialog's filter list.
std::wstring ConvertFilter(std::wstring_view filter) {
  std::wstring converted(filter);
  std::replace(converted.begin(), converted.end(), kFilterSeparator, kNul);
  return converted;
}

// The capacity must be at least 1, or the subtraction wraps around. With 32767, a list whose
// double NUL starts at 33000 ends at 33002, while a short list gives 32766.
std::optional<std::size_t> MultiSelectionEnd(std::wstring_view allocation, std::size_t capacity) {
  const auto listEnd = allocation.find(kDoubleNul);
  if (listEnd == std::wstring_view::npos) return std::nullopt;
  return std::max(capacity - 1, listEnd + kDoubleNul.size());
}

std::wstring OpenResultText(const std::wstring& buffer, std::size_t fileOffset) {
  // The dialog writes one path and its NUL, or, for several files, the folder
  // and each name with its NUL and one more NUL after the last. Beyond what it
  // wrote only the padding of the first kBufferLength characters counts. The
  // buffer's closing NUL is part of it: a path that fills the buffer ends there.
  const std::wstring fileBuffer = buffer + kNul;
  std::size_t written = fileBuffer.size();
  const auto firstNul = fileBuffer.find(kNul);
  if (firstNul != std::wstring::npos) {
    // For several files the offset points at the first name, just behind the folder's NUL; in a
    // single path a backslash stands there instead. With C:\PWADS, a.wad and b.deh the offset is
    // 9, the double NUL starts at 20 and 22 characters were written.
    const bool severalFiles =
        fileOffset > 0 && fileOffset <= fileBuffer.size() && fileBuffer[fileOffset - 1] == kNul;
    const auto listEnd = severalFiles ? fileBuffer.find(kDoubleNul) : firstNul;
    const std::size_t closing = severalFiles ? 2 : 1;
    written = listEnd == std::wstring::npos ? fileBuffer.size() : listEnd + closing;
  }
  // A longer answer is taken whole, and the cap keeps a short buffer in range. For 22 written
  // characters in a full-size buffer the end is 254; Trim then drops the spaces behind the last
  // separator.
  const auto end = std::min(fileBuffer.size(), std::max(written, kBufferLength));
  std::wstring result = fileBuffer.substr(0, end);
  std::replace(result.begin(), result.end(), kNul, modPublicFunctions::kResultSeparator);
  return text::Trim(result);
}

std::wstring SavePath(const std::wstring& fileBuffer) {
  return text::Trim(std::wstring_view(fileBuffer).substr(0, fileBuffer.find(kNul)));
}

// The number is printed in decimal, so kErrorInvalidFileName (0x3002) reads 12290.
Message FailureReport(std::uint32_t number, std::wstring_view description,
                      std::wstring_view procedure) {
  std::wstring report(kUnknownError);
  report += std::to_wstring(number);
  report += text::kCrLf;
  report += description;
  report += text::kCrLf;
  report += kIn;
  report += procedure;
  return Message{report, std::wstring(kApplicationTitle), box::kIconError | box::kOk};
}

std::wstring DialogErrorDescription(std::uint32_t error) {
  const auto known =
      std::find_if(kDialogErrors.begin(), kDialogErrors.end(),
                   [error](const DialogError& item) { return item.number == error; });
  return std::wstring(known == kDialogErrors.end() ? kOtherDialogError : known->description);
}

std::wstring ShowOpen(Desktop& desktop, const std::wstring& filter, std::uint32_t flags,
                      std::wstring_view title, std::wstring_view initialFolder) {
  auto request = Request(FileDialogKind::Open, filter, std::wstring(kBufferLength, text::kSpace),
                         kOpenFileCapacity, title, flags);
  request.initialFolder = initialFolder;
  const auto result = desktop.RunFileDialog(request);
  if (result.severalNames) {
    desktop.ShowMessage(ErrorBox(kChooseOneFile));
    return {};
  }
  if (result.accepted) {
    auto chosen = OpenResultText(result.fileBuffer, result.fileOffset);
    if ((flags & kOfnAllowMultiSelect) == 0 && !modPublicFunctions::SingleFilePath(chosen)) {
      // A dialog that takes one file was given several names (Wine's dialog
      // takes them whatever the flags say).
      desktop.ShowMessage(ErrorBox(kChooseOneFile));
      return {};
    }
    return chosen;
  }
  if (result.error == kErrorBufferTooSmall) {
    desktop.ShowMessage(ErrorBox(kSelectionTooLong));
  } else if (result.error != 0) {
    desktop.ShowMessage(
        FailureReport(result.error, DialogErrorDescription(result.error), kOpenProcedure));
  }
  return {};
}

std::wstring ShowSave(Desktop& desktop, const std::wstring& filter,
                      const std::wstring& defaultFileName, std::uint32_t flags) {
  // Checked before the padding below, where resize would silently cut a longer name. Exactly 254
  // characters still fit.
  if (defaultFileName.size() > kBufferLength) {
    desktop.ShowMessage(FailureReport(kErrorInvalidArgument, kDefaultNameTooLong, kSaveProcedure));
    return {};
  }
  std::wstring buffer = defaultFileName;
  buffer.resize(kBufferLength, text::kSpace);
  const auto result = desktop.RunFileDialog(
      Request(FileDialogKind::Save, filter, buffer, kBufferCapacity, kSaveTitle, flags));
  if (!result.accepted) {
    if (result.error != 0) {
      desktop.ShowMessage(
          FailureReport(result.error, DialogErrorDescription(result.error), kSaveProcedure));
    }
    return {};
  }
  auto path = SavePath(result.fileBuffer);
  // In the Win32 layer folders, hidden files and system files do not count as plain, so they raise
  // no question. Any answer but Yes gives up the save without showing the dialog again.
  if (desktop.IsPlainFile(path)) {
    std::wstring question = path;
    question += kAlreadyExists;
    question += text::kCrLf;
    question += kReplaceQuestion;
    if (desktop.ShowMessage(WarningQuestion(question)) != Answer::Yes) return {};
  }
  return path;
}

}  // namespace modCommonDialog

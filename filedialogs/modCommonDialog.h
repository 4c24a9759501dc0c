// ShowOpen and ShowSave: the program's way of asking the user for a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"

namespace modCommonDialog {

// The platform's OFN_* values the program uses; checked against <commdlg.h>
// in the Win32 layer.
inline constexpr std::uint32_t kOfnHideReadOnly = 0x4;
inline constexpr std::uint32_t kOfnAllowMultiSelect = 0x200;
inline constexpr std::uint32_t kOfnFileMustExist = 0x1000;
inline constexpr std::uint32_t kOfnExplorer = 0x80000;

// The dialogs' extended errors (CDERR_* and FNERR_*) the program names;
// checked against <cderr.h> in the Win32 layer.
inline constexpr std::uint32_t kErrorDialogFailure = 0xFFFF;
inline constexpr std::uint32_t kErrorStructSize = 0x0001;
inline constexpr std::uint32_t kErrorInitialization = 0x0002;
inline constexpr std::uint32_t kErrorNoTemplate = 0x0003;
inline constexpr std::uint32_t kErrorNoInstance = 0x0004;
inline constexpr std::uint32_t kErrorLoadString = 0x0005;
inline constexpr std::uint32_t kErrorFindResource = 0x0006;
inline constexpr std::uint32_t kErrorLoadResource = 0x0007;
inline constexpr std::uint32_t kErrorLockResource = 0x0008;
inline constexpr std::uint32_t kErrorMemoryAllocation = 0x0009;
inline constexpr std::uint32_t kErrorMemoryLock = 0x000A;
inline constexpr std::uint32_t kErrorNoHook = 0x000B;
inline constexpr std::uint32_t kErrorRegisterMessage = 0x000C;
inline constexpr std::uint32_t kErrorSubclass = 0x3001;
inline constexpr std::uint32_t kErrorInvalidFileName = 0x3002;
// The dialog's extended error for a file buffer that is too small.
inline constexpr std::uint32_t kErrorBufferTooSmall = 0x3003;

// The record's buffers: 254 characters of text and the closing NUL.
inline constexpr std::size_t kBufferLength = 254;
inline constexpr std::size_t kBufferCapacity = kBufferLength + 1;
// The open dialog's file buffer is larger so that a selection of many files
// arrives whole; its first kBufferLength characters are still spaces.
inline constexpr std::size_t kOpenFileCapacity = 32767;

inline constexpr std::wstring_view kOpenTitle = L"Open";
inline constexpr std::wstring_view kSaveTitle = L"Save";

inline constexpr std::wstring_view kOpenProcedure = L"ShowOpen";
inline constexpr std::wstring_view kSaveProcedure = L"ShowSave";

inline constexpr std::wstring_view kSelectionTooLong =
    L"The selected files do not fit into the file dialog's buffer.\r\n"
    L"Select fewer files at a time.";
inline constexpr std::wstring_view kChooseOneFile = L"Choose one file.";

// Turns "Text files (*.txt)|*.txt|" into the NUL-separated form the dialogs take.
std::wstring ConvertFilter(std::wstring_view filter);

// The open result text formed from the dialog's file buffer: what the dialog
// wrote and the padding after it within the first kBufferLength characters,
// every NUL turned into "|", trimmed of spaces.
std::wstring OpenResultText(const std::wstring& fileBuffer, std::size_t fileOffset);

// Where the file buffer's text ends in an allocation whose first `capacity`
// characters the dialog was told about, when the dialog may have written a
// multi-selection past them: after the double NUL that closes the list, or
// at the end of the told capacity (its closing NUL excluded) when that comes
// later. Nothing when no double NUL lies within the allocation: the result
// did not fit.
std::optional<std::size_t> MultiSelectionEnd(std::wstring_view allocation, std::size_t capacity);

// The chosen save path: the buffer up to its first NUL, trimmed of spaces.
std::wstring SavePath(const std::wstring& fileBuffer);

// The report of a failure caught inside ShowOpen or ShowSave.
Message FailureReport(std::uint32_t number, std::wstring_view description,
                      std::wstring_view procedure);

std::wstring DialogErrorDescription(std::uint32_t error);

// Empty when the user cancelled or the dialog failed. The dialog is titled
// "Open" unless the caller names what is being opened, and starts in
// `initialFolder` when one is named. A dialog without kOfnAllowMultiSelect
// that comes back with several files says "Choose one file." and returns
// empty too.
std::wstring ShowOpen(Desktop& desktop, const std::wstring& filter, std::uint32_t flags,
                      std::wstring_view title = kOpenTitle, std::wstring_view initialFolder = {});

// Empty when the user cancelled, declined to replace an existing file, or a
// failure was reported. Nothing is deleted: replacing happens when the new
// contents are written.
std::wstring ShowSave(Desktop& desktop, const std::wstring& filter,
                      const std::wstring& defaultFileName, std::uint32_t flags);

}  // namespace modCommonDialog

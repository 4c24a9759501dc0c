// The platform's open and save dialogs and the existence test ShowSave uses.
#pragma once

#include <windows.h>

#include <string>

#include "common/Desktop.h"

namespace filedialogs::win32 {

FileDialogResult RunFileDialog(HWND owner, HINSTANCE instance, const FileDialogRequest& request);

bool IsPlainFile(const std::wstring& path);

}  // namespace filedialogs::win32

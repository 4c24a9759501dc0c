#include "editor/files/win32/ShellDrop.h"

#include <string>

#include "common/win32/FileReader.h"
#include "common/win32/SystemLibrary.h"

namespace editor::win32 {

namespace {

// The shell's message that carries a drop's data across integrity levels
// (WM_COPYGLOBALDATA); <windows.h> does not name it.
constexpr UINT kCopyGlobalData = 0x0049;
constexpr UINT kCountFiles = 0xFFFFFFFF;  // DragQueryFileW: how many files, not one of them

constexpr char kQueryName[] = "DragQueryFileW";
constexpr char kFinishName[] = "DragFinish";

// The shell comes in with the first drop, not at the start.
UINT QueryDrop(HDROP drop, UINT index, wchar_t* path, UINT capacity) {
  static const auto query =
      ::win32::SystemFunction<decltype(&DragQueryFileW)>(::win32::kShell, kQueryName);
  return query ? query(drop, index, path, capacity) : 0;
}

std::wstring DroppedPath(HDROP drop, UINT index) {
  const UINT length = QueryDrop(drop, index, nullptr, 0);
  std::wstring path(length + 1, L'\0');
  const UINT copied = QueryDrop(drop, index, path.data(), length + 1);
  path.resize(copied);
  return path;
}

}  // namespace

void FinishDrop(HDROP drop) {
  static const auto finish =
      ::win32::SystemFunction<decltype(&DragFinish)>(::win32::kShell, kFinishName);
  if (finish) finish(drop);
}

void AcceptFileDrops(HWND window) {
  // What DragAcceptFiles does, without bringing in the shell at the start.
  SetWindowLongPtrW(window, GWL_EXSTYLE,
                    GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
  for (const UINT message :
       {static_cast<UINT>(WM_DROPFILES), static_cast<UINT>(WM_COPYDATA), kCopyGlobalData}) {
    ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, nullptr);
  }
}

std::vector<DroppedItem> ReadDrop(HDROP drop) {
  std::vector<DroppedItem> items;
  const UINT count = QueryDrop(drop, kCountFiles, nullptr, 0);
  for (UINT index = 0; index < count; ++index) {
    DroppedItem item;
    item.path = DroppedPath(drop, index);
    const DWORD attributes = GetFileAttributesW(item.path.c_str());
    item.isFolder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!item.isFolder) item.firstBytes = ::win32::ReadFirstBytes(item.path, kFirstBytesLooked);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace editor::win32

// How Windows reads the start of a path: where it names a drive or a share,
// and whether it is full. "/" counts as "\".
#pragma once

#include <string_view>

namespace paths {

bool IsSeparator(wchar_t character);
// "C:" at the start, with a letter of A to Z in either case.
bool HasDrive(std::wstring_view path);
// Two separators at the start, as in "\\server\share".
bool IsShare(std::wstring_view path);
// A drive with its root ("C:\...") or a share with its server's name
// ("\\server..."): a path that means the same from any current folder.
bool IsFullPath(std::wstring_view path);

}  // namespace paths

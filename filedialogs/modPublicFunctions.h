// Helpers that turn a dialog's answer into what the mod list needs.
#pragma once

#include <string>

namespace modPublicFunctions {

// The bare file names of an open result text: one name for a single file, or
// every chosen name joined by single spaces. Folders are dropped.
std::wstring ExtractFileNames(const std::wstring& openResult);

}  // namespace modPublicFunctions

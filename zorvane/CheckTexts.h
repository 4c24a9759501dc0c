// Fixed texts of the check's two windows: its progress and its result.
#pragma once

#include <array>
#include <string_view>

namespace zorvane {

inline constexpr std::wstring_view kCheckTitle = L"Check Modlist";
inline constexpr std::wstring_view kCancelButton = L"Cancel";

// The result: "Looked in " and the folder above the rows, and the rows' columns.
inline constexpr std::wstring_view kLookedInPrefix = L"Looked in ";
inline constexpr std::array<std::wstring_view, 4> kProblemColumns{L"Line", L"Mod", L"File",
                                                                  L"Problem"};
inline constexpr std::wstring_view kGoToLineButton = L"&Go to Line";
inline constexpr std::wstring_view kCloseButton = L"Close";

}  // namespace zorvane

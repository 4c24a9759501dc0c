// What the build was configured to release (the project's VERSION and
// PLENVAR_RELEASE_DATE, handed to the tests by CMake), shared by the native and
// the Windows tests that check the program shows it.
#pragma once

#include <string>

namespace configured {

inline std::wstring Widened(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

inline const std::wstring kVersion = Widened(PLENVAR_TEST_VERSION);  // "0.1.0"
inline const std::wstring kAboutTitle = L"About " + std::to_wstring(PLENVAR_TEST_VERSION_MAJOR) +
                                        L"." + std::to_wstring(PLENVAR_TEST_VERSION_MINOR);
inline const std::wstring kReleaseDate = Widened(PLENVAR_TEST_RELEASE_DATE);

}  // namespace configured

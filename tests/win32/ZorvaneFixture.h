// A real main window for the Zorvane tests, made after its settings file is
// as the test wants it: %LOCALAPPDATA%\Plenvar\Settings.ini of this process,
// which the programs it starts share.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "tests/shared/OwnAppData.h"
#include "tests/shared/SettingsBytes.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"
#include "zorvane/FileLookup.h"
#include "zorvane/win32/CheckDesktop.h"

namespace zorvane_test {

inline constexpr wchar_t kLocationTitle[] = L"Zorvane Location";

inline std::wstring SettingsPath() {
  return own_app_data::Current() + L"\\Plenvar\\Settings.ini";
}

// What the settings file holds; "<missing>" when there is none.
inline std::string SettingsOnDisk() {
  return driver::ReadBytes(SettingsPath());
}

inline void WriteSettings(const std::string& bytes) {
  CreateDirectoryW((own_app_data::Current() + L"\\Plenvar").c_str(), nullptr);
  driver::WriteBytes(SettingsPath(), bytes);
}

// Types `path` into the file-name box of an open dialog, in this process or
// another, and presses OK.
inline void ChooseInDialog(HWND dialog, const std::wstring& path) {
  SendMessageW(driver::FileNameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  driver::Press(dialog, IDOK);
}

// Every file an entry names is an IWAD in Zorvane's folder, so that a play
// starts at once: the check before a play has tests of its own.
class EveryFileThere final : public zorvane::FileLookup {
 public:
  zorvane::PathKind Find(const std::wstring&) override { return zorvane::PathKind::File; }
  std::optional<std::string> ReadStart(const std::wstring&, std::size_t count) override {
    return std::string("IWAD").substr(0, count);
  }
};

class ZorvaneTest : public MainWindowTest {
 protected:
  void SetUp() override {
    zorvane::win32::MainCheckDesktop::UseLookupForTests(
        [] { return std::make_shared<EveryFileThere>(); });
    DeleteFileW(SettingsPath().c_str());
    if (const auto bytes = SettingsAtStart()) WriteSettings(*bytes);
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    zorvane::win32::MainCheckDesktop::UseLookupForTests(nullptr);
    DeleteFileW(SettingsPath().c_str());
  }

  // What the settings file holds when the window is made; nothing: no file.
  virtual std::optional<std::string> SettingsAtStart() { return std::nullopt; }

  // Ends the window and makes a new one, which reads the settings file as it
  // is now; no box may show meanwhile.
  void ReopenWindow() {
    MainWindowTest::TearDown();
    driver::Responder nothing;
    nothing.Run([&] { MainWindowTest::SetUp(); });
  }

  // Runs Zorvane Location with `answer` given the dialog; any other box fails the test.
  void ChooseLocation(driver::Responder::Handler answer) {
    driver::Responder responder;
    responder.Expect(kLocationTitle, std::move(answer));
    responder.Run([&] { Choose(ids::kMnuToolsZorvaneLocation); });
    ASSERT_EQ(responder.seen.size(), 1u);
  }
};

}  // namespace zorvane_test

// A real main window for each test.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/win32/MainWindow.h"
#include "editor/win32/MainWindowIds.h"
#include "parameters/Options.h"
#include "tests/win32/Driver.h"

namespace ids = editor::ids;

// A control of the main window by its name, for the trace of a failed check.
inline std::string ControlName(int id) {
  switch (id) {
    case ids::kLblModname:
      return "lblModname";
    case ids::kTxtModname:
      return "txtModname";
    case ids::kLblDoomIWADneeded:
      return "lblDoomIWADneeded";
    case ids::kCmdDoomIWADneeded:
      return "cmdDoomIWADneeded";
    case ids::kCmbDoomIWADneeded:
      return "cmbDoomIWADneeded";
    case ids::kLblCommandLineParameters:
      return "lblCommandLineParameters";
    case ids::kCmdCommandLineParameters:
      return "cmdCommandLineParameters";
    case ids::kTxtCommandLineParameters:
      return "txtCommandLineParameters";
    case ids::kLblDescription:
      return "lblDescription";
    case ids::kTxtDescription:
      return "txtDescription";
    case ids::kCmdAddtoModlist:
      return "cmdAddtoModlist";
    case ids::kLblModlist:
      return "lblModlist";
    case ids::kTxtModlist:
      return "txtModlist";
    case ids::kCmdCreateModlist:
      return "cmdCreateModlist";
    default:
      return "control #" + std::to_string(id);
  }
}

// The controls that take the focus, in the order Tab visits them.
inline constexpr int kTabOrder[] = {ids::kTxtModname,
                                    ids::kCmbDoomIWADneeded,
                                    ids::kCmdDoomIWADneeded,
                                    ids::kTxtCommandLineParameters,
                                    ids::kCmdCommandLineParameters,
                                    ids::kTxtDescription,
                                    ids::kCmdAddtoModlist,
                                    ids::kTxtModlist,
                                    ids::kCmdCreateModlist};

// The command ID of an item of the pop-up option menu.
inline int OptionCommand(parameters::OptionId id) {
  int index = 0;
  while (parameters::kOptions[static_cast<std::size_t>(index)].id != id) ++index;
  return ids::kMnuCommandLineParametersFirst + index;
}

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window = editor::win32::CreateMainWindow(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(driver::PumpUntil(window, [this] { return GetActiveWindow() == window; }))
        << "the main window did not become active";
    driver::PumpUntilIdle(window);
  }

  void TearDown() override {
    if (IsWindow(window)) DestroyWindow(window);
    driver::PumpUntilIdle(window);  // takes the quit message the window leaves
  }

  HWND Control(int id) const { return GetDlgItem(window, id); }
  std::wstring Text(int id) const { return driver::TextOf(Control(id)); }
  // The five texts of the window, to show what changed and what did not.
  std::vector<std::wstring> AllTexts() const {
    return {Text(ids::kTxtModname), Text(ids::kCmbDoomIWADneeded),
            Text(ids::kTxtCommandLineParameters), Text(ids::kTxtDescription),
            Text(ids::kTxtModlist)};
  }
  void SetText(int id, const std::wstring& text) const {
    SetWindowTextW(Control(id), text.c_str());
  }
  // A click on a button, as the mouse gives it.
  void Click(int id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }
  // A menu item chosen.
  void Choose(int id) const { SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
  // A key pressed where the focus is, and everything it causes handled.
  void PressKey(WPARAM key) const {
    driver::PostKey(GetFocus(), key);
    driver::PumpUntilIdle(window);
  }
  // The name the next save offers in its file-name box; the save is cancelled.
  std::wstring OfferedBySave() const {
    std::wstring offered;
    driver::Responder save;
    save.Expect(L"Save", [&offered](HWND dialog) {
      offered = driver::TextOf(GetDlgItem(dialog, driver::kFileNameBoxId));
      driver::Press(dialog, IDCANCEL);
    });
    save.Run([&] { Click(ids::kCmdCreateModlist); });
    return offered.substr(0, offered.find_last_not_of(L' ') + 1);
  }

  HWND window = nullptr;
};

// What the mouse user learns of the two "+" buttons: a tooltip that says what
// each one does, on every hover, from the one tooltip control the window
// makes when the pointer first comes over a button.
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/shared/TestText.h"
#include "tests/win32/MainWindowFixture.h"
#include "tests/win32/PlusButtons.h"

namespace {

using ButtonTooltipsTest = MainWindowTest;

BOOL CALLBACK ConsiderTooltip(HWND candidate, LPARAM lParam) {
  auto& search = *reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(lParam);
  if (driver::ClassOf(candidate) == TOOLTIPS_CLASSW &&
      GetWindow(candidate, GW_OWNER) == search.first) {
    search.second.push_back(candidate);
  }
  return TRUE;
}

// Every tooltip control of this thread that `window` owns.
std::vector<HWND> TooltipsOf(HWND window) {
  std::pair<HWND, std::vector<HWND>> search{window, {}};
  EnumThreadWindows(GetCurrentThreadId(), ConsiderTooltip, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

HWND TooltipOf(HWND window) {
  const auto tooltips = TooltipsOf(window);
  return tooltips.empty() ? nullptr : tooltips.front();
}

std::optional<std::wstring> TooltipText(HWND tooltip, HWND window, HWND button) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(button);
  if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
    return std::nullopt;
  }
  wchar_t text[256] = {};
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return std::wstring(text);
}

void PointerTo(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Off the window: the screen's corner, where the centred window never is.
void PointerAway() {
  SetCursorPos(0, 0);
}

// Rests the pointer on the button and waits for the window's tooltip
// control, which is made when the pointer first comes over a "+" button.
HWND RestPointerOn(HWND window, HWND button) {
  PointerTo(button);
  driver::PumpUntil(window, [&] { return TooltipOf(window) != nullptr; });
  return TooltipOf(window);
}

// Counts the mouse moves a control gets; it sees each one before the
// program's own handling of it, which has run once the message is handled.
class MoveCounter {
 public:
  explicit MoveCounter(HWND control) : control_(control) {
    SetWindowSubclass(control_, Count, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  }
  ~MoveCounter() { RemoveWindowSubclass(control_, Count, kSubclassId); }
  MoveCounter(const MoveCounter&) = delete;
  MoveCounter& operator=(const MoveCounter&) = delete;

  HWND control() const { return control_; }
  int moves() const { return moves_; }

 private:
  static constexpr UINT_PTR kSubclassId = 0x7E57;

  static LRESULT CALLBACK Count(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
    if (message == WM_MOUSEMOVE) ++reinterpret_cast<MoveCounter*>(data)->moves_;
    return DefSubclassProc(control, message, wParam, lParam);
  }

  HWND control_;
  int moves_ = 0;
};

// Brings the pointer onto the counted control and handles the window's
// messages until the control has had the move; false if it never came.
bool Hover(HWND window, const MoveCounter& counter) {
  const int before = counter.moves();
  PointerTo(counter.control());
  return driver::PumpUntil(window, [&] { return counter.moves() > before; });
}

TEST_F(ButtonTooltipsTest, PlusButtonsExplainThemselvesInTooltips) {
  const HWND tooltip = RestPointerOn(window, Control(ids::kCmdDoomIWADneeded));
  PointerAway();
  ASSERT_NE(tooltip, nullptr) << "the window has no tooltip control";
  for (const auto& plus : kPlusButtons) {
    SCOPED_TRACE(plus.name);
    EXPECT_EQ(TooltipText(tooltip, window, Control(plus.button)), plus.hint);
  }
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 2) << "tips on the two buttons only";
  EXPECT_EQ(TooltipText(tooltip, window, Control(ids::kCmdAddtoModlist)), std::nullopt);
}

TEST_F(ButtonTooltipsTest, TooltipAppearsWhileThePointerRestsOnAButton) {
  for (const auto& plus : kPlusButtons) {
    SCOPED_TRACE(plus.name);
    const HWND tooltip = RestPointerOn(window, Control(plus.button));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(driver::PumpUntil(
        window, [&] { return IsWindowVisible(tooltip) && driver::TextOf(tooltip) == plus.hint; }))
        << "no tooltip showed; it reads " << test_text::Utf8(driver::TextOf(tooltip));
  }
  PointerAway();
}

// The pointer comes onto each button, rests until the tooltip shows, and
// leaves the window until it hides, round after round: the tooltip is not
// only the first hover's.
TEST_F(ButtonTooltipsTest, TooltipShowsOnEveryHoverAndHidesWhenThePointerLeaves) {
  constexpr int kRounds = 3;
  PointerAway();
  for (int round = 1; round <= kRounds; ++round) {
    for (const auto& plus : kPlusButtons) {
      SCOPED_TRACE(std::string(plus.name) + ", round " + std::to_string(round));
      const MoveCounter counter(Control(plus.button));
      ASSERT_TRUE(Hover(window, counter)) << "the pointer never reached the button";
      const HWND tooltip = TooltipOf(window);
      ASSERT_NE(tooltip, nullptr) << "the window has no tooltip control";
      ASSERT_TRUE(driver::PumpUntil(
          window, [&] { return IsWindowVisible(tooltip) && driver::TextOf(tooltip) == plus.hint; }))
          << "no tooltip showed; it reads " << test_text::Utf8(driver::TextOf(tooltip));
      PointerAway();
      EXPECT_TRUE(driver::PumpUntil(window, [&] { return !IsWindowVisible(tooltip); }))
          << "the tooltip stayed after the pointer left";
    }
  }
}

// Every hover reaches the buttons, and all of them share the one tooltip
// control: none makes another.
TEST_F(ButtonTooltipsTest, AHundredHoversLeaveOneTooltipWindow) {
  constexpr int kHovers = 100;
  const MoveCounter iwad(Control(ids::kCmdDoomIWADneeded));
  const MoveCounter parameters(Control(ids::kCmdCommandLineParameters));
  PointerAway();
  for (int hover = 0; hover < kHovers; ++hover) {
    ASSERT_TRUE(Hover(window, hover % 2 == 0 ? iwad : parameters))
        << "hover " << hover << " never reached the button";
  }
  PointerAway();
  driver::PumpUntilIdle(window);
  const auto tooltips = TooltipsOf(window);
  ASSERT_EQ(tooltips.size(), 1u) << "tooltip windows after " << kHovers << " hovers";
  EXPECT_EQ(SendMessageW(tooltips.front(), TTM_GETTOOLCOUNT, 0, 0), 2);
}

}  // namespace

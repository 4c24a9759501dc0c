// What the desktop asks of and does to an edit box in place: the start and
// the end of its text against the whole text read back; and a
// selection put back without moving the view, against a full repaint.
#include <algorithm>
#include <string>
#include <vector>

#include "common/win32/EditText.h"
#include "editor/win32/MainDesktop.h"
#include "tests/logic/CaseNames.h"
#include "tests/win32/MainWindowFixture.h"

namespace {
struct EndCase {
  const char* name;
  std::wstring text;
};

// EM_GETLINE copies at most this much of a line.
constexpr std::size_t kLongLine = 70000;

const EndCase kEnds[] = {
    {"Empty", L""},
    {"OneCharacter", L"A"},
    {"OneLine", L"A,DOOM.WAD"},
    {"EndsInABreak", L"A,DOOM.WAD\r\nB,TNT.WAD\r\n"},
    {"OnlyABreak", L"\r\n"},
    {"TwoBreaks", L"A\r\n\r\n"},
    {"LastLineOfOneCharacter", L"A,DOOM.WAD\r\nB"},
    {"EndsInALoneLf", L"A,DOOM.WAD\nB\n"},
    {"EndsInALoneCr", L"A,DOOM.WAD\r"},
    {"CrBeforeTheBreak", L"A\r\r\n"},
    {"LongLastLine", L"A\r\n" + std::wstring(kLongLine, L'x') + L"yz"},
    {"LongLineBeforeTheBreak", std::wstring(kLongLine, L'x') + L"\r\n"},
};

class TextEnd : public MainWindowTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TextEnd, IsTheEndOfTheWholeText) {
  editor::win32::MainDesktop desktop(window, GetModuleHandleW(nullptr));
  for (const auto field : {Field::Modlist, Field::Description, Field::Parameters}) {
    SCOPED_TRACE(static_cast<int>(field));
    desktop.SetText(field, GetParam().text);
    const auto whole = desktop.GetText(field);
    ASSERT_EQ(whole, GetParam().text);
    EXPECT_EQ(desktop.TextLength(field), whole.size());
    for (const std::size_t count : {1u, 2u, 5u}) {
      const auto expected = whole.substr(whole.size() - std::min(count, whole.size()));
      EXPECT_EQ(desktop.TextEnd(field, count), expected) << count << " characters";
    }
  }
}

TEST_P(TextEnd, TheStartIsTheStartOfTheWholeText) {
  editor::win32::MainDesktop desktop(window, GetModuleHandleW(nullptr));
  for (const auto field : {Field::Modlist, Field::Description, Field::Parameters}) {
    SCOPED_TRACE(static_cast<int>(field));
    desktop.SetText(field, GetParam().text);
    const auto whole = desktop.GetText(field);
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{3}, whole.size(), whole.size() + 2}) {
      EXPECT_EQ(desktop.TextStart(field, count), whole.substr(0, count)) << count << " characters";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, TextEnd, testing::ValuesIn(kEnds), CaseName());

// Each row of the list, of any length, is read whole: a short one at the first
// try, a longer one again at its length, one too long for EM_GETLINE from the
// whole text.
TEST_F(MainWindowTest, EveryRowOfTheListIsReadWhole) {
  editor::win32::MainDesktop desktop(window, GetModuleHandleW(nullptr));
  const std::vector<std::wstring> rows{L"",
                                       L"A",
                                       std::wstring(511, L'a'),
                                       std::wstring(512, L'b'),
                                       std::wstring(513, L'c'),
                                       std::wstring(kLongLine, L'd') + L"e",
                                       L"last"};
  std::wstring list;
  for (const auto& row : rows) list += row + L"\r\n";
  list.resize(list.size() - 2);
  desktop.SetText(Field::Modlist, list);
  ASSERT_EQ(desktop.RowCount(Field::Modlist), rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    EXPECT_EQ(desktop.RowText(Field::Modlist, row), rows[row])
        << "row " << row << " of " << rows[row].size() << " characters";
  }
}

// A selection put back where it shows is painted, and the view stays even
// when the caret lies far outside it.
TEST_F(MainWindowTest, ASelectionPutBackInPlaceIsPaintedAndTheViewStays) {
  std::wstring list;
  for (int line = 0; line < 300; ++line) list += L"Mod" + std::to_wstring(line) + L",DOOM.WAD\r\n";
  const HWND box = Control(ids::kTxtModlist);
  SetText(ids::kTxtModlist, list);
  SetFocus(box);
  const auto end = static_cast<DWORD>(list.size());
  const struct {
    const char* name;
    win32::EditSelection selection;
  } cases[] = {
      {"InView", {end - 40, end - 10}},
      {"BackwardsInView", {end - 10, end - 40}},
      {"CaretFarAbove", {30, 5}},
      {"EmptyInView", {end - 3, end - 3}},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    SendMessageW(box, EM_SETSEL, end, end);
    SendMessageW(box, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    driver::PumpUntilIdle(window);
    const auto view = win32::ViewOf(box);
    win32::SelectInPlace(box, item.selection);
    HideCaret(box);  // its blinking would differ between the two pictures
    EXPECT_EQ(win32::ViewOf(box), view);
    DWORD low = 0;
    DWORD high = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, std::min(item.selection.anchor, item.selection.caret));
    EXPECT_EQ(high, std::max(item.selection.anchor, item.selection.caret));
    EXPECT_EQ(driver::PixelsNotAsRepainted(window, box), 0u);
    ShowCaret(box);
  }
}

}  // namespace

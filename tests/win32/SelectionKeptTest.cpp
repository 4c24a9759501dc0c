// The user's selection in a box that gets an addition comes back as it was,
// its direction included: a selection made with Shift+Left keeps its caret at
// its start, one made with Shift+Right at its end. The selections are made
// and then checked with the keys themselves.
#include <functional>
#include <string>
#include <utility>

#include "editor/win32/MainDesktop.h"
#include "tests/logic/CaseNames.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

constexpr int kSelected = 4;  // characters selected with the keys

struct AppendCase {
  const char* name;
  int box;  // the control whose box gets the addition
  std::wstring before;
  // Runs the command that appends; the test's own window and folder.
  std::function<void(const class SelectionKeptTest&)> append;
  std::wstring after;
};

class SelectionKeptTest : public MainWindowTest, public testing::WithParamInterface<AppendCase> {
 public:
  using MainWindowTest::Choose;
  using MainWindowTest::Click;
  using MainWindowTest::SetText;
  using MainWindowTest::window;

  HWND Box() const {
    const HWND control = Control(GetParam().box);
    if (GetParam().box != ids::kCmbDoomIWADneeded) return control;
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof(combo);
    GetComboBoxInfo(control, &combo);
    return combo.hwndItem;
  }

  // The arrow key pressed `times` with Shift held, in the box, as its own
  // keys handle it.
  void ShiftArrow(WPARAM key, int times) const {
    const HWND box = Box();
    SetFocus(box);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE shiftWas = keys[VK_SHIFT];
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    for (int i = 0; i < times; ++i) driver::PostKey(box, key);
    driver::PumpUntilIdle(window);
    keys[VK_SHIFT] = shiftWas;
    SetKeyboardState(keys);
  }

  std::pair<DWORD, DWORD> Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  void SetBoxText(const std::wstring& text) const { SetWindowTextW(Box(), text.c_str()); }

  driver::TempFolder folder;
};

void AddAnEntry(const SelectionKeptTest& test) {
  test.SetText(ids::kTxtModname, L"Castle");
  test.SetText(ids::kCmbDoomIWADneeded, L"TNT.WAD");
  Responder responder;
  responder.Run([&] { test.Click(ids::kCmdAddtoModlist); });
}

void AddAnOpenedList(const SelectionKeptTest& test) {
  const auto path = test.folder.File(L"more.txt");
  driver::WriteBytes(path, "B,DOOM.WAD\r\n\r\n");
  Responder responder;
  responder.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
      .ExpectBox(L"Plenvar", IDNO);
  responder.Run([&] { test.Choose(ids::kMnuFileOpenModlist); });
}

void AddAvg(const SelectionKeptTest& test) {
  Responder responder;
  responder.Run([&] { test.Choose(OptionCommand(parameters::OptionId::Avg)); });
}

// No command adds to the IWAD, but its box takes additions like the others.
void AppendToTheIwad(const SelectionKeptTest& test) {
  editor::win32::MainDesktop desktop(test.window, GetModuleHandleW(nullptr));
  ASSERT_TRUE(desktop.AppendText(Field::Iwad, L".WAD"));
}

const std::wstring kList = L"A,DOOM.WAD\r\nBB,DOOM2.WAD\r\n";

const AppendCase kAppends[] = {
    {"AddToModlist", ids::kTxtModlist, kList, AddAnEntry, kList + L"Castle,TNT.WAD\r\n"},
    {"OpenModlistAdding", ids::kTxtModlist, kList, AddAnOpenedList, kList + L"B,DOOM.WAD\r\n"},
    {"OptionCommand", ids::kTxtCommandLineParameters, L"-turbo -file a.wad ", AddAvg,
     L"-turbo -file a.wad -avg "},
    {"Iwad", ids::kCmbDoomIWADneeded, L"MYOWNDOOM2", AppendToTheIwad, L"MYOWNDOOM2.WAD"},
};

TEST_P(SelectionKeptTest, KeepsItsDirection) {
  const struct {
    const char* name;
    WPARAM made;  // the key that made the selection
    bool caretAtStart;
  } directions[] = {{"Backwards", VK_LEFT, true}, {"Forwards", VK_RIGHT, false}};
  for (const auto& direction : directions) {
    SCOPED_TRACE(direction.name);
    SetBoxText(GetParam().before);
    SetFocus(Box());  // first: a list's box selects all of itself when it takes the focus
    const DWORD from = direction.caretAtStart ? 9 : 5;
    SendMessageW(Box(), EM_SETSEL, from, from);
    ShiftArrow(direction.made, kSelected);
    const auto made = Selection();
    ASSERT_EQ(made.second - made.first, static_cast<DWORD>(kSelected));

    GetParam().append(*this);
    ASSERT_EQ(driver::TextOf(Box()), GetParam().after);
    EXPECT_EQ(Selection(), made);

    // One more Shift+Left moves the caret: it grows a selection whose caret is
    // at its start and shrinks one whose caret is at its end.
    ShiftArrow(VK_LEFT, 1);
    const auto moved = direction.caretAtStart ? std::pair{made.first - 1, made.second}
                                              : std::pair{made.first, made.second - 1};
    EXPECT_EQ(Selection(), moved);
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SelectionKeptTest, testing::ValuesIn(kAppends), CaseName());

}  // namespace

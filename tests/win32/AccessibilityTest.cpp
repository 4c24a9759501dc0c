// What assistive technology learns about the main window's controls: the
// window order that names each field after its label, the accessible names of
// the two "+" buttons, and labels that leave the controls they overlap
// readable.
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "parameters/ValueDialogIds.h"
#include "tests/shared/TestText.h"
#include "tests/win32/AccessibleObjects.h"
#include "tests/win32/MainWindowFixture.h"
#include "tests/win32/PlusButtons.h"

namespace {

using accessible::Accessible;
using accessible::AccessibleName;
using accessible::ClientObjectOf;
using accessible::NameOf;
using accessible::Self;

// A label and the field it names. The class and style describe the kind of control, so that a
// scratch control of the same kind can be made to ask what the platform does with it.
struct LabelledField {
  const char* name;
  int label;
  int field;
  const wchar_t* className;
  DWORD style;
  const wchar_t* labelText;
};

const LabelledField kFields[] = {
    {"ModName", ids::kLblModname, ids::kTxtModname, L"Edit", ES_AUTOHSCROLL, L"Mod name:"},
    {"Iwad", ids::kLblDoomIWADneeded, ids::kCmbDoomIWADneeded, L"ComboBox", CBS_DROPDOWN,
     L"Doom IWAD needed:"},
    {"Parameters", ids::kLblCommandLineParameters, ids::kTxtCommandLineParameters, L"Edit",
     ES_AUTOHSCROLL, L"Command Line Parameters (opt.):"},
    {"Description", ids::kLblDescription, ids::kTxtDescription, L"Edit", ES_MULTILINE,
     L"Description (optional):"},
    {"Modlist", ids::kLblModlist, ids::kTxtModlist, L"Edit", ES_MULTILINE, L"Modlist:"},
};

// COM on the test thread, for the accessibility calls.
class AccessibilityTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // COM has to be running before the window and its accessible objects exist. The result is kept
    // because CoUninitialize may only be called to balance a successful start; S_FALSE, for COM
    // already started on this thread, counts as one.
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    // The window goes first, while COM is still there for anything it lets go of.
    MainWindowTest::TearDown();
    if (comStarted_) CoUninitialize();
  }

 private:
  bool comStarted_ = false;
};

// The object the platform makes for the window by itself, with nothing of
// the program's in it.
Accessible StandardObjectOf(HWND control, LONG objectId = OBJID_CLIENT) {
  IAccessible* object = nullptr;
  if (FAILED(CreateStdAccessibleObject(control, objectId, IID_IAccessible,
                                       reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  // The returned object takes over the reference from the call, so there is no Release here.
  return Accessible(object);
}

// A number property of the object itself (role, state); nullopt when it
// gives none.
template <typename Getter>
std::optional<LONG> NumberProperty(IAccessible* object, Getter getter) {
  VARIANT value;
  VariantInit(&value);
  const HRESULT result = (object->*getter)(Self(), &value);
  // Both checks are needed: a property may be refused, or come back as something other than a
  // number, such as a role given as a string.
  const bool number = result == S_OK && value.vt == VT_I4;
  // The value is copied out before VariantClear resets the variant.
  const LONG got = number ? value.lVal : 0;
  VariantClear(&value);
  return number ? std::optional<LONG>(got) : std::nullopt;
}

// A scratch window holding a label and, directly after it, a control of the
// given kind: what the platform's oleacc itself makes of such a pair.
class ScratchPair {
 public:
  // The windows are created in the order the members are declared, not the order written here. The
  // parent must come first to have a handle for the others, and the label before the control, so
  // that it directly precedes it among the siblings. The parent is left hidden.
  ScratchPair(const wchar_t* className, DWORD style)
      : parent_(Child(L"Static", L"", WS_POPUP, 0, nullptr)),
        label_(Child(L"Static", L"Probe:", WS_CHILD | WS_VISIBLE, 0, parent_)),
        control_(Child(className, L"own text", WS_CHILD | WS_VISIBLE | style, 20, parent_)) {}
  // Destroying the parent destroys the label and the control with it.
  ~ScratchPair() { DestroyWindow(parent_); }
  // A copy would destroy the same windows a second time.
  ScratchPair(const ScratchPair&) = delete;
  ScratchPair& operator=(const ScratchPair&) = delete;
  HWND control() const { return control_; }

 private:
  static HWND Child(const wchar_t* className, const wchar_t* text, DWORD style, int top,
                    HWND parent) {
    return CreateWindowExW(0, className, text, style, 0, top, 100, 20, parent, nullptr, nullptr,
                           nullptr);
  }

  HWND parent_;
  HWND label_;
  HWND control_;
};

// The platform may drop the label's colon, so "Mod name" and "Mod name:" both match the label "Mod
// name:". No name at all does not match.
bool IsLabelName(const std::optional<std::wstring>& name, const std::wstring& label) {
  return name && (*name == label || *name + L":" == label);
}

// Makes a short-lived pair and sees whether the control is named after "Probe:" or not, which
// tells a limit of the platform from a fault in the main window.
bool PlatformNamesAfterLabel(const wchar_t* className, DWORD style) {
  const ScratchPair pair(className, style);
  return IsLabelName(AccessibleName(pair.control()), L"Probe:");
}

TEST_F(AccessibilityTest, EachLabelStandsDirectlyBeforeItsField) {
  for (const auto& field : kFields) {
    SCOPED_TRACE(field.name);
    // GW_HWNDPREV gives the sibling just before the field in window order. Another control created
    // or moved between the two would take the label's place.
    EXPECT_EQ(GetWindow(Control(field.field), GW_HWNDPREV), Control(field.label));
    EXPECT_EQ(driver::TextOf(Control(field.label)), field.labelText);
  }
}

TEST_F(AccessibilityTest, TabOrderWalksTheControlsBothWaysAndSkipsTheLabels) {
  const auto& order = kTabOrder;
  const std::size_t count = std::size(order);
  HWND at = Control(order[0]);
  // The remainder wraps the last step round to the start: with three controls the steps expect
  // indexes 1, 2 and 0. A label that took part in tabbing would show up as a wrong id.
  for (std::size_t step = 1; step <= count; ++step) {
    at = GetNextDlgTabItem(window, at, FALSE);
    EXPECT_EQ(GetDlgCtrlID(at), order[step % count]) << "forward step " << step;
  }
  // The forward walk ended on the first control, so this one starts there and expects the last one
  // next: with three controls, indexes 2, 1 and 0.
  for (std::size_t step = 1; step <= count; ++step) {
    at = GetNextDlgTabItem(window, at, TRUE);
    EXPECT_EQ(GetDlgCtrlID(at), order[(count - step) % count]) << "backward step " << step;
  }
}

TEST_F(AccessibilityTest, FieldsReportTheirLabelsAsAccessibleNames) {
  int checked = 0;
  for (const auto& field : kFields) {
    SCOPED_TRACE(field.name);
    SetText(field.field, L"typed text");  // a name from the field's own text would show
    if (!PlatformNamesAfterLabel(field.className, field.style)) {
      std::cout << "[ NOTE     ] this platform's oleacc does not name a "
                << test_text::Utf8(field.className)
                << " after its label; only the window order is checked for " << field.name << "\n";
      continue;
    }
    const auto name = AccessibleName(Control(field.field));
    EXPECT_TRUE(IsLabelName(name, field.labelText))
        << "named " << (name ? test_text::Utf8(*name) : std::string("nothing"));
    ++checked;
  }
  // Without this the test would pass on a platform where every field was skipped.
  EXPECT_GT(checked, 0) << "the platform names no field after its label";
}

TEST_F(AccessibilityTest, PlusButtonsAreNamedByWhatTheyDo) {
  for (const auto& plus : kPlusButtons) {
    SCOPED_TRACE(plus.name);
    EXPECT_EQ(driver::TextOf(Control(plus.button)), L"+") << "the caption stays";
    EXPECT_EQ(AccessibleName(Control(plus.button)), plus.hint);
  }
  EXPECT_EQ(AccessibleName(Control(ids::kCmdAddtoModlist)), L"Add to Modlist")
      << "a button with a caption of words keeps it as its name";
}

// What a screen reader learns of an object besides its name: what it is,
// where, and how to walk from it to the window.
struct Answers {
  // An empty value means the object gave no answer, which lets a refusal be compared like any
  // other result.
  std::optional<LONG> role;
  std::optional<LONG> state;
  std::optional<RECT> location;
  std::optional<LONG> childCount;
  HWND window = nullptr;  // as the object tells it
  std::optional<LONG> parentRole;
  HWND parentWindow = nullptr;
};

Answers AnswersOf(IAccessible* object) {
  Answers answers;
  answers.role = NumberProperty(object, &IAccessible::get_accRole);
  answers.state = NumberProperty(object, &IAccessible::get_accState);
  LONG left = 0, top = 0, width = 0, height = 0;
  // accLocation gives a width and a height, while RECT holds the right and bottom edges: left 10
  // and width 24 make right 34. That form can be compared with GetWindowRect.
  if (object->accLocation(&left, &top, &width, &height, Self()) == S_OK)
    answers.location = RECT{left, top, left + width, top + height};
  LONG count = 0;
  if (object->get_accChildCount(&count) == S_OK) answers.childCount = count;
  IOleWindow* window = nullptr;
  // A successful QueryInterface adds a reference, which is given back below. An object without
  // IOleWindow leaves the window null.
  if (object->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)) == S_OK) {
    window->GetWindow(&answers.window);
    window->Release();
  }
  IDispatch* parent = nullptr;
  // The call can succeed without a parent to give, so the pointer is checked too. The parent comes
  // as IDispatch and has to be asked for IAccessible before its role can be read.
  if (object->get_accParent(&parent) == S_OK && parent) {
    IAccessible* parentObject = nullptr;
    if (SUCCEEDED(
            parent->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&parentObject)))) {
      answers.parentRole = NumberProperty(parentObject, &IAccessible::get_accRole);
      WindowFromAccessibleObject(parentObject, &answers.parentWindow);
      parentObject->Release();
    }
    parent->Release();
  }
  return answers;
}

// The button's own object and the platform's standard one for the same window are asked the same
// questions. The name is left out, being the one answer meant to differ.
TEST_F(AccessibilityTest, PlusButtonsAnswerAllElseAsThePlatformDoes) {
  for (const auto& plus : kPlusButtons) {
    SCOPED_TRACE(plus.name);
    const HWND button = Control(plus.button);
    const Accessible named = ClientObjectOf(button);
    const Accessible standard = StandardObjectOf(button);
    ASSERT_TRUE(named && standard);
    const Answers got = AnswersOf(named.get());
    const Answers platform = AnswersOf(standard.get());
    // Two missing answers would compare as equal, so the platform must really have given a role
    // and a state.
    ASSERT_TRUE(platform.role && platform.state) << "the platform gives nothing to compare with";
    EXPECT_EQ(got.role, platform.role);
    EXPECT_EQ(got.state, platform.state);
    ASSERT_TRUE(got.location.has_value());
    RECT screen{};
    GetWindowRect(button, &screen);
    EXPECT_TRUE(EqualRect(&*got.location, &screen)) << "not where the button is";
    EXPECT_EQ(got.childCount, platform.childCount);
    EXPECT_EQ(platform.window, button);
    EXPECT_EQ(got.window, button) << "the object does not say which window it stands for";
    // Up from the client object is the button's window object, which the
    // program leaves to the platform.
    const Accessible windowObject = StandardObjectOf(button, OBJID_WINDOW);
    ASSERT_NE(windowObject, nullptr);
    EXPECT_EQ(got.parentWindow, button) << "a reader walking up gets lost";
    EXPECT_EQ(got.parentRole, NumberProperty(windowObject.get(), &IAccessible::get_accRole));
  }
}

// The client that asked holds the only reference; it can keep the object past
// the window's end, read its name and let it go.
TEST_F(AccessibilityTest, PlusButtonObjectOutlivesTheWindowWithoutLeaks) {
  std::vector<Accessible> held;
  for (const auto& plus : kPlusButtons) {
    SCOPED_TRACE(plus.name);
    held.push_back(ClientObjectOf(Control(plus.button)));
    ASSERT_NE(held.back(), nullptr);
    // AddRef returns the new count: one for the client and one just added make 2. The Release
    // below brings it back to 1.
    EXPECT_EQ(held.back()->AddRef(), 2u) << "references besides the client's";
    EXPECT_EQ(held.back()->Release(), 1u);
  }
  // From here on the objects have no window behind them, so the name has to come from the object
  // itself.
  DestroyWindow(window);
  driver::PumpUntilIdle(window);
  for (std::size_t index = 0; index < held.size(); ++index) {
    SCOPED_TRACE(kPlusButtons[index].name);
    EXPECT_EQ(NameOf(held[index].get()), kPlusButtons[index].hint);
    // The smart pointer's release gives up the reference without dropping it, so that the Release
    // after it can report the count. Zero means the object is gone.
    EXPECT_EQ(held[index].release()->Release(), 0u)
        << "references left after the client's last release";
  }
}

// Pixels of the window as drawn on the screen, in client pixels at 96 DPI.
COLORREF PixelAt(HWND window, int x, int y) {
  const HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  // Each GetDC needs its ReleaseDC, also when the pixel could not be read.
  ReleaseDC(window, dc);
  return colour;
}

struct CoveredPixel {
  const char* name;
  POINT underLabel;     // a pixel of a field or button that a label overlaps
  POINT sameElsewhere;  // the same part of the control where no label is
};

TEST_F(AccessibilityTest, LabelsDoNotPaintOverTheControlsTheyOverlap) {
  // Both points of a pair lie on the same edge, so they have the same colour unless a label covers
  // the first. For the "+" the second point is in the same column, x = 168, but higher up at y =
  // 70.
  const CoveredPixel cases[] = {
      {"mod name box, top edge", {30, 32}, {120, 32}},
      {"IWAD list, top edge", {30, 80}, {140, 80}},
      {"parameters box, top edge", {30, 128}, {175, 128}},
      {"parameters +, left edge", {168, 118}, {168, 70}},
      {"description box, top edge", {30, 176}, {140, 176}},
      {"mod list box, top edge", {230, 32}, {300, 32}},
  };
  // Everything is redrawn at once, children included, so the pixels show the current painting
  // order and not what an earlier one left behind.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  driver::PumpUntilIdle(window);
  for (const auto& pixel : cases) {
    SCOPED_TRACE(pixel.name);
    const COLORREF reference = PixelAt(window, pixel.sameElsewhere.x, pixel.sameElsewhere.y);
    // Off the visible screen GetPixel gives CLR_INVALID for both points, and they would then match
    // without proving anything.
    ASSERT_NE(reference, CLR_INVALID) << "the screen cannot be read";
    EXPECT_EQ(PixelAt(window, pixel.underLabel.x, pixel.underLabel.y), reference);
  }
}

// Filled in while the dialog is open and checked after it has closed. The handles are by then just
// values to compare.
struct WarpSeen {
  HWND episodeBefore = nullptr;
  HWND episodeLabel = nullptr;
  HWND levelBefore = nullptr;
  HWND levelLabel = nullptr;
  std::vector<int> tabOrder;
  std::vector<std::pair<COLORREF, COLORREF>> edges;  // under a label, and beside it
};

TEST_F(AccessibilityTest, WarpDialogPutsEachLabelDirectlyBeforeItsList) {
  WarpSeen seen;
  driver::Responder responder;
  responder.Expect(L"Warp to", [&](HWND dialog) {
    driver::WaitUntilAnswering(dialog);
    seen.episodeBefore = GetWindow(GetDlgItem(dialog, IDC_CMB_EPISODE), GW_HWNDPREV);
    seen.episodeLabel = GetDlgItem(dialog, IDC_LBL_EPISODE);
    seen.levelBefore = GetWindow(GetDlgItem(dialog, IDC_CMB_LEVEL), GW_HWNDPREV);
    seen.levelLabel = GetDlgItem(dialog, IDC_LBL_LEVEL);
    // Starting at the episode list, four steps lead through the level list, OK and Cancel and back
    // to the start, which also shows that nothing else is a tab stop.
    HWND at = GetDlgItem(dialog, IDC_CMB_EPISODE);
    for (int step = 0; step < 4; ++step) {
      at = GetNextDlgTabItem(dialog, at, FALSE);
      seen.tabOrder.push_back(GetDlgCtrlID(at));
    }
    RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    driver::WaitUntilAnswering(dialog);
    // The top edges of the two lists, under their labels and beside them.
    for (const auto& [under, beside] :
         {std::pair{POINT{20, 24}, POINT{60, 24}}, std::pair{POINT{100, 24}, POINT{130, 24}}}) {
      seen.edges.emplace_back(PixelAt(dialog, under.x, under.y),
                              PixelAt(dialog, beside.x, beside.y));
    }
    // Cancel closes the dialog once everything has been read from it.
    driver::Press(dialog, IDCANCEL);
  });
  responder.Run([&] { Choose(OptionCommand(parameters::OptionId::Warp)); });
  EXPECT_EQ(seen.episodeBefore, seen.episodeLabel);
  EXPECT_EQ(seen.levelBefore, seen.levelLabel);
  EXPECT_EQ(seen.tabOrder, (std::vector<int>{IDC_CMB_LEVEL, IDOK, IDCANCEL, IDC_CMB_EPISODE}));
  ASSERT_EQ(seen.edges.size(), 2u);
  for (const auto& [under, beside] : seen.edges) {
    // As with the main window, two unreadable pixels would otherwise count as equal.
    EXPECT_NE(beside, CLR_INVALID);
    EXPECT_EQ(under, beside) << "a label paints over its list";
  }
}

}  // namespace

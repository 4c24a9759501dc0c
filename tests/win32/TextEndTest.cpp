// The end of a box's text as the desktop asks the edit box for it, line by
// line, against the whole text read back: every kind of ending a list can
// have, and lines too long to be asked for.
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Ends, TextEnd, testing::ValuesIn(kEnds), CaseName());

}  // namespace

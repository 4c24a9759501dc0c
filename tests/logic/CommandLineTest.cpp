// A mod list named on the command line.
#include "editor/document/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/logic/CaseNames.h"
#include "tests/logic/ScriptedDesktop.h"

namespace {

using testing_desktop::ScriptedDesktop;
using Parts = std::vector<std::wstring>;

// The line holds the program's name as well as its arguments, and so do the parts: for "p a.txt"
// both start with "p". An empty line is the one row with no parts at all.
struct SplitCase {
  const char* name;
  std::wstring line;
  Parts parts;
};

// Both tests below hang on this fixture, so a row added to either instantiation is checked twice:
// once as a line by itself and once as the front of a longer text.
class SplitCommandLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLine, FollowsWindowsOwnRules) {
  // The parts are compared as a whole, so their number and order count too. An argument of "" has
  // to come back as an empty part and may not be dropped.
  EXPECT_EQ(editor::SplitCommandLine(GetParam().line), GetParam().parts);
}

// The line handed over may be part of a longer text: nothing past its end is read.
TEST_P(SplitCommandLine, ReadsNothingPastTheEndOfTheLine) {
  // These endings bring in quotes and backslashes, the characters that change how the ones before
  // them are read. The line `p \\"\\"` ends with a quote: a splitter that looked one character too
  // far would see the `"` of the first ending and take the two for a doubled quote.
  for (const std::wstring after : {L"\"x \\\"y", L"x\"", L"\\\""}) {
    const std::wstring longer = GetParam().line + after;
    // The view stops at the line's own length and has no terminating null there, so the splitter
    // has to go by the size. It points into `longer`, which therefore has to be a named string
    // that lives through the call.
    EXPECT_EQ(editor::SplitCommandLine(std::wstring_view(longer).substr(0, GetParam().line.size())),
              GetParam().parts);
  }
}

// Two backslashes before a quote give one backslash and leave the quote its meaning; an odd one
// left over makes the quote a plain character. So `\\\"c` becomes `\"c`, while in `a\\"x\"b"` the
// first quote opens and the second is text: `a\x"b`. A doubled quote inside quotes gives one quote
// and ends the quoted part. In `"a""b c"` the blank then separates, giving `a"b` and `c`; in
// `"a"""b c"` the third quote opens again, giving `a"b c`. The program's name ends at its closing
// quote, so `"a b"c d` has three parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLine,
    testing::Values(
        SplitCase{"Empty", L"", {}}, SplitCase{"ProgramOnly", L"Plenvar.exe", {L"Plenvar.exe"}},
        SplitCase{"QuotedProgramWithSpaces",
                  L"\"C:\\Program Files\\Plenvar.exe\"",
                  {L"C:\\Program Files\\Plenvar.exe"}},
        SplitCase{"UnclosedQuotedProgram", L"\"C:\\P F\\Plenvar.exe", {L"C:\\P F\\Plenvar.exe"}},
        SplitCase{"ProgramThenBlanks", L"Plenvar.exe  \t ", {L"Plenvar.exe"}},
        SplitCase{"OneList",
                  L"Plenvar.exe C:\\Lists\\Castle.txt",
                  {L"Plenvar.exe", L"C:\\Lists\\Castle.txt"}},
        SplitCase{"QuotedListWithSpaces",
                  L"\"C:\\P F\\Plenvar.exe\" \"C:\\My Lists\\Castle.txt\"",
                  {L"C:\\P F\\Plenvar.exe", L"C:\\My Lists\\Castle.txt"}},
        SplitCase{
            "TwoLists", L"Plenvar.exe a.txt \"b c.txt\"", {L"Plenvar.exe", L"a.txt", L"b c.txt"}},
        SplitCase{
            "TabsSeparate", L"Plenvar.exe\ta.txt\t\tb.txt", {L"Plenvar.exe", L"a.txt", L"b.txt"}},
        SplitCase{"QuotesInsideAWord",
                  L"p C:\\Lists\\My\" \"mods\\x.txt",
                  {L"p", L"C:\\Lists\\My mods\\x.txt"}},
        SplitCase{"TrailingBackslashBeforeAQuote",
                  L"p \"C:\\Lists\\\\\" next",
                  {L"p", L"C:\\Lists\\", L"next"}},
        SplitCase{"BackslashesWithoutAQuoteStay",
                  L"p \\\\server\\share\\a.txt",
                  {L"p", L"\\\\server\\share\\a.txt"}},
        SplitCase{"OddBackslashesMakeAQuote", L"p a\\\"b \\\\\\\"c", {L"p", L"a\"b", L"\\\"c"}},
        SplitCase{"EmptyQuotedArgument", L"p \"\" x", {L"p", L"", L"x"}},
        SplitCase{"TripleQuoteIsOneQuote", L"p \"a\"\"\"b c\"", {L"p", L"a\"b c"}},
        SplitCase{"DoubledQuoteEndsTheQuotes", L"p \"a\"\"b c\"", {L"p", L"a\"b", L"c"}},
        SplitCase{"ProgramQuoteNeedsNoSpaceAfter", L"\"a b\"c d", {L"a b", L"c", L"d"}},
        SplitCase{"BackslashesCountAgainAfterAQuote", L"p a\\\\\"\\\"b", {L"p", L"a\\\"b"}},
        SplitCase{"BackslashBeforeAQuoteInsideQuotes", L"p a\\\\\"x\\\"b\"", {L"p", L"a\\x\"b"}},
        SplitCase{"EvenBackslashesTwice", L"p \\\\\"\\\\\"", {L"p", L"\\\\"}},
        SplitCase{"EvenBackslashesEndQuotes", L"p \"a\\\\\"\\\\\" b", {L"p", L"a\\\\ b"}},
        SplitCase{"UnclosedQuoteRunsToTheEnd",
                  L"p \"C:\\My Lists\\x.txt",
                  {L"p", L"C:\\My Lists\\x.txt"}}),
    CaseName());

// The worked examples of Microsoft's description of how a C program's
// arguments are split, each after a program's name.
INSTANTIATE_TEST_SUITE_P(
    DocumentedExamples, SplitCommandLine,
    testing::Values(
        SplitCase{"QuotedWord", L"p \"abc\" d e", {L"p", L"abc", L"d", L"e"}},
        SplitCase{"QuotedSpaces", L"p \"a b c\" d e", {L"p", L"a b c", L"d", L"e"}},
        SplitCase{"EscapedQuoteAndABackslashInQuotes",
                  L"p \"ab\\\"c\" \"\\\\\" d",
                  {L"p", L"ab\"c", L"\\", L"d"}},
        SplitCase{"BackslashesBeforeNoQuote",
                  L"p a\\\\\\b d\"e f\"g h",
                  {L"p", L"a\\\\\\b", L"de fg", L"h"}},
        SplitCase{"ThreeBackslashesAndAQuote", L"p a\\\\\\\"b c d", {L"p", L"a\\\"b", L"c", L"d"}},
        SplitCase{
            "FourBackslashesAndAQuote", L"p a\\\\\\\\\"b c\" d e", {L"p", L"a\\\\b c", L"d", L"e"}},
        // A doubled quote inside quotes: Windows' own splitting, which the
        // program follows, gives a quote and ends the quoted part; the C
        // runtime since 2008 keeps the quoted part going (one argument,
        // ab" c d), and the description has given both answers.
        SplitCase{"DoubledQuoteInsideQuotes", L"p a\"b\"\" c d", {L"p", L"ab\"", L"c", L"d"}}),
    CaseName());

// Unlike the parts of a SplitCase, the arguments here come without the program's name: the row
// "One" passes nothing but the list's path.
struct ArgumentsCase {
  const char* name;
  Parts arguments;
  // The boxes expected, in the order they appear. An empty list stands for a command line that is
  // handled without a word.
  std::vector<Message> boxes;
  std::wstring list;  // the box afterwards
  std::wstring file;  // the list's file afterwards
};

const std::wstring kCastle = L"C:\\Lists\\Castle.txt";
const std::wstring kSpaced = L"C:\\My Lists\\Dark castle.txt";
// What the relative argument mods\Castle.txt has to become. The row passes just that short form,
// and the full path must be both the file that is read and the one that is remembered.
const std::wstring kRelative = L"C:\\Users\\player\\Lists\\mods\\Castle.txt";

class OpenFromCommandLine : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(OpenFromCommandLine, OpensTheOneListNamed) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  // Each file ends with two line breaks while the rows expect one in the box: the break that
  // saving adds is taken off again on opening.
  desktop.files[kCastle] = "Castle,DOOM2.WAD\r\n\r\n";
  desktop.files[kSpaced] = "Dark,TNT.WAD\r\n\r\n";
  desktop.files[kRelative] = "Relative,DOOM.WAD\r\n\r\n";
  // The boxes are scripted before the call because they are answered while it runs.
  for (const auto& box : GetParam().boxes) desktop.ExpectMessage(box);
  editor::OpenFromCommandLine(desktop, state, GetParam().arguments);
  EXPECT_EQ(desktop.texts[Field::Modlist], GetParam().list);
  EXPECT_EQ(state.document.File(), GetParam().file);
  // This holds for the refusals as well: the box is still empty and no file is named, so there is
  // nothing to save.
  EXPECT_FALSE(state.document.IsChanged(desktop.texts[Field::Modlist]));
}

// In "Two" both files exist, so it is the number of arguments that causes the refusal, and neither
// list is opened in part. "Missing" uses a path that was never put in the desktop's files; the
// failed read leaves the box empty and the path is not remembered.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFromCommandLine,
    testing::Values(ArgumentsCase{"None", {}, {}, L"", L""},
                    ArgumentsCase{"One", {kCastle}, {}, L"Castle,DOOM2.WAD\r\n", kCastle},
                    ArgumentsCase{"WithSpaces", {kSpaced}, {}, L"Dark,TNT.WAD\r\n", kSpaced},
                    ArgumentsCase{"RelativeIsRememberedInFull",
                                  {L"mods\\Castle.txt"},
                                  {},
                                  L"Relative,DOOM.WAD\r\n",
                                  kRelative},
                    ArgumentsCase{"Two",
                                  {kCastle, kSpaced},
                                  {ErrorBox(L"Plenvar opens one modlist at a time.")},
                                  L"",
                                  L""},
                    ArgumentsCase{
                        "Missing",
                        {L"C:\\gone.txt"},
                        {ErrorBox(L"The modlist could not be read from C:\\gone.txt.\r\nThe system "
                                  L"cannot find the file specified.")},
                        L"",
                        L""}),
    CaseName());

}  // namespace

/*
 * Checks how the four entry fields become one line of text and how that line reaches the modlist
 * box. One table feeds ComposeEntryLine directly; the AddToModlist tests fill a ScriptedDesktop,
 * run the command and compare the texts, the read and set counts and the changed mark it leaves.
 * Message boxes have to be scripted before the command runs, since their answers are used while it
 * runs. The command checks for an empty name, then for an empty IWAD, and only then asks about
 * commas.
 */
#include "editor/entries/ModlistEntry.h"

#include <gtest/gtest.h>

#include <utility>
#include "tests/logic/CaseNames.h"

#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/TestText.h"

namespace {

using testing_desktop::ScriptedDesktop;

struct LineCase {
  const char* name;
  editor::EntryFields fields;
  std::wstring line;
};

class EntryLine : public testing::TestWithParam<LineCase> {};

TEST_P(EntryLine, IsComposedExactly) {
  // Whether a parameters part is written depends on the text before trimming: three spaces are
  // trimmed to nothing but still leave their comma, so A, B and spaces give "A,B,". Only an empty
  // text drops the part together with its comma.
  EXPECT_EQ(editor::ComposeEntryLine(GetParam().fields), GetParam().line);
}

// Without parameters the description moves up to the third place, as in "Castle,DOOM2.WAD,Great";
// no empty place is kept for them. Trimming takes spaces from both ends of the parameters and from
// no other field. In the description each CR LF becomes one #, so two breaks give ##, while a lone
// CR or LF passes through.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryLine,
    testing::Values(
        LineCase{"NameAndIwadOnly", {L"Castle", L"DOOM2.WAD", L"", L""}, L"Castle,DOOM2.WAD\r\n"},
        LineCase{"WithParameters",
                 {L"Castle", L"DOOM2.WAD", L"-skill 4 ", L""},
                 L"Castle,DOOM2.WAD,-skill 4\r\n"},
        LineCase{"WithDescriptionOnly",
                 {L"Castle", L"DOOM2.WAD", L"", L"Great"},
                 L"Castle,DOOM2.WAD,Great\r\n"},
        LineCase{"WithBoth",
                 {L"Castle", L"DOOM2.WAD", L"-skill 4 -file a.wad ", L"Great\r\nmaps"},
                 L"Castle,DOOM2.WAD,-skill 4 -file a.wad,Great#maps\r\n"},
        LineCase{"OneSpaceNameIsKept", {L" ", L"DOOM.WAD", L"", L""}, L" ,DOOM.WAD\r\n"},
        LineCase{"NameAndIwadAreNotTrimmed",
                 {L" Castle ", L" DOOM.WAD ", L"", L""},
                 L" Castle , DOOM.WAD \r\n"},
        LineCase{"SpacesOnlyParametersGiveAnEmptyValue", {L"A", L"B", L"   ", L""}, L"A,B,\r\n"},
        LineCase{
            "SpacesOnlyParametersBeforeDescription", {L"A", L"B", L"   ", L"d"}, L"A,B,,d\r\n"},
        LineCase{"DescriptionOfLineBreaksOnly", {L"A", L"B", L"", L"\r\n\r\n"}, L"A,B,##\r\n"},
        LineCase{"LoneCrAndLfStay", {L"A", L"B", L"", L"x\ry\nz"}, L"A,B,x\ry\nz\r\n"},
        LineCase{"ParametersTrimSpacesButNotTabs",
                 {L"A", L"B", L" \t-avg \t ", L""},
                 L"A,B,\t-avg \t\r\n"},
        LineCase{"DescriptionKeepsItsSpacesAndFinalBreak",
                 {L"A", L"B", L"", L"  text  \r\n"},
                 L"A,B,  text  #\r\n"},
        LineCase{"SpacesOnlyDescription", {L"A", L"B", L"", L"  "}, L"A,B,  \r\n"},
        LineCase{"CommasAreNotEscaped", {L"A,1", L"B,2", L"-x,y", L"c,d"}, L"A,1,B,2,-x,y,c,d\r\n"},
        LineCase{"UnicodeIsKept", {L"Café", L"DOOM.WAD", L"", L"日本"}, L"Café,DOOM.WAD,日本\r\n"}),
    CaseName());

// Gives the tests a complete entry and a list with one finished line. The trailing space in the
// parameters is there to be trimmed: with Castle and DOOM2.WAD the added line is
// "Castle,DOOM2.WAD,-avg,d". Tests that need another text overwrite it after this call, because a
// call sets all five texts again, the list included.
void Fill(ScriptedDesktop& desktop, const std::wstring& name, const std::wstring& iwad) {
  desktop.texts[Field::ModName] = name;
  desktop.texts[Field::Iwad] = iwad;
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.texts[Field::Description] = L"d";
  desktop.texts[Field::Modlist] = L"Old,DOOM.WAD\r\n";
}

TEST(AddToModlist, AppendsTheLineAndEmptiesTheFourFields) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  Fill(desktop, L"Castle", L"DOOM2.WAD");
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Old,DOOM.WAD\r\nCastle,DOOM2.WAD,-avg,d\r\n");
  for (const auto& [field, name] :
       {std::pair{Field::ModName, "mod name"}, std::pair{Field::Iwad, "IWAD"},
        std::pair{Field::Parameters, "parameters"}, std::pair{Field::Description, "description"}}) {
    EXPECT_EQ(desktop.texts[field], L"") << name;
  }
}

TEST(AddToModlist, AppendsDirectlyAfterAnEditedListWithoutFinalBreak) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  Fill(desktop, L"B", L"TNT.WAD");
  desktop.texts[Field::Parameters].clear();
  desktop.texts[Field::Description].clear();
  // The command puts no break in front of its line, so the new entry runs on from hand-typed text
  // in the same row. Opening a file and answering No differs: there a missing final CR LF is added
  // first.
  desktop.texts[Field::Modlist] = L"typed by hand";
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"typed by handB,TNT.WAD\r\n");
}

// A field that is already empty is left alone: setting it again would only
// cost the box a repaint.
TEST(AddToModlist, EmptiesOnlyTheFieldsThatHoldText) {
  for (const auto& [parameters, description] :
       {std::pair{L"", L""}, std::pair{L"-avg ", L""}, std::pair{L"", L"d"}}) {
    SCOPED_TRACE(test_text::Utf8(std::wstring(parameters) + L"|" + description));
    ScriptedDesktop desktop;
    editor::EditorState state;
    Fill(desktop, L"Castle", L"DOOM2.WAD");
    desktop.texts[Field::Parameters] = parameters;
    desktop.texts[Field::Description] = description;
    editor::AddToModlist(desktop, state);
    // Fill and the two assignments write straight into the texts map, which is not counted, so a
    // set counted here is the command emptying a field.
    EXPECT_EQ(desktop.sets[Field::ModName], 1);
    EXPECT_EQ(desktop.sets[Field::Iwad], 1);
    // These are pointers to characters, so *parameters is the first one: L'\0' for an empty text
    // expects no set, the L'-' of "-avg " expects one.
    EXPECT_EQ(desktop.sets[Field::Parameters], *parameters ? 1 : 0);
    EXPECT_EQ(desktop.sets[Field::Description], *description ? 1 : 0);
    for (const auto field : {Field::ModName, Field::Iwad, Field::Parameters, Field::Description}) {
      EXPECT_EQ(desktop.texts[field], L"");
    }
  }
}

struct ListCase {
  const char* name;
  std::wstring list;
};

class AddToModlistAppends : public testing::TestWithParam<ListCase> {};

// The line goes at the end of whatever the box holds, and the list itself is
// neither read nor set: the cost of an add does not grow with the list.
TEST_P(AddToModlistAppends, AfterWhateverTheListHoldsWithoutTouchingIt) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  Fill(desktop, L"Castle", L"DOOM2.WAD");
  desktop.texts[Field::Modlist] = GetParam().list;
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], GetParam().list + L"Castle,DOOM2.WAD,-avg,d\r\n");
  // Comparing the text is not enough: reading the whole list and setting it back with the line
  // added would give the same result. Only the counts tell the two ways apart.
  EXPECT_EQ(desktop.reads[Field::Modlist], 0);
  EXPECT_EQ(desktop.sets[Field::Modlist], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToModlistAppends,
    testing::Values(ListCase{"EmptyList", L""}, ListCase{"EndsInABreak", L"Old,DOOM.WAD\r\n"},
                    ListCase{"EditedWithoutFinalBreak", L"Old,DOOM.WAD\r\ntyped"},
                    ListCase{"EndsInALoneCr", L"Old,DOOM.WAD\r"},
                    ListCase{"LongList", std::wstring(100000, L'x') + L"\r\n"}),
    CaseName());

struct CheckCase {
  const char* name;
  std::wstring modName;
  std::wstring iwad;
  std::wstring_view message;
};

class AddToModlistCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(AddToModlistCheck, ReportsAndChangesNothing) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  Fill(desktop, GetParam().modName, GetParam().iwad);
  // Copied after Fill, so the comparison at the end covers the four fields as well as the list: a
  // rejected entry stays in its fields and can be completed.
  const auto before = desktop.texts;
  desktop.ExpectMessage(ErrorBox(GetParam().message));
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToModlistCheck,
    testing::Values(CheckCase{"NoName", L"", L"DOOM.WAD", L"Set the mod name before continuing."},
                    CheckCase{"NoIwad", L"Castle", L"", L"Select the Doom IWAD before continuing."},
                    CheckCase{"NeitherReportsTheNameFirst", L"", L"",
                              L"Set the mod name before continuing."}),
    CaseName());

struct CommaCase {
  const char* name;
  Field field;
  std::wstring value;
  std::wstring what;  // as the question names it
};

std::wstring CommaQuestionText(const std::wstring& what) {
  return L"The " + what +
         L" holds a comma, so Zorvane will read the fields of this entry differently than they "
         L"were typed.\r\nAdd it anyway?";
}

class AddToModlistComma : public testing::TestWithParam<CommaCase> {};

// Yes adds the line exactly as without the question; No changes nothing.
TEST_P(AddToModlistComma, IsAskedAboutAndAddedOnlyOnYes) {
  for (const auto answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    ScriptedDesktop desktop;
    editor::EditorState state;
    Fill(desktop, L"Castle", L"DOOM2.WAD");
    desktop.texts[GetParam().field] = GetParam().value;
    const auto before = desktop.texts;
    // Composed before the command runs, because a Yes empties the fields this line is made from.
    const auto line = editor::ComposeEntryLine(
        {desktop.texts[Field::ModName], desktop.texts[Field::Iwad],
         desktop.texts[Field::Parameters], desktop.texts[Field::Description]});
    desktop.ExpectMessage(Message{CommaQuestionText(GetParam().what), L"Plenvar", 0x30 | 0x4},
                          answer);
    editor::AddToModlist(desktop, state);
    if (answer == Answer::Yes) {
      EXPECT_EQ(desktop.texts[Field::Modlist], before.at(Field::Modlist) + line);
      EXPECT_EQ(desktop.texts[Field::ModName], L"");
      EXPECT_TRUE(state.document.MarkedChanged());
    } else {
      EXPECT_EQ(desktop.texts, before);
      EXPECT_FALSE(state.document.MarkedChanged());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToModlistComma,
    testing::Values(CommaCase{"InTheModName", Field::ModName, L"Castle, part 2", L"mod name"},
                    CommaCase{"InTheIwadName", Field::Iwad, L"DOOM2,WAD", L"IWAD name"},
                    CommaCase{"InTheParameters", Field::Parameters, L"-file a.wad,b.wad ",
                              L"command line parameters"},
                    CommaCase{"ACommaAlone", Field::ModName, L",", L"mod name"}),
    CaseName());

TEST(AddToModlistComma, NamesTheFirstFieldThatHoldsOne) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  Fill(desktop, L"Castle", L"DOOM,2");
  desktop.texts[Field::Parameters] = L"-x,y ";
  // Both the IWAD and the parameters hold a comma, yet one question comes and it names the IWAD.
  // The No leaves the fields as they are, so the second round only has to change the mod name to
  // show that it comes before the IWAD.
  desktop.ExpectMessage(WarningQuestion(CommaQuestionText(L"IWAD name")), Answer::No);
  editor::AddToModlist(desktop, state);

  desktop.texts[Field::ModName] = L"A,B";
  desktop.ExpectMessage(WarningQuestion(CommaQuestionText(L"mod name")), Answer::No);
  editor::AddToModlist(desktop, state);
}

TEST(AddToModlistComma, IsNotAskedForTheDescriptionNorBeforeTheTwoChecks) {
  ScriptedDesktop desktop;
  editor::EditorState state;
  Fill(desktop, L"Castle", L"DOOM2.WAD");
  // The description is the last part of the line, so a comma in it shifts no other field; the
  // entry is added without a question.
  desktop.texts[Field::Description] = L"fast, hard";
  editor::AddToModlist(desktop, state);
  EXPECT_EQ(desktop.texts[Field::Modlist], L"Old,DOOM.WAD\r\nCastle,DOOM2.WAD,-avg,fast, hard\r\n");

  // The comma in the IWAD goes unmentioned while the name is empty; the next round shows the same
  // for a comma in the name with an empty IWAD. In both only the error box is scripted.
  Fill(desktop, L"", L"DOOM,2");
  desktop.ExpectMessage(ErrorBox(L"Set the mod name before continuing."));
  editor::AddToModlist(desktop, state);
  Fill(desktop, L"A,B", L"");
  desktop.ExpectMessage(ErrorBox(L"Select the Doom IWAD before continuing."));
  editor::AddToModlist(desktop, state);
}

TEST(AddToModlist, ErrorBoxIsTitledErrorWithCriticalIconAndOk) {
  // The other tests build their expected boxes with ErrorBox itself, so its title and flags are
  // checked here against literal values.
  const auto box = ErrorBox(L"Set the mod name before continuing.");
  EXPECT_EQ(box.title, L"Error");
  EXPECT_EQ(box.flags, 16u);
  EXPECT_EQ(box.text, L"Set the mod name before continuing.");
}

}  // namespace

/*
 * Runs the IWAD chooser with a scripted file dialog: a chosen path must leave only its last part
 * in the IWAD field, and a cancelled dialog must leave the field alone.
 */
#include "editor/entries/IwadChooser.h"

#include <gtest/gtest.h>

#include "tests/logic/ScriptedDesktop.h"
#include "tests/shared/TestText.h"

namespace {

using testing_desktop::Chooses;
using testing_desktop::Nuls;
using testing_desktop::ScriptedDesktop;

TEST(ChooseIwad, SetsTheBareNameAsTheDialogGaveIt) {
  for (const auto& [path, name] : {std::pair{L"C:\\GAMES\\DOOM2.WAD", L"DOOM2.WAD"},
                                   std::pair{L"D:\\iwads\\freedoom2.wad", L"freedoom2.wad"}}) {
    SCOPED_TRACE(test_text::Utf8(path));
    ScriptedDesktop desktop;
    // Differs from both names chosen, so a field left unset fails the comparison.
    desktop.texts[Field::Iwad] = L"TNT.WAD";
    desktop.ExpectFileDialog(Chooses(path));
    editor::ChooseIwad(desktop);
    EXPECT_EQ(desktop.texts[Field::Iwad], name);
    const auto& request = desktop.dialogRequests.at(0);
    EXPECT_EQ(request.flags, 0x80000u);
    // Label and pattern alternate, each ended by a NUL; a plain string made from the literal would
    // stop at the first one.
    EXPECT_EQ(request.filter, Nuls(L"Doom IWADs (*.wad)\0*.wad\0All files (*.*)\0*.*\0"));
  }
}

TEST(ChooseIwad, CancelKeepsTheTypedName) {
  ScriptedDesktop desktop;
  desktop.texts[Field::Iwad] = L"MYOWN.WAD";
  desktop.ExpectFileDialog(testing_desktop::Cancels());
  editor::ChooseIwad(desktop);
  EXPECT_EQ(desktop.texts[Field::Iwad], L"MYOWN.WAD");
}

}  // namespace

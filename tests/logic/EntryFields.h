// The four entry fields filled with known texts, for the commands that must
// leave them alone (saving and opening a mod list).
#pragma once

#include <gtest/gtest.h>

#include "tests/logic/ScriptedDesktop.h"

namespace testing_desktop {

inline void FillEntryFields(ScriptedDesktop& desktop) {
  desktop.texts[Field::ModName] = L"Typed";
  desktop.texts[Field::Iwad] = L"DOOM.WAD";
  desktop.texts[Field::Parameters] = L"-avg ";
  desktop.texts[Field::Description] = L"desc";
}

inline void ExpectEntryFieldsUntouched(ScriptedDesktop& desktop) {
  EXPECT_EQ(desktop.texts[Field::ModName], L"Typed");
  EXPECT_EQ(desktop.texts[Field::Iwad], L"DOOM.WAD");
  EXPECT_EQ(desktop.texts[Field::Parameters], L"-avg ");
  EXPECT_EQ(desktop.texts[Field::Description], L"desc");
}

}  // namespace testing_desktop

#include "common/TemporaryName.h"

#include <gtest/gtest.h>

#include "tests/logic/CaseNames.h"

namespace {

struct NameCase {
  const char* name;
  const wchar_t* target;
  unsigned number;
  const wchar_t* temporary;
};

class TemporaryName : public testing::TestWithParam<NameCase> {};

TEST_P(TemporaryName, LiesInTheTargetsOwnFolder) {
  EXPECT_EQ(files::TemporaryNameFor(GetParam().target, GetParam().number), GetParam().temporary);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryName,
    testing::Values(
        NameCase{"Folder", L"C:\\mods\\Modlist.txt", 0, L"C:\\mods\\plv0000.tmp"},
        NameCase{"DriveRoot", L"C:\\Modlist.txt", 0, L"C:\\plv0000.tmp"},
        NameCase{"DriveRelative", L"C:Modlist.txt", 0, L"C:plv0000.tmp"},
        NameCase{"BareName", L"Modlist.txt", 1, L"plv0001.tmp"},
        NameCase{"Share", L"\\\\server\\share\\list.txt", 0x1F, L"\\\\server\\share\\plv001F.tmp"},
        NameCase{"ForwardSlashes", L"C:/mods/list.txt", 0xABCD, L"C:/mods/plvABCD.tmp"},
        NameCase{"DotInFolderName", L"C:\\my.mods\\list", 2, L"C:\\my.mods\\plv0002.tmp"}),
    CaseName());

}  // namespace

// A system whose ANSI code page is UTF-8 (Windows' "Use Unicode UTF-8" setting):
// every character has a place in it, so Create Modlist writes the list as
// UTF-8 without the code-page warning, and Open Modlist reads it back.
//
// Wine takes its ANSI code page from the locale, not from the registry: the
// tests named *OnAUtf8System run in a locale Windows has no ANSI code page
// for, which Wine gives UTF-8 (see cmake/Windows.cmake).
#include "common/win32/Ansi.h"
#include "tests/win32/FileDialogHelpers.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

// Latin, Greek, Japanese and a character beyond U+FFFF, and their UTF-8 bytes.
const std::wstring kList = L"Caf\u00E9,DOOM2.WAD,,\u03A9 \u65E5\u672C \U0001F600\r\n";
const std::string kListBytes =
    "Caf\xC3\xA9,DOOM2.WAD,,\xCE\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\r\n";

TEST(Encode, EveryCharacterHasAPlaceOnAUtf8System) {
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)) << "this test expects the UTF-8 code page";
  const auto encoded = win32::ToAnsi(kList);
  EXPECT_TRUE(encoded.ok);
  EXPECT_FALSE(encoded.lossy);
  EXPECT_EQ(encoded.bytes, kListBytes);
  EXPECT_EQ(win32::FromAnsi(kListBytes), kList);
}

TEST_F(MainWindowTest, CreateModlistWritesUtf8WithoutAWarningAndOpensItBackOnAUtf8System) {
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8)) << "this test expects the UTF-8 code page";
  driver::TempFolder folder;
  const auto path = folder.File(L"Modlist.txt");
  SetText(ids::kTxtModlist, kList);
  Responder save;  // the code-page warning, or any other box, fails the test
  save.Expect(L"Save", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); })
      .ExpectBox(L"Information", IDYES);
  save.Run([&] { Click(ids::kCmdCreateModlist); });
  ASSERT_EQ(save.seen.size(), 2u);
  EXPECT_EQ(driver::ReadBytes(path), kListBytes + "\r\n");
  EXPECT_EQ(Text(ids::kTxtModlist), L"");

  Responder open;
  open.Expect(L"Open Modlist", [&](HWND dialog) { driver::TypeFileNameAndOk(dialog, path); });
  open.Run([&] { Choose(ids::kMnuFileOpenModlist); });
  EXPECT_EQ(Text(ids::kTxtModlist), kList);
}

}  // namespace

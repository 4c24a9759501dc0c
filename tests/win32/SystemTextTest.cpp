/*
 * Compares the text win32::SystemErrorText gives for an error code with the message read straight
 * from FormatMessageW, and checks how win32::Encode and win32::ToAnsi report success, loss and
 * failure. The two parts meet in the failure tests: the reason an encoding gives must be the very
 * text SystemErrorText returns for the matching error code. One test needs Windows-1252 as the
 * ANSI code page and stops at once under another.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/win32/Ansi.h"
#include "tests/logic/CaseNames.h"

namespace {

// The system's message for `error` straight from FormatMessageW, line end and all.
std::wstring RawSystemMessage(DWORD error) {
  wchar_t buffer[512] = {};
  // The flags leave inserts such as %1 as they are, since no arguments are passed. Without a
  // message the length is 0 and the result empty, which is how the tests tell whether a code has
  // one.
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, buffer, 512, nullptr);
  return std::wstring(buffer, length);
}

struct ErrorCase {
  const char* name;
  DWORD error;
};

class SystemErrorText : public testing::TestWithParam<ErrorCase> {};

TEST_P(SystemErrorText, IsTheSystemsMessageWithoutItsLineEnd) {
  const auto raw = RawSystemMessage(GetParam().error);
  ASSERT_FALSE(raw.empty()) << "the system has a message for this code";
  const auto shown = win32::SystemErrorText(GetParam().error);
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back(), L'\n');
  EXPECT_NE(shown.back(), L'\r');
  EXPECT_NE(shown.back(), L' ');
  EXPECT_EQ(raw.substr(0, shown.size()), shown) << "the system's own words";
  // The search starts where the shown text stops: npos means that the part cut off holds nothing
  // but CR, LF and spaces.
  EXPECT_EQ(raw.find_first_not_of(L"\r\n ", shown.size()), std::wstring::npos)
      << "only the line end is dropped";
}

INSTANTIATE_TEST_SUITE_P(Codes, SystemErrorText,
                         testing::Values(ErrorCase{"AccessDenied", ERROR_ACCESS_DENIED},
                                         ErrorCase{"PathNotFound", ERROR_PATH_NOT_FOUND},
                                         ErrorCase{"SharingViolation", ERROR_SHARING_VIOLATION},
                                         ErrorCase{"DiskFull", ERROR_DISK_FULL},
                                         ErrorCase{"WriteProtect", ERROR_WRITE_PROTECT},
                                         ErrorCase{"Overflow", ERROR_ARITHMETIC_OVERFLOW}),
                         CaseName());

// Some system texts name what went wrong through inserts ("%1"); with no
// values to put in, they are shown as the system writes them.
TEST(SystemErrorText, KeepsTheInsertsOfAMessageThatHasThem) {
  for (const DWORD error : {DWORD{ERROR_BAD_EXE_FORMAT}, DWORD{ERROR_MR_MID_NOT_FOUND}}) {
    SCOPED_TRACE(error);
    const auto raw = RawSystemMessage(error);
    ASSERT_NE(raw.find(L"%1"), std::wstring::npos) << "the system's text has an insert";
    const auto shown = win32::SystemErrorText(error);
    EXPECT_NE(shown.find(L"%1"), std::wstring::npos);
    EXPECT_EQ(raw.substr(0, shown.size()), shown);
  }
}

TEST(SystemErrorTextFallback, NamesTheNumberWhenTheSystemHasNoMessage) {
  // An application-defined code (the customer bit set) has no system message.
  constexpr DWORD kNoMessage = 0x20001234;
  ASSERT_TRUE(RawSystemMessage(kNoMessage).empty());
  // 0x20001234 is 536870912 + 4660, so the fallback gives the code in decimal.
  EXPECT_EQ(win32::SystemErrorText(kNoMessage), L"System error 536875572.");
  EXPECT_EQ(win32::SystemErrorText(ERROR_ACCESS_DENIED), L"Access denied.");
}

TEST(Encode, ATextTheSystemCannotConvertIsAFailureWithItsReason) {
  constexpr UINT kNoSuchCodePage = 12345;
  // Clears an error left by an earlier call, which could otherwise pass for the reason of this
  // one.
  SetLastError(ERROR_SUCCESS);
  const auto encoded = win32::Encode(L"Castle,DOOM2.WAD\r\n", kNoSuchCodePage);
  EXPECT_FALSE(encoded.ok);
  EXPECT_TRUE(encoded.bytes.empty());
  EXPECT_EQ(encoded.reason, win32::SystemErrorText(ERROR_INVALID_PARAMETER));
}

TEST(Encode, MoreThanIntMaxCharactersIsAFailureNotATruncation) {
  const std::wstring few = L"abc";
  // The size is checked before a character is read, so the view's length is never walked.
  const std::wstring_view huge(few.data(), static_cast<std::size_t>(INT_MAX) + 1);
  // Windows takes conversion lengths as int, and 2147483648 does not fit in one.
  const auto encoded = win32::Encode(huge, CP_ACP);
  EXPECT_FALSE(encoded.ok);
  EXPECT_TRUE(encoded.bytes.empty());
  EXPECT_EQ(encoded.reason, win32::SystemErrorText(ERROR_ARITHMETIC_OVERFLOW));
  // Two empty texts would pass the comparison above.
  EXPECT_FALSE(encoded.reason.empty());
}

TEST(Encode, ConvertsAndReportsLoss) {
  // Code page 1252 has a byte for the accented e, E9, but none for the Greek omega, which becomes
  // the default character '?'.
  ASSERT_EQ(GetACP(), 1252u) << "this test expects the Windows-1252 code page";
  const auto plain = win32::ToAnsi(L"Caf\xE9");
  EXPECT_TRUE(plain.ok);
  EXPECT_FALSE(plain.lossy);
  EXPECT_EQ(plain.bytes, "Caf\xE9");
  const auto lossy = win32::ToAnsi(L"\x3A9mega");
  EXPECT_TRUE(lossy.ok);
  EXPECT_TRUE(lossy.lossy);
  EXPECT_EQ(lossy.bytes, "?mega");
}

}  // namespace

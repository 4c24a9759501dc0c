// The message boxes the program shows, described without any window: the text,
// the title and the platform's MB_* flag values (icon, buttons, default button).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::wstring_view kApplicationTitle = L"Plenvar";

namespace box {

// The platform's MessageBox flag and result values; the Win32 layer checks
// them against <windows.h> at compile time.
inline constexpr std::uint32_t kOk = 0x0;
inline constexpr std::uint32_t kYesNoCancel = 0x3;
inline constexpr std::uint32_t kYesNo = 0x4;
inline constexpr std::uint32_t kIconError = 0x10;
inline constexpr std::uint32_t kIconWarning = 0x30;
inline constexpr std::uint32_t kIconInformation = 0x40;
inline constexpr std::uint32_t kDefaultButton1 = 0x0;
inline constexpr std::uint32_t kDefaultButton2 = 0x100;

inline constexpr std::wstring_view kErrorTitle = L"Error";
inline constexpr std::wstring_view kInformationTitle = L"Information";

}  // namespace box

enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Message {
  std::wstring text;
  std::wstring title;
  std::uint32_t flags = 0;

  bool operator==(const Message&) const = default;
};

// The four kinds every command uses.
Message ErrorBox(std::wstring_view text);
// An error box of what failed, then on a line of its own the system's reason.
Message ErrorBoxWithReason(std::wstring_view what, std::wstring_view reason);
Message ErrorQuestion(std::wstring_view text);
Message InformationQuestion(std::wstring_view text);
Message WarningQuestion(std::wstring_view text);
// Information with an OK button, under the application title.
Message InformationBox(std::wstring_view text);

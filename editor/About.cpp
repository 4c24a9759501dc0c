#include "editor/About.h"

#include <array>

#include "common/Text.h"

namespace editor {

namespace {

constexpr std::wstring_view kCreditIndent = L"     ";
constexpr std::wstring_view kReleaser = L"the Plenvar authors";
constexpr std::wstring_view kReleaseDate = L"2026-12-22";

}  // namespace

Message AboutBox() {
  const std::array<std::wstring, 8> lines{
      L"A modlist creator for Zorvane.",
      L"",
      L"Credits:",
      std::wstring(kCreditIndent) + L"The Plenvar authors (Doom icon)",
      std::wstring(kCreditIndent) + L"The Zorvane authors (Zorvane)",
      L"",
      L"Released by " + std::wstring(kReleaser) + L" - " + std::wstring(kReleaseDate),
      std::wstring(kProjectAddress),
  };
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += text::kCrLf;
    text += lines[i];
  }
  return Message{text, std::wstring(kAboutTitle), box::kIconInformation | box::kOk};
}

void ShowAbout(Desktop& desktop) {
  desktop.ShowMessage(AboutBox());
}

}  // namespace editor

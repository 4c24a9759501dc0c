/*
 * Puts the about box together from constant pieces and the build's version and date, and gives it
 * to the desktop to show. AboutBox only builds the Message, so its text can be had without opening
 * a window; ShowAbout passes it on.
 */
#include "editor/About.h"

#include <array>
#include <initializer_list>

#include "common/Text.h"
#include "resources/Version.h"

namespace editor {

namespace {

constexpr std::wstring_view kTagline = L"A modlist creator for Zorvane.";
constexpr std::wstring_view kCreditsHeading = L"Credits:";
constexpr std::wstring_view kCreditIndent = L"     ";
constexpr std::wstring_view kIconCredit = L"The Plenvar authors (Doom icon)";
constexpr std::wstring_view kPortCredit = L"The Zorvane authors (Zorvane)";
constexpr std::wstring_view kReleasedBy = L"Released by ";
constexpr std::wstring_view kReleaser = L"the Plenvar authors";
constexpr std::wstring_view kReleaseSeparator = L" - ";
// The version and the release date are the build's (set once per release).
constexpr std::wstring_view kTitlePrefix = L"About ";
// Both macros must give wide strings known at compile time, or these constants do not compile.
constexpr std::wstring_view kVersion = PLENVAR_VERSION_SHORT_W;
constexpr std::wstring_view kReleaseDate = PLENVAR_RELEASE_DATE_W;

std::wstring Join(std::initializer_list<std::wstring_view> pieces) {
  std::wstring joined;
  for (const auto piece : pieces) joined += piece;
  return joined;
}

}  // namespace

Message AboutBox() {
  // The size must match the list, in which empty strings make the blank lines. With one entry too
  // few, the last string would be empty and the text would end in a line break.
  const std::array<std::wstring, 8> lines{
      std::wstring(kTagline),
      std::wstring(),
      std::wstring(kCreditsHeading),
      Join({kCreditIndent, kIconCredit}),
      Join({kCreditIndent, kPortCredit}),
      std::wstring(),
      Join({kReleasedBy, kReleaser, kReleaseSeparator, kReleaseDate}),
      std::wstring(kProjectAddress),
  };
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Breaks go only between lines, so eight lines get seven. The local `text` does not hide the
    // namespace here, as a name before :: is not looked up among variables.
    if (i > 0) text += text::kCrLf;
    text += lines[i];
  }
  return Message{text, Join({kTitlePrefix, kVersion}), box::kIconInformation | box::kOk};
}

void ShowAbout(Desktop& desktop) {
  desktop.ShowMessage(AboutBox());
}

}  // namespace editor

/*
 * Remembers which file the list belongs to and tells whether the list still matches what was last
 * opened or saved. The text itself is not kept for this, only its length and a hash, taken as the
 * baseline. The methods differ in what they do to that baseline: opening or saving renews it,
 * restoring sets it to that of an empty text, and appending leaves it alone.
 */
#include "editor/ModlistDocument.h"

#include "common/Messages.h"

namespace editor {

namespace {

// FNV-1a over the text's 16-bit code units.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;
constexpr unsigned kByteBits = 8;
constexpr std::uint64_t kByteMask = 0xFF;

constexpr std::wstring_view kChangedMark = L"*";
constexpr std::wstring_view kTitleSeparator = L" - ";
constexpr std::wstring_view kFolderSeparators = L"\\/";

// The result is a view into the path, so the path must outlive it.
std::wstring_view BareFileName(std::wstring_view path) {
  const auto folder = path.find_last_of(kFolderSeparators);
  return folder == std::wstring_view::npos ? path : path.substr(folder + 1);
}

}  // namespace

TextFingerprint FingerprintOf(std::wstring_view text) {
  std::uint64_t hash = kFnvOffset;
  for (const wchar_t c : text) {
    const auto unit = static_cast<std::uint64_t>(static_cast<std::uint16_t>(c));
    // The low byte goes in before the high one, so 0x0141 feeds 0x41 and then 0x01; the order is
    // part of the hash.
    hash = (hash ^ (unit & kByteMask)) * kFnvPrime;
    hash = (hash ^ (unit >> kByteBits)) * kFnvPrime;
  }
  return TextFingerprint{text.size(), hash};
}

ModlistDocument::ModlistDocument() : baseline_(FingerprintOf({})) {}

void ModlistDocument::SavedOrOpened(const std::wstring& path, std::wstring_view text) {
  file_ = path;
  baseline_ = FingerprintOf(text);
  marked_ = false;
}

void ModlistDocument::AppendedFrom(const std::wstring& path) {
  file_ = path;
  marked_ = true;
}

void ModlistDocument::Restored(const std::wstring& path) {
  file_ = path;
  // With the baseline of an empty text, any restored list that is not empty counts as changed
  // until it is saved.
  baseline_ = FingerprintOf({});
  marked_ = true;
}

bool ModlistDocument::IsChanged(std::wstring_view list) const {
  // An empty list has nothing to lose, so it never counts as changed, even when the baseline is
  // that of a longer text.
  if (list.empty()) return false;
  // The length first: most changes show in it without reading the text again.
  return list.size() != baseline_.length || FingerprintOf(list) != baseline_;
}

std::wstring WindowTitle(std::wstring_view file, bool changed) {
  std::wstring title;
  if (changed) title += kChangedMark;
  // A changed list from "C:\a\list.txt" gives "*list.txt - " before the application's title;
  // without a file the mark stands directly before the title.
  if (!file.empty()) {
    title += BareFileName(file);
    title += kTitleSeparator;
  }
  title += kApplicationTitle;
  return title;
}

}  // namespace editor

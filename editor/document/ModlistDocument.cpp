/*
 * Judges whether the list still reads as it did at the last save or open by comparing
 * fingerprints. The exact test may hash the whole list, while the title's test looks only at the
 * mark and the waiting line, so the two can disagree until ClearMark runs.
 */
#include "editor/document/ModlistDocument.h"

#include <utility>

#include "common/Hash.h"
#include "common/Messages.h"
#include "filedialogs/modPublicFunctions.h"

namespace editor {

namespace {

constexpr std::wstring_view kChangedMark = L"*";
constexpr std::wstring_view kTitleSeparator = L" - ";

}  // namespace

TextFingerprint FingerprintOf(std::wstring_view text) {
  hash::Fnv1a64 hash;
  // A wider wchar_t (on other platforms than Windows) still tells its characters apart.
  for (const wchar_t c : text) {
    hash.AddUnit(static_cast<std::uint16_t>(c));
    if constexpr (sizeof(wchar_t) > 2) hash.AddUnit(static_cast<std::uint16_t>(c >> 16));
  }
  return TextFingerprint{text.size(), hash.Value()};
}

// The baseline has length 0, so a list of even one character differs by length alone.
ModlistDocument::ModlistDocument() : baseline_(FingerprintOf({})) {}

// A waiting entry survives this call and keeps the list changed; OpenModlistFile drops it
// separately.
void ModlistDocument::SavedOrOpened(const std::wstring& path, std::wstring_view text) {
  file_ = path;
  openedOrSaved_.push_back(path);
  baseline_ = FingerprintOf(text);
  marked_ = false;
  ++revision_;
}

// The baseline stays, so after adding an empty file the exact test can still find no change.
void ModlistDocument::AppendedFrom(const std::wstring& path) {
  file_ = path;
  openedOrSaved_.push_back(path);
  marked_ = true;
  ++revision_;
}

std::vector<std::wstring> ModlistDocument::TakeOpenedOrSaved() {
  return std::exchange(openedOrSaved_, {});
}

// The empty baseline makes a non-empty restored list differ, and the path stays out of
// openedOrSaved_.
void ModlistDocument::Restored(const std::wstring& path, std::optional<std::size_t> waitingLine) {
  file_ = path;
  baseline_ = FingerprintOf({});
  marked_ = true;
  waitingLine_ = waitingLine;
  ++revision_;
}

void ModlistDocument::MarkChanged() {
  marked_ = true;
  ++revision_;
}

void ModlistDocument::ClearMark() {
  marked_ = false;
  ++revision_;
}

// The mark needn't be set, as both tests check waitingLine_ themselves.
void ModlistDocument::TakeOutEntry(std::size_t line) {
  waitingLine_ = line;
  ++revision_;
}

void ModlistDocument::ForgetWaitingEntry() {
  waitingLine_.reset();
  ++revision_;
}

bool ModlistDocument::IsChanged(std::wstring_view list) const {
  if (!CanHaveChanged(list.size())) return false;
  if (waitingLine_) return true;
  // The length first: most changes show in it without reading the text again.
  return list.size() != baseline_.length || FingerprintOf(list) != baseline_;
}

// An emptied list shows unchanged even while marked_ is true.
bool ModlistDocument::ShowsChanged(std::size_t listLength) const {
  return CanHaveChanged(listLength) && (marked_ || waitingLine_.has_value());
}

std::wstring WindowTitle(std::wstring_view file, bool changed) {
  std::wstring title;
  if (changed) title += kChangedMark;
  if (!file.empty()) {
    title += modPublicFunctions::BareName(file);
    title += kTitleSeparator;
  }
  title += kApplicationTitle;
  return title;
}

}  // namespace editor

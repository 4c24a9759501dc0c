/*
 * Holds the recent paths in order and moves them to and from the numbered keys of a settings
 * section. Reading sorts the keys by number and lets the constructor drop what does not qualify;
 * writing numbers the paths again from 1, which closes gaps. Both directions pick keys with
 * IsNumberedKey, so they agree on which ones belong to the lists.
 */
#include "editor/files/RecentLists.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/Paths.h"

namespace editor {

namespace {

constexpr wchar_t kAccessMark = L'&';

}  // namespace

RecentLists::RecentLists(SamePath samePath, const std::vector<std::wstring>& kept)
    : samePath_(samePath) {
  for (const auto& path : kept) {
    // Counts the paths taken, not those read, so one passed over uses up no place.
    if (paths_.size() == kRecentListsKept) break;
    const bool again = std::any_of(paths_.begin(), paths_.end(), [&](const std::wstring& known) {
      return samePath_(known, path);
    });
    if (paths::IsFullPath(path) && !again) paths_.push_back(path);
  }
}

void RecentLists::Add(const std::wstring& path) {
  if (!paths::IsFullPath(path)) return;  // it would not read back
  // Removing first keeps each file single and makes room: adding a known path to a full list
  // pushes out no other.
  Remove(path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kRecentListsKept) paths_.resize(kRecentListsKept);
}

void RecentLists::Remove(std::wstring_view path) {
  std::erase_if(paths_, [&](const std::wstring& known) { return samePath_(known, path); });
}

bool IsNumberedKey(std::wstring_view key) {
  return !key.empty() && key.front() != L'0' &&
         std::all_of(key.begin(), key.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

RecentLists ReadRecentLists(const settings::Settings& settings, SamePath samePath) {
  std::vector<std::pair<std::wstring, std::wstring>> numbered;
  for (auto& entry : settings.Section(kRecentSection)) {
    if (IsNumberedKey(entry.key))
      numbered.emplace_back(std::move(entry.key), std::move(entry.value));
  }
  // By number: a longer key is a larger one, and keys of one length read as
  // their digits do.
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) {
    // Text order alone would put "10" before "2"; here the shorter "2" comes first.
    return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
  });
  std::vector<std::wstring> kept;
  for (auto& [key, value] : numbered) kept.push_back(std::move(value));
  return RecentLists(samePath, kept);
}

bool KeepRecentLists(settings::Settings& settings, const RecentLists& lists) {
  std::vector<settings::KeyValue> entries;
  std::size_t number = 0;
  std::transform(lists.Paths().begin(), lists.Paths().end(), std::back_inserter(entries),
                 [&number](const std::wstring& path) {
                   // The number is raised before use, so the first path gets "1".
                   return settings::KeyValue{std::to_wstring(++number), path};
                 });
  return settings.ReplaceKeys(kRecentSection, IsNumberedKey, entries);
}

std::wstring RecentItemCaption(std::size_t index, std::wstring_view shownPath) {
  std::wstring caption{kAccessMark};
  caption += std::to_wstring(index + 1);
  caption += L' ';
  for (const wchar_t c : shownPath) {
    // With index 0, "C:\A&B.txt" becomes "&1 C:\A&&B.txt"; only the mark before the number stays
    // single.
    if (c == kAccessMark) caption += kAccessMark;
    caption += c;
  }
  return caption;
}

}  // namespace editor

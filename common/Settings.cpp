/*
 * Keeps one parsed copy of the settings and answers reads from it, so after construction only a
 * change touches the storage. Each change goes through Rewrite, which loads the storage afresh,
 * edits that text, adopts it and stores it.
 */
#include "common/Settings.h"

namespace settings {

namespace {

std::optional<SettingsText> Read(SettingsStorage& storage) {
  const auto bytes = storage.Load();
  if (!bytes) return std::nullopt;
  return SettingsText::FromBytes(*bytes);
}

}  // namespace

Settings::Settings(SettingsStorage& storage)
    : storage_(storage), held_(Read(storage).value_or(SettingsText())) {}

std::optional<std::wstring> Settings::Get(std::wstring_view section, std::wstring_view key) const {
  return held_.Get(section, key);
}

std::vector<KeyValue> Settings::Section(std::wstring_view section) const {
  return held_.Section(section);
}

template <typename Change>
bool Settings::Rewrite(Change change) {
  // A working copy either way: when `change` refuses, held_ is still what it was and nothing is
  // stored.
  auto text = Read(storage_).value_or(held_);
  if (!change(text)) return false;
  // Adopted before the store, so the new value answers Get even when Store returns false.
  held_ = std::move(text);
  return storage_.Store(held_.ToBytes());
}

bool Settings::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  return Rewrite([&](SettingsText& text) { return text.Set(section, key, value); });
}

bool Settings::ReplaceSection(std::wstring_view section, const std::vector<KeyValue>& entries) {
  return Rewrite([&](SettingsText& text) { return text.ReplaceSection(section, entries); });
}

bool Settings::ReplaceKeys(std::wstring_view section, KeyFilter replaced,
                           const std::vector<KeyValue>& entries) {
  return Rewrite([&](SettingsText& text) { return text.ReplaceKeys(section, replaced, entries); });
}

}  // namespace settings

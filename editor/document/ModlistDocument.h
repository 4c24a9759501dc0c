// The mod list as a document: the file it belongs to, the text it had when it
// was last saved or opened, and whether it has changed since.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// A text's length and a 64-bit hash of it: enough to tell whether the list
// still reads as it did, without keeping a second copy of it.
struct TextFingerprint {
  std::size_t length = 0;
  std::uint64_t hash = 0;

  bool operator==(const TextFingerprint&) const = default;
};

TextFingerprint FingerprintOf(std::wstring_view text);

class ModlistDocument {
 public:
  ModlistDocument();

  // The file the list was last saved as or opened from; empty while it has none.
  const std::wstring& File() const { return file_; }

  // The list was written to `path` as `text`, or `text` came from `path` in
  // place of what the box held: that is what an unchanged list reads now.
  void SavedOrOpened(const std::wstring& path, std::wstring_view text);
  // The entries of `path` were added after the list; the next save offers
  // that file, and the list has changed.
  void AppendedFrom(const std::wstring& path);
  // The list and its file came back from a recovery copy, with the line of
  // the entry that waited to go back, if one did: it has not been saved, so
  // it counts as changed.
  void Restored(const std::wstring& path, std::optional<std::size_t> waitingLine);

  // The files the list was saved as, opened from or added from since the
  // last call, oldest first: the recent lists take them.
  std::vector<std::wstring> TakeOpenedOrSaved();

  // The exact test: the box holds a list that differs from the one last
  // saved or opened, or an entry waits to go back into it.
  bool IsChanged(std::wstring_view list) const;

  // The cheap test the title follows, for a list of `listLength`
  // characters: the mark, or an entry waiting to go back.
  bool ShowsChanged(std::size_t listLength) const;

  // The mark: set by every change of the list, cleared by a save or an
  // open, and by an exact test that found no change.
  bool MarkedChanged() const { return marked_; }
  void MarkChanged();
  void ClearMark();

  // The line Edit Entry took out of the list, counted in CR LF lines, where
  // the next Add to Modlist puts the entry back; nothing while no entry
  // waits. While one waits it lives in the entry fields alone, so the list
  // has changed. Forgotten by that add, by Open Modlist and when the list is
  // cleared after a save.
  const std::optional<std::size_t>& WaitingEntryLine() const { return waitingLine_; }
  void TakeOutEntry(std::size_t line);
  void ForgetWaitingEntry();

  // Counts every change of the document (its file, its saved text, its
  // mark), so that whoever shows it can tell whether it changed since.
  std::uint64_t Revision() const { return revision_; }

 private:
  // An empty list with no entry waiting to be put back is never changed.
  bool CanHaveChanged(std::size_t listLength) const {
    return listLength > 0 || waitingLine_.has_value();
  }

  std::wstring file_;
  std::vector<std::wstring> openedOrSaved_;
  TextFingerprint baseline_;
  bool marked_ = false;
  std::optional<std::size_t> waitingLine_;
  std::uint64_t revision_ = 0;
};

// "Plenvar", "Castle.txt - Plenvar", and with a "*" in front while changed.
std::wstring WindowTitle(std::wstring_view file, bool changed);

}  // namespace editor

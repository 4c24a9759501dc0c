/*
 * Sorts a drop first and acts on it afterwards, so a refused drop has touched no text. SortDrop
 * puts each file in one group, judging by its first bytes before its extension, and then checks
 * the groups against each other. DropFiles shows the refusal, or opens a lone mod list and stops
 * there, or hands the names to the IWAD field, the patch option and the file option in that order.
 */
#include "editor/files/DropCommand.h"

#include <algorithm>
#include <cwctype>

#include "common/Text.h"
#include "editor/document/OpenModlist.h"
#include "filedialogs/modPublicFunctions.h"
#include "parameters/OptionCommands.h"

namespace editor {

namespace {

constexpr std::string_view kIwadMagic = "IWAD";
static_assert(kIwadMagic.size() <= kFirstBytesLooked);
constexpr std::wstring_view kPatchExtensions[] = {L".deh", L".bex"};
constexpr std::wstring_view kModlistExtension = L".txt";

// Compares the end of the name with an extension written in lower case.
bool HasExtension(std::wstring_view name, std::wstring_view extension) {
  // Without this the subtraction below would wrap for a name shorter than the extension, and
  // substr would throw.
  if (name.size() < extension.size()) return false;
  const auto end = name.substr(name.size() - extension.size());
  return std::equal(end.begin(), end.end(), extension.begin(), [](wchar_t a, wchar_t b) {
    // Only ASCII letters are folded: "FIX.DEH" matches ".deh", and other characters are compared
    // as they are.
    return (a < 0x80 ? static_cast<wchar_t>(std::towlower(a)) : a) == b;
  });
}

bool IsIwad(const DroppedItem& item) {
  return item.firstBytes && item.firstBytes->starts_with(kIwadMagic);
}

bool IsPatch(std::wstring_view name) {
  return std::any_of(std::begin(kPatchExtensions), std::end(kPatchExtensions),
                     [name](std::wstring_view extension) { return HasExtension(name, extension); });
}

std::wstring JoinedBySpaces(const std::vector<std::wstring>& names) {
  std::wstring joined;
  for (const auto& name : names) {
    if (!joined.empty()) joined += text::kSpace;
    joined += name;
  }
  return joined;
}

}  // namespace

SortedDrop SortDrop(const std::vector<DroppedItem>& items) {
  SortedDrop sorted;
  std::vector<std::wstring> iwads;
  std::vector<std::wstring> patches;
  std::vector<std::wstring> modlists;
  std::size_t fileCount = 0;
  for (const auto& item : items) {
    if (item.isFolder) continue;
    ++fileCount;
    const auto name = modPublicFunctions::BareName(item.path);
    // The content is asked first, so a file that begins with "IWAD" is an IWAD even when its name
    // ends in ".txt".
    if (IsIwad(item)) {
      iwads.push_back(name);
    } else if (IsPatch(name)) {
      patches.push_back(name);
    } else if (HasExtension(name, kModlistExtension)) {
      // The full path is kept here, as this file is opened and not just named in a text.
      modlists.push_back(item.path);
    } else {
      sorted.files.push_back(name);
    }
  }
  if (fileCount == 0) {
    sorted.refusal = kDropNoFiles;
  } else if (iwads.size() > 1) {
    sorted.refusal = kDropOneIwad;
  } else if (patches.size() > 1) {
    // The first rule that fails gives the refusal, so two IWADs dropped with two patches are told
    // only about the IWADs.
    sorted.refusal = kDropOnePatch;
  } else if (!modlists.empty() && fileCount > 1) {
    // The count covers files of all groups: two mod lists are refused as well as one beside a
    // patch, but a folder beside one is not.
    sorted.refusal = kDropModlistAlone;
  }
  if (!sorted.refusal.empty()) return sorted;
  if (!iwads.empty()) sorted.iwad = iwads.front();
  if (!patches.empty()) sorted.patch = patches.front();
  if (!modlists.empty()) sorted.modlist = modlists.front();
  return sorted;
}

void DropFiles(Desktop& desktop, EditorState& state, const std::vector<DroppedItem>& items) {
  const auto sorted = SortDrop(items);
  if (!sorted.refusal.empty()) {
    desktop.ShowMessage(ErrorBox(sorted.refusal));
    return;
  }
  if (sorted.modlist) {
    OpenModlistFile(desktop, state, *sorted.modlist);
    return;
  }
  if (sorted.iwad) desktop.SetText(Field::Iwad, *sorted.iwad);
  if (sorted.patch) parameters::AddFileOption(desktop, parameters::OptionId::Deh, *sorted.patch);
  if (!sorted.files.empty()) {
    // One call takes all the names, so "a.wad" and "b.wad" go in together as "a.wad b.wad".
    parameters::AddFileOption(desktop, parameters::OptionId::File, JoinedBySpaces(sorted.files));
  }
}

}  // namespace editor

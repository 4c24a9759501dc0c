#include "zorvane/ModlistCheck.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "common/Text.h"
#include "editor/entries/EntryLineReading.h"
#include "zorvane/FolderPaths.h"

namespace zorvane {

namespace {

// Names looked up by a text without a copy of it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::wstring_view value) const noexcept {
    return std::hash<std::wstring_view>{}(value);
  }
};
using TextIndex = std::unordered_map<std::wstring, std::size_t, TextHash, std::equal_to<>>;
using TextSet = std::unordered_set<std::wstring, TextHash, std::equal_to<>>;

// Hands out one lookup per distinct path, and asks for it as soon as it is
// known. Windows matches names in any case of their letters, so paths that
// differ only in the case of A to Z are one. Most names of a long list recur
// as they stand, so they are known by their own text first, before their
// path is made.
class Lookups {
 public:
  Lookups(std::wstring_view folder, const LookupSink& lookUp) : folder_(folder), lookUp_(lookUp) {}

  // Before the first lookup: a name some line has as its IWAD, which gets
  // the IWAD's closer look wherever it is named.
  void MarkIwad(std::wstring_view name) {
    if (name.empty() || !iwadNames_.emplace(name).second) return;
    iwadPaths_.insert(text::AsciiLower(PathInFolder(folder_, name)));
  }

  std::size_t For(const NamedFile& named) {
    if (const auto known = byName_.find(named.name); known != byName_.end()) {
      return known->second;
    }
    auto path = PathInFolder(folder_, named.name);
    auto key = text::AsciiLower(path);
    const bool asIwad = iwadPaths_.contains(key);
    const auto [found, added] = byPath_.try_emplace(std::move(key), byPath_.size());
    if (added) lookUp_(LookupRequest{std::move(path), asIwad});
    byName_.emplace(std::wstring(named.name), found->second);
    return found->second;
  }

 private:
  std::wstring_view folder_;
  const LookupSink& lookUp_;
  TextSet iwadNames_;
  TextSet iwadPaths_;
  TextIndex byName_;
  TextIndex byPath_;
};

// Calls `line` with each line of the list that is not empty, its number
// (from 1) and where it is.
template <typename Line>
void ForEachLine(std::wstring_view list, Line line) {
  std::size_t start = 0;
  for (std::size_t number = 1; start < list.size(); ++number) {
    const auto found = list.find(text::kCrLf, start);
    const auto end = found == std::wstring_view::npos ? list.size() : found;
    if (end > start) line(list.substr(start, end - start), number, TextRange{start, end});
    start = found == std::wstring_view::npos ? list.size() : end + text::kCrLf.size();
  }
}

std::vector<CheckedFile> Checked(std::wstring_view iwad, std::wstring_view parameters,
                                 Lookups& lookups) {
  const auto names = FilesOfEntry(iwad, parameters);
  std::vector<CheckedFile> files(names.size());
  std::transform(names.begin(), names.end(), files.begin(), [&lookups](const NamedFile& named) {
    return CheckedFile{named, lookups.For(named)};
  });
  return files;
}

CheckedLine LineOf(std::wstring_view line, std::size_t number, TextRange where, Lookups& lookups) {
  const auto fields = editor::SplitEntryLine(line);
  if (!fields || !editor::IsWrittenEntry(*fields)) {
    return CheckedLine{number, where, false, fields ? fields->modName : std::wstring_view(), {}};
  }
  return CheckedLine{number, where, true, fields->modName,
                     Checked(fields->iwad, fields->parameters, lookups)};
}

std::optional<Problem> ProblemOf(FileRole role, Finding finding) {
  switch (finding) {
    case Finding::NotFound:
      return Problem::NotFound;
    case Finding::NotAnIwad:
      if (role == FileRole::Iwad) return Problem::NotAnIwad;
      break;
    case Finding::CannotRead:
      if (role == FileRole::Iwad) return Problem::CannotBeRead;
      break;
    case Finding::File:
    case Finding::Iwad:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::wstring_view ProblemText(Problem problem) {
  switch (problem) {
    case Problem::NotFound:
      return kNotFound;
    case Problem::NotAnIwad:
      return kNotAnIwad;
    case Problem::CannotBeRead:
      return kCannotBeRead;
    case Problem::NotAnEntry:
      return kNotAnEntry;
  }
  return {};
}

CheckPlan PlanCheck(std::wstring_view list, std::wstring_view folder, const LookupSink& lookUp) {
  Lookups lookups(folder, lookUp);
  ForEachLine(list, [&](std::wstring_view line, std::size_t, TextRange) {
    if (const auto fields = editor::SplitEntryLine(line)) lookups.MarkIwad(fields->iwad);
  });
  CheckPlan plan;
  ForEachLine(list, [&](std::wstring_view line, std::size_t number, TextRange where) {
    plan.lines.push_back(LineOf(line, number, where, lookups));
  });
  return plan;
}

CheckPlan PlanEntryCheck(const editor::EntryFields& entry, std::wstring_view folder,
                         const LookupSink& lookUp) {
  Lookups lookups(folder, lookUp);
  lookups.MarkIwad(entry.iwad);
  CheckPlan plan;
  plan.lines.push_back(
      CheckedLine{1, {}, true, entry.modName, Checked(entry.iwad, entry.parameters, lookups)});
  return plan;
}

std::vector<ProblemRow> ProblemsOf(const CheckPlan& plan, const std::vector<Finding>& findings) {
  std::vector<ProblemRow> rows;
  for (const auto& line : plan.lines) {
    if (!line.entry) {
      rows.push_back({line.line, line.where, std::wstring(line.mod), {}, Problem::NotAnEntry});
      continue;
    }
    const auto first = rows.size();
    for (const auto& file : line.files) {
      const auto problem = ProblemOf(file.named.role, findings.at(file.lookup));
      if (!problem) continue;
      ProblemRow row{line.line, line.where, std::wstring(line.mod), std::wstring(file.named.name),
                     *problem};
      if (std::find(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(), row) ==
          rows.end()) {
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

}  // namespace zorvane

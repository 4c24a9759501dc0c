#include "zorvane/ModlistCheck.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "common/Text.h"
#include "editor/EntryLineReading.h"
#include "zorvane/FolderPaths.h"

namespace zorvane {

namespace {

// Hands out one lookup per distinct path. Windows matches names in any case
// of their letters, so paths that differ only in the case of A to Z are one.
class Lookups {
 public:
  explicit Lookups(std::wstring_view folder) : folder_(folder) {}

  std::size_t For(const NamedFile& named) {
    auto path = PathInFolder(folder_, named.name);
    const bool asIwad = named.role == FileRole::Iwad;
    const auto [found, added] = index_.try_emplace(text::AsciiLower(path), requests_.size());
    if (added) requests_.push_back({std::move(path), asIwad});
    // One name both an IWAD and a WAD gets the IWAD's closer look.
    if (asIwad) requests_[found->second].asIwad = true;
    return found->second;
  }

  std::vector<LookupRequest> Take() { return std::move(requests_); }

 private:
  std::wstring_view folder_;
  std::vector<LookupRequest> requests_;
  std::unordered_map<std::wstring, std::size_t> index_;
};

std::vector<CheckedFile> Checked(const editor::EntryFields& entry, Lookups& lookups) {
  std::vector<CheckedFile> files;
  for (auto& named : FilesOfEntry(entry)) {
    const auto lookup = lookups.For(named);
    files.push_back({std::move(named), lookup});
  }
  return files;
}

CheckedLine LineOf(std::wstring_view line, std::size_t number, TextRange where, Lookups& lookups) {
  const auto entry = editor::ReadEditableEntry(line);
  if (entry.reading != editor::LineReading::Taken) {
    const auto fields = editor::ReadEntryLine(line);
    return CheckedLine{number, where, false, fields ? fields->modName : std::wstring(), {}};
  }
  return CheckedLine{number, where, true, entry.fields.modName, Checked(entry.fields, lookups)};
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

CheckPlan PlanCheck(std::wstring_view list, std::wstring_view folder) {
  CheckPlan plan;
  Lookups lookups(folder);
  std::size_t start = 0;
  for (std::size_t number = 1; start < list.size(); ++number) {
    const auto found = list.find(text::kCrLf, start);
    const auto end = found == std::wstring_view::npos ? list.size() : found;
    if (end > start) {
      plan.lines.push_back(
          LineOf(list.substr(start, end - start), number, TextRange{start, end}, lookups));
    }
    start = found == std::wstring_view::npos ? list.size() : end + text::kCrLf.size();
  }
  plan.lookups = lookups.Take();
  return plan;
}

CheckPlan PlanEntryCheck(const editor::EntryFields& entry, std::wstring_view folder) {
  Lookups lookups(folder);
  CheckPlan plan;
  plan.lines.push_back(CheckedLine{1, {}, true, entry.modName, Checked(entry, lookups)});
  plan.lookups = lookups.Take();
  return plan;
}

std::vector<ProblemRow> ProblemsOf(const CheckPlan& plan, const std::vector<Finding>& findings) {
  std::vector<ProblemRow> rows;
  for (const auto& line : plan.lines) {
    if (!line.entry) {
      rows.push_back({line.line, line.where, line.mod, {}, Problem::NotAnEntry});
      continue;
    }
    const auto first = rows.size();
    for (const auto& file : line.files) {
      const auto problem = ProblemOf(file.named.role, findings.at(file.lookup));
      if (!problem) continue;
      ProblemRow row{line.line, line.where, line.mod, file.named.name, *problem};
      if (std::find(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(), row) ==
          rows.end()) {
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

}  // namespace zorvane

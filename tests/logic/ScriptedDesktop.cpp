/*
 * Keeps the texts, selections and files of a desktop in memory and answers its dialogs from a
 * script. The Expect calls append steps of four kinds to one queue, and each dialog call takes the
 * front step, so the order counts across kinds as well. A step of the wrong kind fails the test
 * and stays queued; the destructor reports what is left. The text calls work on the maps by field,
 * where a field not set yet reads as empty, and count what they read so that tests can check how
 * much a command asked for.
 */
#include "tests/logic/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/shared/TestText.h"

namespace testing_desktop {

namespace {

constexpr wchar_t kLatin1Last = 0xFF;
constexpr wchar_t kCr = L'\r';
constexpr wchar_t kLf = L'\n';
constexpr char kReplacement = '?';

}  // namespace

// The buffer is sized to the capacity less one, so a capacity of 260 gives 259 characters, and a
// longer text is cut to fit. What the request held beyond the written part stays: "old.txt"
// overwritten by the five characters of "C:\a" and its NUL still has "xt" after them.
FileDialogResult DialogWrote(const FileDialogRequest& request, const std::wstring& written,
                             std::size_t fileOffset) {
  FileDialogResult result;
  result.accepted = true;
  result.fileBuffer = request.fileBuffer;
  result.fileBuffer.resize(request.fileCapacity - 1, L'\0');
  std::copy_n(written.begin(), std::min(written.size(), result.fileBuffer.size()),
              result.fileBuffer.begin());
  result.fileOffset = fileOffset;
  return result;
}

DialogAnswer Chooses(const std::wstring& path) {
  return [path](const FileDialogRequest& request) {
    // The offset is that of the name after the last backslash: 5 for "C:\a\b.txt", 0 for a path
    // without one.
    const auto name = path.rfind(L'\\');
    return DialogWrote(request, path + L'\0', name == std::wstring::npos ? 0 : name + 1);
  };
}

DialogAnswer ChoosesSeveral(const std::wstring& folder, const std::vector<std::wstring>& names) {
  return [folder, names](const FileDialogRequest& request) {
    std::wstring written = folder + L'\0';
    for (const auto& name : names) written += name + L'\0';
    written += L'\0';
    // The first name starts just past the folder's NUL, at 5 for "C:\w".
    return DialogWrote(request, written, folder.size() + 1);
  };
}

DialogAnswer Cancels() {
  return [](const FileDialogRequest&) { return FileDialogResult{}; };
}

DialogAnswer Fails(std::uint32_t error) {
  return [error](const FileDialogRequest&) {
    FileDialogResult result;
    result.error = error;
    return result;
  };
}

// Catches a command that stopped early and never showed a dialog the test expected.
ScriptedDesktop::~ScriptedDesktop() {
  EXPECT_TRUE(script_.empty()) << script_.size() << " scripted step(s) never happened";
}

void ScriptedDesktop::ExpectMessage(const Message& message, Answer answer) {
  script_.emplace_back(MessageStep{message, answer});
}

void ScriptedDesktop::ExpectFileDialog(DialogAnswer answer) {
  script_.emplace_back(FileDialogStep{std::move(answer)});
}

void ScriptedDesktop::ExpectValueDialog(ValueDialog dialog, std::function<void()> choose) {
  script_.emplace_back(ValueDialogStep{dialog, std::move(choose), {}});
}

// The reason must not be empty: RunValueDialog takes an empty one to mean that the dialog is
// shown, and would run the empty `choose`.
void ScriptedDesktop::ExpectValueDialogFails(ValueDialog dialog, std::wstring reason) {
  script_.emplace_back(ValueDialogStep{dialog, [] {}, std::move(reason)});
}

void ScriptedDesktop::ExpectSaveQuestion(const SaveQuestion& question, SaveChoice choice) {
  script_.emplace_back(SaveQuestionStep{question, choice});
}

std::wstring ScriptedDesktop::GetText(Field field) {
  ++reads[field];
  return texts[field];
}

void ScriptedDesktop::SetText(Field field, const std::wstring& value) {
  // Thrown before anything changes, so the text, its count and its selection stay as they were.
  if (throwOnSetText == field) throw std::runtime_error("the box could not take the text");
  ++sets[field];
  texts[field] = value;
  selections[field] = {};
}

std::size_t ScriptedDesktop::TextLength(Field field) {
  return texts[field].size();
}

std::size_t ScriptedDesktop::TextLimit(Field) {
  return textLimit;
}

std::wstring ScriptedDesktop::TextStart(Field field, std::size_t count) {
  const auto start = texts[field].substr(0, count);
  // Counts the characters returned, not those asked for: 10 asked of a text of 4 adds 4.
  startCharactersRead[field] += start.size();
  return start;
}

std::wstring ScriptedDesktop::TextEnd(Field field, std::size_t count) {
  const auto& text = texts[field];
  // The min keeps the unsigned subtraction from wrapping: 10 asked of a text of 4 starts at 0, 3
  // asked of a text of 10 starts at 7.
  return text.substr(text.size() - std::min(count, text.size()));
}

bool ScriptedDesktop::AppendText(Field field, const std::wstring& addition) {
  if (refusesAppends.contains(field)) return false;
  texts[field] += addition;
  return true;
}

// Splits the whole text anew on each call, so rows are never stale after a change. "a\r\r\nb\nc"
// gives rows starting at 0, 4 and 6, each of length 1. A CR that is not followed by LF breaks
// nothing by itself.
std::vector<ScriptedDesktop::Row> ScriptedDesktop::RowsOf(Field field) {
  const auto& text = texts[field];
  std::vector<Row> rows;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::size_t breakLength = 0;
    std::size_t kept = 0;  // break characters the row keeps: none
    if (text[at] == kLf) {
      breakLength = 1;
    } else if (text[at] == kCr && at + 1 < text.size() && text[at + 1] == kLf) {
      breakLength = 2;
      // `kept` is taken off the row's length, here to leave out the first CR. The test of `at >
      // start` keeps `at - 1` inside the row, and inside the text when `at` is 0.
      if (at > start && text[at - 1] == kCr) kept = 1;  // CR CR LF
    }
    if (breakLength == 0) continue;
    rows.push_back(Row{start, at - kept - start});
    start = at + breakLength;
    // The loop's own increment then lands on the first character of the next row.
    at = start - 1;
  }
  // The rest is a row even when empty: an empty text has one row, and "a\r\n" has a second one at
  // 3 of length 0.
  rows.push_back(Row{start, text.size() - start});
  return rows;
}

ScriptedDesktop::Row ScriptedDesktop::RowAt(Field field, std::size_t row) {
  const auto rows = RowsOf(field);
  if (row >= rows.size()) {
    ADD_FAILURE() << "row " << row << " asked of a text of " << rows.size() << " rows";
    // An empty row at the text's end lets the caller carry on, since substr accepts that position.
    return Row{texts[field].size(), 0};
  }
  return rows[row];
}

std::size_t ScriptedDesktop::RowCount(Field field) {
  return RowsOf(field).size();
}

// Finds the last row that starts at or before the position, so break characters belong to the row
// they end: in "a\r\nb" position 2 is in row 0 and 3 in row 1. A position past the end gives the
// last row.
std::size_t ScriptedDesktop::RowOf(Field field, std::size_t position) {
  const auto rows = RowsOf(field);
  std::size_t row = 0;
  while (row + 1 < rows.size() && rows[row + 1].start <= position) ++row;
  return row;
}

std::size_t ScriptedDesktop::RowStart(Field field, std::size_t row) {
  ++rowStartsAsked[field][row];
  return RowAt(field, row).start;
}

std::size_t ScriptedDesktop::RowLengthAt(Field field, std::size_t position) {
  return RowAt(field, RowOf(field, position)).length;
}

std::wstring ScriptedDesktop::RowText(Field field, std::size_t row) {
  const auto found = RowAt(field, row);
  rowCharactersRead[field] += found.length;
  return texts[field].substr(found.start, found.length);
}

TextRange ScriptedDesktop::GetSelection(Field field) {
  return selections[field];
}

bool ScriptedDesktop::ReplaceRange(Field field, TextRange range, const std::wstring& replacement) {
  auto& text = texts[field];
  // Checked first, because the length taken from the range below would wrap if start were past
  // end.
  if (range.start > range.end || range.end > text.size()) {
    ADD_FAILURE() << "replaced [" << range.start << ", " << range.end << ") of a text of "
                  << text.size() << " characters";
    return false;
  }
  // A box with no room left takes nothing that would make its text longer.
  if (refusesAppends.contains(field) && replacement.size() > range.end - range.start) return false;
  replacements.push_back(Replacement{field, range, replacement});
  text.replace(range.start, range.end - range.start, replacement);
  // The caret goes behind the new text: "XYZ" over [2, 4) of "abcdef" gives "abXYZef" and a caret
  // at 5.
  const auto after = range.start + replacement.size();
  selections[field] = {after, after};
  caretShownAt[field] = after;
  return true;
}

void ScriptedDesktop::PlaceCaret(Field field, std::size_t position) {
  EXPECT_LE(position, texts[field].size()) << "the caret placed past the end";
  selections[field] = {position, position};
  caretShownAt[field] = position;
}

void ScriptedDesktop::Select(Field field, TextRange range) {
  EXPECT_LE(range.start, range.end);
  EXPECT_LE(range.end, texts[field].size()) << "selected past the end";
  selections[field] = range;
  caretShownAt[field] = range.end;
}

// The checks on text, title and flags do not stop the test, so a box that differs still gets its
// scripted answer.
Answer ScriptedDesktop::ShowMessage(const Message& message) {
  if (script_.empty() || !std::holds_alternative<MessageStep>(script_.front())) {
    ADD_FAILURE() << "unexpected message box: " << test_text::Utf8(message.text);
    return Answer::No;
  }
  // A copy, as the step is removed from the queue before it is used.
  const auto step = std::get<MessageStep>(script_.front());
  script_.pop_front();
  EXPECT_EQ(step.message.text, message.text);
  EXPECT_EQ(step.message.title, message.title);
  EXPECT_EQ(step.message.flags, message.flags) << test_text::Utf8(message.text);
  return step.answer;
}

SaveChoice ScriptedDesktop::AskToSave(const SaveQuestion& question) {
  if (script_.empty() || !std::holds_alternative<SaveQuestionStep>(script_.front())) {
    ADD_FAILURE() << "unexpected save question: " << test_text::Utf8(question.instruction);
    return SaveChoice::Cancel;
  }
  const auto step = std::get<SaveQuestionStep>(script_.front());
  script_.pop_front();
  EXPECT_EQ(step.question.title, question.title);
  EXPECT_EQ(step.question.instruction, question.instruction);
  EXPECT_EQ(step.question.save, question.save);
  EXPECT_EQ(step.question.dontSave, question.dontSave);
  EXPECT_EQ(step.question.cancel, question.cancel);
  return step.choice;
}

FileDialogResult ScriptedDesktop::RunFileDialog(const FileDialogRequest& request) {
  // Recorded before the script is looked at, so an unexpected dialog is listed too.
  dialogRequests.push_back(request);
  if (script_.empty() || !std::holds_alternative<FileDialogStep>(script_.front())) {
    ADD_FAILURE() << "unexpected file dialog: " << test_text::Utf8(request.title);
    return {};
  }
  const auto step = std::get<FileDialogStep>(script_.front());
  script_.pop_front();
  return step.answer(request);
}

bool ScriptedDesktop::IsPlainFile(const std::wstring& path) {
  return plainFiles.contains(path);
}

EncodedText ScriptedDesktop::ToAnsi(const std::wstring& value) {
  // Latin-1 stands in for the system's code page.
  EncodedText encoded;
  if (!conversionFailure.empty()) {
    encoded.ok = false;
    encoded.reason = conversionFailure;
    return encoded;
  }
  for (const wchar_t c : value) {
    // U+00E9 becomes the byte E9, while U+0142 becomes '?' and marks the whole result as lossy.
    const bool fits = c <= kLatin1Last;
    encoded.bytes += fits ? static_cast<char>(c) : kReplacement;
    encoded.lossy = encoded.lossy || !fits;
  }
  return encoded;
}

std::wstring ScriptedDesktop::FromAnsi(const std::string& bytes) {
  std::wstring decoded;
  // Going through unsigned char keeps the byte E9 as U+00E9; where char is signed, a direct cast
  // would extend its sign.
  for (const char c : bytes) decoded += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return decoded;
}

// A scripted failure wins over contents in `files`. Paths must match exactly, letter case
// included, and a file of exactly maxBytes is still read.
ReadOutcome ScriptedDesktop::ReadFileContents(const std::wstring& path, std::size_t maxBytes) {
  if (const auto failure = readFailures.find(path); failure != readFailures.end()) {
    return ReadOutcome{ReadStatus::Failed, {}, failure->second};
  }
  const auto file = files.find(path);
  if (file == files.end()) {
    return ReadOutcome{ReadStatus::Failed, {}, L"The system cannot find the file specified."};
  }
  if (file->second.size() > maxBytes) return ReadOutcome{ReadStatus::TooLarge, {}, {}};
  return ReadOutcome{ReadStatus::Read, file->second, {}};
}

WriteOutcome ScriptedDesktop::ReplaceFileContents(const std::wstring& path,
                                                  const std::string& bytes) {
  if (!writeFailure.empty()) return WriteOutcome{false, writeFailure};
  files[path] = bytes;
  // A file written here also counts as a plain file; one that a test puts into `files` directly
  // does not until it is added to plainFiles.
  plainFiles.insert(path);
  return WriteOutcome{};
}

// The step is removed before `choose` runs, so a message box or dialog that its handlers open
// meets the next step of the script. A scripted failure returns without running `choose`.
DialogOutcome ScriptedDesktop::RunValueDialog(ValueDialog dialog) {
  if (script_.empty() || !std::holds_alternative<ValueDialogStep>(script_.front())) {
    ADD_FAILURE() << "unexpected value dialog " << static_cast<int>(dialog);
    return {};
  }
  const auto step = std::get<ValueDialogStep>(script_.front());
  script_.pop_front();
  EXPECT_EQ(step.dialog, dialog);
  if (!step.failure.empty()) return DialogOutcome{false, step.failure};
  step.choose();
  return {};
}

// Full means starting with two backslashes or having ":\" after the first character; the size is
// tested before the indexing. Others are joined to currentFolder as they stand, with any ".." left
// in.
std::wstring ScriptedDesktop::FullPath(const std::wstring& path) {
  const bool full =
      path.starts_with(L"\\\\") || (path.size() >= 3 && path[1] == L':' && path[2] == L'\\');
  return full ? path : currentFolder + L"\\" + path;
}

}  // namespace testing_desktop

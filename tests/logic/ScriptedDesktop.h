// A stand-in for the desktop that follows a script: the message boxes and
// dialogs a command is expected to show, in order, with their answers.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "common/Desktop.h"

namespace testing_desktop {

// A text with NULs inside, written as a literal: Nuls(L"a\0b\0").
template <std::size_t N>
std::wstring Nuls(const wchar_t (&literal)[N]) {
  return std::wstring(literal, N - 1);
}

using DialogAnswer = std::function<FileDialogResult(const FileDialogRequest&)>;

// What a dialog that was given `request` hands back when the user chose
// something and it wrote `written` into the start of its file buffer.
FileDialogResult DialogWrote(const FileDialogRequest& request, const std::wstring& written,
                             std::size_t fileOffset);
// A single file chosen in the open or save dialog: its path and a NUL.
DialogAnswer Chooses(const std::wstring& path);
// Several files chosen at once: the folder, each name, each with a NUL, one more NUL.
DialogAnswer ChoosesSeveral(const std::wstring& folder, const std::vector<std::wstring>& names);
DialogAnswer Cancels();
DialogAnswer Fails(std::uint32_t error);

class ScriptedDesktop final : public Desktop {
 public:
  ~ScriptedDesktop() override;

  void ExpectMessage(const Message& message, Answer answer = Answer::Ok);
  void ExpectFileDialog(DialogAnswer answer);
  // `choose` stands for what the user does in the dialog (it calls the
  // dialog's OK and Cancel handlers).
  void ExpectValueDialog(ValueDialog dialog, std::function<void()> choose);
  // The dialog cannot be shown, for `reason`.
  void ExpectValueDialogFails(ValueDialog dialog, std::wstring reason);
  void ExpectSaveQuestion(const SaveQuestion& question, SaveChoice choice);

  std::wstring GetText(Field field) override;
  void SetText(Field field, const std::wstring& value) override;
  std::size_t TextLength(Field field) override;
  std::size_t TextLimit(Field field) override;
  std::wstring TextStart(Field field, std::size_t count) override;
  std::wstring TextEnd(Field field, std::size_t count) override;
  bool AppendText(Field field, const std::wstring& addition) override;
  std::size_t RowCount(Field field) override;
  std::size_t RowOf(Field field, std::size_t position) override;
  std::size_t RowStart(Field field, std::size_t row) override;
  std::size_t RowLengthAt(Field field, std::size_t position) override;
  std::wstring RowText(Field field, std::size_t row) override;
  TextRange GetSelection(Field field) override;
  bool ReplaceRange(Field field, TextRange range, const std::wstring& replacement) override;
  void PlaceCaret(Field field, std::size_t position) override;
  void Select(Field field, TextRange range) override;
  Answer ShowMessage(const Message& message) override;
  SaveChoice AskToSave(const SaveQuestion& question) override;
  FileDialogResult RunFileDialog(const FileDialogRequest& request) override;
  bool IsPlainFile(const std::wstring& path) override;
  EncodedText ToAnsi(const std::wstring& value) override;
  std::wstring FromAnsi(const std::string& bytes) override;
  WriteOutcome ReplaceFileContents(const std::wstring& path, const std::string& bytes) override;
  ReadOutcome ReadFileContents(const std::wstring& path, std::size_t maxBytes) override;
  DialogOutcome RunValueDialog(ValueDialog dialog) override;
  std::wstring FullPath(const std::wstring& path) override;

  std::map<Field, std::wstring> texts;
  // How often the commands read or set each text as a whole (asking for its
  // length or its end is no whole read).
  std::map<Field, int> reads;
  std::map<Field, int> sets;
  // The boxes' selections: setting a text puts the caret at its start, appending
  // leaves the selection as it was.
  std::map<Field, TextRange> selections;
  // Every range a command replaced, in order, and the characters it read row by row.
  struct Replacement {
    Field field;
    TextRange range;
    std::wstring replacement;
  };
  std::vector<Replacement> replacements;
  std::map<Field, std::size_t> rowCharactersRead;
  // The characters read from the start of each text.
  std::map<Field, std::size_t> startCharactersRead;
  // How often each row's start was asked for: a real box finds a row by
  // walking its lines, so a command asks for each row once.
  std::map<Field, std::map<std::size_t, int>> rowStartsAsked;
  // Where the caret was last scrolled into view: where it was placed, where
  // a replacement left it, or the end of a selection made.
  std::map<Field, std::size_t> caretShownAt;
  // The boxes that have no room left: an append to them, or a replacement
  // that would make their text longer, takes nothing.
  std::set<Field> refusesAppends;
  std::set<std::wstring> plainFiles;
  std::map<std::wstring, std::string> files;      // what was written, by path
  std::wstring writeFailure;                      // when not empty, writing fails with it
  std::wstring conversionFailure;                 // when not empty, converting fails with it
  std::vector<FileDialogRequest> dialogRequests;  // every dialog the commands opened
  // Reading a file gives what `files` holds, or fails with the reason given here.
  std::map<std::wstring, std::wstring> readFailures;
  // The most characters a box holds, as the list box tells it.
  std::size_t textLimit = 0xFFFFFFFF;
  // Setting this text fails with an exception, as a box short of memory may.
  std::optional<Field> throwOnSetText;
  // Where a relative path is taken from.
  std::wstring currentFolder = L"C:\\Users\\player\\Lists";

 private:
  // A row of a text as the real box breaks it under Wine: at CR LF, at
  // CR CR LF (whose first CR the row leaves out) and at a lone LF.
  struct Row {
    std::size_t start;
    std::size_t length;
  };
  std::vector<Row> RowsOf(Field field);
  Row RowAt(Field field, std::size_t row);

  struct MessageStep {
    Message message;
    Answer answer;
  };
  struct FileDialogStep {
    DialogAnswer answer;
  };
  struct ValueDialogStep {
    ValueDialog dialog;
    std::function<void()> choose;
    std::wstring failure;  // not empty: the dialog is not shown
  };
  struct SaveQuestionStep {
    SaveQuestion question;
    SaveChoice choice;
  };
  std::deque<std::variant<MessageStep, FileDialogStep, ValueDialogStep, SaveQuestionStep>> script_;
};

}  // namespace testing_desktop

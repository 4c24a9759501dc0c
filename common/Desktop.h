// The one door from the program's commands to the desktop. The commands decide;
// an implementation of Desktop only does what it is told and keeps nothing of
// its own: the real one drives the main window and the platform, the tests'
// one follows a script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Messages.h"

// The five texts of the main window that hold the whole working state.
enum class Field { ModName, Iwad, Parameters, Description, Modlist };

enum class FileDialogKind { Open, Save };

// What an open or save dialog is given: the fields of the platform's record
// that the program sets. Everything else stays zero.
struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::wstring filter;            // NUL-separated, ends in NUL
  std::wstring fileBuffer;        // initial contents of the file buffer, without its closing NUL
  std::size_t fileCapacity = 0;   // room in the file buffer, closing NUL included
  std::size_t titleCapacity = 0;  // room in the file-title buffer, closing NUL included
  std::wstring title;
  std::uint32_t flags = 0;
  std::wstring initialFolder;  // where the dialog starts; empty: where the system chooses
};

struct FileDialogResult {
  bool accepted = false;       // the dialog returned nonzero
  std::uint32_t error = 0;     // the dialog's extended error after a zero return; 0 is a cancel
  std::wstring fileBuffer;     // the whole file buffer after the call, closing NUL excluded
  std::size_t fileOffset = 0;  // where the first file name starts in the buffer
  // A dialog that takes one file was given several names and closed without
  // an answer (Wine's dialog takes them whatever the flags say).
  bool severalNames = false;
};

struct EncodedText {
  std::string bytes;    // the text in the system's ANSI code page
  bool lossy = false;   // some characters had no place in it
  bool ok = true;       // false when the text could not be converted at all
  std::wstring reason;  // the system's own words when not ok
};

struct WriteOutcome {
  bool ok = true;
  std::wstring reason;  // the system's own words when not ok
};

enum class ReadStatus { Read, TooLarge, Failed };

struct ReadOutcome {
  ReadStatus status = ReadStatus::Read;
  std::string bytes;    // the whole file when read
  std::wstring reason;  // the system's own words when failed
};

// A stretch of a box's text, [start, end) in UTF-16 units from its first character.
struct TextRange {
  std::size_t start = 0;
  std::size_t end = 0;

  bool operator==(const TextRange&) const = default;
};

enum class ValueDialog { Episode, LoadGame, Skill, Warp };

// The question asked before a changed list would be thrown away, and its
// three answers.
struct SaveQuestion {
  std::wstring title;
  std::wstring instruction;  // the question itself
  std::wstring save;         // the captions of the three buttons, "&" marking the access key
  std::wstring dontSave;
  std::wstring cancel;
};

enum class SaveChoice { Save, DontSave, Cancel };

// How a dialog went: shown and closed by the user, or never shown and why.
struct DialogOutcome {
  bool shown = true;
  std::wstring reason;  // the system's own words when not shown
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual std::wstring GetText(Field field) = 0;
  virtual void SetText(Field field, const std::wstring& value) = 0;
  // The text's length, and its first or last `count` characters (the whole
  // text when it is shorter), asked of the box without reading the rest of it.
  virtual std::size_t TextLength(Field field) = 0;
  // The most characters the box can hold.
  virtual std::size_t TextLimit(Field field) = 0;
  virtual std::wstring TextStart(Field field, std::size_t count) = 0;
  virtual std::wstring TextEnd(Field field, std::size_t count) = 0;
  // Adds `addition` at the end of the text without touching what is there, so
  // it costs the addition, not the whole text. The user's selection stays,
  // with its caret at the end it was. False when the box did not take the
  // whole addition (it is out of room): the text is then as it was.
  [[nodiscard]] virtual bool AppendText(Field field, const std::wstring& addition) = 0;

  // A multi-line box read and changed a piece at a time, so that a command on
  // a few lines costs those lines and not the whole text. A row is a line as
  // the box itself shows it (these boxes do not wrap): the box ends a row at
  // every CR LF and, depending on the platform, also at a lone LF or at
  // CR CR LF; a row's text and length leave its break out. An empty text is
  // one empty row, and a text ending in a break has an empty last row.
  virtual std::size_t RowCount(Field field) = 0;
  // The row that holds the character at `position`; a position inside a
  // break belongs to the row the break ends, the end of the text to the last row.
  virtual std::size_t RowOf(Field field, std::size_t position) = 0;
  virtual std::size_t RowStart(Field field, std::size_t row) = 0;
  // The length of the row that holds the character at `position`.
  virtual std::size_t RowLengthAt(Field field, std::size_t position) = 0;
  virtual std::wstring RowText(Field field, std::size_t row) = 0;
  // What is selected; start == end is the caret alone.
  virtual TextRange GetSelection(Field field) = 0;
  // Puts `replacement` in place of `range` as one change the box's own undo
  // takes back. The caret ends up after the replacement, scrolled into view.
  // False when the box did not take the whole replacement (it is out of
  // room): the text is then as it was.
  [[nodiscard]] virtual bool ReplaceRange(Field field, TextRange range,
                                          const std::wstring& replacement) = 0;
  // Puts the caret at `position`, with nothing selected, and scrolls it into view.
  virtual void PlaceCaret(Field field, std::size_t position) = 0;
  // Selects `range`, the caret at its end, and scrolls it into view.
  virtual void Select(Field field, TextRange range) = 0;

  // Shows a modal message box and returns the button that closed it.
  virtual Answer ShowMessage(const Message& message) = 0;

  // Asks the save question with the warning icon, Save as the default; Esc
  // and the dialog's close box are Cancel.
  virtual SaveChoice AskToSave(const SaveQuestion& question) = 0;

  virtual FileDialogResult RunFileDialog(const FileDialogRequest& request) = 0;

  // True for an existing file that is neither a folder, hidden nor a system file.
  virtual bool IsPlainFile(const std::wstring& path) = 0;

  virtual EncodedText ToAnsi(const std::wstring& value) = 0;
  virtual std::wstring FromAnsi(const std::string& bytes) = 0;

  // Puts `bytes` in place of the file's contents in one step: on failure an
  // existing file keeps its old contents and no temporary file is left behind.
  virtual WriteOutcome ReplaceFileContents(const std::wstring& path, const std::string& bytes) = 0;

  // Reads the whole file while others may go on reading and writing it. A
  // file of more than `maxBytes` bytes is not read at all.
  virtual ReadOutcome ReadFileContents(const std::wstring& path, std::size_t maxBytes) = 0;

  // The path in full, a relative one taken from the current folder.
  virtual std::wstring FullPath(const std::wstring& path) = 0;

  // Shows a value dialog modally; it leaves its answer in its result slot.
  // A dialog that could not be shown wrote nothing there.
  virtual DialogOutcome RunValueDialog(ValueDialog dialog) = 0;
};

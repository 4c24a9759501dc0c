// The desktop as the commands of the main window see it.
#pragma once

#include <windows.h>

#include "common/Desktop.h"

namespace editor::win32 {

class MainDesktop final : public Desktop {
 public:
  // Runs during WM_NCCREATE, before CreateMainControls has made the fields, so it may store the
  // handles but must not look up a control.
  MainDesktop(HWND window, HINSTANCE instance) : window_(window), instance_(instance) {}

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

  // Whether a text was set, appended to or replaced since this was last asked.
  bool TakeTextsSet();

 private:
  HWND Control(Field field) const;
  HWND EditBox(Field field) const;  // the edit box that holds the field's text

  friend class MessagesOver;

  HWND window_;
  HINSTANCE instance_;
  HWND messageOwner_ = nullptr;  // where the message boxes stand; null: over the window
  bool textsSet_ = false;
};

// While it lives, the desktop's message boxes stand over `owner`, a modeless
// dialog of the window (none when null), and the window takes no input
// meanwhile, as under a box of its own.
class MessagesOver {
 public:
  MessagesOver(MainDesktop& desktop, HWND owner) : desktop_(desktop) {
    desktop_.messageOwner_ = owner;
  }
  ~MessagesOver() { desktop_.messageOwner_ = nullptr; }
  MessagesOver(const MessagesOver&) = delete;
  MessagesOver& operator=(const MessagesOver&) = delete;

 private:
  MainDesktop& desktop_;
};

}  // namespace editor::win32

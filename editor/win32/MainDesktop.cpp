#include "editor/win32/MainDesktop.h"

#include "common/win32/Ansi.h"
#include "common/win32/Controls.h"
#include "common/win32/MessageBoxes.h"
#include "editor/win32/FileWriter.h"
#include "editor/win32/MainWindowIds.h"
#include "filedialogs/win32/FileDialogs.h"
#include "parameters/win32/ValueDialogs.h"

namespace editor::win32 {

namespace {

int ControlId(Field field) {
  switch (field) {
    case Field::ModName:
      return ids::kTxtModname;
    case Field::Iwad:
      return ids::kCmbDoomIWADneeded;
    case Field::Parameters:
      return ids::kTxtCommandLineParameters;
    case Field::Description:
      return ids::kTxtDescription;
    case Field::Modlist:
      break;
  }
  return ids::kTxtModlist;
}

}  // namespace

HWND MainDesktop::Control(Field field) const {
  return GetDlgItem(window_, ControlId(field));
}

std::wstring MainDesktop::GetText(Field field) {
  return ::win32::WindowText(Control(field));
}

void MainDesktop::SetText(Field field, const std::wstring& value) {
  SetWindowTextW(Control(field), value.c_str());
}

Answer MainDesktop::ShowMessage(const Message& message) {
  return ::win32::ShowMessageOver(window_, message);
}

FileDialogResult MainDesktop::RunFileDialog(const FileDialogRequest& request) {
  return filedialogs::win32::RunFileDialog(window_, instance_, request);
}

bool MainDesktop::IsPlainFile(const std::wstring& path) {
  return filedialogs::win32::IsPlainFile(path);
}

EncodedText MainDesktop::ToAnsi(const std::wstring& value) {
  return ::win32::ToAnsi(value);
}

WriteOutcome MainDesktop::ReplaceFileContents(const std::wstring& path, const std::string& bytes) {
  return win32::ReplaceFileContents(path, bytes);
}

void MainDesktop::RunValueDialog(ValueDialog dialog) {
  parameters::win32::ShowValueDialog(window_, instance_, dialog);
}

}  // namespace editor::win32

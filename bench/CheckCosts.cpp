#include "bench/CheckCosts.h"

#include <windows.h>

#include <string>
#include <vector>

#include "bench/MainWindowRuns.h"
#include "bench/Timing.h"
#include "common/win32/Handles.h"
#include "editor/win32/MainWindowIds.h"

namespace bench {

namespace {

namespace ids = editor::ids;

// One IWAD in this many files; the rest are WADs.
constexpr std::size_t kFilesPerIwad = 20;
constexpr std::size_t kWadsPerEntry = 2;
constexpr std::size_t kIwadMarkLength = 4;
constexpr char kIwadBytes[] = "IWAD\x01\x00\x00\x00";
constexpr char kWadBytes[] = "PWAD\x01\x00\x00\x00";
constexpr wchar_t kProgram[] = L"Zorvane.exe";
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kAllFound[] = L"Every file the modlist names is in Zorvane's folder.";
constexpr int kMessageText = 0xFFFF;

struct Watch {
  double dialogMadeAt = 0;  // the last dialog made, which the box is once it shows
  double boxAt = 0;         // the box after the check was made
  bool allFound = false;    // and said that all files are there
};
Watch watch;

LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
  const auto window = reinterpret_cast<HWND>(wParam);
  wchar_t name[16] = {};
  // The check makes its progress window, unseen, as it starts; the box is the
  // dialog made last before one is shown.
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  const bool dialog = lstrcmpW(name, kDialogClass) == 0;
  if (code == HCBT_CREATEWND && dialog) watch.dialogMadeAt = NowMs();
  if (code == HCBT_ACTIVATE && dialog && watch.boxAt == 0) {
    watch.boxAt = watch.dialogMadeAt;
    wchar_t text[128] = {};
    GetDlgItemTextW(window, kMessageText, text, static_cast<int>(std::size(text)));
    watch.allFound = lstrcmpW(text, kAllFound) == 0;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WriteBytes(const std::wstring& path, const void* bytes, std::size_t size) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

// Zorvane's folder with `count` files in it, and the settings that name its
// program; both go when it ends.
class ZorvaneFolder {
 public:
  explicit ZorvaneFolder(std::size_t count) {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    folder_ = std::wstring(temporary) + L"plenvar-bench-zorvane-" +
              std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    WriteBytes(Path(kProgram), "MZ", 2);
    for (std::size_t i = 0; i < count; ++i) {
      const bool iwad = i % kFilesPerIwad == 0;
      names_.push_back((iwad ? L"IWAD" : L"map") + std::to_wstring(i) + (iwad ? L".WAD" : L".wad"));
      iwads_.push_back(iwad);
      WriteBytes(Path(names_.back()), iwad ? kIwadBytes : kWadBytes, sizeof(kIwadBytes) - 1);
    }
    // The settings file as Plenvar writes it: UTF-16 LE with its mark.
    wchar_t local[MAX_PATH] = {};
    GetEnvironmentVariableW(L"LOCALAPPDATA", local, MAX_PATH);
    settingsFolder_ = std::wstring(local) + L"\\Plenvar";
    CreateDirectoryW(settingsFolder_.c_str(), nullptr);
    const std::wstring settings = L"\xFEFF[Zorvane]\r\nPath=" + Path(kProgram) + L"\r\n";
    WriteBytes(SettingsFile(), settings.data(), settings.size() * sizeof(wchar_t));
  }
  ~ZorvaneFolder() {
    DeleteFileW(SettingsFile().c_str());
    for (const auto& name : names_) DeleteFileW(Path(name).c_str());
    DeleteFileW(Path(kProgram).c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  ZorvaneFolder(const ZorvaneFolder&) = delete;
  ZorvaneFolder& operator=(const ZorvaneFolder&) = delete;

  std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }
  const std::vector<std::wstring>& Names() const { return names_; }
  bool IsIwad(std::size_t file) const { return iwads_[file]; }

  // `entries` entries that name every file: each an IWAD and two WADs.
  std::wstring ListOf(std::size_t entries) const {
    std::vector<std::size_t> iwads;
    std::vector<std::size_t> wads;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (iwads_[i]) {
        iwads.push_back(i);
      } else {
        wads.push_back(i);
      }
    }
    std::wstring list;
    if (iwads.empty() || wads.empty()) return list;
    for (std::size_t entry = 0; entry < entries; ++entry) {
      list += L"Mod" + std::to_wstring(entry) + L"," + names_[iwads[entry % iwads.size()]] +
              L",-skill 4 -file";
      for (std::size_t wad = 0; wad < kWadsPerEntry; ++wad) {
        list += L" " + names_[wads[(entry * kWadsPerEntry + wad) % wads.size()]];
      }
      list += L",A mod\r\n";
    }
    return list;
  }

 private:
  std::wstring SettingsFile() const { return settingsFolder_ + L"\\Settings.ini"; }

  std::wstring folder_;
  std::wstring settingsFolder_;
  std::vector<std::wstring> names_;
  std::vector<bool> iwads_;
};

// The benchmark's own look at every file: is it there, and for an IWAD its
// first four bytes.
double PlainLookup(const ZorvaneFolder& zorvane) {
  const double begin = NowMs();
  const auto& names = zorvane.Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto path = zorvane.Path(names[i]);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES || !zorvane.IsIwad(i)) {
      continue;
    }
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    char start[kIwadMarkLength] = {};
    DWORD read = 0;
    ReadFile(file, start, sizeof(start), &read, nullptr);
    CloseHandle(file);
  }
  return NowMs() - begin;
}

// Check Modlist from its command to the box that ends it.
double Check(HWND window) {
  watch = Watch{};
  const ::win32::UniqueHook cbt(SetWindowsHookExW(WH_CBT, OnCbt, nullptr, GetCurrentThreadId()));
  const double begin = NowMs();
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(ids::kMnuToolsCheckModlist, 0), 0);
  return watch.boxAt > 0 ? watch.boxAt - begin : -1;
}

}  // namespace

CheckCost MeasureCheck(std::size_t entries, std::size_t files, int pairs) {
  const ZorvaneFolder zorvane(files);
  const auto window = MainWindow();
  const auto list = zorvane.ListOf(entries);
  SetWindowTextW(GetDlgItem(window.get(), ids::kTxtModlist), list.c_str());
  Settle(window.get());
  // One round of each first, not counted: it brings the files into the cache.
  CheckCost cost;
  cost.right = Check(window.get()) > 0 && watch.allFound;
  PlainLookup(zorvane);
  std::vector<double> plenvar;
  std::vector<double> plain;
  std::vector<double> ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    double checked = 0;
    double looked = 0;
    if (pair % 2 == 0) {
      checked = Check(window.get());
      cost.right = cost.right && watch.allFound;
      Settle(window.get());
      looked = PlainLookup(zorvane);
    } else {
      looked = PlainLookup(zorvane);
      checked = Check(window.get());
      cost.right = cost.right && watch.allFound;
      Settle(window.get());
    }
    plenvar.push_back(checked);
    plain.push_back(looked);
    ratios.push_back(checked / looked);
  }
  cost.plenvar = Median(plenvar);
  cost.plain = Median(plain);
  cost.pairRatio = Median(ratios);
  return cost;
}

}  // namespace bench

// The built Plenvar.exe itself, the file a player downloads: its version
// resource, read the way Explorer reads it, against the version the build was
// configured with; its PE header and resource directory, which must carry no
// time of the build; and the DLLs it needs. (ProgramTest starts it.)
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/shared/ConfiguredRelease.h"

namespace {

const std::wstring kExe = configured::Widened(PLENVAR_TEST_EXE);

std::vector<unsigned char> VersionBlock() {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(kExe.c_str(), &ignored);
  std::vector<unsigned char> block(size);
  if (size == 0 || !GetFileVersionInfoW(kExe.c_str(), 0, size, block.data())) block.clear();
  return block;
}

std::wstring StringValue(std::vector<unsigned char>& block, const std::wstring& name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = L"\\StringFileInfo\\040904B0\\" + name;
  if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0)
    return L"<none>";
  return std::wstring(static_cast<const wchar_t*>(value));
}

TEST(ReleasedExe, FileAndProductVersionAreTheConfiguredVersion) {
  auto block = VersionBlock();
  ASSERT_FALSE(block.empty()) << "no version resource in the exe, error " << GetLastError();

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed{};
  std::memcpy(&fixed, value, sizeof(fixed));
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  const DWORD high = MAKELONG(PLENVAR_TEST_VERSION_MINOR, PLENVAR_TEST_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, PLENVAR_TEST_VERSION_PATCH);
  EXPECT_EQ(fixed.dwFileVersionMS, high);
  EXPECT_EQ(fixed.dwFileVersionLS, low);
  EXPECT_EQ(fixed.dwProductVersionMS, high);
  EXPECT_EQ(fixed.dwProductVersionLS, low);

  EXPECT_EQ(StringValue(block, L"FileVersion"), configured::kVersion);
  EXPECT_EQ(StringValue(block, L"ProductVersion"), configured::kVersion);
  EXPECT_EQ(StringValue(block, L"ProductName"), L"Plenvar");
  EXPECT_EQ(StringValue(block, L"OriginalFilename"), L"Plenvar.exe");
  EXPECT_EQ(StringValue(block, L"LegalCopyright"),
            L"Copyright (c) 2026 The Plenvar authors. MIT License.");
}

// The exe's bytes, read with the standard library (not the loader).
class ExeImage : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(std::string(PLENVAR_TEST_EXE), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    std::memcpy(&dos, bytes.data(), sizeof(dos));
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_LE(static_cast<std::size_t>(dos.e_lfanew) + sizeof(nt), bytes.size());
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof(nt));
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    ASSERT_EQ(nt.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  }

  // The file offset of a relative virtual address, or 0 when no section holds it.
  std::size_t OffsetOf(DWORD rva) const {
    const std::size_t table = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                              nt.FileHeader.SizeOfOptionalHeader;
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      IMAGE_SECTION_HEADER section{};
      const std::size_t at = table + i * sizeof(section);
      if (at + sizeof(section) > bytes.size()) return 0;
      std::memcpy(&section, bytes.data() + at, sizeof(section));
      if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData)
        return section.PointerToRawData + (rva - section.VirtualAddress);
    }
    return 0;
  }

  // A record of type T at a relative virtual address, or false when the file
  // does not hold it.
  template <typename T>
  bool Read(DWORD rva, T& record) const {
    const std::size_t at = OffsetOf(rva);
    if (at == 0 || at + sizeof(T) > bytes.size()) return false;
    std::memcpy(&record, bytes.data() + at, sizeof(T));
    return true;
  }

  // The NUL-ended name at a relative virtual address, upper-cased.
  std::string NameAt(DWORD rva) const {
    std::string name;
    for (std::size_t at = OffsetOf(rva); at != 0 && at < bytes.size() && bytes[at] != 0; ++at)
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(bytes[at])));
    return name;
  }

  std::vector<char> bytes;
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS32 nt{};
};

TEST_F(ExeImage, CarriesNoBuildTime) {
  EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0u) << "link time in the PE header";

  const auto& resources = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  ASSERT_NE(resources.VirtualAddress, 0u) << "no resources";
  IMAGE_RESOURCE_DIRECTORY root{};
  ASSERT_TRUE(Read(resources.VirtualAddress, root));
  EXPECT_EQ(root.TimeDateStamp, 0u) << "build time in the resource directory";

  // A stripped exe needs no debug directory, which would carry a time of its own.
  EXPECT_EQ(nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG].Size, 0u);
}

// One file with nothing beside it: every DLL it loads comes with Windows.
TEST_F(ExeImage, NeedsOnlyWindowsOwnDlls) {
  const std::set<std::string> windows = {"COMCTL32.DLL", "COMDLG32.DLL", "GDI32.DLL",
                                         "KERNEL32.DLL", "MSVCRT.DLL",   "SHELL32.DLL",
                                         "USER32.DLL"};
  const auto& imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  ASSERT_NE(imports.VirtualAddress, 0u) << "no import table";
  std::set<std::string> needed;
  for (DWORD rva = imports.VirtualAddress;; rva += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR entry{};
    ASSERT_TRUE(Read(rva, entry)) << "import table runs off the file";
    if (entry.Name == 0) break;
    needed.insert(NameAt(entry.Name));
  }
  EXPECT_TRUE(needed.contains("USER32.DLL")) << "import table not read";
  for (const auto& dll : needed)
    EXPECT_TRUE(windows.contains(dll)) << dll << " is not Windows' own";
}

}  // namespace

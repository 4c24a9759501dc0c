// The version resource of the built Plenvar.exe, read the way Explorer reads
// it, against the version the build was configured with; and the PE header
// and resource directory, which must carry no time of the build.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/shared/ConfiguredRelease.h"

namespace {

const std::wstring kExe = configured::Widened(PLENVAR_TEST_EXE);

// An empty vector is the single sign of failure, whether the size query returned 0 or the read
// itself failed, so callers need just one check before querying the block.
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
  // The pointer leads into the block, so the text is copied out. Copying stops at the first null,
  // which keeps the terminator out of the comparisons.
  return std::wstring(static_cast<const wchar_t*>(value));
}

TEST(VersionInfo, FileAndProductVersionAreTheConfiguredVersion) {
  auto block = VersionBlock();
  ASSERT_FALSE(block.empty()) << "no version resource in the exe, error " << GetLastError();

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed{};
  std::memcpy(&fixed, value, sizeof(fixed));
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  // MAKELONG takes its low word first. Version 2.5.1 gives high 0x00020005 and low 0x00010000, the
  // fourth part being 0.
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
  // Each assertion guards the read after it, and a fatal failure here keeps the test body from
  // running on half-filled headers.
  void SetUp() override {
    std::ifstream file(std::string(PLENVAR_TEST_EXE), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Also catches a file that could not be opened, since bytes is then empty.
    ASSERT_GT(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    std::memcpy(&dos, bytes.data(), sizeof(dos));
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_LE(static_cast<std::size_t>(dos.e_lfanew) + sizeof(nt), bytes.size());
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof(nt));
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    // The 32-bit header layout is used throughout; in a 64-bit image the data directories lie at
    // other offsets.
    ASSERT_EQ(nt.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  }

  // The file offset of a relative virtual address, or 0 when no section holds it.
  std::size_t OffsetOf(DWORD rva) const {
    // The section table follows the optional header, whose length is taken from the file header
    // rather than from the structure's size.
    const std::size_t table = dos.e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
                              nt.FileHeader.SizeOfOptionalHeader;
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      IMAGE_SECTION_HEADER section{};
      const std::size_t at = table + i * sizeof(section);
      if (at + sizeof(section) > bytes.size()) return 0;
      std::memcpy(&section, bytes.data() + at, sizeof(section));
      // The range is the raw size, because addresses beyond it have no bytes in the file. With a
      // section at 0x3000, raw size 0x200 and raw pointer 0x1400, address 0x3010 maps to 0x1410,
      // while 0x3200 is outside.
      if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData)
        return section.PointerToRawData + (rva - section.VirtualAddress);
    }
    return 0;
  }

  std::vector<char> bytes;
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS32 nt{};
};

TEST_F(ExeImage, CarriesNoBuildTime) {
  EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0u) << "link time in the PE header";

  // The directory entry holds an address for the loaded image, so it needs OffsetOf before it can
  // index the file's bytes.
  const auto& resources = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
  ASSERT_NE(resources.VirtualAddress, 0u) << "no resources";
  const std::size_t at = OffsetOf(resources.VirtualAddress);
  ASSERT_NE(at, 0u);
  ASSERT_LE(at + sizeof(IMAGE_RESOURCE_DIRECTORY), bytes.size());
  IMAGE_RESOURCE_DIRECTORY root{};
  std::memcpy(&root, bytes.data() + at, sizeof(root));
  EXPECT_EQ(root.TimeDateStamp, 0u) << "build time in the resource directory";

  // A stripped exe needs no debug directory, which would carry a time of its own.
  EXPECT_EQ(nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG].Size, 0u);
}

}  // namespace

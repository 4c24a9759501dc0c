/*
 * Asks the main window for its large and small icons and compares their pixels with icons loaded
 * directly. ColourImageOf turns an icon handle into a plain pixel array, so two icons can be
 * compared by content though their handles differ. The test runs once for each IconCase, checking
 * size and colour first, then equality with the program's resource and difference from the
 * system's default.
 */
#include <cstdint>
#include <vector>
#include "tests/logic/CaseNames.h"

#include "resources/ResourceIds.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first
};

// Returns an empty image, 0 by 0, for a null icon, a failed query or an icon without a colour
// bitmap. The icon stays the caller's.
Image ColourImageOf(HICON icon) {
  Image image;
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return image;
  BITMAP bitmap{};
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap)) {
    image.width = bitmap.bmWidth;
    image.height = bitmap.bmHeight;
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = image.width;
    // A negative height asks for rows from the top down; at 32 bits a pixel they need no padding,
    // so the vector fits exactly.
    format.bmiHeader.biHeight = -image.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(image.height), image.pixels.data(),
              &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
  }
  // GetIconInfo creates both bitmaps for its caller, so they are freed here on each path after it
  // succeeds.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return image;
}

bool HasColour(const Image& image) {
  for (const auto pixel : image.pixels) {
    const auto red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    // Grey means three equal channels: 0x808080 does not count as colour, 0x804020 does. An empty
    // image has none.
    if (red != green || green != blue) return true;
  }
  return false;
}

struct IconCase {
  const char* name;
  WPARAM kind;     // for WM_GETICON
  int sizeMetric;  // the system's size for it
};

class WindowIcon : public MainWindowTest, public testing::WithParamInterface<IconCase> {};

TEST_P(WindowIcon, IsTheProgramsOwnInColour) {
  const int size = GetSystemMetrics(GetParam().sizeMetric);
  const auto shown = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, GetParam().kind, 0));
  ASSERT_NE(shown, nullptr) << "the window has an icon of its own";
  const Image image = ColourImageOf(shown);
  EXPECT_EQ(image.width, size);
  EXPECT_EQ(image.height, size);
  EXPECT_TRUE(HasColour(image)) << "not a grey or black-and-white picture";

  // The same picture as the program's icon resource at that size, and not the
  // platform's default application icon.
  const auto own = static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PLENVAR), IMAGE_ICON, size, size, 0));
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(ColourImageOf(own).pixels == image.pixels);
  // This icon was loaded without LR_SHARED, so the test must destroy it; the shared standard icon
  // and the window's own must be left alone.
  DestroyIcon(own);
  const auto standard =
      static_cast<HICON>(LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, LR_SHARED));
  EXPECT_FALSE(ColourImageOf(standard).pixels == image.pixels);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowIcon,
                         testing::Values(IconCase{"Large", ICON_BIG, SM_CXICON},
                                         IconCase{"Small", ICON_SMALL, SM_CXSMICON}),
                         CaseName());

}  // namespace

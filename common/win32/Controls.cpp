#include "common/win32/Controls.h"

#include <commctrl.h>

#include <vector>

#include "common/win32/Dpi.h"
#include "common/win32/Handles.h"

namespace win32 {

namespace {

// Room for the items of a dropped-down list, in items.
constexpr int kDroppedItems = 10;
constexpr int kHeightRounds = 4;

struct Placed {
  HWND control;
  RECT rect;  // in the parent's client pixels
  bool label;
  bool shown;
};

std::vector<Placed> ChildrenOf(HWND parent) {
  std::vector<Placed> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    Placed placed{child,
                  {},
                  IsOfClass(child, WC_STATICW),
                  (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0};
    GetWindowRect(child, &placed.rect);
    children.push_back(placed);
  }
  // One mapping for all: the rectangles differ from the screen's by the same offset.
  POINT origin{0, 0};
  ClientToScreen(parent, &origin);
  for (auto& child : children) OffsetRect(&child.rect, -origin.x, -origin.y);
  return children;
}

// The label's own rectangle less what the other shown controls cover, in
// the label's window coordinates; null when nothing covers it.
UniqueRegion UncoveredPart(const Placed& label, const std::vector<Placed>& children) {
  const RECT& own = label.rect;
  UniqueRegion region;
  for (const auto& other : children) {
    RECT covered{};
    if (other.label || !other.shown || !IntersectRect(&covered, &own, &other.rect)) continue;
    if (!region) region.reset(CreateRectRgn(0, 0, own.right - own.left, own.bottom - own.top));
    OffsetRect(&covered, -own.left, -own.top);
    const UniqueRegion cut(CreateRectRgnIndirect(&covered));
    CombineRgn(region.get(), region.get(), cut.get(), RGN_DIFF);
  }
  return region;
}

}  // namespace

void KeepLabelsUnder(HWND parent) {
  const auto children = ChildrenOf(parent);
  for (const auto& child : children) {
    if (!child.label) continue;
    auto region = UncoveredPart(child, children);
    // Positions scale together, so a label nothing covers never needed a region.
    // The window owns its region once it has taken it; its painting follows later.
    if (region && SetWindowRgn(child.control, region.get(), FALSE)) region.release();
  }
}

bool IsOfClass(HWND window, const wchar_t* className) {
  wchar_t actual[32] = {};
  GetClassNameW(window, actual, static_cast<int>(std::size(actual)));
  return lstrcmpiW(actual, className) == 0;
}

POINT CentredIn(const RECT& area, SIZE size) {
  return POINT{area.left + ((area.right - area.left) - size.cx) / 2,
               area.top + ((area.bottom - area.top) - size.cy) / 2};
}

void CentreOver(HWND window, const RECT& area) {
  RECT rect{};
  GetWindowRect(window, &rect);
  const POINT place = CentredIn(area, SIZE{rect.right - rect.left, rect.bottom - rect.top});
  SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  // Read straight into the string: its closing NUL is where the window's goes.
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void PlaceControl(HWND control, int left, int top, int width, int height, UINT dpi) {
  const int scaledHeight = Scale(height, dpi);
  if (IsOfClass(control, WC_COMBOBOXW)) {
    const auto itemHeight = static_cast<int>(SendMessageW(control, CB_GETITEMHEIGHT, 0, 0));
    const int dropped = scaledHeight + kDroppedItems * (itemHeight > 0 ? itemHeight : scaledHeight);
    SetWindowPos(control, nullptr, Scale(left, dpi), Scale(top, dpi), Scale(width, dpi), dropped,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetComboHeight(control, scaledHeight);
    return;
  }
  SetWindowPos(control, nullptr, Scale(left, dpi), Scale(top, dpi), Scale(width, dpi), scaledHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetComboHeight(HWND combo, int height) {
  // The field's height and the control's do not move in step on every
  // platform, so a few rounds of measuring and correcting settle it.
  auto request = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, WPARAM(-1), 0));
  for (int round = 0; round < kHeightRounds && request > 0; ++round) {
    RECT rect{};
    GetWindowRect(combo, &rect);
    const int current = rect.bottom - rect.top;
    if (current == height) return;
    request += height - current;
    SendMessageW(combo, CB_SETITEMHEIGHT, WPARAM(-1), request);
  }
}

}  // namespace win32

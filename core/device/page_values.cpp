/*
 * Sets and adjusts the margins and text area that a view keeps twice, in printer pixels and in
 * document units. A fresh page is taken whole from the device record, while a change of printer
 * alters just the text area, by comparing the two papers at the previous printer's resolution.
 * Except when the area is merely turned, pixels are settled first and units derived from them, so
 * the two stay in step.
 */
#include "core/device/page_values.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/engine/engine_view.h"

namespace {

// A new entry's zeroed record fails this test, which also guards the division in
// PaperAtResolutionOf.
bool HasResolution(const DeviceInfo& device) {
    return device.ResolutionX > 0 && device.ResolutionY > 0;
}

// The next printer's paper in pixels of the previous one.
SIZE PaperAtResolutionOf(const DeviceInfo& previous, const DeviceInfo& next) {
    // The product is formed in 64 bits so that it cannot overflow on the way. A width of 5100 at
    // 600 dpi becomes 2550 at 300 dpi.
    const auto rescale = [](LONG size, int from, int to) { return static_cast<LONG>(i64{size} * to / from); };
    return {rescale(next.PhysicalSize.cx, next.ResolutionX, previous.ResolutionX),
            rescale(next.PhysicalSize.cy, next.ResolutionY, previous.ResolutionY)};
}

void TurnTextArea(EngineView& view) {
    // Both pairs are swapped together, or pixels and units would describe different areas.
    std::swap(view.TextWidthPx, view.TextHeightPx);
    std::swap(view.TextWidth, view.TextHeight);
}

// A growth that would leave nothing keeps the old value.
u16 Grown(u16 pixels, LONG growth) {
    // A width of 4800 with a growth of -300 becomes 4500, but 200 with the same growth stays 200.
    const i64 grown = i64{pixels} + growth;
    return grown > 0 ? static_cast<u16>(std::min<i64>(grown, std::numeric_limits<u16>::max())) : pixels;
}

void GrowTextArea(EngineView& view, SIZE growth, const DeviceInfo& scale) {
    view.TextWidthPx = Grown(view.TextWidthPx, growth.cx);
    view.TextHeightPx = Grown(view.TextHeightPx, growth.cy);
    view.TextWidth = PageValue(DevToUnitsX(view.Unit, scale.Scale(), view.TextWidthPx));
    view.TextHeight = PageValue(DevToUnitsY(view.Unit, scale.Scale(), view.TextHeightPx));
}

}  // namespace

u16 PageValue(int value) {
    // A plain cast would wrap 70000 to 4464; clamping gives 65535, and -5 becomes 0.
    return static_cast<u16>(std::clamp<int>(value, 0, std::numeric_limits<u16>::max()));
}

void ViewTakeDevicePage(EngineView& view, const DeviceInfo& device) {
    const DeviceScale scale = device.Scale();
    view.LeftMarginPx = PageValue(device.PrintingOffset.x);
    view.TopMarginPx = PageValue(device.PrintingOffset.y);
    view.TextWidthPx = PageValue(device.Printable.right - device.Printable.left);
    view.TextHeightPx = PageValue(device.Printable.bottom - device.Printable.top);
    // The units come from the pixels as already clamped, not from the device's raw numbers.
    view.LeftMargin = PageValue(DevToUnitsX(view.Unit, scale, view.LeftMarginPx));
    view.TopMargin = PageValue(DevToUnitsY(view.Unit, scale, view.TopMarginPx));
    view.TextWidth = PageValue(DevToUnitsX(view.Unit, scale, view.TextWidthPx));
    view.TextHeight = PageValue(DevToUnitsY(view.Unit, scale, view.TextHeightPx));
}

bool ViewFitTextArea(EngineView& view, const DeviceInfo& previous, const DeviceInfo& next) {
    // A new entry has no page that the view's values were made for.
    if (!HasResolution(previous) || !HasResolution(next)) return false;
    const SIZE paper = PaperAtResolutionOf(previous, next);
    SIZE before = previous.PhysicalSize;
    const bool turned = previous.IsLandscape() != next.IsLandscape();
    if (turned) {
        TurnTextArea(view);
        // The old paper is turned as well, so that like sides are compared. Going from 5100 by
        // 6600 to 6600 by 5100 at one resolution then shows no growth, and only the turn counts as
        // a change.
        std::swap(before.cx, before.cy);
    }
    const SIZE growth{paper.cx - before.cx, paper.cy - before.cy};
    if (growth.cx == 0 && growth.cy == 0) return turned;
    // The pixels are still those of the previous printer, so are the units they stand for.
    GrowTextArea(view, growth, previous);
    return true;
}

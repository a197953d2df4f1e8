/*
 * Measures the printer's page and expresses it in document units. The three size queries need the
 * information context of the view's entry, while the margin calculations can fall back on the page
 * kept in the record. Margins and text area come from the same subtraction from the paper, so
 * either can be worked out from the other.
 */
#include "core/device/page_geometry.h"

#include "core/device/device_table.h"
#include "core/device/page_values.h"
#include "core/engine/engine.h"

namespace {

UnitPair ToUnits(Engine& engine, LONG x, LONG y) {
    const DeviceScale scale = engine.Device().Scale();
    // The axes are converted separately because a printer's horizontal and vertical resolutions
    // can differ.
    return {DevToUnitsX(engine.View.Unit, scale, x), DevToUnitsY(engine.View.Unit, scale, y)};
}

std::optional<DevicePage> MeasuredPage(Engine& engine) {
    // This may create the context and leave it cached in the entry. The printer DC is not needed
    // for measuring.
    const HDC context = DeviceGetIC(engine.View.DeviceIndex);
    if (!context) return std::nullopt;
    return MeasureDevicePage(context);
}

// The paper as the printer has it now, or as the record last measured it.
UnitPair PaperInUnits(Engine& engine) {
    const std::optional<DevicePage> page = MeasuredPage(engine);
    const SIZE paper = page ? page->Physical : engine.Device().PhysicalSize;
    return ToUnits(engine, paper.cx, paper.cy);
}

// What is left of `paper` beside both margins; the current value when that is nothing.
u16 Between(int paper, int margin, int otherMargin, u16 current) {
    // Signed arithmetic lets margins that are too large show as a negative rest: 12240 - 1440 -
    // 11000 is -200 and keeps `current`, while 1440 on both sides gives 9360.
    const int left = paper - margin - otherMargin;
    return left > 0 ? PageValue(left) : current;
}

}  // namespace

DevicePage MeasureDevicePage(HDC printer) {
    // The physical size is the whole sheet, whereas HORZRES and VERTRES cover just the printable
    // part, whose corner is the origin of the DC.
    return {
        .Physical = {GetDeviceCaps(printer, PHYSICALWIDTH), GetDeviceCaps(printer, PHYSICALHEIGHT)},
        .PrintingOffset = {GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY)},
        .Printable = {0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)},
    };
}

std::optional<UnitPair> PageGetPhysicalSize(Engine& engine) {
    const std::optional<DevicePage> page = MeasuredPage(engine);
    if (!page) return std::nullopt;
    return ToUnits(engine, page->Physical.cx, page->Physical.cy);
}

std::optional<UnitPair> PageGetPrintingOffset(Engine& engine) {
    const std::optional<DevicePage> page = MeasuredPage(engine);
    if (!page) return std::nullopt;
    return ToUnits(engine, page->PrintingOffset.x, page->PrintingOffset.y);
}

std::optional<UnitPair> PageGetPrintableSize(Engine& engine) {
    const std::optional<DevicePage> page = MeasuredPage(engine);
    if (!page) return std::nullopt;
    const RECT& area = page->Printable;
    return ToUnits(engine, area.right - area.left, area.bottom - area.top);
}

TextArea PageTextAreaForMargins(Engine& engine, u16 right, u16 bottom) {
    const UnitPair paper = PaperInUnits(engine);
    const EngineView& view = engine.View;
    // Each dimension falls back by itself, so a bottom margin that is too large does not stop the
    // width from changing.
    return {Between(paper.X, view.LeftMargin, right, view.TextWidth),
            Between(paper.Y, view.TopMargin, bottom, view.TextHeight)};
}

UnitPair PageGetRightBottomMargins(Engine& engine) {
    const UnitPair paper = PaperInUnits(engine);
    const EngineView& view = engine.View;
    // The result skips PageValue, which would turn a negative margin into 0: paper 12000, left
    // margin 1000 and text 11500 give -500.
    return {paper.X - view.LeftMargin - view.TextWidth, paper.Y - view.TopMargin - view.TextHeight};
}

/*
 * Keeps the page measures in two forms, document units and pixels of the reference device. A
 * setter stores the units and derives the pixels from them, while a change of unit rewrites the
 * units and leaves the pixels alone. Changes of text width, text height or top margin then mark
 * the document for repagination from its start, and with word wrap on a new width lays the lines
 * out first. Telling the parent of the tab stops can end the window, so the width setters test for
 * that before they go on.
 */
#include "view/page_units.h"

#include <algorithm>

#include "core/device/page_values.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/layout/format.h"
#include "core/pages/repaginate.h"
#include "core/upcalls.h"
#include "view/doc_layout.h"
#include "view/para_tab_block.h"

namespace {

u16 PixelsX(Engine& engine, u16 units) {
    return PageValue(UnitsToDevX(engine.View.Unit, engine.Device().Scale(), units));
}

u16 PixelsY(Engine& engine, u16 units) {
    return PageValue(UnitsToDevY(engine.View.Unit, engine.Device().Scale(), units));
}

// The pixel positions stay, as the device does; the document-unit positions are those of the new unit.
void RescaleTabUnits(Engine& engine, VHandle table) {
    const VMemView<TabTableHead> head(engine.Heap, table);
    const DeviceScale scale = engine.Device().Scale();
    for (TabStop& stop : TabStopsOf(head)) stop.Units = DevToUnitsX(engine.View.Unit, scale, stop.Pixels);
}

// Screen pixels, and the visible width that 0 stands for, are scaled to the reference device.
void StoreTextWidth(Engine& engine, u16 width, WidthIn in) {
    EngineView& view = engine.View;
    // The visible width is in screen pixels too, so a width of 0 takes this branch even when the
    // caller passes units. Here the pixels come first and the units are derived from them.
    if (width == 0 || in == WidthIn::ScreenPixels) {
        const DeviceScale scale = engine.Device().Scale();
        const int screen = width == 0 ? static_cast<int>(view.TextRect.right) : int{width};
        view.TextWidthPx = static_cast<u16>(ScaleByFactorX(scale, screen));
        view.TextWidth = static_cast<u16>(DevToUnitsX(view.Unit, scale, view.TextWidthPx));
    } else {
        view.TextWidth = width;
        view.TextWidthPx = PixelsX(engine, width);
    }
}

}  // namespace

void DocSetUnits(Engine& engine, u16 unit) {
    // This must come before the loop, because RescaleTabUnits reads the new unit from the view.
    DocConvertUnits(engine.View, unit);
    for (LineRef& line : AllLines(engine)) {
        if (line->EndsParagraph() && line->Has(LineFlag::HasTabTable)) RescaleTabUnits(engine, line->TabTable);
    }
    NotifyRulerTabs(engine);
}

u16 UnitsConvert(u16 value, u16 from, u16 to) {
    // The product is widened because two u16 values can exceed a signed int. The division
    // truncates: 5 from unit 2 to unit 3 gives 15 / 2 = 7, and converting 7 back gives 14 / 3 = 4.
    return from == 0 ? 0 : static_cast<u16>(u32{value} * to / from);
}

void DocConvertUnits(EngineView& view, u16 unit) {
    for (u16* value : {&view.TextWidth, &view.TextHeight, &view.DefaultTab, &view.LeftMargin, &view.TopMargin}) {
        *value = UnitsConvert(*value, view.Unit, unit);
    }
    // Set only after the loop, which still converts from the old unit.
    view.Unit = unit;
}

void ViewComputePixels(Engine& engine) {
    EngineView& view = engine.View;
    view.TextWidthPx = PixelsX(engine, view.TextWidth);
    view.TextHeightPx = PixelsY(engine, view.TextHeight);
    // A default tab that comes to 0 pixels is raised to 1.
    view.DefaultTabPx = std::max<u16>(1, PixelsX(engine, view.DefaultTab));
    view.LeftMarginPx = PixelsX(engine, view.LeftMargin);
    view.TopMarginPx = PixelsY(engine, view.TopMargin);
}

void ViewSetLeftMargin(Engine& engine, u16 margin) {
    engine.View.LeftMargin = margin;
    engine.View.LeftMarginPx = PixelsX(engine, margin);
}

void ViewSetTopMargin(Engine& engine, u16 margin) {
    engine.View.TopMargin = margin;
    engine.View.TopMarginPx = PixelsY(engine, margin);
    ViewMarkRepaginateFromStart(engine);
}

void ViewSetLeftTopMargins(Engine& engine, u16 left, u16 top) {
    ViewSetLeftMargin(engine, left);
    ViewSetTopMargin(engine, top);
    DocSetModified(engine, true);
}

// The parent hears of the tab stops first, and may destroy the window then.
void ViewSetTextWidth(Engine& engine, u16 width, WidthIn in) {
    StoreTextWidth(engine, width, in);
    NotifyRulerTabs(engine);
    if (EngineGone(engine)) return;
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) DocReformatAll(engine);
    if (!EngineGone(engine)) ViewMarkRepaginateFromStart(engine);
}

void ViewSetTextHeight(Engine& engine, u16 height) {
    engine.View.TextHeight = height;
    engine.View.TextHeightPx = PixelsY(engine, height);
    ViewMarkRepaginateFromStart(engine);
}

void ViewSetTextArea(Engine& engine, u16 width, u16 height) {
    EngineView& view = engine.View;
    StoreTextWidth(engine, width, WidthIn::Units);
    // A height of 0 keeps the present height, whereas a width of 0 means the visible width.
    if (height != 0) ViewSetTextHeight(engine, height);
    NotifyRulerTabs(engine);
    if (EngineGone(engine)) return;
    if (view.DisplayFlags.Has(DisplayFlag::WordWrap)) FormatDocument(engine, DocumentScope::All);
    if (EngineGone(engine)) return;
    ViewMarkRepaginateFromStart(engine);
    DocSetModified(engine, true);
}

#include "view/page_setup.h"

#include <algorithm>
#include <cstdlib>

#include "base/host_memory.h"
#include "core/document/record_ref.h"
#include "core/fonts/font_realise.h"
#include "core/layout/format.h"
#include "core/pages/repaginate.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "include/engine/page_messages.h"
#include "include/engine_notifications.h"
#include "include/tab_table.h"
#include "resources/progress_ids.h"
#include "view/engine_classes.h"
#include "view/page_units.h"
#include "view/preview/preview.h"

namespace {

constexpr u16 kFirstTableField = 10;  // field runs from this id on keep a width in device pixels

bool RatiosChanged(const DeviceInfo& device) {
    return device.RatioX != device.PrevRatioX || device.RatioY != device.PrevRatioY;
}

// The margins may not reach into the strip of the paper that the printer cannot print on.
void RaiseMarginsToOffset(Engine& engine) {
    EngineView& view = engine.View;
    const DeviceInfo& device = engine.Device();
    if (device.PrintingOffset.x > view.LeftMarginPx) {
        view.LeftMarginPx = static_cast<u16>(device.PrintingOffset.x);
        view.LeftMargin = static_cast<u16>(DevToUnitsX(view.Unit, device.Scale(), view.LeftMarginPx));
    }
    if (device.PrintingOffset.y > view.TopMarginPx) {
        view.TopMarginPx = static_cast<u16>(device.PrintingOffset.y);
        view.TopMargin = static_cast<u16>(DevToUnitsY(view.Unit, device.Scale(), view.TopMarginPx));
    }
}

// (value x ratio x 10 + 5) / (previous x 10) on the magnitude, the sign put back, as the other conversions round.
i32 Rescaled(i32 value, i32 ratio, i32 previous) {
    if (previous == 0) return value;
    const i64 magnitude = (i64{std::abs(value)} * ratio * 10 + 5) / (i64{previous} * 10);
    return static_cast<i32>(value < 0 ? -magnitude : magnitude);
}

void RescaleFieldWidths(Engine& engine, const LineRec& line, const DeviceInfo& device) {
    for (const RunRef& run : RunsOf(engine, line)) {
        if (static_cast<u16>(run->Type) < kFirstTableField) continue;
        const VMemView<ObjectHead> head(engine.Heap, run->ObjectHandle);
        if (head) head->Width = static_cast<u16>(Rescaled(head->Width, device.RatioX, device.PrevRatioX));
    }
}

// A stop's pixels from its document units, rounded half away from zero.
i32 StopPixels(i32 units, const DeviceInfo& device, u16 unit) {
    const i64 scaled = i64{units} * device.ResolutionX;
    const i64 rounded = (std::abs(scaled) * 2 + unit) / (2 * i64{unit});
    return static_cast<i32>(scaled < 0 ? -rounded : rounded);
}

void RescaleTabStops(Engine& engine, const LineRec& line, const DeviceInfo& device) {
    if (!line.Has(LineFlag::ParagraphEnd) || !line.Has(LineFlag::HasTabTable) || engine.View.Unit == 0) return;
    const VMemView<u8> table(engine.Heap, line.TabTable);
    const std::span<u8> bytes = table.Span();
    if (bytes.size() < offsetof(ParaTabBlock, Stops)) return;
    const size_t room = (bytes.size() - offsetof(ParaTabBlock, Stops)) / sizeof(TabStop);
    auto* stops = reinterpret_cast<TabStop*>(bytes.data() + offsetof(ParaTabBlock, Stops));
    for (size_t index = 0; index < std::min<size_t>(bytes[0], room); ++index) {
        stops[index].Pixels = StopPixels(stops[index].Units, device, engine.View.Unit);
    }
}

}  // namespace

void DocRescaleToDevice(Engine& engine) {
    const DeviceInfo device = engine.Device();
    ProgressDisplay progress(engine, IDS_PRINTER_ADJUSTMENT_LABEL);
    LineAddr at = kClosingLine;
    if (const LineRef closing = LineAt(engine, kClosingLine)) at = closing->Next;
    for (;;) {
        bool last = false;
        {
            const LineRef line = LineAt(engine, at);
            if (!line) break;
            RescaleFieldWidths(engine, *line, device);
            RescaleTabStops(engine, *line, device);
            last = at.IsClosing();
            at = line->Next;
        }
        // The progress may be a notification, which must find no record held.
        progress.LineDone();
        if (last) break;
    }
}

void PageSetupApply(Engine& engine) {
    engine.DeviceChanged();
    const bool rescaled = RatiosChanged(engine.Device());
    if (rescaled) ViewComputePixels(engine);
    FontTableRefreshAll(engine);
    NotifyParent(engine, WLN_FONTINFOCHANGED);
    RaiseMarginsToOffset(engine);
    if (rescaled) DocRescaleToDevice(engine);
    if (engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) FormatDocument(engine, DocumentScope::All);
    NotifyRulerTabs(engine);
    ViewMarkRepaginateFromStart(engine);
    PreviewPageSetupChanged(engine);
}

void EngineBroadcastPageSetup(HWND window) {
    const auto module = GetWindowLongPtrW(window, GWLP_HINSTANCE);
    // A window may be made or destroyed while it applies the page, so the list is walked as it was.
    HostVector<HWND> windows;
    if (!windows.Append(EngineWindows())) return;
    for (const HWND engine : windows) {
        if (IsWindow(engine) && GetWindowLongPtrW(engine, GWLP_HINSTANCE) == module) {
            SendMessageW(engine, WLM_APPLYPAGESETUP, 0, 0);
        }
    }
}

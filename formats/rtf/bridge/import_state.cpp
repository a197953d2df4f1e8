// The state of one import, from its set-up to its clean-up.
#include "formats/rtf/bridge/import_state.h"

#include <algorithm>

#include "base/user.h"
#include "core/device/device_table.h"
#include "core/upcalls.h"
#include "formats/rtf/bridge/rtf_import.h"
#include "formats/rtf/bridge/rtf_units.h"
#include "include/window_classes.h"

namespace {

// What a document that states no page gets: letter paper with margins of an inch and a quarter beside the text and an
// inch above and below it.
constexpr RtfPage kDefaultPage{
    .PaperWidth = 12240, .PaperHeight = 15840, .Left = 1800, .Top = 1440, .Right = 1800, .Bottom = 1440};
constexpr int kDefaultTabTwips = 720;

u16 PageValue(int value) {
    return static_cast<u16>(std::clamp(value, 0, 0xFFFF));
}

// The text area of the page in twips; nothing when the margins leave none.
struct TextArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

std::optional<TextArea> AreaOf(const RtfPage& page) {
    // Side margins wider together than the paper give way on the right: the text then reaches the paper's edge.
    const int right = page.Left + page.Right > page.PaperWidth ? 0 : page.Right;
    const TextArea area{.Left = page.Left,
                        .Top = page.Top,
                        .Width = page.PaperWidth - right - page.Left,
                        .Height = page.PaperHeight - page.Bottom - page.Top};
    if (area.Width <= 0 || area.Height <= 0) return std::nullopt;
    return area;
}

void SetDefaultTab(Engine& engine) {
    EngineView& view = engine.View;
    view.DefaultTab = PageValue(UnitsFromTwips(view.Unit, kDefaultTabTwips));
    view.DefaultTabPx = std::max<u16>(1, PageValue(UnitsToDevX(view.Unit, engine.Device().Scale(), view.DefaultTab)));
}

// The window that the values are read from. Any other window than a converter, such as one a host named in its
// place, answers the value message with what is no record, so none is asked.
HWND ConverterOrNone(HWND window) {
    return window && IsWindowOfClass(window, kConverterClass) ? window : nullptr;
}

// An import whose converter still reads is one that a parent began this one from inside of. A converter that has
// gone belongs to a set-up that no clean-up followed.
bool StillReading(const RtfImportState& state) {
    return ConverterOrNone(state.Converter) != nullptr;
}

// Takes the running import out of the view to go on after the new one, when there is to be a new one.
RtfImportState* Interrupted(EngineView& view, bool starting) {
    if (starting && view.Rtf.Import && StillReading(*view.Rtf.Import)) return std::exchange(view.Rtf.Import, nullptr);
    RtfImportDiscard(view);
    return nullptr;
}

void Release(RtfImportState* state) {
    // A handler still works with it; the last one to finish frees it.
    if (state->Handling > 0) {
        state->Retired = true;
        return;
    }
    HostPtr<RtfImportState>(state).reset();
}

}  // namespace

LRESULT ImportEventValue(const RtfImportState& state) {
    return state.Converter ? SendMessageW(state.Converter, CVM_GETEVENTVALUE, 0, 0) : 0;
}

void PageMetricsFromTwips(Engine& engine, RtfImportState& state) {
    if (!state.Flags.Has(ImportFlag::PagePending)) return;
    state.Flags.Clear(ImportFlag::PagePending);
    const std::optional<TextArea> area = AreaOf(state.Page);
    if (!area) return;
    EngineView& view = engine.View;
    const int unit = view.Unit;
    const u16 width = PageValue(UnitsFromTwips(unit, area->Width));
    const u16 height = PageValue(UnitsFromTwips(unit, area->Height));
    if (width == 0 || height == 0) return;
    const DeviceScale scale = engine.Device().Scale();
    view.LeftMargin = PageValue(UnitsFromTwips(unit, area->Left));
    view.TopMargin = PageValue(UnitsFromTwips(unit, area->Top));
    view.TextWidth = width;
    view.TextHeight = height;
    view.LeftMarginPx = PageValue(UnitsToDevX(unit, scale, view.LeftMargin));
    view.TopMarginPx = PageValue(UnitsToDevY(unit, scale, view.TopMargin));
    view.TextWidthPx = PageValue(UnitsToDevX(unit, scale, width));
    view.TextHeightPx = PageValue(UnitsToDevY(unit, scale, height));
}

u16 PageSetupDefaults(Engine& engine, HWND converter, ImportMode mode) {
    EngineView& view = engine.View;
    // A fresh state: what a broken import left, such as an ignorable destination that never closed, is gone with it.
    HostPtr<RtfImportState> state = MakeOnHost<RtfImportState>();
    RtfImportState* outer = Interrupted(view, state != nullptr);
    if (state) {
        state->Outer = outer;
        state->Converter = ConverterOrNone(converter);
        state->PrinterIC = DeviceGetIC(view.DeviceIndex);
        state->Page = kDefaultPage;
        state->Flags.Set(ImportFlag::Insert, mode == ImportMode::Insert);
        state->Flags.Set(ImportFlag::PagePending);
        view.Rtf.Import = state.release();
    }
    SetDefaultTab(engine);
    view.DisplayFlags.Clear(DisplayFlag::WordWrap);
    ViewSetRedraw(engine, false);
    return view.DefaultTabPx;
}

void RtfImportFinish(Engine& engine, bool redraw, bool wordWrap) {
    EngineView& view = engine.View;
    if (RtfImportState* state = std::exchange(view.Rtf.Import, nullptr)) {
        view.Rtf.Import = std::exchange(state->Outer, nullptr);
        Release(state);
    }
    view.DisplayFlags.Set(DisplayFlag::WordWrap, wordWrap);
    if (redraw) ViewSetRedraw(engine, true);
}

void RtfImportDiscard(EngineView& view) {
    for (RtfImportState* state = std::exchange(view.Rtf.Import, nullptr); state;) {
        RtfImportState* outer = std::exchange(state->Outer, nullptr);
        Release(state);
        state = outer;
    }
}

ImportStateHold::~ImportStateHold() {
    if (--state_.Handling == 0 && state_.Retired) HostPtr<RtfImportState>(&state_).reset();
}

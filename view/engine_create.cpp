// Creating an engine window: what it takes from its style, its screen and its printer, before its first document.
#include "base/module.h"
#include "base/user.h"
#include "core/device/device_table.h"
#include "core/device/printer_select.h"
#include "core/number_text.h"
#include "core/upcalls.h"
#include "include/engine/styles.h"
#include "include/engine_notifications.h"
#include "resources/engine_ids.h"
#include "view/engine_instance.h"
#include "view/lifecycle.h"
#include "view/view_dc.h"

namespace {

constexpr int kPointsOfBaseLine = 12;
constexpr int kScrollInches = 22;
constexpr int kVScrollRange = 100;

bool HasStyle(DWORD style, DWORD bit) {
    return (style & bit) != 0;
}

// The values that creation takes from the window's style.
void TakeStyle(EngineView& view, DWORD style) {
    // These first two settings are the same for every window; the three after them follow the
    // style bits.
    view.OptionFlags.Clear(OptionFlag::CutOnReplace);
    view.PaneFlags.Set({PaneFlag::ReplaceSelection, PaneFlag::ScrollIndicator});
    view.OptionFlags.Set(OptionFlag::InputNotify, HasStyle(style, WLS_INPUTNOTIFY));
    view.OptionFlags.Set(OptionFlag::UndoEnabled, HasStyle(style, WLS_UNDO));
    view.PaneFlags.Set(PaneFlag::Broadcast, HasStyle(style, WLS_BROADCAST));
}

// Input mode makes the window a field editor with its own mark character and no text cursor of its
// own. The line-redraw and multi-line bits are read only in this mode; otherwise their flags stay
// as they were.
void TakeInputStyle(EngineView& view, DWORD style) {
    const bool input = HasStyle(style, WLS_INPUTMODE);
    view.StateFlags.Set(StateFlag::InputMode, input);
    if (input) {
        view.ModeFlags.Set(ModeFlag::RedrawCaretLine, HasStyle(style, WLS_LINEREDRAW));
        view.OptionFlags.Set(OptionFlag::MultiLine, HasStyle(style, WLS_MULTILINE));
        // With this flag off, the document defaults leave the current colour alone instead of
        // looking up black.
        view.ModeFlags.Clear(ModeFlag::BlackDefault);
        view.TextCursor = nullptr;
        view.MarkChar = kInputMarkChar;
    } else {
        view.ModeFlags.Set(ModeFlag::BlackDefault, HasStyle(style, WLS_BLACKTEXT));
        view.TextCursor = LoadCursorW(ThisModule(), MAKEINTRESOURCEW(IDR_TEXT_CURSOR));
        view.MarkChar = kMarkChar;
    }
}

void TakeScrollBars(Engine& engine, DWORD style) {
    EngineView& view = engine.View;
    view.StateFlags.Set(StateFlag::OwnVScroll, HasStyle(style, WS_VSCROLL));
    view.StateFlags.Set(StateFlag::OwnHScroll, HasStyle(style, WS_HSCROLL));
    if (HasStyle(style, WS_VSCROLL)) SetScrollRange(engine.Window, SB_VERT, 0, kVScrollRange, FALSE);
    // The range comes from the screen measurement, which therefore has to run before this at
    // creation.
    if (HasStyle(style, WS_HSCROLL)) SetScrollRange(engine.Window, SB_HORZ, 0, view.HScrollRange, FALSE);
}

void MeasureScreen(Engine& engine) {
    const ViewDC dc(engine);
    EngineView& view = engine.View;
    // Multiplying before dividing keeps the fraction: at 96 dots per inch, 96 * 12 / 72 gives 16
    // pixels, where 96 / 72 first would round down to 1 and give 12. The scroll range at that
    // density is 96 * 22 = 2112.
    view.BaseLineHeight = static_cast<u8>(GetDeviceCaps(dc.Get(), LOGPIXELSY) * kPointsOfBaseLine / kPointsPerInch);
    view.HScrollRange = static_cast<u16>(GetDeviceCaps(dc.Get(), LOGPIXELSX) * kScrollInches);
}

// Every window of one module shares a printer entry, and the first of them selects the default printer for it.
// Without an entry there is no reference device and no document.
bool AcquireDevice(Engine& engine, HINSTANCE module) {
    const auto entry = DeviceTableAcquire(module);
    if (!entry) return false;
    engine.View.DeviceIndex = entry->first;
    // The index must be in the view before the engine is told to look at its device again.
    engine.DeviceChanged();
    // A missing default printer is reported but does not fail the creation. The parent may destroy
    // the window on hearing it, and only that makes the answer false here.
    if (entry->second == Acquired::New && !PrinterSelectDefault(engine).Ok) NotifyParent(engine, WLN_NODEFAULTPRINTER);
    return !EngineGone(engine);
}

}  // namespace

void EngineChooseHeap(EngineInstance& instance, const CREATESTRUCTW& creation) {
    // Both the style bit and a creation parameter are needed; with the bit alone the window uses
    // its own heap. The flag also decides at release whether the heap is destroyed or only the
    // document's records are given back.
    const bool shared = HasStyle(static_cast<DWORD>(creation.style), WLS_SHAREDHEAP) && creation.lpCreateParams;
    instance.View.ModeFlags.Set(ModeFlag::SharedDoc, shared);
    instance.View.Heap = shared ? static_cast<VMemHeap*>(creation.lpCreateParams) : &instance.OwnHeap;
}

void EngineStyleChanged(Engine& engine, DWORD style) {
    if (engine.View.PaneFlags.Has(PaneFlag::PaneLayout)) return;
    TakeScrollBars(engine, style);
    ViewSyncVScroll(engine);
    if (!EngineGone(engine)) ViewSyncHScroll(engine);
}

// The order matters: screen values come before the scroll bars, the device before the display
// defaults, and those before the first document.
bool EngineCreate(Engine& engine, const CREATESTRUCTW& creation) {
    const auto wait = ShowWaitCursor();
    EngineView& view = engine.View;
    const DWORD style = static_cast<DWORD>(creation.style);
    TakeStyle(view, style);
    view.ClipRegion = CreateRectRgnIndirect(&view.TextRect);
    view.ReportedResourceLevel = EngineView::kNoLevel;
    view.DecimalSep = DecimalSeparator();
    MeasureScreen(engine);
    TakeScrollBars(engine, style);
    TakeInputStyle(view, style);
    // Setting the mode to 0 serves to read the old one, which is then put back with the
    // critical-error bit added.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS);
    if (!AcquireDevice(engine, creation.hInstance)) {
        // A false answer means either no device entry or a window already gone; only the first is
        // still reported.
        if (!EngineGone(engine)) EngineSetupFailed(engine, WLN_CREATEFAILED);
        return false;
    }
    // Display defaults fail only when the window has gone, so there is nobody left to report to.
    if (!DocSetDefaults(engine, DefaultsMode::Display)) return false;
    if (DocSetup(engine)) return true;
    return EngineSetupFailed(engine, WLN_CREATEFAILED);
}

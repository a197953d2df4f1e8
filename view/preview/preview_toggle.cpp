// Opening and closing the print preview in place of the engine window.
#include "base/drawing.h"
#include "base/module.h"
#include "base/user.h"
#include "core/engine/selection_mode.h"
#include "core/upcalls.h"
#include "edit/caret_lookup.h"
#include "edit/caret_places.h"
#include "edit/field_edit.h"
#include "include/control_ids.h"
#include "include/window_classes.h"
#include "view/caret.h"
#include "view/engine_instance.h"
#include "view/header_footer.h"
#include "view/preview/preview.h"

namespace {

constexpr LONG_PTR kScrollBars = WS_HSCROLL | WS_VSCROLL;

// The window stays where it is in its parent and shows its new frame.
void ShowFrameChange(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    SetWindowPos(window, nullptr, bounds.left, bounds.top, WidthOf(bounds), HeightOf(bounds),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TakeScrollBarsAway(Engine& engine) {
    const LONG_PTR style = GetWindowLongPtrW(engine.Window, GWL_STYLE);
    engine.View.SavedStyle = static_cast<u32>(style & kScrollBars);
    SetWindowLongPtrW(engine.Window, GWL_STYLE, style & ~kScrollBars);
    ShowFrameChange(engine.Window);
}

void GiveScrollBarsBack(Engine& engine) {
    const LONG_PTR style = GetWindowLongPtrW(engine.Window, GWL_STYLE);
    SetWindowLongPtrW(engine.Window, GWL_STYLE, style | static_cast<LONG_PTR>(engine.View.SavedStyle));
}

HWND CreateFrame(Engine& engine, PreviewCreateBlock& create) {
    const RECT client = ClientRectOf(engine.Window);
    return CreateWindowExW(0, kPreviewClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right,
                           client.bottom, engine.Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PREVIEW)),
                           ThisModule(), &create);
}

// A window without its preview is back as it was: scroll bars, redraw and the frame change shown.
void RestoreWindow(Engine& engine) {
    GiveScrollBarsBack(engine);
    ShowFrameChange(engine.Window);
    if (!EngineGone(engine)) ViewSetRedraw(engine, true);
}

bool Open(Engine& engine, PreviewCreateBlock& create) {
    EngineView& view = engine.View;
    if (view.PaneFlags.Has(PaneFlag::PaneLayout) && (!HeaderFooterShow(engine, false) || EngineGone(engine))) {
        return false;
    }
    SelectionSetMode(engine, false);
    create.Instance = EngineInstanceOf(engine.Window);
    TakeScrollBarsAway(engine);
    if (EngineGone(engine)) return false;
    ViewSetRedraw(engine, false);
    const HWND frame = CreateFrame(engine, create);
    if (EngineGone(engine)) return false;
    if (!frame) {
        view.PreviewWindow = nullptr;
        RestoreWindow(engine);
        return false;
    }
    view.PreviewWindow = frame;
    CaretRemove(engine);
    return true;
}

// The caret comes back with the focus; a window that had the focus already gets no WM_SETFOCUS, so it makes the caret
// itself.
void TakeFocusBack(Engine& engine) {
    SetFocus(engine.Window);
    EngineView& view = engine.View;
    if (EngineGone(engine) || GetFocus() != engine.Window || view.StateFlags.Has(StateFlag::OwnsCaret)) return;
    view.StateFlags.Set({StateFlag::OwnsCaret, StateFlag::CaretStale});
    CaretUpdate(engine);
}

void Close(Engine& engine) {
    EngineView& view = engine.View;
    GiveScrollBarsBack(engine);
    DestroyWindow(std::exchange(view.PreviewWindow, nullptr));
    if (EngineGone(engine)) return;
    ShowFrameChange(engine.Window);
    if (EngineGone(engine)) return;
    ViewCaretToLineStart(engine);
    ViewSetRedraw(engine, true);
    if (EngineGone(engine)) return;
    StatusShowPosition(engine);
    if (!EngineGone(engine)) TakeFocusBack(engine);
}

}  // namespace

bool PreviewToggle(Engine& engine, PreviewCreateBlock* create) {
    const auto wait = ShowWaitCursor();
    if (!FieldEditEnd(engine, engine.View.DisplayFlags.Has(DisplayFlag::WordWrap)) || EngineGone(engine)) return false;
    if (!ViewEndPendingEdit(engine)) return false;
    if (engine.View.PreviewWindow) {
        Close(engine);
        return true;
    }
    PreviewCreateBlock zeros{};
    return Open(engine, create ? *create : zeros);
}

#include "view/clip_view.h"

#include <utility>

#include "base/gdi.h"
#include "base/global_memory.h"
#include "base/module.h"
#include "base/user.h"
#include "edit/clipboard.h"
#include "include/control_ids.h"
#include "include/engine/notification_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/styles.h"
#include "include/engine/view_messages.h"
#include "include/engine_notifications.h"
#include "include/window_classes.h"

namespace {

// Hidden, so that it paints only into the DCs it is lent.
constexpr DWORD kCompanionStyle = WS_CHILD | WS_CLIPCHILDREN | WLS_BLACKTEXT;

// Any non-null partner makes the companion report its scroll state to this window rather than show scroll bars.
constexpr WPARAM kMirrorToParent = 1;

bool CacheHoldsFragment() {
    const ClipboardCache& cache = ClipboardCached();
    return cache.Text && cache.Fragment;
}

LRESULT SendCompanion(const EngineView& view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(view.ClipViewWindow, message, wParam, lParam);
}

LPARAM PackWords(int low, int high) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(low), static_cast<WORD>(high)));
}

// The companion is laid out as this view is, and drawn at the same origin.
void ShowThisPage(Engine& engine) {
    const EngineView& view = engine.View;
    POINT origin{};
    {
        const WindowDC dc = ClientDC(engine.Window);
        GetViewportOrgEx(dc.Get(), &origin);
    }
    SendCompanion(view, WLM_SETVIEWORIGIN, 0, PackWords(origin.x, origin.y));
    SendCompanion(view, WLM_SETVSCROLLNOTIFY, kMirrorToParent);
    SendCompanion(view, WLM_SETHSCROLLNOTIFY, kMirrorToParent);
    SendCompanion(view, WLM_SETLEFTTOPMARGINS, 0, PackWords(view.LeftMargin, view.TopMargin));
    SendCompanion(view, WLM_SETTEXTAREA, 0, PackWords(view.TextWidth, view.TextHeight));
}

// What a scroll notification of the companion does to the viewer's bar.
enum class Mirror : u8 { Query, Position, Range };

struct MirrorRow {
    WORD Code;
    int Bar;
    Mirror Action;
    UINT Getter;  // asked of the companion for a position or a range
};

constexpr MirrorRow kMirrorRows[] = {
    {WLN_HSCROLLQUERY, SB_HORZ, Mirror::Query, 0},
    {WLN_VSCROLLQUERY, SB_VERT, Mirror::Query, 0},
    {WLN_HSCROLLPOS, SB_HORZ, Mirror::Position, WLM_GETHSCROLLPOS},
    {WLN_HSCROLLRANGE, SB_HORZ, Mirror::Range, WLM_GETHSCROLLRANGE},
    {WLN_VSCROLLRANGE, SB_VERT, Mirror::Range, WLM_GETVSCROLLRANGE},
    {WLN_VSCROLLPOS, SB_VERT, Mirror::Position, WLM_GETVSCROLLPOS},
};

// Only a query asks whether the viewer is still there; a bar of a window that is gone takes nothing anyway.
LRESULT MirrorScroll(const MirrorRow& row, HWND viewer, HWND sender) {
    if (row.Action == Mirror::Query) return IsWindow(viewer) ? GetScrollPos(viewer, row.Bar) : 0;
    const int value = LOWORD(SendMessageW(sender, row.Getter, 0, 0));
    if (row.Action == Mirror::Position) {
        SetScrollPos(viewer, row.Bar, value, TRUE);
    } else {
        SetScrollRange(viewer, row.Bar, 0, value, FALSE);
    }
    return 0;
}

}  // namespace

bool ClipViewCreate(Engine& engine, const RECT& place) {
    EngineView& view = engine.View;
    if (view.ClipViewWindow) return false;
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_CLIPBOARDCOMPANION));
    view.ClipViewWindow =
        CreateWindowExW(0, kEngineClass, L"", kCompanionStyle, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, engine.Window, id, ThisModule(), nullptr);
    if (!view.ClipViewWindow) return false;
    ShowThisPage(engine);
    ClipboardShowInCompanion(view);
    return true;
}

void ClipViewPaint(Engine& engine, HGLOBAL paintStruct) {
    const EngineView& view = engine.View;
    if (!view.ClipViewWindow && !ClipViewCreate(engine, ClientRectOf(view.ClipViewer))) return;
    const GlobalView<PAINTSTRUCT> paint(paintStruct);
    if (!paint) return;
    SendCompanion(view, WLM_SETPAINTDC, reinterpret_cast<WPARAM>(paint->hdc));
    SendCompanion(view, WLM_REDRAWALL, 0, reinterpret_cast<LPARAM>(&paint->rcPaint));
    SendCompanion(view, WLM_SETPAINTDC);
}

// The rectangle is the viewer's client area, from (0, 0), so its right and bottom are the companion's size. An empty
// one ends a companion; without one it makes one of no size, which a later size or painting uses.
void ClipViewSize(Engine& engine, HGLOBAL rect) {
    EngineView& view = engine.View;
    if (!CacheHoldsFragment()) return;
    const GlobalView<const RECT> place(rect);
    if (!place) return;
    if (IsRectEmpty(&*place) && view.ClipViewWindow) {
        ClipViewDestroy(view);
        return;
    }
    if (!view.ClipViewWindow && !ClipViewCreate(engine, *place)) return;
    MoveWindow(view.ClipViewWindow, place->left, place->top, place->right, place->bottom, FALSE);
}

void ClipViewDestroy(EngineView& view) {
    if (const HWND companion = std::exchange(view.ClipViewWindow, nullptr)) DestroyWindow(companion);
}

LRESULT ScrollMirrorCommand(Engine& engine, WORD code, HWND sender) {
    for (const MirrorRow& row : kMirrorRows) {
        if (row.Code == code) return MirrorScroll(row, engine.View.ClipViewer, sender);
    }
    return 0;
}

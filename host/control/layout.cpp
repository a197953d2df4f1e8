/*
 * Creates, removes and stacks the tool windows above the engine window, and repaints the pane
 * being edited. Each tool window's handle lives in its own field of the control, picked by
 * FieldOf, and a null field means that the window is absent and takes no space. Showing or hiding
 * one changes that field first and then runs RtcLayout, which works out all positions afresh.
 * Window calls and messages can run other code that destroys the control, so Gone is tested after
 * them before more work is done.
 */
#include "host/control/layout.h"

#include <cstddef>
#include <span>
#include <utility>

#include "base/global_memory.h"
#include "host/control/control.h"
#include "host/control/notifications.h"
#include "host/properties/properties.h"
#include "include/control_ids.h"
#include "include/engine/format_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/view_messages.h"
#include "include/tab_table.h"
#include "include/tool_messages.h"
#include "include/window_classes.h"

namespace {

constexpr int kIconBarHeight = 32;
constexpr int kRulerHeight = 16;
constexpr int kTabBarHeight = 16;

// The engine reaches one pixel below the client area.
constexpr int kEngineOverhang = 1;

constexpr u16 kInchUnit = 1000;

// Where the engine takes its edits, as it answers WLM_GETEDITTARGET.
enum class EditTarget : LRESULT { Body, Header, Footer };

struct ToolWindowKind {
    const wchar_t* Class;
    WORD Id;
    DWORD Style;
};

constexpr ToolWindowKind kIconBar{kIconBarClass, IDC_ICONBAR, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS};
constexpr ToolWindowKind kTabBar{kTabBarClass, IDC_TABBAR, WS_CHILD | WS_VISIBLE};
constexpr DWORD kRulerStyle = WS_CHILD | WS_VISIBLE | RLS_HORZ;

// The kinds are static, so the returned reference outlives the call. The unit matters only for the
// ruler: 1000 gives the inch style, any other value the centimetre style.
const ToolWindowKind& KindOf(ToolWindow which, u16 unit) {
    static constexpr ToolWindowKind kInchRuler{kRulerClass, IDC_RULER, kRulerStyle | RLS_INCH};
    static constexpr ToolWindowKind kCentimetreRuler{kRulerClass, IDC_RULER, kRulerStyle | RLS_CM};
    switch (which) {
    case ToolWindow::IconBar: return kIconBar;
    case ToolWindow::TabBar: return kTabBar;
    case ToolWindow::Ruler: break;
    }
    return unit == kInchUnit ? kInchRuler : kCentimetreRuler;
}

HWND RtcControl::*FieldOf(ToolWindow which) {
    switch (which) {
    case ToolWindow::IconBar: return &RtcControl::IconBar;
    case ToolWindow::TabBar: return &RtcControl::TabBar;
    case ToolWindow::Ruler: break;
    }
    return &RtcControl::Ruler;
}

// The layout gives it its place.
HWND CreateToolWindow(const RtcControl& control, const ToolWindowKind& kind) {
    // The window starts with zero size, so despite WS_VISIBLE nothing shows until RtcLayout moves
    // it. For a child window the menu argument carries the control id.
    return CreateWindowExW(0, kind.Class, L"", kind.Style, 0, 0, 0, 0, control.Window,
                           reinterpret_cast<HMENU>(UINT_PTR{kind.Id}), control.WindowInstance, nullptr);
}

u16 EngineUnit(const RtcControl& control) {
    return static_cast<u16>(SendMessageW(control.Engine, WLM_GETUNITS, 0, 0));
}

// The engine's block holds only the stops it counts, its first byte, and the tab bar reads no more.
bool HoldsTabBlock(std::span<const BYTE> bytes) {
    static_assert(offsetof(ParaTabBlock, Count) == 0);
    // This test comes first so that the count byte is read only from a block long enough to have
    // one; an empty view fails here.
    if (bytes.size() < offsetof(ParaTabBlock, Stops)) return false;
    return bytes.size() >= offsetof(ParaTabBlock, Stops) + size_t{bytes[0]} * sizeof(TabStop);
}

// A tab bar made on demand starts with the stops of the caret paragraph.
void FillTabBar(const RtcControl& control, u16 unit) {
    SendMessageW(control.TabBar, TAM_SETUNIT, unit, 0);
    if (control.Gone()) return;
    HGLOBAL tabs = nullptr;
    SendMessageW(control.Engine, WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&tabs));
    // Owns the block from here on, so that the early return below frees it too.
    const UniqueGlobal owned(tabs);
    // The tab bar may have gone while the engine was answering, so its field is read again.
    if (control.Gone() || !control.TabBar) return;
    if (const GlobalView<const BYTE> bytes{owned.Get()}; HoldsTabBlock(bytes.Span())) {
        SendMessageW(control.TabBar, TAM_LOADTABS, TRUE, reinterpret_cast<LPARAM>(bytes.Span().data()));
    }
}

// A window the parent destroyed while hearing of the new child leaves the field null.
void CreateInto(RtcControl& control, ToolWindow which, u16 unit) {
    const HWND window = CreateToolWindow(control, KindOf(which, unit));
    if (control.Gone()) return;
    control.*FieldOf(which) = window;
}

// Each window is moved to its place and repainted there.
int PlaceBar(HWND bar, int top, int width, int height) {
    // A missing bar returns top unchanged, so the next one moves up into its place.
    if (!bar) return top;
    MoveWindow(bar, 0, top, width, height, TRUE);
    return top + height;
}

}  // namespace

void RtcLayout(RtcControl& control) {
    RECT client{};
    GetClientRect(control.Window, &client);
    const int width = client.right;
    int top = PlaceBar(control.IconBar, 0, width, kIconBarHeight);
    if (control.Gone()) return;
    top = PlaceBar(control.Ruler, top, width, kRulerHeight);
    if (control.Gone()) return;
    top = PlaceBar(control.TabBar, top, width, kTabBarHeight);
    if (control.Gone() || !control.Engine) return;
    // With all three bars and a client height of 400, the tops are 0, 32 and 48, and the engine
    // gets top 64 and height 400 - 64 + 1 = 337. Without the ruler it gets top 48 and height 353.
    MoveWindow(control.Engine, 0, top, width, client.bottom - top + kEngineOverhang, TRUE);
    if (!control.Gone()) ShowWindow(control.Engine, SW_SHOW);
}

void RtcCreateToolWindows(RtcControl& control, const RtcCreateBlock& block) {
    if (block.TabBar) CreateInto(control, ToolWindow::TabBar, block.Unit);
    if (block.RulerBar && !control.Gone()) CreateInto(control, ToolWindow::Ruler, block.Unit);
    if (block.ToolBar && !control.Gone()) CreateInto(control, ToolWindow::IconBar, block.Unit);
}

void RtcShowToolWindow(RtcControl& control, ToolWindow which, bool show) {
    // A reference to the control's own field, so after CreateInto it shows the new window, or null
    // if creation failed.
    HWND& field = control.*FieldOf(which);
    if (show == (field != nullptr)) return;
    if (show) {
        // The icon bar's kind does not depend on the unit, so the engine is not asked for it.
        const u16 unit = which == ToolWindow::IconBar ? kInchUnit : EngineUnit(control);
        CreateInto(control, which, unit);
        if (control.Gone()) return;
        if (which == ToolWindow::TabBar && field) FillTabBar(control, unit);
        if (which == ToolWindow::IconBar && field) RtcShowCaretFormat(control);
    } else {
        // The field is cleared before the window is destroyed, so code that runs during the
        // destruction already finds the tool window absent.
        DestroyWindow(std::exchange(field, nullptr));
    }
    if (!control.Gone()) RtcLayout(control);
}

bool RtcHasToolWindow(const RtcControl& control, ToolWindow which) {
    return control.*FieldOf(which) != nullptr;
}

void RtcRedraw(HWND window, bool erase) {
    const ControlHold control(window);
    if (!control) return;
    const auto target = static_cast<EditTarget>(SendMessageW(control->Engine, WLM_GETEDITTARGET, 0, 0));
    if (control->Gone()) return;
    const ControlPaneWindows panes = ControlPanes(*control);
    // Any answer other than Header or Footer selects the engine window itself.
    const HWND pane = target == EditTarget::Header   ? panes.Header
                      : target == EditTarget::Footer ? panes.Footer
                                                     : control->Engine;
    if (!pane) return;
    InvalidateRect(pane, nullptr, erase);
    UpdateWindow(pane);
}

void RtcFollowWindowWidth(const RtcControl& control) {
    if (control.Options.Has(ControlFlag::FixedTextWidth)) return;
    // Reading the property comes before the Gone test, so that a control lost during the read is
    // sent nothing.
    if (RtcPropertyValue(control.Window, RtcAttrWordWrap) && !control.Gone()) {
        SendMessageW(control.Engine, WLM_SETTEXTWIDTH, 0, 0);
    }
}

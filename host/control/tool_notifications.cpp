#include "host/control/tool_notifications.h"

#include <algorithm>

#include "host/control/control.h"
#include "host/control/format_dialogs.h"
#include "include/control_ids.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/font_param.h"
#include "include/tab_table.h"
#include "include/tool_messages.h"

namespace {

using ToolHandler = void (*)(RtcControl& control, HWND tool, WORD code);

// A row matches when the bits of the code that `Mask` keeps equal `Code`; the first match wins.
struct ToolRow {
    WORD Tool;
    WORD Code;
    WORD Mask;
    ToolHandler Handle;
};

constexpr WORD kWholeCode = 0xFFFF;
constexpr WORD kResultByte = 0xFF00;
constexpr LPARAM kKeepColour = -1;
constexpr WPARAM kKeepStyle = 255;

constexpr WORD TabCode(u8 result, TabKind kind = TabKind::Left) {
    return static_cast<WORD>((result << 8) | static_cast<u8>(kind));
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(window, message, wParam, lParam);
}

// Icon bar.

void TakeStyle(RtcControl& control, HWND bar, WORD) {
    Ask(control.Engine, WLM_SETCHARSTYLE, LOBYTE(Ask(bar, IBM_GETSTYLE)), kKeepColour);
}

void TakeAlignment(RtcControl& control, HWND bar, WORD) {
    Ask(control.Engine, WLM_SETALIGNMENT, LOBYTE(Ask(bar, IBM_GETALIGNMENT)));
}

void TakeSpacing(RtcControl& control, HWND bar, WORD) {
    Ask(control.Engine, WLM_SETSPACING, LOBYTE(Ask(bar, IBM_GETSPACING)));
}

void TakeColour(RtcControl& control, HWND bar, WORD) {
    Ask(control.Engine, WLM_SETCHARSTYLE, kKeepStyle, Ask(bar, IBM_GETCOLOR));
}

// Returns, spaces and tabs are shown or hidden together, with one repaint at the end.
void TakeMarks(RtcControl& control, HWND bar, WORD) {
    const auto shown = static_cast<WPARAM>(Ask(bar, IBM_GETMARKS));
    Ask(control.Engine, WM_SETREDRAW, FALSE);
    for (const UINT message : {WLM_SETRETURNSVISIBLE, WLM_SETSPACESVISIBLE, WLM_SETTABSVISIBLE}) {
        if (control.Gone()) return;
        Ask(control.Engine, message, shown);
    }
    if (!control.Gone()) Ask(control.Engine, WM_SETREDRAW, TRUE);
}

// The low part of the mask names the unit of the height: the screen's pixels for a raster face, else the printer's.
void TakeFont(RtcControl& control, HWND bar, FormatPart part) {
    FontParam font{};
    Ask(bar, IBM_GETFONT, 0, reinterpret_cast<LPARAM>(&font));
    const bool screenFont = Ask(bar, IBM_GETFONTFLAG) != 0;
    const auto unit = screenFont ? FontSizeMode::ScreenPixels : FontSizeMode::DevicePixels;
    Ask(control.Engine, WLM_SETCHARFORMATEX, static_cast<WPARAM>(part) | static_cast<WPARAM>(unit),
        reinterpret_cast<LPARAM>(&font));
}

void TakeFace(RtcControl& control, HWND bar, WORD) {
    TakeFont(control, bar, FormatPart::Face);
}

void TakeSize(RtcControl& control, HWND bar, WORD) {
    TakeFont(control, bar, FormatPart::Size);
}

void OpenFontDialog(RtcControl& control, HWND, WORD) {
    RtcFontDialog(control);
}

void TakeTabKind(RtcControl& control, HWND bar, WORD) {
    if (control.TabBar) Ask(control.TabBar, TAM_SETTABTYPE, LOBYTE(Ask(bar, IBM_GETTABKIND)));
}

// Ruler.

void OpenParagraphDialog(RtcControl& control, HWND, WORD) {
    RtcParagraphDialog(control);
}

// Tab bar. Its reply cell is overwritten by its next answer, and the engine may reload the bar, so it is copied at
// once.

TabBarReply Current(HWND bar) {
    const auto* reply = reinterpret_cast<const TabBarReply*>(Ask(bar, TAM_GETCURRENT));
    return reply ? *reply : TabBarReply{};
}

void GiveBack(const RtcControl& control, HWND bar, TabBarValues values) {
    if (!control.Gone()) Ask(bar, TAM_SETCURRENT, 0, reinterpret_cast<LPARAM>(&values));
}

void AddTab(RtcControl& control, HWND bar, WORD) {
    const auto kind = LOBYTE(Ask(bar, TAM_GETTABTYPE));
    const TabBarReply current = Current(bar);
    const auto answer = static_cast<i32>(Ask(control.Engine, WLM_ADDTABSTOP, kind, current.Position));
    GiveBack(control, bar, {.Value = answer});
}

void MoveIndent(RtcControl& control, HWND bar, WORD code) {
    const TabBarReply current = Current(bar);
    IndentMoveRecord record{.NewUnits = current.Position, .Pixels = current.Value, .Kind = LOBYTE(code)};
    Ask(control.Engine, WLM_MOVEINDENT, 0, reinterpret_cast<LPARAM>(&record));
    GiveBack(control, bar, {.Value = record.Pixels, .CompanionValue = record.FirstLinePixels});
}

void MoveTab(RtcControl& control, HWND bar, WORD) {
    const TabBarReply current = Current(bar);
    TabMoveRecord record{.NewUnits = current.Position, .OldPixels = current.Value};
    Ask(control.Engine, WLM_MOVETABSTOP, 0, reinterpret_cast<LPARAM>(&record));
    GiveBack(control, bar, {.Value = record.NewUnits, .CompanionValue = record.OldPixels});
}

void RemoveTab(RtcControl& control, HWND bar, WORD) {
    Ask(control.Engine, WLM_DELETETABSTOP, 0, Current(bar).Value);
}

HWND OwnToolWindow(const RtcControl& control, WORD id) {
    switch (id) {
    case IDC_ICONBAR: return control.IconBar;
    case IDC_RULER: return control.Ruler;
    case IDC_TABBAR: return control.TabBar;
    default: return nullptr;
    }
}

// Dragging, scrolling and refused drops change nothing in the document, so they have no row.
constexpr ToolRow kToolRows[] = {
    {IDC_ICONBAR, IBN_STYLE, kWholeCode, TakeStyle},
    {IDC_ICONBAR, IBN_ALIGNMENT, kWholeCode, TakeAlignment},
    {IDC_ICONBAR, IBN_SPACING, kWholeCode, TakeSpacing},
    {IDC_ICONBAR, IBN_COLOR, kWholeCode, TakeColour},
    {IDC_ICONBAR, IBN_MARKS, kWholeCode, TakeMarks},
    {IDC_ICONBAR, IBN_FONTNAME, kWholeCode, TakeFace},
    {IDC_ICONBAR, IBN_FONTSIZE, kWholeCode, TakeSize},
    {IDC_ICONBAR, IBN_FONTDIALOG, kWholeCode, OpenFontDialog},
    {IDC_ICONBAR, IBN_TABKIND, kWholeCode, TakeTabKind},
    {IDC_RULER, RLN_DBLCLK, kWholeCode, OpenParagraphDialog},
    {IDC_RULER, RLN_RDBLCLK, kWholeCode, OpenParagraphDialog},
    {IDC_TABBAR, TabCode(TAN_ADDED), kResultByte, AddTab},
    {IDC_TABBAR, TabCode(TAN_MOVED, TabKind::LeftIndent), kWholeCode, MoveIndent},
    {IDC_TABBAR, TabCode(TAN_MOVED, TabKind::RightIndent), kWholeCode, MoveIndent},
    {IDC_TABBAR, TabCode(TAN_MOVED, TabKind::FirstLineIndent), kWholeCode, MoveIndent},
    {IDC_TABBAR, TabCode(TAN_MOVED), kResultByte, MoveTab},
    {IDC_TABBAR, TabCode(TAN_REMOVED), kResultByte, RemoveTab},
};

}  // namespace

void RtcToolNotification(RtcControl& control, WORD id, WORD code, HWND tool) {
    const auto row = std::ranges::find_if(kToolRows, [&](const ToolRow& candidate) {
        return candidate.Tool == id && (code & candidate.Mask) == candidate.Code;
    });
    // The tab bar answers with pointers into itself, which only the control's own child can be trusted with.
    if (row != std::end(kToolRows) && tool && tool == OwnToolWindow(control, id)) row->Handle(control, tool, code);
    if (id == IDC_ICONBAR && !control.Gone()) SetFocus(control.Engine);
}

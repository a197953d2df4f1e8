// All that the document asks of the world around it. Declared here, defined in the folders above.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "base/gdi.h"
#include "core/document/records.h"
#include "include/integers.h"

struct BreakParam;
struct Engine;
struct EngineView;
struct FontParam;
struct FormatMask;

// Tells the parent of a heap's owner that memory or the swap file has failed. `code` is a WLN_ notification.
void NotifyFromHeap(HWND owner, WORD code);

// The details of a notification, in the order in which its code takes them (include/engine_notifications.h names
// the getter of each). Handles and pointers are whole.
struct NotifyValues {
    LPARAM First = 0;
    LPARAM Second = 0;
    LPARAM Third = 0;
    LPARAM Fourth = 0;
};

// Tells the engine window's parent, after leaving the values where its getter messages find them. Answers the parent's
// answer; 0 when the notification was held, or needs an input-notification style the window lacks. The parent may
// destroy the window meanwhile: a caller that goes on asks EngineGone first.
LRESULT NotifyParent(Engine& engine, WORD code, NotifyValues values = {});

// WLN_STATUSTEXT with the text, cut to the status text's capacity.
LRESULT NotifyStatusText(Engine& engine, std::wstring_view text);

// Tells the parent the tab stops and indents of the caret paragraph (WLN_RULERTABS), or owes it while held.
void NotifyRulerTabs(Engine& engine);

// Ends holding the notifications and sends those owed.
void ViewFlushNotifications(Engine& engine);

// True once the window has been destroyed. Whatever was running for it stops, touching nothing but the instance.
bool EngineGone(const Engine& engine);

// How a repaint treats the background.
enum class Erase : bool { No, Yes };

// Repaints the text area, or the whole client area with its background; while an outside DC is held, draws into it.
void ViewRepaint(Engine& engine, Erase erase);

// Invalidates a rectangle of the view, in its logical units, and updates the window.
void ViewInvalidateRect(Engine& engine, const RECT& logical, Erase erase);

// Places the caret where the view says, creating it anew when its size changed.
void CaretUpdate(Engine& engine);

// True when the caret lies in the visible width. Otherwise scrolls horizontally so that it does and answers false;
// the caller then repaints and brings the scroll bar in step.
bool ViewCaretVisible(EngineView& view);

// Shows the caret's page, line and column in the status window, or tells the parent that they changed.
void StatusShowPosition(Engine& engine);

// The colour table's index of the colour, or of the first entry that looks the same on the display; -1 for none.
int ColorFindIndex(Engine& engine, COLORREF color);

// A long operation's progress in the status window, or in notifications to the parent. ProgressDisplay
// (core/progress_display.h) pairs the calls for a scope.
struct ProgressInfo {
    WindowDC Dc;        // of the status window, from Begin to End
    GdiSelection Font;  // the message pane's font, selected into Dc; declared after it, so deselected first
    i16 X = 0;          // where the percentage is drawn
    i16 PaneLeft = 0;   // the message pane's own left edge, given back at the end
    std::array<wchar_t, 32> Label{};
    std::array<wchar_t, 80> FallbackLabel{};  // for the notifications, when there is no status window
};

// `label` is a string of the library's string table.
void StatusBeginProgress(Engine& engine, ProgressInfo& progress, UINT label);
void StatusShowProgress(Engine& engine, ProgressInfo& progress, unsigned percent);
void StatusEndProgress(Engine& engine, ProgressInfo& progress);

// Draws the text into the status window's message pane from its left edge, opaque and clipped, while the pane is
// shown.
void StatusShowMessage(Engine& engine, std::wstring_view text);

// Whether switching redraw on shows the view at once.
enum class ShowView : bool { No, Yes };

// Switches redraw off, holding the notifications, or on again: the view is then put in step with the caret and, when
// shown, repainted, and what was held is sent.
void ViewSetRedraw(Engine& engine, bool on, ShowView show = ShowView::Yes);

// A picture of the window's client area for painting to show while redraw is off, in place of any before it. False,
// with no picture kept, when no bitmap could be had.
bool ViewTakeRedrawSnapshot(Engine& engine);
void ViewDropRedrawSnapshot(Engine& engine);

// Bring the scroll bars, or the partner windows that mirror them, in step with the view.
void ViewSyncHScroll(Engine& engine);
void ViewSyncVScroll(Engine& engine);

// How ViewRedrawLines goes on from the line it is given.
enum class LineRedraw : i8 {
    One = -1,          // that line alone
    Down = -2,         // it and the lines below it, to the bottom of the rectangle
    ScrollDown = -3,   // the lines above the caret line, ending at y, then the view scrolled down by y
    SplitScroll = -4,  // the line and the one before it after a split, the lines below moved with ScrollDC
    DownToEnd = -5,    // as Down
};

// Repaints a line, or lines from it, now, at `y` in the view and within `logical` (null: the text rectangle).
// Nothing while redraw is off.
void ViewRedrawLines(Engine& engine, const RECT* logical, LineAddr line, i32 y, u32 lineIndex, LineRedraw mode);

// How ViewScrollBy moves the text area.
enum class ScrollMove : u8 {
    CaretBelow = 0,         // the caret went below the view
    CaretAbove = 1,         // the caret went above it
    ContentsLeft = 2,       // the view moves right
    ContentsRight = 3,      // the view moves left
    CaretBelowCounted = 4,  // as CaretBelow, and the caret line's position follows
    CaretAboveCounted = 5,  // as CaretAbove, walking back to find the first line shown
};

// Scrolls the pixels of the text area (`logical`, null: the text rectangle) with ScrollDC and repaints what is
// uncovered. `y` and `lineHeight` describe the line the caret came from; `minStep` bounds a sideways step from below.
void ViewScrollBy(Engine& engine, const RECT* logical, i32 y, ScrollMove move, i32 minStep, i32 lineHeight);

// In free-scroll mode, makes the first line shown the one that the caret's y puts at the top.
void ViewCaretToScrollPos(Engine& engine);

// Layout moved text between lines. The newest undo record's places follow the text and the older records go, since
// their places could name text that has moved. Nothing happens while undo is off.
//
// Down: the end of line `param.Line` from column `param.Offset` on, `count` characters, went to the start of the next
// line, which is a continuation line made for it when `param` says Continued.
void UndoListShiftForWrapDown(Engine& engine, const BreakParam& param, u16 count);

// Up: the start of a line went to the end of the line before it, or the whole line did and the line went with it.
enum class WrapUpKind : bool { Part, WholeLine };

struct WrapUpMove {
    u32 Line = 0;            // the line that gave up its start
    u16 Moved = 0;           // characters that went up
    u16 PreviousLength = 0;  // of the line before, until they came
    u16 StartColumn = 0;     // of the moved characters in their line; layout always moves from 0
    WrapUpKind Kind = WrapUpKind::Part;
};

void UndoListShiftForWrapUp(Engine& engine, const WrapUpMove& move);

// Inside a field editor with multi-line input, its window grows to the lines of its text; nothing in any other
// window. Defined with the field editor (edit/field_edit.h).
void FieldEditFitHeight(Engine& engine);

// In free-scroll mode, a view that was scrolled away from the caret is brought back to it, so that the caret's y says
// again where its line is shown, and repainted. Every edit and move at the caret draws from that y.
void ViewFollowCaret(Engine& engine);

// Gives the input field at the caret the masked format, its line measured again; the format requests ask for it when
// nothing is selected. False when the font table is full, which the caller tells the parent.
[[nodiscard]] bool FieldApplyFormat(Engine& engine, FormatMask mask, const FontParam* request);

// Requests that place the caret and select. Positions are the engine's, column and line counted from 0; the engine
// selects from the caret to a column of a line some lines away or, on the caret line itself, over a signed distance.
#include "host/wrappers/selection.h"

#include "host/control/designer_window.h"
#include "host/control/requests/requests.h"
#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/text_messages.h"
#include "include/reply_cell.h"

namespace {

struct EnginePoint {
    i32 Column = 0;
    i32 Line = 0;
};

EnginePoint CaretPoint(const RtcControl& control) {
    const auto* cell = reinterpret_cast<const ReplyCell*>(SendEngine(control, WLM_GETCARETPOS));
    if (!cell) return {};
    return {static_cast<i32>(cell->First), static_cast<i32>(cell->Second)};
}

void MoveCaret(const RtcControl& control, WPARAM column, LPARAM line) {
    SendEngine(control, WLM_SETCARETPOS, column, line);
}

// Lines away, or with 0 lines a distance along the caret line.
void SelectFromCaret(const RtcControl& control, i32 columnOrDistance, i32 lines) {
    SendEngine(control, WLM_SELECTFROMCARET, static_cast<WPARAM>(columnOrDistance), lines);
}

LRESULT OnSetSel(RtcControl& control, const ControlMessage& message) {
    return RtcSetSel(control.Window, message.WParam, message.LParam);
}

// From the document's start to column wParam of line lParam.
LRESULT OnSelectFromStart(RtcControl& control, const ControlMessage& message) {
    MoveCaret(control, 0, 0);
    if (control.Gone()) return 0;
    SendEngine(control, WLM_SELECTFROMCARET, message.WParam, message.LParam);
    return 0;
}

// From column wParam of line lParam to the document's end. The start is read back from the caret, where the engine
// may have stopped short of a place past the last line; when the start lies on the last line the engine wants a
// distance, not the end's column.
LRESULT OnSelectToEnd(RtcControl& control, const ControlMessage& message) {
    SendEngine(control, WLM_GOTODOCEND);
    if (control.Gone()) return 0;
    const EnginePoint end = CaretPoint(control);
    MoveCaret(control, message.WParam, message.LParam);
    if (control.Gone()) return 0;
    const EnginePoint start = CaretPoint(control);
    const i32 lines = end.Line - start.Line;
    SelectFromCaret(control, lines == 0 ? end.Column - start.Column : end.Column, lines);
    return 0;
}

// From the caret over the caret line's length less wParam characters.
LRESULT OnSelectLineLess(RtcControl& control, const ControlMessage& message) {
    const auto length = static_cast<i32>(SendEngine(control, WLM_GETLINELENGTH, 0, CaretPoint(control).Line));
    SelectFromCaret(control, length - static_cast<i32>(message.WParam), 0);
    return 0;
}

// The first wParam characters of line lParam.
LRESULT OnSelectLineStart(RtcControl& control, const ControlMessage& message) {
    MoveCaret(control, 0, message.LParam);
    if (control.Gone()) return 0;
    SelectFromCaret(control, static_cast<i32>(message.WParam), 0);
    return 0;
}

// The designer's status line tells what the selection holds after each move.
template <ControlHandler Move>
LRESULT WithStatus(RtcControl& control, const ControlMessage& message) {
    const LRESULT answer = Move(control, message);
    if (!control.Gone()) RtcDesignerSelectionStatus(control);
    return answer;
}

LRESULT OnSelectAll(RtcControl& control, const ControlMessage&) {
    SendEngine(control, WLM_SELECTALL);
    if (!control.Gone()) RtcDesignerStatusText(control, DesignerStatus::All);
    return 0;
}

constexpr ControlRow kSelectionRequests[] = {
    {RCM_SETCARET, PassToEngine<WLM_SETCARETPOS>},
    {RCM_SETSEL, OnSetSel},
    {RCM_SELECTTEXTALL, OnSelectAll},
    {RCM_SELECTTEXTLINE, WithStatus<TellWrapper<RtcSelectLine>>},
    {RCM_SELECTTEXTWORD, WithStatus<TellEngine<WLM_SELECTWORD>>},
    {RCM_SELECT_3107, WithStatus<OnSelectFromStart>},
    {RCM_SELECT_3108, WithStatus<OnSelectToEnd>},
    {RCM_SELECT_3109, WithStatus<OnSelectLineLess>},
    {RCM_SELECT_3110, WithStatus<OnSelectLineStart>},
    {RCM_3121, TellEngine<WLM_SELECTFROMCARET>},
};

}  // namespace

ControlFamily SelectionRequests() {
    return kSelectionRequests;
}

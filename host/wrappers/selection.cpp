#include "host/wrappers/selection.h"

#include <algorithm>
#include <limits>

#include "base/global_memory.h"
#include "base/text.h"
#include "host/wrappers/engine_request.h"
#include "include/control_messages.h"
#include "include/engine/text_messages.h"
#include "include/host_shared.h"

namespace {

std::optional<EnginePlace> AnchorOf(const RtcControl& control) {
    return EnginePlaceOf(SendEngine(control, WLM_GETSELSTART));
}

// WLM_SELECTFROMCARET takes a signed 16-bit distance on the caret's line and a column on another line.
WPARAM SelectionColumn(i64 column) {
    constexpr i64 kLimit = std::numeric_limits<i16>::max();
    return static_cast<u16>(static_cast<i16>(std::clamp(column, -kLimit, kLimit)));
}

// Selects from the caret, which stays where it is, back to `anchor`.
void SelectFromCaretTo(const RtcControl& control, EnginePlace anchor) {
    const EnginePlace caret = CaretOf(control);
    const i64 lines = i64{anchor.Line} - i64{caret.Line};
    const i64 column = lines == 0 ? i64{anchor.Column} - i64{caret.Column} : i64{anchor.Column};
    SendEngine(control, WLM_SELECTFROMCARET, SelectionColumn(column), static_cast<LPARAM>(lines));
}

struct SelectedText {
    UniqueGlobal Block;  // null without a selection, or when the selection holds no characters
    size_t Length = 0;
};

// The engine hands the text out in a block of the caller's. Doing so it ends a range that undo selected again, one
// that it may delete without asking first; such a range is selected again with the same ends, as the host would
// select it, so that what the host measures is still there to clear or copy.
SelectedText TakeSelectedText(const RtcControl& control) {
    const std::optional<EnginePlace> anchor = AnchorOf(control);
    if (!anchor) return {};
    HGLOBAL handle = nullptr;
    SendEngine(control, WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&handle));
    SelectedText text{.Block = UniqueGlobal(handle)};
    if (const GlobalView<const wchar_t> characters(text.Block.Get()); characters) {
        text.Length = TextIn(characters.Span()).size();
    }
    if (!control.Gone() && !AnchorOf(control)) SelectFromCaretTo(control, *anchor);
    return text;
}

int SelectionLength(const RtcControl& control) {
    return static_cast<int>(TakeSelectedText(control).Length);
}

// Selecting starts from an engine that has the focus, so that the selection shows. The host may destroy the control
// when the focus moves.
bool FocusEngine(const RtcControl& control) {
    SetFocus(control.Engine);
    return !control.Gone();
}

int CaretLineLength(const RtcControl& control, u32 line) {
    return static_cast<int>(SendEngine(control, WLM_GETLINELENGTH, 0, static_cast<LPARAM>(line)));
}

i32 HostNumber(u32 engineNumber) {
    return static_cast<i32>(engineNumber) + 1;
}

}  // namespace

int RtcGetSelLength(HWND window) {
    return WithControl(window, kRequestRefused, SelectionLength);
}

int RtcGetSelText(HWND window, std::span<wchar_t> buffer) {
    return WithControl(window, kRequestRefused, [buffer](const RtcControl& control) {
        if (!buffer.empty()) buffer.front() = L'\0';
        const SelectedText text = TakeSelectedText(control);
        if (!text.Block) return 0;
        const GlobalView<const wchar_t> characters(text.Block.Get());
        if (!characters) return kRequestRefused;
        const auto count = static_cast<u32>(std::min(text.Length + 1, characters.Span().size()));
        const auto capacity = static_cast<u32>(std::min<size_t>(count, buffer.size()));
        if (capacity != 0) HostShrSetString(characters.Span().data(), count, buffer.data(), capacity, 1, 0, 1);
        return 0;
    });
}

int RtcSetCaret(HWND window, int column, int line) {
    return WithControl(window, kRequestRefused, [column, line](const RtcControl& control) {
        // The engine reads 16 bits of the column.
        const auto engineColumn = static_cast<WPARAM>(std::clamp(column - 1, 0, 0xFFFF));
        const auto engineLine = static_cast<LPARAM>(std::max(line - 1, 0));
        return SendEngine(control, WLM_SETCARETPOS, engineColumn, engineLine) ? 1 : kRequestRefused;
    });
}

int RtcSetSel(HWND window, WPARAM column, LPARAM lines) {
    return WithControl(window, kRequestRefused, [column, lines](const RtcControl& control) {
        if (!FocusEngine(control)) return kRequestRefused;
        SendEngine(control, WLM_SELECTFROMCARET, column, lines);
        return control.Gone() ? kRequestRefused : SelectionLength(control);
    });
}

int RtcSelectAll(HWND window) {
    return WithControl(window, kRequestRefused, [](const RtcControl& control) {
        if (!SendEngine(control, WLM_SELECTALL) || control.Gone()) return kRequestRefused;
        return static_cast<int>(SendEngine(control, WM_GETTEXTLENGTH));
    });
}

int RtcSelectLine(HWND window) {
    return WithControl(window, kRequestRefused, [](const RtcControl& control) {
        if (!FocusEngine(control)) return kRequestRefused;
        const u32 line = CaretOf(control).Line;
        SendEngine(control, WLM_SETCARETPOS, 0, static_cast<LPARAM>(line));
        const int length = CaretLineLength(control, line);
        SendEngine(control, WLM_SELECTFROMCARET, SelectionColumn(length), 0);
        return length;
    });
}

int RtcSelectWord(HWND window) {
    return WithControl(window, kRequestRefused, [](const RtcControl& control) {
        if (!FocusEngine(control)) return kRequestRefused;
        if (!SendEngine(control, WLM_SELECTWORD) || control.Gone()) return kRequestRefused;
        return SelectionLength(control);
    });
}

int RtcSelectedColumn(HWND window) {
    return WithControl(window, kRequestRefused,
                       [](const RtcControl& control) { return HostNumber(CaretOf(control).Column); });
}

int RtcSelectedLine(HWND window) {
    return WithControl(window, kRequestRefused,
                       [](const RtcControl& control) { return HostNumber(CaretOf(control).Line); });
}

int RtcSelectedStart(HWND window) {
    return WithControl(window, kRequestRefused, [](const RtcControl& control) {
        const std::optional<EnginePlace> anchor = AnchorOf(control);
        return HostNumber((anchor ? *anchor : CaretOf(control)).Column);
    });
}

int RtcGetPosition(HWND window, RtcPosition& position, PositionPairs pairs) {
    position = {};
    return WithControl(window, kRequestRefused, [&position, pairs](const RtcControl& control) {
        const std::optional<EnginePlace> anchor = AnchorOf(control);
        const EnginePlace caret = CaretOf(control);
        if (pairs == PositionPairs::Start || !anchor) {
            position.StartLine = HostNumber(caret.Line);
            position.StartColumn = HostNumber(caret.Column);
            return 1;
        }
        // The later point's column, counted from 0, is the host's column of the last character selected.
        const bool anchorFirst = *anchor <= caret;
        position = {.StartLine = HostNumber(anchor->Line),
                    .StartColumn = static_cast<i32>(anchor->Column) + (anchorFirst ? 1 : 0),
                    .EndLine = HostNumber(caret.Line),
                    .EndColumn = static_cast<i32>(caret.Column) + (anchorFirst ? 0 : 1)};
        return 1;
    });
}

int RtcLineCount(HWND window) {
    return EngineAnswer(window, WLM_GETLINECOUNT);
}

int RtcLineLength(HWND window) {
    return WithControl(window, kRequestRefused,
                       [](const RtcControl& control) { return CaretLineLength(control, CaretOf(control).Line); });
}

int RtcGetLine(HWND window, std::span<wchar_t> text) {
    return WithControl(window, kRequestRefused, [text](const RtcControl& control) {
        const int length = CaretLineLength(control, CaretOf(control).Line);
        const size_t capacity = std::min(static_cast<size_t>(std::max(length, 0)) + 1, text.size());
        if (capacity != 0) SendEngine(control, WLM_GETLINETEXT, capacity, reinterpret_cast<LPARAM>(text.data()));
        return length;
    });
}

void RtcSelectBand(HWND window, HostBand band) {
    if (band == HostBand::Body) {
        SendMessageW(window, RCM_PARTBODY, 0, 0);
        return;
    }
    if (band != HostBand::Header && band != HostBand::Footer) return;
    const ControlHold hold(window);
    if (!hold) return;
    // A control made without header and footer has no panes, and the engine would take a missing pane as the target.
    const ControlPaneWindows panes = ControlPanes(*hold);
    const bool header = band == HostBand::Header;
    if (!(header ? panes.Header : panes.Footer)) return;
    SendMessageW(window, header ? RCM_PARTHEADER : RCM_PARTFOOTER, 0, 0);
}

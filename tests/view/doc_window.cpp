/*
 * Builds a document straight into an engine window's records, without typing, so that a test knows
 * the height and address of its lines. The constructor takes hold of the window's instance,
 * AddLines fills the document, and PutCaret and XOf then look lines up by index, so they need
 * AddLines first. PaintCounter works apart from this: it puts its own procedure in front of a
 * window's and counts the paint messages passing through.
 */
#include "tests/view/doc_window.h"

#include <doctest/doctest.h>

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_position.h"
#include "view/engine_instance.h"

// The order of the members matters: the instance is taken from the window and the row refers to
// the instance, and they are undone in reverse.
DocWindow::DocWindow(DWORD style)
    : window_(style), instance_(window_.Window()), row_(EngineOf(window_.Window(), *instance_)) {
    REQUIRE(row_.View.IsReady());
    // The view as the window's size gives it, whatever the window does with WM_SIZE.
    GetClientRect(window_.Window(), &row_.View.TextRect);
    window_.TakeCodes();
}

// Call it once for a window. The closing line goes onto the end of Lines, so lines added later
// would have indexes that no longer match the document.
void DocWindow::AddLines(u32 count, u16 height, const std::wstring& text) {
    for (u32 index = 0; index < count; ++index) {
        const std::optional<LineAddr> added = LineRecInsertBefore(row_, kClosingLine, kClosingLine);
        REQUIRE(added);
        LineRef line = LineAt(row_, *added);
        line->Set({LineFlag::Shown, LineFlag::ParagraphEnd});
        line->Text = TextBufAlloc(row_, VHandle::None, static_cast<u16>(text.size()));
        REQUIRE(line->Text != VHandle::None);
        line->Count = static_cast<u16>(text.size());
        std::ranges::copy(text, LineTextOf(row_, *line).Span().begin());
        // The ascent takes what the descent leaves, so the two add up to the height whatever the
        // rounding: 18 gives 14 and 4.
        line->Ascent = static_cast<u16>(height - height / 4);
        line->Descent = static_cast<u16>(height / 4);
        line.Reset();
        const std::optional<RunAddr> run = RunRecInsertAfter(row_, *added, {}, {}, RunPlace::First);
        REQUIRE(run);
        RunRef record = RunAt(row_, *run);
        record->Length = static_cast<u16>(text.size());
        record->Format = row_.View.CurFormat();
        Lines.push_back(*added);
        ++row_.View.LineCount;
    }
    LineRef closing = LineAt(row_, kClosingLine);
    closing->Ascent = static_cast<u16>(height - height / 4);
    closing->Descent = static_cast<u16>(height / 4);
    Lines.push_back(kClosingLine);
    PutCaret(0);
}

void DocWindow::PutCaret(u32 index, u16 column, u16 y) {
    EngineView& view = row_.View;
    view.SetCaretLineAddr(Lines.at(index));
    view.CaretLine = index;
    view.CaretColumn = column;
    view.CaretY = y;
    view.CaretX = XOf(index, column);
}

int DocWindow::XOf(u32 index, u16 column) {
    return LineCharToX(row_, LineAt(row_, Lines.at(index)), column);
}

namespace {

// One count for the whole process, since the static procedure has no object to keep it in. A new
// PaintCounter sets it to 0, so two cannot count at once.
int paints = 0;

}  // namespace

PaintCounter::PaintCounter(HWND window)
    : window_(window),
      previous_(reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::Procedure)))) {
    SetPropW(window, L"PaintCounter", reinterpret_cast<HANDLE>(previous_));
    paints = 0;
}

PaintCounter::~PaintCounter() {
    // The old procedure goes back before the property is removed; until then Procedure still needs
    // it to pass messages on.
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    RemovePropW(window_, L"PaintCounter");
}

int PaintCounter::Take() {
    return std::exchange(paints, 0);
}

LRESULT CALLBACK PaintCounter::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++paints;
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, L"PaintCounter"));
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

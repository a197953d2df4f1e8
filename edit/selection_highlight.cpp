#include "edit/selection_highlight.h"

#include <algorithm>

#include "base/gdi.h"
#include "core/document/line_walks.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_position.h"
#include "edit/caret_places.h"

namespace {

constexpr wchar_t kParagraphSign = 0xB6;

u16 FontOfFirstRun(Engine& engine, const LineRec& line) {
    const RunRef run = RunAt(engine, line.FirstRun());
    if (!run) return 0;
    if (!run->IsObject()) return run->Format.Font;
    const VMemView<ObjectHead> head(engine.Heap, run->ObjectHandle);
    return head ? head->Format.Font : 0;
}

bool Drawing(const Engine& engine, HDC dc) {
    return dc && engine.View.StateFlags.Has(StateFlag::Redraw);
}

// The lines between the caret line and the snapshot's, walked from the caret line towards the snapshot's: the
// caret line's part first, then each line passed whole, then the snapshot line's part.
template <typename CaretPart, typename SnapshotPart>
void AcrossLines(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind, Direction towardsSnapshot,
                 CaretPart caretPart, SnapshotPart snapshotPart) {
    EngineView& view = engine.View;
    LineRef line = CaretLineOf(engine);
    if (!line) return;
    caretPart(line);
    const u32 passed = view.CaretLine > before.Line ? view.CaretLine - before.Line : before.Line - view.CaretLine;
    int y = view.CaretY;
    int belowPrevious = view.CaretY + line->Height();
    const bool up = towardsSnapshot == Direction::Backward;
    // The line indexes count every line, shown or not; only the shown ones take a band and a place in the view.
    for (u32 step = 1; step <= passed; ++step) {
        const LineAddr next = up ? line->Prev : line->Next;
        if ((up && next.IsClosing()) || (!up && line.Address().IsClosing()) || !line.MoveTo(next)) return;
        if (!IsVisibleLine(engine, *line)) continue;
        if (up) {
            y -= line->Height();
        } else {
            y = belowPrevious;
        }
        belowPrevious = y + line->Height();
        const u32 index = up ? view.CaretLine - step : view.CaretLine + step;
        const bool endLine = kind == MoveKind::MouseOverLines && index == engine.Selection.EndLine;
        if (step == passed) {
            snapshotPart(line, y);
        } else if (!endLine) {
            const LineSpan span = LineTextSpan(engine, line);
            InvertLineBand(dc, engine, line, y, span.Left, span.Right);
        }
    }
}

}  // namespace

i16 SelRunExtent(Engine& engine, const LineRec& line) {
    const VMemView<FontRec> font = FontTableLockRecord(engine, FontOfFirstRun(engine, line));
    if (!font) return 0;
    return static_cast<i16>(font->Screen().Widths[kParagraphSign]);
}

void InvertLineBand(HDC dc, Engine& engine, const LineRef& line, int y, int left, int right) {
    if (!Drawing(engine, dc) || !IsVisibleLine(engine, *line)) return;
    RECT band{std::max(std::min(left, right), 0), std::max(y, 0), std::max(left, right), y + line->Height()};
    if (!IsRectEmpty(&band)) InvertRect(dc, &band);
}

LineSpan LineTextSpan(Engine& engine, const LineRef& line) {
    const int left = std::max(LineCharToX(engine, line, 0), 0);
    const u16 length = ReachableLength(line);
    if (length == 0) return {left, left + SelRunExtent(engine, *line)};
    return {left, LineCharToX(engine, line, length)};
}

void SelHighlightSameLineFwd(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind) {
    if (kind != MoveKind::ScrolledLeft && kind != MoveKind::Step && kind != MoveKind::MouseOnLine) return;
    const LineRef line = CaretLineOf(engine);
    if (line) InvertLineBand(dc, engine, line, engine.View.CaretY, engine.View.CaretX, before.X);
}

void SelHighlightSameLineBack(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return;
    const int y = engine.View.CaretY;
    switch (kind) {
    case MoveKind::ScrolledRight:
    case MoveKind::Step: InvertLineBand(dc, engine, line, y, before.X, engine.View.CaretX); return;
    case MoveKind::ScrolledLeft: InvertLineBand(dc, engine, line, y, 0, before.X); return;
    case MoveKind::MouseOnLine: InvertLineBand(dc, engine, line, y, before.X, LineTextSpan(engine, line).Right); return;
    default: return;
    }
}

void SelHighlightLinesDown(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind) {
    const auto caretPart = [&](const LineRef& line) {
        InvertLineBand(dc, engine, line, engine.View.CaretY, LineTextSpan(engine, line).Left, engine.View.CaretX);
    };
    const auto snapshotPart = [&](const LineRef& line, int y) {
        InvertLineBand(dc, engine, line, y, before.X, LineTextSpan(engine, line).Right);
    };
    AcrossLines(dc, engine, before, kind, Direction::Backward, caretPart, snapshotPart);
}

void SelHighlightLinesUp(HDC dc, Engine& engine, const CaretSnapshot& before, MoveKind kind) {
    const auto caretPart = [&](const LineRef& line) {
        InvertLineBand(dc, engine, line, engine.View.CaretY, engine.View.CaretX, LineTextSpan(engine, line).Right);
    };
    const auto snapshotPart = [&](const LineRef& line, int y) {
        InvertLineBand(dc, engine, line, y, LineTextSpan(engine, line).Left, before.X);
    };
    AcrossLines(dc, engine, before, kind, Direction::Forward, caretPart, snapshotPart);
}

void SelRedrawChange(Engine& engine, const CaretSnapshot& before, MoveKind kind) {
    const EngineView& view = engine.View;
    const HDC held = view.PaintDC;
    const WindowDC own = held || !IsWindow(engine.Window) ? WindowDC() : ClientDC(engine.Window);
    const HDC dc = held ? held : own.Get();
    if (!dc) return;
    const bool frame = view.ModeFlags.Has(ModeFlag::FrameShown);
    if (!frame) HideCaret(engine.Window);
    // A move that ends at the same y on another line, as when the view scrolled with it, goes by the lines.
    const bool sameY = view.CaretY == before.Y;
    const bool lower = sameY ? view.CaretLine > before.Line : view.CaretY > before.Y;
    const bool higher = sameY ? view.CaretLine < before.Line : view.CaretY < before.Y;
    if (lower) {
        SelHighlightLinesDown(dc, engine, before, kind);
    } else if (higher) {
        SelHighlightLinesUp(dc, engine, before, kind);
    } else if (view.CaretX > before.X) {
        SelHighlightSameLineBack(dc, engine, before, kind);
    } else {
        SelHighlightSameLineFwd(dc, engine, before, kind);
    }
    if (!frame) ShowCaret(engine.Window);
}

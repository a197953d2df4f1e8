#include "view/paint_line.h"

#include <algorithm>

#include "base/drawing.h"
#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/fonts/font_realise.h"
#include "core/measure/line_position.h"
#include "view/background.h"
#include "view/paint_field.h"
#include "view/paint_marks.h"
#include "view/paint_runs.h"

namespace {

constexpr wchar_t kMarkCloseCharacter = 3;

// A colour index that the table does not hold, as an imported document may carry, paints black.
COLORREF ColorOfIndex(const EngineDoc& doc, u8 index) {
    return index < doc.ColorCount() ? doc.Colors[index] : kBlack;
}

// An object run keeps its format at the head of its record.
CharFormat FormatOf(Engine& engine, const RunRec& run) {
    if (!run.IsObject()) return run.Format;
    const VMemView<ObjectHead> head(engine.Heap, run.ObjectHandle);
    return head ? head->Format : CharFormat{};
}

RunLook LookOf(Engine& engine, PaintTarget& target, const RunRec& run) {
    const CharFormat format = FormatOf(engine, run);
    RunLook look{.Font = target.Fonts.Of(format.Font),
                 .Style = format.Style,
                 .Text = ColorOfIndex(engine.Doc, format.Color),
                 .Back = target.Back.Color};
    if (const VMemView<FontRec> record = FontTableLockRecord(engine, format.Font)) {
        look.Ascent = record->Screen().Metrics.tmAscent;
        look.InternalLeading = record->Screen().Metrics.tmInternalLeading;
    }
    // The fills around it keep the line's brush.
    if (IsFieldRun(run.Type) && FieldHasOwnBackground(engine, run))
        look.Back = ViewGetBackgroundEx(engine, target.Dc).Color;
    return look;
}

bool ShowsEndMark(const Engine& engine, const LineRef& line) {
    return engine.View.DisplayFlags.Has(DisplayFlag::ShowParagraphs) && line->Has(LineFlag::ParagraphEnd) &&
           !line.Address().IsClosing();
}

// The paragraph mark takes the font and colour of the run before it, on the line's background even after a field
// that has its own.
RunLook MarkLook(const PaintTarget& target, RunLook look) {
    look.Back = target.Back.Color;
    return look;
}

// Nothing of the text lies in the rectangle: the background, and the paragraph mark where the text ends.
void PaintPastText(Engine& engine, PaintTarget& target, const LineBand& band, const LineRef& line) {
    FillLineRest(target.Dc, band, engine.View, band.Clip.left, target.Back.Brush);
    if (!ShowsEndMark(engine, line)) return;
    const int x = LineCharToX(engine, line, line->Count);
    if (line->Count == 0 && x < 0) return;
    const RunRef last = RunAt(engine, LineFindRun(engine, *line, line->Count).Run);
    if (!last) return;
    const RunLook look = LookOf(engine, target, *last);
    // An empty line has its mark at its top; after text it stands on the line's baseline in the last run's font, not
    // raised or lowered with a super- or subscript.
    const int y = line->Count == 0 ? band.Top : RunBaselineTop(*line, band.Top, look);
    DrawEndMark(engine, target.Dc, band, *line, {x, y}, MarkLook(target, look));
}

// Where the first character shown starts, and the shift from measurement to view positions.
struct TextStart {
    u16 Index = 0;
    PixelPair At;
    int ToView = 0;
};

void FillBeforeText(Engine& engine, PaintTarget& target, const LineBand& band, const LineRec& line, int x) {
    const Alignment align = line.Align();
    const bool shifted = align == Alignment::Right || align == Alignment::Centre;
    if (shifted || x > 0) FillLineSpan(target.Dc, band, engine.View, x, target.Back.Brush);
}

bool IsMarkClose(const RunSegment& segment) {
    const std::span<const wchar_t> text = segment.Context.Text();
    return segment.Run.Type == RunType::Tab && segment.RunStart < text.size() &&
           text[segment.RunStart] == kMarkCloseCharacter;
}

// After the line's last run: the rest of the line when an object ended it, and the paragraph mark.
void FinishLine(Engine& engine, PaintTarget& target, const LineRef& line, const RunSegment& last, const RunLook& look,
                int x) {
    const LineBand& band = last.Band;
    if (last.Run.IsObject()) FillLineRest(target.Dc, band, engine.View, x, target.Back.Brush);
    if (!ShowsEndMark(engine, line)) return;
    // A tab that closes marked text has the mark in front of it.
    const int markX = IsMarkClose(last) ? last.X : x;
    DrawEndMark(engine, target.Dc, band, *line, {markX, RunBaselineTop(*line, band.Top, look)}, MarkLook(target, look));
}

void PaintRuns(Engine& engine, PaintTarget& target, const LineBand& band, const LineRef& line, const TextStart& start) {
    const RunPosition found = LineFindRun(engine, *line, start.Index);
    // Runs that cover less than the text end left of the rectangle: the rest is as past the text.
    if (found.Start > start.Index) {
        PaintPastText(engine, target, band, line);
        return;
    }
    const LineContext context(engine, line);
    FillBeforeText(engine, target, band, *line, start.At.Screen + start.ToView);
    RunRef run = RunAt(engine, found.Run);
    u16 skipped = static_cast<u16>(start.Index - found.Start);
    u16 runStart = start.Index;
    PixelPair at = start.At;
    while (run) {
        RunRec piece = *run;
        const bool object = piece.IsObject();
        if (!object) piece.Length = static_cast<u16>(piece.Length - std::min(skipped, piece.Length));
        const bool last = piece.Next.IsNone();
        const RunSegment segment{context, band, piece, runStart, at, at.Screen + start.ToView, start.ToView, last};
        const RunLook look = LookOf(engine, target, piece);
        const PixelPair width = RunPaintDispatch(engine, target, segment, look);
        at += width;
        const int x = at.Screen + start.ToView;
        if (last) {
            FinishLine(engine, target, line, segment, look, x);
            break;
        }
        if (x > band.Clip.right) break;
        runStart = static_cast<u16>(runStart + (object ? 1 : piece.Length));
        skipped = 0;
        if (!run.MoveTo(run->Next)) break;
    }
}

}  // namespace

void LinePaint(Engine& engine, PaintTarget& target, const RECT& rect, const LineRef& line, u32 index) {
    if (!engine.View.StateFlags.Has(StateFlag::Redraw) || !line || !IsVisibleLine(engine, *line)) return;
    const LineBand band{rect, rect.top, rect.bottom};
    const LineHit hit = LineXToChar(engine, line, rect.left, HitRounding::Before);
    if (hit.Index >= line->Count) {
        PaintPastText(engine, target, band, line);
    } else {
        const int toView = hit.Slack.Screen - engine.View.HScrollOffset;
        PaintRuns(engine, target, band, line, {hit.Index, {hit.ScreenX - toView, hit.DeviceX}, toView});
    }
    if (line->BreaksPage()) DrawPageBreakLine(target.Dc, band, engine.View, *line);
    if (engine.View.StateFlags.Has(StateFlag::Selection)) DrawSelectionInLine(engine, target.Dc, rect, line, index);
}

LineStart FirstShownLine(Engine& engine, FirstLineFrom from) {
    const EngineView& view = engine.View;
    if (from == FirstLineFrom::View && view.OptionFlags.Has(OptionFlag::FreeScroll))
        return {view.TopLineAddr(), -static_cast<i32>(view.TopLineSkip), view.TopLine};
    const PixelWalk walk = LineWalkPixels(engine, -static_cast<i32>(view.CaretY), StopTest::Ignore);
    return {walk.Line, -walk.Overshoot, static_cast<u32>(static_cast<i64>(view.CaretLine) + walk.Steps)};
}

void PaintView(Engine& engine, PaintTarget& target, const RECT& clip, LineStart start) {
    // When the document's first line stands below the view's top, nothing else covers the band above it.
    if (start.Y > clip.top) {
        FillBackground(target.Dc, {clip.left, clip.top, clip.right, start.Y}, engine.View, target.Back.Brush);
    }
    PaintLinesDown(engine, target, clip, start);
}

void PaintLinesDown(Engine& engine, PaintTarget& target, const RECT& clip, LineStart start) {
    LineRef line = LineAt(engine, start.Line);
    i32 y = start.Y;
    u32 index = start.Index;
    while (line && y < clip.bottom) {
        const int height = line->Height();
        const bool visible = IsVisibleLine(engine, *line);
        if (visible && y + height >= clip.top)
            LinePaint(engine, target, {clip.left, y, clip.right, y + height}, line, index);
        if (visible) y += height;
        if (line.Address().IsClosing()) {
            if (y < clip.bottom)
                FillBackground(target.Dc, {clip.left, y, clip.right, clip.bottom}, engine.View, target.Back.Brush);
            return;
        }
        ++index;
        if (!line.MoveTo(line->Next)) return;
    }
}

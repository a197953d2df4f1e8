/*
 * Paints one run of a line by its type and answers its measured width, on both scales, even where
 * nothing is drawn. Text and tabs are measured first, as the width decides how far the background
 * goes and where the mark stands. The line's last run also clears what remains of the band to its
 * right, except for text on a black brush.
 */
#include "view/paint_runs.h"

#include <algorithm>

#include "include/font_param.h"
#include "view/paint_field.h"
#include "view/paint_marks.h"
#include "view/paint_objects.h"

namespace {

constexpr wchar_t kTabCharacter = L'\t';
constexpr wchar_t kParagraphSign = 0x00B6;
constexpr wchar_t kMiddleDot = 0x00B7;

// Start is the measurement x, not the view x, so scrolling does not change what a run measures. A
// width limit must be given on that same scale.
RunMeasureRequest RequestFor(const RunSegment& run, MeasureMode mode, int widthLimit) {
    const LineContext& context = run.Context;
    return {
        .LineAt = context.At,
        .Line = context.Line,
        .Text = context.Text(),
        .Stops = context.Stops(),
        .Run = run.Run,
        .RunStart = run.RunStart,
        .Start = run.At,
        .WidthLimit = widthLimit,
        .Mode = mode,
    };
}

// The characters of the run as they are drawn: blanks become middle dots while spaces are shown. The line's own text
// is never changed; the paint's buffer holds the drawn copy.
std::span<const wchar_t> ShownText(const Engine& engine, PaintTarget& target, std::span<const wchar_t> text) {
    if (!engine.View.DisplayFlags.Has(DisplayFlag::ShowSpaces)) return text;
    HostVector<wchar_t>& copy = target.Shown;
    // The copy has as many characters as the text, so counts and advances fit either one. Without
    // memory for it the blanks stay blank. The span returned points into the paint's buffer and
    // holds only until that is next resized.
    if (!copy.Resize(text.size())) return text;
    std::ranges::replace_copy(text, copy.begin(), L' ', kMiddleDot);
    return copy.Span();
}

std::span<const wchar_t> RunText(const RunSegment& run, u16 count) {
    const std::span<const wchar_t> text = run.Context.Text();
    // Both ends are cut to the text: start 8 and count 5 in 10 characters give 2, and a start past
    // the end gives none.
    const size_t start = std::min<size_t>(run.RunStart, text.size());
    return text.subspan(start, std::min<size_t>(count, text.size() - start));
}

bool IsBlackBrush(HBRUSH brush) {
    return brush == static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void UseLook(HDC dc, const RunLook& look) {
    SetTextColor(dc, look.Text);
    SetBkColor(dc, look.Back);
}

}  // namespace

int RunBaselineTop(const LineRec& line, int top, const RunLook& look) {
    return top + line.Ascent - look.Ascent;
}

// With line ascent 20, top 100, font ascent 16 and internal leading 4, plain text starts at 104,
// superscript at 100 and subscript at 108.
int RunTextTop(const LineRec& line, int top, const RunLook& look) {
    int y = RunBaselineTop(line, top, look);
    const Flags<CharStyle> style = Flags<CharStyle>::FromBits(look.Style);
    if (style.Has(CharStyle::Superscript)) y += look.InternalLeading - look.Ascent / 2;
    if (style.Has(CharStyle::Subscript)) y += look.Ascent / 2 - look.InternalLeading;
    return y;
}

PixelPair RunPaintText(Engine& engine, PaintTarget& target, const RunSegment& run, const RunLook& look) {
    // Takes the clip's right edge back to measurement x: an edge at 500 with ToView -40 gives a
    // limit of 540.
    const int limit = run.Band.Clip.right - run.ToView;
    const RunMeasurement measured = RunMeasure(engine, RequestFor(run, MeasureMode::Paint, limit));
    const int right = run.Last && !IsBlackBrush(target.Back.Brush)
                          ? run.Band.Clip.right
                          : std::min<int>(run.X + measured.Width.Screen, run.Band.Clip.right);
    // Only the opaque box is cut at the clip's left. The text still starts at run.X, so a
    // character partly outside keeps its place.
    const RECT box{std::max<int>(run.X, run.Band.Clip.left), run.Band.Top, right, run.Band.Bottom};
    const std::span<const wchar_t> shown = ShownText(engine, target, RunText(run, measured.Count));
    const auto* advances = reinterpret_cast<const INT*>(engine.Doc.Widths.data());
    const HDC dc = target.Dc;
    UseLook(dc, look);
    const GdiSelection font = SelectInto(dc, look.Font);
    // ExtTextOutW reads one advance for each character, in step with the text, which is why the
    // blanks are replaced one for one.
    ExtTextOutW(dc, run.X, RunTextTop(run.Context.Line, run.Band.Top, look), ETO_OPAQUE | ETO_CLIPPED, &box,
                shown.data(), static_cast<UINT>(shown.size()), shown.empty() ? nullptr : advances);
    return measured.Width;
}

PixelPair RunPaintTab(Engine& engine, PaintTarget& target, const RunSegment& run) {
    const RunMeasurement measured = RunMeasure(engine, RequestFor(run, MeasureMode::Span, 0));
    const int width = measured.Width.Screen;
    RECT gap{run.X, run.Band.Top, run.Last ? run.Band.Clip.right : run.X + width, run.Band.Bottom};
    // A gap wholly outside the clip comes out inverted, and the empty test below then skips the
    // fill.
    RectIntersect(run.Band.Clip, gap);
    if (!IsRectEmpty(&gap)) FillBackground(target.Dc, gap, engine.View, target.Back.Brush);
    const std::span<const wchar_t> text = RunText(run, 1);
    const HBITMAP arrow = TabMarkBitmap();
    if (!engine.View.DisplayFlags.Has(DisplayFlag::ShowTabs) || text.empty() || text[0] != kTabCharacter || !arrow)
        return measured.Width;
    const SIZE size = engine.View.TabMarkSize;
    const int y = run.Band.Top + (run.Band.Bottom - run.Band.Top - size.cy) / 2;
    // With an arrow 12 wide, a tab of 5 shows the bitmap's columns 7 to 11, and a tab of 40 puts
    // the whole arrow 14 pixels in.
    if (width < size.cx) {
        // Only the arrow's head fits.
        BlitMark(target.Dc, arrow, {run.X, y}, {width, size.cy}, size.cx - width);
    } else {
        BlitMark(target.Dc, arrow, {run.X + (width - size.cx) / 2, y}, size, 0);
    }
    return measured.Width;
}

PixelPair RunSegmentWidth(Engine& engine, const RunSegment& run) {
    return RunMeasure(engine, RequestFor(run, MeasureMode::Span, 0)).Width;
}

PixelPair RunPaintDispatch(Engine& engine, PaintTarget& target, const RunSegment& run, const RunLook& look) {
    if (run.Run.IsText()) return RunPaintText(engine, target, run, look);
    if (run.Run.Type == RunType::Tab) return RunPaintTab(engine, target, run);
    if (run.Run.Type == RunType::ObjectRecord) return RunPaintLines(engine, target, run);
    if (run.Run.Type == RunType::Picture) return RunPaintPicture(engine, target, run);
    if (run.Run.Type == RunType::Object) return RunPaintObjectStub(engine, run);
    if (IsFieldRun(run.Run.Type)) return RunPaintField(engine, target, run, look);
    // Runs of types 3 and 4 draw nothing.
    return RunSegmentWidth(engine, run);
}

void DrawEndMark(Engine& engine, HDC dc, const LineBand& band, const LineRec& line, POINT at, const RunLook& look) {
    // The arrow is centred in the band by its own size, so at.y and the look count only for the
    // pilcrow.
    if (line.Has(LineFlag::Wrapped)) {
        DrawMarkBitmap(dc, band, engine.View, at.x);
        return;
    }
    UseLook(dc, look);
    const GdiSelection font = SelectInto(dc, look.Font);
    ExtTextOutW(dc, at.x, at.y, ETO_CLIPPED, &band.Clip, &kParagraphSign, 1, nullptr);
}

#include "view/paint_field.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "base/drawing.h"
#include "base/gdi.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_realise.h"
#include "core/measure/field_text.h"
#include "view/paint_wrapped_text.h"

namespace {

// The decimal of a field's number byte, with its terminator.
using NumberText = std::array<wchar_t, 4>;

// What a field shows in its box, and how.
struct FieldLook {
    std::wstring_view Text;
    bool MultiLine = false;
    bool RightAligned = false;
    int WrapWidth = 0;  // device pixels; 0 for none
};

FieldLook LookOfField(const EngineView& view, const FieldText& field, NumberText& number) {
    const bool table = field.Has(FieldFlag::Table);
    const bool alignedRight =
        (field.Head().FlagWord & kFieldAlignmentBits) == static_cast<u16>(FieldFlag::RightAligned);
    FieldLook look{.Text = field.Shown(view),
                   .RightAligned = alignedRight && !field.SizedByText(),
                   .WrapWidth = field.SizedByText() ? 0 : field.Head().Width};
    if (view.OptionFlags.Has(OptionFlag::FieldView) && !table) {
        const int length = std::swprintf(number.data(), number.size(), L"%u", unsigned{field.Head().Number});
        look.Text = {number.data(), static_cast<size_t>(std::max(length, 0))};
    }
    // A table field's name is one line, whatever its value holds.
    look.MultiLine = field.Has(FieldFlag::MultiLine) && !(table && view.DisplayFlags.Has(DisplayFlag::ShowFieldNames));
    if (!look.MultiLine) look.Text = FieldFirstLine(look.Text);
    return look;
}

// A field that is not enabled shows the line's background in the part of its box being painted, framed while frames
// are shown. The frame runs round the whole box, so that a repaint of a part draws no edge where the part ends.
void PaintPassiveBox(Engine& engine, PaintTarget& target, const RECT& whole, const RECT& painted) {
    const HDC dc = target.Dc;
    if (!engine.View.DisplayFlags.Has(DisplayFlag::FieldFrames)) {
        FillBackground(dc, painted, engine.View, target.Back.Brush);
        return;
    }
    const SavedDC saved = SaveState(dc);
    IntersectClipRect(dc, painted.left, painted.top, painted.right, painted.bottom);
    const UniquePen pen(CreatePen(PS_DOT, 1, kBlack));
    const GdiSelection drawnWith = SelectInto(dc, pen ? pen.Get() : GetStockObject(BLACK_PEN));
    const GdiSelection filledWith = SelectInto(dc, target.Back.Brush);
    Rectangle(dc, whole.left, whole.top, whole.right, whole.bottom);
}

int ScreenWidthOf(CharWidths& widths, std::span<const wchar_t> text) {
    int width = 0;
    for (const wchar_t character : text) width += widths.Width(FontSide::Screen, character);
    return width;
}

// Where the text goes: the field's box as far as it is painted, the start of its first line, and the field's width.
struct FieldPlace {
    RECT Box;
    POINT At;
    int Width = 0;
    bool Gray = false;
};

UINT OptionsOf(const FieldPlace& place) {
    // Grayed text goes onto the box filled before it.
    return place.Gray ? ETO_CLIPPED : ETO_OPAQUE | ETO_CLIPPED;
}

void DrawLines(Engine& engine, HDC dc, const FontRec& font, const FieldLook& shown, const FieldPlace& place) {
    const TEXTMETRICW& metrics = font.Screen().Metrics;
    const WrappedText wrapped{.Font = font,
                              .FieldWidth = place.Width,
                              .WrapWidth = shown.WrapWidth,
                              .At = place.At,
                              .Options = OptionsOf(place),
                              .Clip = place.Box,
                              .LineHeight = metrics.tmAscent + metrics.tmDescent,
                              .Gray = place.Gray,
                              .RightAligned = shown.RightAligned};
    DrawWrappedText(engine, dc, wrapped, {shown.Text.data(), shown.Text.size()});
}

void DrawLine(Engine& engine, HDC dc, const FontRec& font, const FieldLook& shown, const FieldPlace& place) {
    HostVector<wchar_t> copy;
    const std::span<const wchar_t> text = WithoutLineFeeds(copy, {shown.Text.data(), shown.Text.size()});
    int x = place.At.x;
    if (shown.RightAligned) {
        CharWidths widths(engine, font);
        x += place.Width - ScreenWidthOf(widths, text);
    }
    if (!place.Gray) {
        ExtTextOutW(dc, x, place.At.y, OptionsOf(place), &place.Box, text.data(), static_cast<UINT>(text.size()),
                    nullptr);
    } else {
        DrawGrayText(dc, {x, place.At.y}, OptionsOf(place), place.Box, text);
    }
}

}  // namespace

bool FieldHasOwnBackground(Engine& engine, const RunRec& run) {
    if (!engine.View.DisplayFlags.Has(DisplayFlag::FieldBackground)) return false;
    const FieldText field(engine, run);
    return field && field.Has(FieldFlag::Enabled);
}

PixelPair RunPaintField(Engine& engine, PaintTarget& target, const RunSegment& run, const RunLook& look) {
    const PixelPair width = RunSegmentWidth(engine, run);
    const FieldText field(engine, run.Run);
    const VMemView<FontRec> font = FontTableLockRecord(engine, field ? field.Head().Format.Font : u16{0});
    if (!field || !font) return width;
    const RECT whole{run.X, run.Band.Top, run.X + width.Screen, run.Band.Bottom};
    FieldPlace place{.Box = whole,
                     .At = {run.X, RunTextTop(run.Context.Line, run.Band.Top, look)},
                     .Width = width.Screen,
                     .Gray = !field.Has(FieldFlag::Enabled)};
    RectIntersect(run.Band.Clip, place.Box);
    const HDC dc = target.Dc;
    // The gaps of a dotted frame take the background colour too.
    SetTextColor(dc, look.Text);
    SetBkColor(dc, look.Back);
    if (place.Gray) PaintPassiveBox(engine, target, whole, place.Box);
    NumberText number{};
    const FieldLook shown = LookOfField(engine.View, field, number);
    const GdiSelection selected = SelectInto(dc, look.Font);
    if (shown.MultiLine) {
        DrawLines(engine, dc, *font, shown, place);
    } else {
        DrawLine(engine, dc, *font, shown, place);
    }
    return width;
}

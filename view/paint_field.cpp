#include "view/paint_field.h"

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

FieldLook LookOfField(const Engine& engine, const FieldText& field, NumberText& number) {
    const EngineView& view = engine.View;
    const bool table = field.Has(FieldFlag::Table);
    const bool alignedRight =
        (field.Head().FlagWord & kFieldAlignmentBits) == static_cast<u16>(FieldFlag::RightAligned);
    FieldLook look{.Text = field.Shown(view),
                   .RightAligned = alignedRight && !field.SizedByText(),
                   .WrapWidth = field.SizedByText() ? 0 : field.Head().Width};
    if (view.OptionFlags.Has(OptionFlag::FieldView) && !table) {
        const int length = std::swprintf(number.data(), number.size(), L"%u", unsigned{field.Head().Number});
        look.Text = {number.data(), static_cast<size_t>(std::max(length, 0))};
        return look;
    }
    // A table field's name is one line, whatever its value holds.
    look.MultiLine = field.Has(FieldFlag::MultiLine) && !(table && view.DisplayFlags.Has(DisplayFlag::ShowFieldNames));
    if (!look.MultiLine) look.Text = FieldFirstLine(look.Text);
    return look;
}

// A field that is not enabled shows the line's background in its box, framed while frames are shown.
void PaintPassiveBox(Engine& engine, PaintTarget& target, const RECT& box) {
    const HDC dc = target.Dc;
    if (!engine.View.DisplayFlags.Has(DisplayFlag::FieldFrames)) {
        FillBackground(dc, box, engine.View, target.Back.Brush);
        return;
    }
    const UniquePen pen(CreatePen(PS_DOT, 1, kBlack));
    const GdiSelection drawnWith = SelectInto(dc, pen ? pen.Get() : GetStockObject(BLACK_PEN));
    const GdiSelection filledWith = SelectInto(dc, target.Back.Brush);
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

int ScreenWidthOf(CharWidths& widths, std::wstring_view text) {
    int width = 0;
    for (const wchar_t character : text) width += widths.Width(FontSide::Screen, character);
    return width;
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
    RECT box{run.X, run.Band.Top, run.X + width.Screen, run.Band.Bottom};
    RectIntersect(run.Band.Clip, box);
    const bool enabled = field.Has(FieldFlag::Enabled);
    if (!enabled) PaintPassiveBox(engine, target, box);

    NumberText number{};
    const FieldLook shown = LookOfField(engine, field, number);
    const HDC dc = target.Dc;
    SetTextColor(dc, look.Text);
    SetBkColor(dc, look.Back);
    const GdiSelection selected = SelectInto(dc, look.Font);
    const UINT options = enabled ? ETO_OPAQUE | ETO_CLIPPED : ETO_CLIPPED;
    const POINT at{run.X, RunTextTop(run.Context.Line, run.Band.Top, look)};
    const std::span<const wchar_t> text(shown.Text.data(), shown.Text.size());
    if (shown.MultiLine) {
        const TEXTMETRICW& metrics = font->Screen().Metrics;
        const WrappedText wrapped{.Font = *font,
                                  .FieldWidth = width.Screen,
                                  .WrapWidth = shown.WrapWidth,
                                  .At = at,
                                  .Options = options,
                                  .Clip = box,
                                  .LineHeight = metrics.tmAscent + metrics.tmDescent,
                                  .Gray = !enabled,
                                  .RightAligned = shown.RightAligned};
        DrawWrappedText(engine, dc, wrapped, text);
        return width;
    }
    int x = at.x;
    if (shown.RightAligned) {
        CharWidths widths(engine, *font);
        x += width.Screen - ScreenWidthOf(widths, shown.Text);
    }
    if (enabled) {
        ExtTextOutW(dc, x, at.y, options, &box, text.data(), static_cast<UINT>(text.size()), nullptr);
    } else if (!text.empty()) {
        DrawGrayText(dc, {x, at.y}, options, box, text);
    }
    return width;
}

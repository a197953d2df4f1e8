#include "tools/ruler/scale.h"

#include <algorithm>
#include <iterator>

#include "base/drawing.h"

namespace {

// Lengths along the scale are computed in thousandths of a pixel, so that rounding does not add up.
constexpr i64 kFine = 1000;

struct UnitShape {
    int PerHundredInches;  // major units
    int Subdivisions;
    int LabelStep;
};

constexpr UnitShape ShapeOf(RulerUnit unit) {
    switch (unit) {
    case RulerUnit::Inches: return {100, 10, 1};
    case RulerUnit::Points: return {72, 10, 100};
    default: return {254, 4, 1};
    }
}

// Where a tick starts, in tenths of the way from the labels' edge to the far edge.
constexpr int kMajorLevel = 2;
constexpr int kHalfLevel = 6;
constexpr int kMinorLevel = 9;
constexpr int kFarLevel = 10;

constexpr int kLabelGap = 2;    // from its tick
constexpr int kLabelInset = 3;  // from the far edge of a vertical ruler

// A tick is engraved: a line with a light and a shadow beside it.
struct Stroke {
    int Shift;
    COLORREF Color;
};
constexpr Stroke kStrokes[] = {{0, kBlack}, {1, kWhite}, {-1, kGrey}};

// Works in coordinates along and across the scale, which are x and y for a horizontal ruler.
class ScalePainter {
public:
    ScalePainter(HDC dc, const RulerScale& scale, const RECT& client)
        : dc_(dc),
          scale_(scale),
          shape_(ShapeOf(scale.Unit)),
          depth_(Oriented(client).bottom - 1),
          major_(GetDeviceCaps(dc, IsHorizontal() ? LOGPIXELSX : LOGPIXELSY) * 100 * kFine / shape_.PerHundredInches) {}

    void Draw(const RECT& update) const {
        const RECT range = Oriented(update);
        DrawFarEdge(range.left, range.right);
        const i64 phase = scale_.Offset * kFine % major_ / kFine;
        const i64 firstUnit = scale_.Offset * kFine / major_;
        const i64 last = (range.right + phase) * kFine / major_ + 1;
        for (i64 unit = (range.left + phase) * kFine / major_; unit <= last; ++unit) {
            const auto along = static_cast<int>(unit * major_ / kFine - phase);
            for (const Stroke& stroke : kStrokes) DrawTicksUpTo(along + stroke.Shift, stroke.Color);
            DrawLabel(along + kLabelGap, LabelOf(firstUnit + unit));
        }
    }

private:
    bool IsHorizontal() const { return scale_.Axis == RulerAxis::Horizontal; }
    bool IsFlipped() const { return scale_.Side == RulerSide::BottomOrRight; }

    // Exchanging the axes works in both directions.
    RECT Oriented(const RECT& rect) const {
        return IsHorizontal() ? rect : RECT{rect.top, rect.left, rect.bottom, rect.right};
    }

    int Across(int level) const {
        const int distance = depth_ * level / kFarLevel;
        return IsFlipped() ? depth_ - distance : distance;
    }

    int InsideFarEdge() const { return IsFlipped() ? 1 : depth_ - 1; }

    void DrawFarEdge(int from, int to) const {
        FillSolid(dc_, Oriented({from, Across(kFarLevel), to, Across(kFarLevel) + 1}), kBlack);
        FillSolid(dc_, Oriented({from, InsideFarEdge(), to, InsideFarEdge() + 1}), kGrey);
    }

    void DrawTicksUpTo(int along, COLORREF color) const {
        for (int minor = 0; minor < shape_.Subdivisions; ++minor) {
            DrawTick(along - static_cast<int>(minor * major_ / shape_.Subdivisions / kFine), kMinorLevel, color);
        }
        DrawTick(along, kMajorLevel, color);
        DrawTick(along - static_cast<int>(major_ / 2 / kFine), kHalfLevel, color);
    }

    void DrawTick(int along, int level, COLORREF color) const {
        const auto [from, to] = std::minmax({Across(level), InsideFarEdge()});
        FillSolid(dc_, Oriented({along, from, along + 1, to + 1}), color);
    }

    int LabelOf(i64 unit) const {
        const i64 number = unit * shape_.LabelStep;
        const i64 period = scale_.Wrap + shape_.LabelStep;
        return static_cast<int>(scale_.Wrap != 0 && period != 0 ? number % period : number);
    }

    RECT LabelBoxAt(int along) const {
        if (!IsHorizontal()) {
            return RectAt({IsFlipped() ? kLabelInset : 0, along},
                          {depth_ - kLabelInset + (IsFlipped() ? 0 : 1), scale_.LabelBox.cy});
        }
        const int level = Across(kMajorLevel);
        const int top = IsFlipped() ? level + kLabelGap - scale_.FontAscent : level - kLabelGap;
        return RectAt({along, top}, {scale_.LabelBox.cx, scale_.FontAscent});
    }

    void DrawLabel(int along, int number) const {
        wchar_t text[std::size(L"-2147483648")];
        const int length = wsprintfW(text, L"%d", number);
        const RECT box = LabelBoxAt(along);
        ExtTextOutW(dc_, box.left, box.top, ETO_OPAQUE, &box, text, length, nullptr);
    }

    HDC dc_;
    const RulerScale& scale_;
    UnitShape shape_;
    int depth_;  // the last coordinate across the scale
    i64 major_;  // the length of a major unit, in thousandths of a pixel
};

}  // namespace

int LabelStep(RulerUnit unit) {
    return ShapeOf(unit).LabelStep;
}

void DrawRulerScale(HDC dc, const RulerScale& scale, const RECT& client, const RECT& update) {
    if (IsRectEmpty(&client)) return;
    const SavedDC saved = SaveState(dc);
    SelectObject(dc, scale.Font.Get());
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // Only a label's box is filled: the character cells reach further down, into the ticks.
    SetBkMode(dc, TRANSPARENT);
    ScalePainter(dc, scale, client).Draw(update);
}

/*
 * Runs a ruler window whose messages change a RulerScale, which Paint then hands to
 * DrawRulerScale. The window style is read once, in the constructor, and fixes the axis and the
 * first unit. The font and the label box come from WM_SIZE, so a size message has to arrive before
 * the labels can be laid out.
 */
#include "tools/ruler/ruler.h"

#include <string_view>

#include "base/drawing.h"
#include "base/user.h"
#include "base/window_instance.h"
#include "include/tool_messages.h"
#include "tools/ruler/scale.h"

namespace {

constexpr int kFontHeight = -11;

// Centimetres win over inches, and inches over points, when several bits are set; no bit at all
// also gives centimetres.
RulerUnit UnitOfStyle(DWORD style) {
    if (style & RLS_CM) return RulerUnit::Centimetres;
    if (style & RLS_INCH) return RulerUnit::Inches;
    return style & RLS_POINTS ? RulerUnit::Points : RulerUnit::Centimetres;
}

struct UnitChoice {
    WPARAM PerInch;
    RulerUnit Unit;
};
constexpr UnitChoice kUnitChoices[] = {
    {72, RulerUnit::Points},
    {1000, RulerUnit::Inches},
    {2540, RulerUnit::Centimetres},
};

class Ruler {
public:
    explicit Ruler(HWND window) : window_(window) {
        const DWORD style = GetWindowLongW(window, GWL_STYLE);
        scale_.Unit = UnitOfStyle(style);
        scale_.Axis = style & RLS_HORZ ? RulerAxis::Horizontal : RulerAxis::Vertical;
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case RLM_SCROLL:
        case RLM_SCROLL2: Scroll(static_cast<i32>(wParam)); break;
        case RLM_SETOFFSET:
            scale_.Offset = static_cast<i32>(lParam);
            if (wParam) RepaintNow(window_);
            break;
        case RLM_SETUNIT: SetUnit(wParam); break;
        case RLM_SETWRAP: SetWrap(static_cast<i32>(wParam)); break;
        case RLM_SETSIDE: SetSide(wParam == 1 ? RulerSide::BottomOrRight : RulerSide::TopOrLeft); break;
        case WM_SIZE:
            if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) MakeFont();
            break;
        case WM_SETREDRAW: redraw_ = wParam != 0; break;
        case WM_PAINT: Paint(); break;
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
        case WM_LBUTTONDBLCLK: SendCommandToParent(window_, RLN_DBLCLK); break;
        case WM_RBUTTONDBLCLK: SendCommandToParent(window_, RLN_RDBLCLK); break;
        default: return DefWindowProcW(window_, message, wParam, lParam);
        }
        return 0;
    }

private:
    bool IsHorizontal() const { return scale_.Axis == RulerAxis::Horizontal; }

    void Scroll(int delta) {
        if (delta == 0) return;
        // The offset falls as the picture moves right or down: from 100, a delta of 30 gives 70.
        // It must change before UpdateWindow, because the uncovered strip is painted from it.
        scale_.Offset -= delta;
        ScrollWindow(window_, IsHorizontal() ? delta : 0, IsHorizontal() ? 0 : delta, nullptr, nullptr);
        UpdateWindow(window_);
    }

    void SetUnit(WPARAM unitsPerInch) {
        for (const UnitChoice& choice : kUnitChoices) {
            if (choice.PerInch != unitsPerInch) continue;
            // Wrap is converted while scale_.Unit is still the old one. From inches to points, 8
            // becomes 8 * 100 / 1 = 800; the way back drops the remainder, so 250 points become 2.
            // A value that is not in the table leaves the scale alone but still repaints.
            scale_.Wrap = scale_.Wrap * LabelStep(choice.Unit) / LabelStep(scale_.Unit);
            scale_.Unit = choice.Unit;
        }
        RepaintNow(window_);
    }

    void SetWrap(int wrap) {
        // Labels run from 0 up to this value and then start again: a wrap of 8 in inches gives 0
        // to 8, then 0. Zero means no wrapping.
        scale_.Wrap = wrap;
        RepaintNow(window_);
    }

    void SetSide(RulerSide side) {
        scale_.Side = side;
        RepaintNow(window_);
    }

    void MakeFont() {
        const RECT client = ClientRectOf(window_);
        if (IsRectEmpty(&client)) return;
        scale_.Font.Reset(CreateFontW(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                                      L"MS Sans Serif"));
        // The sample is measured in the context's default font, which is the larger one.
        const WindowDC dc = ClientDC(window_);
        const std::wstring_view sample = IsHorizontal() ? L"0000" : L"00";
        // A horizontal ruler uses only the width of this box for its labels, and a vertical one
        // only the height.
        GetTextExtentPointW(dc.Get(), sample.data(), static_cast<int>(sample.size()), &scale_.LabelBox);
        scale_.FontAscent = MetricsOf(dc.Get(), scale_.Font.Get()).tmAscent;
    }

    void Paint() const {
        if (!redraw_) {
            // Without this the area would stay invalid and WM_PAINT would keep coming while
            // drawing is off.
            ValidateRect(window_, nullptr);
            return;
        }
        PAINTSTRUCT paint;
        const PaintingDC dc = BeginPainting(window_, paint);
        DrawRulerScale(dc.Get(), scale_, ClientRectOf(window_), paint.rcPaint);
    }

    HWND window_;
    RulerScale scale_;
    bool redraw_ = true;
};

}  // namespace

LRESULT CALLBACK RulerWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RouteToInstance<Ruler>(window, message, wParam, lParam);
}

#include "core/measure/run_measure.h"

#include <algorithm>

#include "core/fonts/font_realise.h"
#include "core/measure/field_text.h"
#include "core/measure/line_height.h"
#include "core/measure/tab_measure.h"

namespace {

constexpr wchar_t kMiddleDot = 0x00B7;

// Every object record begins with the format of its run.
u16 FontIndexOf(Engine& engine, const RunRec& run) {
    if (!run.IsObject()) return run.Format.Font;
    const VMemView<CharFormat> format(engine.Heap, run.ObjectHandle);
    return format ? format->Font : 0;
}

RunMeasurement MeasureText(Engine& engine, const RunMeasureRequest& request) {
    RunFontWidths font(engine, request.Run);
    return TextRunMeasure(engine, font.Widths(), request);
}

// An object or a field is one character. A hit test goes on past one that ends within the limit. One that ends beyond
// it stops the scan: the rounding hit test does not take it and makes its kind the caret's, so that a click selects
// it; the exact one takes it, for the caller to step back before it. In the other modes it stops the scan too, and in
// the fitting modes `fitBreak` says where the line may break beside it.
RunMeasurement MeasureCell(Engine& engine, const RunMeasureRequest& request, PixelPair width, u16 fitBreak) {
    const bool hitTest = request.Mode == MeasureMode::HitTest || request.Mode == MeasureMode::HitTestExact;
    if (hitTest && request.Start.Screen + width.Screen <= request.WidthLimit) return {.Width = width, .Count = 1};
    if (request.Mode == MeasureMode::HitTest) {
        engine.View.CurRunType = request.Run.Type;
        return {.Stop = true};
    }
    RunMeasurement result{.Width = width, .Count = 1, .Stop = true};
    if (IsFittingMode(request.Mode)) result.Break = fitBreak;
    // No decimal separator lies in an object.
    if (request.Mode == MeasureMode::DecimalTab) result.Break = kNoAlignmentPoint;
    return result;
}

// Line graphics, pictures and other objects: as wide as their record says on the screen, scaled to the device. The
// line may break before one, and in pull-up fitting after one that has a run after it.
RunMeasurement MeasureObject(Engine& engine, const RunMeasureRequest& request) {
    const VMemView<ObjectHead> head(engine.Heap, request.Run.ObjectHandle);
    const int screen = head ? head->Width : 0;
    const PixelPair width{screen, static_cast<int>(i64{screen} * engine.Device().Scale().FactorX / 1000)};
    const bool after = request.Mode == MeasureMode::PullUp && !request.Run.Next.IsNone();
    return MeasureCell(engine, request, width, after ? u16{2} : u16{1});
}

// The line may break after a field that fits, unless the field ends the line or a comma or full stop follows it,
// which stays with it.
u16 FieldBreak(const RunMeasureRequest& request, PixelPair width) {
    const u32 after = u32{request.RunStart} + 1;
    const bool lastRun = request.Run.Next.IsNone();
    const wchar_t next = after < request.Text.size() && after < request.Line.Count ? request.Text[after] : L'\0';
    if (lastRun || next == L',' || next == L'.') return 1;
    return request.Start.Device + width.Device <= request.WidthLimit ? u16{2} : u16{1};
}

RunMeasurement MeasureField(Engine& engine, const RunMeasureRequest& request) {
    const std::optional<PixelPair> width = RunMeasureField(engine, request.Run);
    if (!width) return {.Stop = true};
    return MeasureCell(engine, request, *width, FieldBreak(request, *width));
}

// The text of a table field, on both scales: its name while names are shown, else its data, of which a field of one
// line shows the first line only.
PixelPair FieldTextWidth(Engine& engine, const RunRec& run, const FieldText& field) {
    if (engine.View.DisplayFlags.Has(DisplayFlag::ShowFieldNames)) {
        RunFontWidths font(engine, run);
        PixelPair width;
        for (const wchar_t character : field.Own()) width += font.Of(character);
        return width;
    }
    const VMemView<FontRec> font = FontTableLockRecord(engine, field.Head().Format.Font);
    if (!font) return {};
    const std::wstring_view data = field.Has(FieldFlag::MultiLine) ? field.Data() : FieldFirstLine(field.Data());
    return TextExtentMultiLine(engine, *font, data, Flags<CharStyle>::FromBits(field.Head().Format.Style), 0).Width;
}

}  // namespace

RunMeasurement RunMeasure(Engine& engine, const RunMeasureRequest& request) {
    if (request.Run.IsText()) return MeasureText(engine, request);
    if (request.Run.Type == RunType::Tab) return RunMeasureTab(engine, request);
    if (IsFieldRun(request.Run.Type)) return MeasureField(engine, request);
    if (request.Run.IsObject()) return MeasureObject(engine, request);
    // Runs of types 3 and 4 take one character and no width.
    return {.Count = 1, .Stop = request.Stop};
}

std::optional<PixelPair> RunMeasureField(Engine& engine, const RunRec& run) {
    const FieldText field(engine, run);
    if (!field) return std::nullopt;
    if (field.SizedByText()) return FieldTextWidth(engine, run, field);
    const int device = field.Head().Width;
    return PixelPair{UnscaleByFactorX(engine.Device().Scale(), device), device};
}

RunMeasurement RunMeasureTab(Engine& engine, const RunMeasureRequest& request) {
    const TabWidth tab = TabRunMeasure(engine, request);
    // The line may break before a tab.
    RunMeasurement result{.Width = tab.Width, .Count = 1, .Break = IsFittingMode(request.Mode) ? u16{1} : u16{0}};
    result.Width.Screen = std::max(result.Width.Screen, 0);
    return result;
}

RunFontWidths::RunFontWidths(Engine& engine, const RunRec& run)
    : view_(engine.View),
      record_(FontTableLockRecord(engine, FontIndexOf(engine, run))),
      widths_(engine, record_ ? *record_ : none_) {}

PixelPair RunFontWidths::Of(wchar_t character) {
    const wchar_t shown = VisibleChar(view_, character);
    return {widths_.Width(FontSide::Screen, shown), widths_.Width(FontSide::Device, shown)};
}

int RunCharWidth(Engine& engine, const RunRec& run, wchar_t character, FontSide side) {
    RunFontWidths font(engine, run);
    return font.Widths().Width(side, character);
}

wchar_t VisibleChar(const EngineView& view, wchar_t character) {
    return character == L' ' && view.DisplayFlags.Has(DisplayFlag::ShowSpaces) ? kMiddleDot : character;
}

#include "core/measure/run_measure.h"

#include <algorithm>

#include "core/fonts/font_realise.h"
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

// Line graphics, pictures and other objects: as wide as their record says on the screen, scaled to the device. A hit
// test that ends inside an object does not take it, and makes its kind the caret's, so that a click selects it.
RunMeasurement MeasureObject(Engine& engine, const RunMeasureRequest& request) {
    const VMemView<ObjectHead> head(engine.Heap, request.Run.ObjectHandle);
    const int screen = head ? head->Width : 0;
    const PixelPair width{screen, static_cast<int>(i64{screen} * engine.Device().Scale().FactorX / 1000)};
    if (request.Mode == MeasureMode::HitTest && request.Start.Screen + screen > request.WidthLimit) {
        engine.View.CurRunType = request.Run.Type;
        return {.Stop = true};
    }
    u16 brk = 0;
    if (request.Mode == MeasureMode::PullUp) brk = request.Run.Next.IsNone() ? 1 : 2;
    if (request.Mode == MeasureMode::Fit) brk = 1;
    return {.Width = width, .Count = 1, .Break = brk, .Stop = true};
}

}  // namespace

RunMeasurement RunMeasure(Engine& engine, const RunMeasureRequest& request) {
    if (request.Run.IsText()) return MeasureText(engine, request);
    if (request.Run.Type == RunType::Tab) return RunMeasureTab(engine, request);
    if (request.Run.IsObject() && !IsFieldRun(request.Run.Type)) return MeasureObject(engine, request);
    // Input fields take one character and no width.
    return {.Count = 1, .Stop = request.Stop};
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

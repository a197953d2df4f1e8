/*
 * Answers widths from a font's tables and measures the characters beyond them with GDI, through a
 * font that is made at the first such request and kept for its side.
 */
#include "core/fonts/char_width.h"

#include <algorithm>

#include "core/device/device_table.h"
#include "include/host_shared.h"

CharWidths::Measurer::Measurer(HDC dc, const LOGFONTW& description)
    : Dc(dc), Font(HostShrCreateFontIndirect(&description)), Selection(SelectInto(dc, Font.Get())) {}

CharWidths::CharWidths(Engine& engine, const FontRec& record)
    : engine_(engine), screen_(record.Screen()), device_(record.Device()) {}

CharWidths::CharWidths(Engine& engine, const FontHalf& description)
    : engine_(engine), screen_(description), device_(description) {}

int CharWidths::Width(FontSide side, wchar_t character) {
    if (character < kTabledCharacters) return HalfOf(side).Widths[character];
    return Measure(side, character);
}

int CharWidths::Measure(FontSide side, wchar_t character) {
    std::optional<Measurer>& measurer = side == FontSide::Screen ? screenMeasurer_ : deviceMeasurer_;
    if (!measurer) {
        HDC dc = side == FontSide::Screen ? ScreenDC() : DeviceGetIC(engine_.View.DeviceIndex);
        // No measurer is made in this case, so each later device request asks for the DC again.
        if (!dc) return ScaleByFactorX(engine_.Device().Scale(), Measure(FontSide::Screen, character));
        measurer.emplace(dc, HalfOf(side).Font);
    }
    SIZE extent{};
    GetTextExtentPoint32W(measurer->Dc, &character, 1, &extent);
    // GDI counts the overhang of a synthesized font in the extent: 9 with an overhang of 1 gives
    // 8.
    return std::max<int>(extent.cx - HalfOf(side).Metrics.tmOverhang, 0);
}

HDC CharWidths::ScreenDC() {
    // The screen measurer keeps the DC it first gets, so a paint DC must outlive this object.
    if (engine_.View.PaintDC) return engine_.View.PaintDC;
    if (!ownScreen_) ownScreen_ = ClientDC(engine_.Window);
    return ownScreen_.Get();
}

// The widths of single characters in one font, on the screen and on the reference device. The first 256 come from the
// record's tables; the others are measured, on a font made once per context when first needed.
#pragma once

#include <windows.h>

#include <optional>

#include "base/gdi.h"
#include "core/engine/engine.h"
#include "core/fonts/font_rec.h"

class CharWidths {
public:
    // Widths in the two halves of a record, which must stay locked while the context lives.
    CharWidths(Engine& engine, const FontRec& record);
    // Widths in one description, which serves both sides.
    CharWidths(Engine& engine, const FontHalf& description);
    CharWidths(const CharWidths&) = delete;
    CharWidths& operator=(const CharWidths&) = delete;

    // In that side's pixels. Without a printer a device width is the screen's at the record's scale.
    int Width(FontSide side, wchar_t character);

private:
    // A font selected into a context until the end.
    struct Measurer {
        Measurer(HDC dc, const LOGFONTW& description);
        HDC Dc;
        UniqueFont Font;
        GdiSelection Selection;
    };

    int Measure(FontSide side, wchar_t character);
    HDC ScreenDC();
    const FontHalf& HalfOf(FontSide side) const { return side == FontSide::Screen ? screen_ : device_; }

    Engine& engine_;
    const FontHalf& screen_;
    const FontHalf& device_;
    // The window's DC, unless the view holds one for painting. Declared before the fonts selected into it.
    WindowDC ownScreen_;
    std::optional<Measurer> screenMeasurer_;
    std::optional<Measurer> deviceMeasurer_;
};

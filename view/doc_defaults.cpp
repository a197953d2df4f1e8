// The defaults of a view and of a new document: the unit, the display flags, the default tab and the default font.
#include <algorithm>

#include "core/fonts/font_description.h"
#include "core/fonts/font_find.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/lifecycle.h"
#include "view/page_units.h"

namespace {

constexpr u16 kDefaultTab = 1500;  // in units of 2540 per inch

// The default font: Tahoma at 10 points, of variable pitch, in the family that documents have always named for it.
constexpr wchar_t kDefaultFace[] = L"Tahoma";
constexpr u16 kDefaultQuarterPoints = 40;
constexpr BYTE kDefaultPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
constexpr BYTE kDefaultCharSet = DEFAULT_CHARSET;
constexpr BYTE kDefaultPrecision = OUT_TT_PRECIS;

// The display flags that the display defaults leave as they were.
constexpr Flags<DisplayFlag> kDisplayKept{
    DisplayFlag::Insert,     DisplayFlag::WordWrap,   DisplayFlag::FieldBackground, DisplayFlag::ShowFieldNames,
    DisplayFlag::Reserved13, DisplayFlag::Reserved14, DisplayFlag::Reserved15};

FontParam DefaultFontParam() {
    FontParam param{};
    LOGFONTW font{};
    font.lfHeight = kDefaultQuarterPoints;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = kDefaultCharSet;
    font.lfOutPrecision = kDefaultPrecision;
    font.lfPitchAndFamily = kDefaultPitchAndFamily;
    std::ranges::copy(kDefaultFace, font.lfFaceName);
    SetDescription(param, font);
    return param;
}

// The default font becomes the current one, and with WLS_BLACKTEXT black the current colour.
bool TakeDefaultFormat(Engine& engine) {
    EngineView& view = engine.View;
    const FontParam param = DefaultFontParam();
    const u16 font =
        FontTableFindOrAdd(engine, &param, Flags<CharStyle>::FromBits(view.CurStyle), FontSizeMode::QuarterPoints);
    if (font == kFontFailed) return false;
    view.CurFont = font;
    if (view.ModeFlags.Has(ModeFlag::BlackDefault)) {
        const int black = ColorFindIndex(engine, RGB(0, 0, 0));
        if (black >= 0) view.CurColor = static_cast<u8>(black);
    }
    return true;
}

}  // namespace

bool DocSetDefaults(Engine& engine, DefaultsMode mode) {
    NotifyParent(engine, WLN_DEFAULTSSET);
    if (EngineGone(engine)) return false;
    EngineView& view = engine.View;
    if (mode == DefaultsMode::Display) {
        view.Unit = kUnitsCm2540;
        view.DisplayFlags = view.DisplayFlags.Only(kDisplayKept).With(DisplayFlag::FieldBackground);
        SetClassLongPtrW(engine.Window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(GetStockObject(WHITE_BRUSH)));
        return true;
    }
    // The pixels are computed in the default unit, and the values then given back in the view's own.
    const u16 unit = view.Unit;
    DocConvertUnits(view, kUnitsCm2540);
    view.DefaultTab = kDefaultTab;
    view.DisplayFlags.Set({DisplayFlag::Insert, DisplayFlag::WordWrap});
    view.DisplayFlags.Clear(DisplayFlag::ShowFieldNames);
    ViewComputePixels(engine);
    if (IsDocumentUnit(unit)) DocConvertUnits(view, unit);
    return TakeDefaultFormat(engine);
}

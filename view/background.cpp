/*
 * Chooses the brush and colour painted behind text and input fields, and matches colours to what
 * the display can show. Display flags come first, then the parent's answer, then the window class.
 * The view keeps two brushes of its own, one for the parent's nearest colour and one for fields;
 * both are replaced when their colour is set anew and go in ViewDeleteBrushes.
 */
#include "view/background.h"

#include <algorithm>
#include <utility>

#include "base/drawing.h"
#include "core/upcalls.h"
#include "view/view_dc.h"

namespace {

Background StockBackground(int brush, COLORREF color) {
    return {static_cast<HBRUSH>(GetStockObject(brush)), color};
}

Background ClassBackground(HWND window) {
    const auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND));
    return {brush, ColorOfBrush(brush)};
}

// Clears the handle as it deletes, so a second call on the same field does nothing.
void DeleteBrush(HBRUSH& brush) {
    if (brush) DeleteObject(std::exchange(brush, nullptr));
}

// The display may not show the parent's colour; then a brush of the colour it does show, kept for the next call.
Background ShownAsNearest(EngineView& view, HDC dc, HBRUSH brush) {
    const COLORREF color = ColorOfBrush(brush);
    const COLORREF nearest = GetNearestColor(dc, color);
    if (nearest == color) return {brush, color};
    // The brush is tested before the colour, so a failed creation is tried again on the next call.
    // A change of colour deletes the old brush, and a Background returned earlier with it must no
    // longer be used.
    if (!view.NearestBrush || view.NearestColor != nearest) {
        DeleteBrush(view.NearestBrush);
        view.NearestBrush = CreateSolidBrush(nearest);
        view.NearestColor = nearest;
    }
    return {view.NearestBrush, nearest};
}

}  // namespace

COLORREF ColorOfBrush(HBRUSH brush) {
    const auto value = reinterpret_cast<UINT_PTR>(brush);
    // A value from 1 to COLOR_MENUBAR + 1 is no handle but an index plus one: COLOR_WINDOW, 5, is
    // stored as 6.
    if (value > 0 && value <= COLOR_MENUBAR + 1) return GetSysColor(static_cast<int>(value - 1));
    // Zeroed first, so a null or unreadable brush gives colour 0, black.
    LOGBRUSH description{};
    GetObjectW(brush, sizeof(description), &description);
    return description.lbColor;
}

Background ViewGetBackground(Engine& engine, HDC dc) {
    if (engine.View.DisplayFlags.Has(DisplayFlag::LightGray)) return StockBackground(LTGRAY_BRUSH, kLightGrey);
    const auto answer =
        reinterpret_cast<HBRUSH>(SendMessageW(GetParent(engine.Window), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(engine.Window)));
    // The parent's handler may have destroyed the engine during the call, so this comes before the
    // view is touched again. The stock answer needs nothing from it.
    if (EngineGone(engine)) return StockBackground(WHITE_BRUSH, kWhite);
    return answer ? ShownAsNearest(engine.View, dc, answer) : ClassBackground(engine.Window);
}

Background ViewGetBackgroundEx(Engine& engine, HDC dc) {
    const EngineView& view = engine.View;
    if (!view.DisplayFlags.Has(DisplayFlag::FieldBackground)) return ViewGetBackground(engine, dc);
    // On a light grey page fields turn white, so that they still stand out; a field colour that
    // was set is passed over.
    if (view.DisplayFlags.Has(DisplayFlag::LightGray)) return StockBackground(WHITE_BRUSH, kWhite);
    return view.FieldBrush ? Background{view.FieldBrush, view.FieldColor} : StockBackground(LTGRAY_BRUSH, kLightGrey);
}

void ViewSetFieldBackground(Engine& engine, COLORREF color) {
    EngineView& view = engine.View;
    const ViewDC dc(engine);
    const COLORREF nearest = dc ? GetNearestColor(dc.Get(), color) : color;
    // Made before the old brush is deleted: if this fails, the previous brush and colour stay as a
    // pair.
    HBRUSH brush = CreateSolidBrush(nearest);
    if (!brush) return;
    DeleteBrush(view.FieldBrush);
    view.FieldBrush = brush;
    view.FieldColor = nearest;
}

void ViewDeleteBrushes(EngineView& view) {
    DeleteBrush(view.NearestBrush);
    DeleteBrush(view.FieldBrush);
    view.NearestColor = 0;
    view.FieldColor = 0;
}

// An exact match wins and needs no DC. Otherwise the first entry that the display shows in the
// same colour is taken; -1 means no such entry, or no DC to compare with.
int ColorFindIndex(Engine& engine, COLORREF color) {
    const std::span<const COLORREF> colors = engine.Doc.Colors.Span();
    const auto exact = std::ranges::find(colors, color);
    if (exact != colors.end()) return static_cast<int>(exact - colors.begin());
    const ViewDC dc(engine);
    if (!dc) return -1;
    const COLORREF shown = GetNearestColor(dc.Get(), color);
    const auto similar =
        std::ranges::find_if(colors, [&](COLORREF entry) { return GetNearestColor(dc.Get(), entry) == shown; });
    return similar != colors.end() ? static_cast<int>(similar - colors.begin()) : -1;
}

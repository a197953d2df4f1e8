// The page values of a view in document units and in pixels of the reference device.
#pragma once

#include "core/engine/engine.h"

// The units per inch that a document may use.
constexpr u16 kUnitsInch1000 = 1000;  // thousandths of an inch
constexpr u16 kUnitsCm2540 = 2540;    // thousandths of a centimetre, the default

constexpr bool IsDocumentUnit(WPARAM unit) {
    return unit == kUnitsInch1000 || unit == kUnitsCm2540;
}

// A length in units of `from` per inch as units of `to`, truncated.
u16 UnitsConvert(u16 value, u16 from, u16 to);

// Converts the five page values from the view's unit to `unit`, and makes it the view's unit.
void DocConvertUnits(EngineView& view, u16 unit);

// WLM_SETUNITS with a unit that differs: the page values and the tab stops' document-unit positions follow.
void DocSetUnits(Engine& engine, u16 unit);

// The pixel values of the five page values, on the reference device.
void ViewComputePixels(Engine& engine);

void ViewSetLeftMargin(Engine& engine, u16 margin);
void ViewSetTopMargin(Engine& engine, u16 margin);
// Both, and the document is marked modified.
void ViewSetLeftTopMargins(Engine& engine, u16 left, u16 top);

// How ViewSetTextWidth reads its width.
enum class WidthIn : bool { Units, ScreenPixels };

// The wrap width, 0 for the visible width. The ruler hears of it, and the document is wrapped and paginated again.
void ViewSetTextWidth(Engine& engine, u16 width, WidthIn in);

// The height of a page's text; pagination starts again from the first line.
void ViewSetTextHeight(Engine& engine, u16 height);

// The text area in document units; a width of 0 takes the visible width, a height of 0 keeps the height. The document
// is laid out and paginated again, and marked modified.
void ViewSetTextArea(Engine& engine, u16 width, u16 height);

// Realising a font record: the device half is made on the reference device's information context first, and the
// screen half then takes the face that the device really chose, so that the screen shows what will print.
//
// Without an information context the device half is the screen's realisation at the record's scale: the ratios of the
// reference device's record (printer pixels per 1000 screen pixels) multiply its metrics and widths, so that layout
// on a record of 600 dpi keeps to that resolution although no printer measures.
#pragma once

#include <windows.h>

#include "base/gdi.h"
#include "core/engine/engine.h"
#include "core/fonts/font_rec.h"
#include "include/font_param.h"

// The two contexts that fonts are realised on, for the length of one operation.
class FontDevices {
public:
    explicit FontDevices(Engine& engine);

    // The view's held paint DC, else the owner window's.
    HDC Screen() const { return screen_; }
    // The reference device's information context; null when there is no printer.
    HDC Info() const { return info_; }
    const DeviceScale& Scale() const { return scale_; }
    int DeviceResolutionY() const { return scale_.ResolutionY; }

private:
    WindowDC owned_;
    HDC screen_ = nullptr;
    HDC info_ = nullptr;
    DeviceScale scale_;
};

// Creates the font; first tells the parent when system resources run low (WLN_LOWRESOURCES).
[[nodiscard]] UniqueFont FontCreateChecked(Engine& engine, const LOGFONTW& description);

// The metrics and the tabled widths of the font selected into `dc`, as seen by that side.
void FontHalfMeasure(HDC dc, FontHalf& half, FontSide side);

// The device half, from the entry's size: on the information context with its character height matched, else at
// the record's scale. The face chosen goes into the screen description.
void FontRealiseDevice(Engine& engine, const FontDevices& devices, FontRec& record, u16 size);

// The screen half, from the entry's size. Unless the screen description is explicit, it takes the device half's pitch
// and family.
void FontRealiseScreen(Engine& engine, const FontDevices& devices, FontRec& record, u16 size);

// Both halves of a new entry from a description, whose height is in the mode's unit. `size` is the entry's.
void FontCreateMatched(Engine& engine, const FontDevices& devices, FontRec& record, const LOGFONTW& asked, u16 size,
                       FontSizeMode mode);

// Both halves of a style variant of `base`.
void FontCreateSimple(Engine& engine, const FontDevices& devices, const FontRec& base, FontRec& variant,
                      Flags<CharStyle> styles);

// The entry's record, locked. While the table is consistent, a half not yet realised is realised first. Empty for an
// index outside the table.
VMemView<FontRec> FontTableLockRecord(Engine& engine, u16 index);

// Realises every entry again after the reference device changed. False when the table is empty.
bool FontTableRefreshAll(Engine& engine);

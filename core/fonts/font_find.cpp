/*
 * Turns a font request into an index of the document's font table, reusing an entry when face,
 * size, style and character set all agree. A described font first has its size worked out, a
 * variant takes face and size from the current font. On a miss the entry is added first and its
 * record filled afterwards, under a wait cursor. Devices are opened as late as possible, since a
 * hit often needs none.
 */
#include "core/fonts/font_find.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "base/scoped.h"
#include "base/user.h"
#include "core/fonts/font_description.h"
#include "core/fonts/font_realise.h"
#include "core/fonts/font_table.h"

namespace {

// The table keeps sizes in 16 bits: 70000 becomes 65535, and a negative size becomes 0.
u16 ClampedSize(int quarterPoints) {
    return static_cast<u16>(std::clamp(quarterPoints, 0, int{std::numeric_limits<u16>::max()}));
}

// The param's own size, or its height when that is in quarter points; nothing when a device must say, which costs
// a DC that a font found in the table would not need.
std::optional<u16> SizeWithoutDevices(const FontParam& param, FontSizeMode mode) {
    if (param.Size != 0) return param.Size;
    // A LOGFONTW height may be negative, which asks for a character height, so its sign is
    // dropped: -48 is 48 quarter points, or 12 points.
    if (mode == FontSizeMode::QuarterPoints) return ClampedSize(std::abs(param.Font.lfHeight));
    return std::nullopt;
}

// The height in points on the mode's device. Without a printer, device pixels are those of the reference device's
// record.
u16 SizeOnDevice(const FontDevices& devices, const FontParam& param, FontSizeMode mode) {
    const LONG height = param.Font.lfHeight;
    if (mode == FontSizeMode::ScreenPixels) return ClampedSize(PixelsToPoints(devices.Screen(), height));
    return ClampedSize(devices.Info() ? PixelsToPoints(devices.Info(), height)
                                      : PixelsToPointsAt(devices.DeviceResolutionY(), height));
}

u16 FindOrAddDescribed(Engine& engine, FontTable& table, const FontParam& param, Flags<CharStyle> variant,
                       FontSizeMode mode) {
    std::optional<FontDevices> devices;
    std::optional<u16> known = SizeWithoutDevices(param, mode);
    if (!known) known = SizeOnDevice(devices.emplace(engine), param, mode);
    const u16 size = *known;
    LOGFONTW asked = DescriptionOf(param);
    // A param without a face asks for the current font's face, and the table is searched under
    // that name.
    if (asked.lfFaceName[0] == 0) {
        const FontEntry* current = table.At(engine.View.CurFont);
        std::ranges::copy(FaceOfAtom(current ? current->Face : 0), asked.lfFaceName);
    }
    const u16 found = table.FindByName(asked.lfFaceName, size, variant, asked.lfCharSet);
    if (found != kFontAbsent) return found;
    const u16 added = table.AddEntry(engine.Heap, asked.lfFaceName, size, variant, asked.lfCharSet);
    if (added == kFontFailed) return kFontFailed;
    const auto wait = ShowWaitCursor();
    // Devices are already open when the size had to be measured, and are used again here.
    if (!devices) devices.emplace(engine);
    if (const VMemView<FontRec> record{engine.Heap, table.At(added)->Record})
        FontCreateMatched(engine, *devices, *record, asked, size, mode);
    return added;
}

u16 FindOrAddVariant(Engine& engine, FontTable& table, Flags<CharStyle> variant) {
    const u16 base = engine.View.CurFont;
    const FontEntry* current = table.At(base);
    if (!current) return kFontFailed;
    // Face and size are copied out, and the entries are asked for anew after ListAdd, so nothing
    // relies on `current` once the table has grown.
    const ATOM face = current->Face;
    const u16 size = current->Size;
    const u16 found = table.FindById(face, size, variant, kVariantCharSet);
    if (found != kFontAbsent) return found;
    // Added under the same character set that the search uses; with another one, the next request
    // for this variant would miss the entry and add it again.
    const u16 added = table.ListAdd(engine.Heap, face, size, variant, kVariantCharSet);
    if (added == kFontFailed) return kFontFailed;
    const auto wait = ShowWaitCursor();
    const FontDevices devices(engine);
    const VMemView<FontRec> from(engine.Heap, table.At(base)->Record);
    const VMemView<FontRec> made(engine.Heap, table.At(added)->Record);
    if (from && made) FontCreateSimple(engine, devices, *from, *made, variant);
    return added;
}

}  // namespace

u16 FontTableFindOrAdd(Engine& engine, const FontParam* param, Flags<CharStyle> variant, FontSizeMode mode) {
    FontTable* table = engine.Doc.Fonts.get();
    if (!table) return kFontFailed;
    // A variant is made from the current font's descriptions, so that font is realised first.
    if (!param) FontTableLockRecord(engine, engine.View.CurFont).Reset();
    // Set only after the current font is realised, and held through the search, the adding and the
    // making of the fonts.
    const auto adding = Override(table->Consistent, false);
    return param ? FindOrAddDescribed(engine, *table, *param, variant, mode)
                 : FindOrAddVariant(engine, *table, variant);
}

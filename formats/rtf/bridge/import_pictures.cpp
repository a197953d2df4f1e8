/*
 * Places RTF pictures at the caret, turning the goal size and percentages of the converter's
 * record into a pixel placement. Both entry points share that sizing, and a bitmap uses only the
 * scaled goal, while a metafile also passes on the unscaled one. A missing width or height leaves
 * the picture at its natural size.
 */
#include "formats/rtf/bridge/import_pictures.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/gdi.h"
#include "base/global_memory.h"
#include "core/picture/metafile_records.h"
#include "edit/picture_insert.h"
#include "formats/rtf/bridge/rtf_units.h"

namespace {

constexpr double kPercent = 0.01;
constexpr double kRounding = 0.5;

// The goal size scaled by a percentage, when one is given.
int Scaled(int pixels, int percent) {
    // A percentage of 0 means none was given. Otherwise the half added before truncation rounds to
    // the nearest pixel: 96 at 60 percent is 57.6, then 58.1, so 58.
    if (percent == 0) return pixels;
    const double scaled = pixels * kPercent * percent + kRounding;
    // Clamped while still a double, because converting one beyond the range of int is undefined.
    return static_cast<int>(std::clamp(scaled, 0.0, double{std::numeric_limits<int>::max()}));
}

// Limits the size to 16 bits: 70000 becomes 65535, where a bare cast would wrap to 4464.
u16 Field(int pixels) {
    return static_cast<u16>(std::clamp(pixels, 0, 0xFFFF));
}

// The goal size in pixels of the view's DC, unscaled and scaled as the RTF asks; 0 where the RTF gives none.
struct GoalSize {
    PictSize Unscaled;
    PictSize Scaled;
};

GoalSize GoalOf(Engine& engine, const CvPicture& picture) {
    HDC dc = engine.View.PaintDC;
    WindowDC own;
    // Outside painting the window's client DC stands in, and `own` holds it until both conversions
    // are done.
    if (!dc) {
        own = ClientDC(engine.Window);
        dc = own.Get();
    }
    const PictSize unscaled{PixelsFromTwipsX(dc, picture.GoalWidth), PixelsFromTwipsY(dc, picture.GoalHeight)};
    return {unscaled, {Scaled(unscaled.Width, picture.ScaleX), Scaled(unscaled.Height, picture.ScaleY)}};
}

// A picture without a goal keeps its own size.
PictPlacement PlacementOf(const PictSize& size) {
    const bool sized = size.Width > 0 && size.Height > 0;
    return {.AdvanceCaret = true,
            .Scale = sized ? PictScale::Stretch : PictScale::Natural,
            .Width = sized ? Field(size.Width) : u16{0},
            .Height = sized ? Field(size.Height) : u16{0}};
}

// The view of the bits ends with this call, before ImportMetafile frees the block. Bits that
// cannot be viewed give an empty metafile.
UniqueMetafile MetafileOf(HGLOBAL bits) {
    const GlobalView<const u8> bytes(bits);
    return bytes ? MetafileFromBytes(bytes.Span()) : UniqueMetafile();
}

}  // namespace

LRESULT ImportBitmap(Engine& engine, const CvPicture& picture) {
    if (!picture.Bitmap) return -1;
    return PictInsertHBitmap(engine, picture.Bitmap, PlacementOf(GoalOf(engine, picture).Scaled)) ? 0 : -1;
}

LRESULT ImportMetafile(Engine& engine, CvPicture& picture) {
    UniqueMetafile metafile = MetafileOf(picture.MetafileBits);
    // Freed only after the metafile is built from them, and ahead of the first failure return, so
    // no path leaves a stale handle in the record.
    if (picture.MetafileBits) GlobalFree(picture.MetafileBits);
    picture.MetafileBits = nullptr;
    if (!metafile) return -1;
    const GoalSize goal = GoalOf(engine, picture);
    const std::optional<PlaceableBox> box = PlaceableHeaderOf(picture.PlaceableHeader);
    return PictInsertMetafile(engine, std::move(metafile), PlacementOf(goal.Scaled), goal.Unscaled,
                              box ? &*box : nullptr)
               ? 0
               : -1;
}

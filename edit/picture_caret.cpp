/*
 * Reads and changes the picture record that the caret's run points to. A setter takes a copy of
 * the record, converts and range-checks the new values, alters the copy and hands it to one shared
 * write step, which stores it and then brings the modified mark, line height, caret format and
 * screen up to date. A refusal before that step therefore leaves the document untouched. Getters
 * use the same lookup and convert the stored pixels back to document units. Nothing is cached
 * between calls: the caret line and column decide each time.
 */
#include "edit/picture_caret.h"

#include <algorithm>
#include <optional>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/engine/doc_modified.h"
#include "core/format/caret_format.h"
#include "core/measure/line_height.h"
#include "core/units.h"
#include "core/upcalls.h"
#include "edit/obj_frame.h"

namespace {

std::optional<VHandle> CaretPicture(Engine& engine) {
    const LineRef line = CaretLineOf(engine);
    if (!line) return std::nullopt;
    const RunPosition found = LineFindRun(engine, *line, engine.View.CaretColumn);
    // The caret must stand directly in front of the picture's character. With a run starting at
    // column 5, caret column 5 passes, while column 6 gives 6 <= 6 and is refused.
    if (!found.Run || found.Start + 1 <= engine.View.CaretColumn) return std::nullopt;
    const RunRef run = RunAt(engine, found.Run);
    if (!run || run->Type != RunType::Picture) return std::nullopt;
    return run->ObjectHandle;
}

// A copy of the record at the caret.
std::optional<PictureObj> ReadCaretPicture(Engine& engine) {
    const std::optional<VHandle> handle = CaretPicture(engine);
    if (!handle) return std::nullopt;
    const VMemView<PictureObj> record(engine.Heap, *handle);
    return record ? std::optional(*record) : std::nullopt;
}

// Stores the changed record, and the document, the line's height and the view follow.
bool WriteCaretPicture(Engine& engine, const PictureObj& picture) {
    // The handle is looked up afresh, so the caret must not move between reading the copy and
    // writing it back.
    const std::optional<VHandle> handle = CaretPicture(engine);
    if (!handle) return false;
    {
        const VMemView<PictureObj> record(engine.Heap, *handle);
        if (!record) return false;
        *record = picture;
    }
    DocSetModified(engine, true);
    {
        LineRef line = CaretLineOf(engine);
        // Measured only after the record is stored, so that the new size counts; the result is
        // added to the document height as a difference.
        if (line) engine.View.DocHeight += LineCalcHeight(engine, *line);
    }
    CaretFormatUpdate(engine, CaretCharacter::Check, CaretStyle::Take);
    if (!EngineGone(engine)) ViewRepaint(engine, Erase::Yes);
    // True means that the record was stored, even when the engine went away during the updates, so
    // a caller must check EngineGone before going on.
    return true;
}

// Units become device pixels first, and the device's scale factor is then taken out. The wide
// result lets callers check the range before narrowing to 16 bits.
i64 ToScreenX(Engine& engine, int units) {
    const DeviceScale scale = engine.Device().Scale();
    return UnscaleByFactorX(scale, UnitsToDevX(engine.View.Unit, scale, units));
}
i64 ToScreenY(Engine& engine, int units) {
    const DeviceScale scale = engine.Device().Scale();
    return UnscaleByFactorY(scale, UnitsToDevY(engine.View.Unit, scale, units));
}
int ToUnitsX(Engine& engine, int pixels) {
    const DeviceScale scale = engine.Device().Scale();
    return DevToUnitsX(engine.View.Unit, scale, ScaleByFactorX(scale, pixels));
}
int ToUnitsY(Engine& engine, int pixels) {
    const DeviceScale scale = engine.Device().Scale();
    return DevToUnitsY(engine.View.Unit, scale, ScaleByFactorY(scale, pixels));
}

// Each half passes through u16, so a negative low value cannot spill its sign into the high half:
// -1 and 2 give 0x0002FFFF.
u32 Pack(int low, int high) {
    return static_cast<u32>(static_cast<u16>(low)) | (static_cast<u32>(static_cast<u16>(high)) << 16);
}

// Sizes are kept in 16 unsigned bits: 65535 passes, while 65536 is refused instead of wrapping to
// 0.
bool FitsSize(i64 value) {
    return value >= 0 && value <= 0xFFFF;
}
bool FitsOffset(i64 value) {
    return value >= INT16_MIN && value <= INT16_MAX;
}

}  // namespace

bool PictCaretSetScaleMode(Engine& engine, u16 mode) {
    std::optional<PictureObj> picture = ReadCaretPicture(engine);
    if (!picture) return false;
    picture->Scale = mode;
    return WriteCaretPicture(engine, *picture);
}

int PictCaretGetScaleMode(Engine& engine) {
    const std::optional<PictureObj> picture = ReadCaretPicture(engine);
    return picture ? picture->Scale : -1;
}

bool PictCaretResize(Engine& engine, int width, int height) {
    std::optional<PictureObj> picture = ReadCaretPicture(engine);
    if (!picture) return false;
    const i64 w = ToScreenX(engine, width);
    const i64 h = ToScreenY(engine, height);
    if (!FitsSize(w) || !FitsSize(h)) return false;
    picture->Width = static_cast<u16>(w);
    // A picture without descent stands wholly on the baseline and stays so. Testing this first
    // also keeps the division below from dividing by zero.
    if (picture->Descent == 0) {
        picture->Ascent = static_cast<u16>(h);
    } else if (picture->Ascent != 0) {
        const i64 ratio = i64{picture->Ascent} * 1000 / picture->Descent;
        const i64 ascent = std::min(h, h * ratio / 1000);
        picture->Ascent = static_cast<u16>(ascent);
        picture->Descent = static_cast<u16>(h - ascent);
    } else {
        picture->Descent = static_cast<u16>(h);
    }
    if (!WriteCaretPicture(engine, *picture)) return false;
    // A frame shown round the picture takes its new size.
    if (!EngineGone(engine) && engine.View.ModeFlags.Has(ModeFlag::FrameShown)) {
        // The answer is dropped because the new size is already stored, whatever becomes of the
        // frame.
        static_cast<void>(ObjFrameCompute(engine));
    }
    return true;
}

bool PictCaretSetCrop(Engine& engine, int x, int y) {
    std::optional<PictureObj> picture = ReadCaretPicture(engine);
    if (!picture) return false;
    const i64 offsetX = ToScreenX(engine, x);
    const i64 offsetY = ToScreenY(engine, y);
    // Unlike sizes, offsets may be negative, so the signed 16-bit range applies.
    if (!FitsOffset(offsetX) || !FitsOffset(offsetY)) return false;
    picture->OffsetX = static_cast<i16>(offsetX);
    picture->OffsetY = static_cast<i16>(offsetY);
    return WriteCaretPicture(engine, *picture);
}

u32 PictCaretGetSize(Engine& engine) {
    const std::optional<PictureObj> picture = ReadCaretPicture(engine);
    if (!picture) return kNoPictureSize;
    return Pack(ToUnitsX(engine, picture->Width), ToUnitsY(engine, picture->Height()));
}

u32 PictCaretGetCrop(Engine& engine) {
    const std::optional<PictureObj> picture = ReadCaretPicture(engine);
    if (!picture) return kNoPictureSize;
    // A negative offset comes back correctly only when the caller reads each half as a signed
    // 16-bit value.
    return Pack(ToUnitsX(engine, picture->OffsetX), ToUnitsY(engine, picture->OffsetY));
}

#include "formats/native/native_read_fonts.h"

#include <cstdlib>

#include "core/fonts/font_description.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_table.h"
#include "core/upcalls.h"
#include "edit/fragment/fragment_layout.h"
#include "include/engine_notifications.h"

namespace {

// Quarter points per inch.
constexpr int kQuartersPerInch = 288;
constexpr LONG kBoldWeight = 700;
constexpr LONG kNormalWeight = 400;

// The slot that the next font record fills; none once the count that the file gave is used up.
FontSlot* NextSlot(NativeReadState& state) {
    return state.FontsFilled < state.Fonts.size() ? &state.Fonts[state.FontsFilled] : nullptr;
}

// Height and width measured at one resolution, at another.
void Rescale(LOGFONTW& font, Resolution from, Resolution to) {
    if (from.Y == to.Y) return;
    font.lfHeight = Rescaled(font.lfHeight, from.Y, to.Y);
    font.lfWidth = Rescaled(font.lfWidth, from.X, to.X);
}

// A height that disagrees with the size in more than rounding was written by a writer that got it wrong; the size
// holds.
void TrustSize(LOGFONTW& font, u16 size, u16 fileResolution) {
    if (size == 0) return;
    const int pixels = size * fileResolution / kQuartersPerInch;
    if (pixels / 5 == std::abs(font.lfHeight) / 5) return;
    font.lfHeight = -pixels;
    font.lfWidth = 0;
}

FontParam ParamOf(u16 size, LOGFONTW font) {
    BoundOutsideFont(font);
    FontParam param{};
    param.Size = size;
    SetDescription(param, font);
    return param;
}

// Without room in the table the first font stands in, and the parent is told.
u16 FoundOrFirst(Engine& engine, const FontParam& param, FontSizeMode mode) {
    const u16 index = FontTableFindOrAdd(engine, &param, {}, mode);
    if (index != kFontFailed) return index;
    NotifyParent(engine, WLN_FONTTABLEFULL);
    return 0;
}

// Versions 1.10 before build "b" kept the style in the flag byte alone.
void StyleFromFlags(LOGFONTW& font, u8 flags) {
    font.lfItalic = (flags & 0x04) != 0;
    font.lfUnderline = (flags & 0x02) != 0;
    font.lfStrikeOut = (flags & 0x08) != 0;
    font.lfWidth = 0;
    font.lfWeight = (flags & 0x01) != 0 ? kBoldWeight : kNormalWeight;
}

}  // namespace

u16 FontSlotResolve(Engine& engine, FontSlot& slot) {
    if (slot.Index != FontSlot::kUnresolved) return slot.Index;
    if (slot.HasScreen) {
        // An entry added now keeps the file's screen description as its own.
        EngineView& view = engine.View;
        const bool screenFonts = view.DisplayFlags.Has(DisplayFlag::ScreenFonts);
        view.DisplayFlags.Set(DisplayFlag::ScreenFonts);
        slot.Index = FoundOrFirst(engine, slot.Screen, FontSizeMode::ScreenPixels);
        view.DisplayFlags.Set(DisplayFlag::ScreenFonts, screenFonts);
    } else {
        slot.Index = FoundOrFirst(engine, slot.Reference, FontSizeMode::DevicePixels);
    }
    return slot.Index;
}

u16 NativeDocumentFont(NativeReadState& state, u16 index) {
    if (state.FontsFilled == 0) return 0;
    if (index >= state.FontsFilled) index = 0;
    return FontSlotResolve(state.Row, state.Fonts[index]);
}

bool ReadFontCount(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    const u16 count = reader.U16();
    // A second list, of a document appended to the first, starts slots of its own.
    state.Fonts = {};
    state.FontsFilled = 0;
    // Without slots the fonts are passed over and every run takes the first font.
    if (!state.Fonts.Resize(count)) state.Fonts = {};
    return true;
}

bool ReadScreenFont(NativeReadState& state, const NativeRecord& record) {
    FontSlot* slot = NextSlot(state);
    if (!slot || record.Payload.size() < kScreenFontRecordSize) return true;
    ByteReader reader(record.Payload);
    const FontParam read = ReadFontRecord(reader);
    LOGFONTW font = DescriptionOf(read);
    Rescale(font, state.FileScreen, state.Screen);
    slot->Screen = ParamOf(read.Size, font);
    slot->HasScreen = true;
    return true;
}

bool ReadFont(NativeReadState& state, const NativeRecord& record) {
    FontSlot* slot = NextSlot(state);
    if (!slot || record.Payload.size() < kFontRecordSize) return true;
    ByteReader reader(record.Payload);
    const FontParam read = ReadFontRecord(reader);
    const u8 flags = reader.U8();
    LOGFONTW font = DescriptionOf(read);
    TrustSize(font, read.Size, state.FileReference.Y);
    Rescale(font, state.FileReference, state.Reference);
    slot->Reference = ParamOf(read.Size, font);
    slot->FlagByte = flags;
    slot->Index = FontSlot::kUnresolved;
    ++state.FontsFilled;
    return true;
}

bool ReadOldLayoutFont(NativeReadState& state, const NativeRecord& record) {
    FontSlot* slot = NextSlot(state);
    if (!slot || record.Payload.size() < kOldFontRecordSize) return true;
    ByteReader reader(record.Payload);
    const u16 size = reader.U16();
    LOGFONTW font = ReadLogFont(reader);
    const u8 flags = reader.U8();
    const NativeVersion version = state.Version;
    if (version.Major() == 1 && version.Minor() == 10 && version.Build() < 'b') StyleFromFlags(font, flags);
    Rescale(font, state.FileReference, state.Reference);
    slot->Reference = ParamOf(size, font);
    slot->FlagByte = flags;
    slot->Index = FontSlot::kUnresolved;
    ++state.FontsFilled;
    return true;
}

bool ReadSelectorFont(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    const u16 size = reader.U16();
    LOGFONTW font = ReadLogFont(reader);
    if (!reader.Ok()) return true;
    Rescale(font, state.FileReference, state.Reference);
    state.Selector[record.Tag - WLF_TAG_OLDFONT] =
        FoundOrFirst(state.Row, ParamOf(size, font), FontSizeMode::DevicePixels);
    return true;
}

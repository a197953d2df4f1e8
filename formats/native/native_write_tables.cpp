// The records in front of the lines: the opening, the document information, the fonts, the colours and the
// input-field table.
#include <string_view>

#include "base/gdi.h"
#include "base/text.h"
#include "core/fields/field_table.h"
#include "core/fonts/font_description.h"
#include "core/fonts/font_realise.h"
#include "formats/native/native_format.h"
#include "formats/native/native_write_parts.h"

namespace {

// A heap text up to its terminator; nothing when it cannot be locked. No text at all is an empty one.
struct StoredText {
    // Text points into the block that Held keeps locked, so the view is good only while this
    // struct lives.
    VMemView<const wchar_t> Held;
    std::wstring_view Text;
    // Stays true for a text that does not exist, which lets callers tell "no text" from "could not
    // be read"; they check it before they use Text.
    bool Ok = true;
};

StoredText TextOf(Engine& engine, VHandle handle) {
    if (handle == VHandle::None) return {};
    StoredText stored{.Held = VMemView<const wchar_t>(engine.Heap, handle)};
    stored.Ok = static_cast<bool>(stored.Held);
    stored.Text = TextIn(stored.Held.Span());
    return stored;
}

bool WriteResolutions(Engine& engine, NativeOut& out) {
    const DeviceInfo& device = engine.Device();
    if (!out.Record(WLF_TAG_REFRES, kResolutionRecordSize)) return false;
    out.U16(device.ResolutionX);
    out.U16(device.ResolutionY);
    const WindowDC screen = ClientDC(engine.Window);
    if (!out.Record(WLF_TAG_SCREENRES, kResolutionRecordSize)) return false;
    out.U16(static_cast<u16>(GetDeviceCaps(screen.Get(), LOGPIXELSX)));
    out.U16(static_cast<u16>(GetDeviceCaps(screen.Get(), LOGPIXELSY)));
    // The values go out unchecked one by one; this single answer at the end covers them all.
    return out.Ok();
}

bool WritePage(Engine& engine, NativeOut& out) {
    const EngineView& view = engine.View;
    if (!out.Record(WLF_TAG_UNIT, kUnitRecordSize)) return false;
    out.U16(view.Unit);
    if (!out.Record(WLF_TAG_PAGE, kPageRecordSize)) return false;
    // The order of this list is the order in the file.
    for (const u16 value : {view.LeftMargin, view.TopMargin, view.TextWidth, view.TextHeight, view.DefaultTab}) {
        out.U16(value);
    }
    return out.Ok();
}

// Each text that the document has, under the tag of its number.
bool WriteDocInfo(Engine& engine, NativeOut& out) {
    const auto& texts = engine.View.DocInfo.Texts;
    for (size_t number = 0; number < texts.size(); ++number) {
        // A gap does not shift the later tags: with texts 0 and 2 alone, the tags are
        // WLF_TAG_DOCINFO_TITLE + 0 and + 2.
        if (texts[number] == VHandle::None) continue;
        const StoredText stored = TextOf(engine, texts[number]);
        // The size counts one byte for each character and no terminator, unlike the field records
        // below. A text that exists but is empty still gets a record, of size 0.
        if (!stored.Ok || !out.Record(static_cast<u16>(WLF_TAG_DOCINFO_TITLE + number), stored.Text.size())) {
            return false;
        }
        out.Text(stored.Text);
    }
    return out.Ok();
}

// The size belongs to the entry, so the screen and device descriptions share it; the rest comes
// from the given half.
FontParam FontOf(const FontEntry& entry, const FontHalf& half) {
    FontParam font{};
    font.Size = entry.Size;
    SetDescription(font, half.Font);
    return font;
}

// The screen description goes first, and only where it was given as such; a reader then keeps it.
bool WriteFont(Engine& engine, NativeOut& out, u16 index) {
    // The index must lie below the table's count and the table must exist; the loop in WriteFonts
    // ensures both, as a missing table counts 0.
    const FontEntry entry = *engine.Doc.Fonts->At(index);
    const VMemView<FontRec> record = FontTableLockRecord(engine, index);
    if (!record) return false;
    const u8 flags = static_cast<u8>(entry.Variant.Bits());
    if (record->ExplicitScreen) {
        const auto screen = FontRecordBytes(FontOf(entry, record->Screen()), flags);
        if (!out.Record(WLF_TAG_SCREENFONT, kScreenFontRecordSize)) return false;
        // The screen record is the front part of the same byte layout that the device record uses,
        // cut to its own size.
        out.Bytes(std::span(screen).first(kScreenFontRecordSize));
    }
    if (!out.Record(WLF_TAG_FONT, kFontRecordSize)) return false;
    out.Bytes(FontRecordBytes(FontOf(entry, record->Device()), flags));
    return out.Ok();
}

bool WriteFonts(Engine& engine, NativeOut& out) {
    const FontTable* table = engine.Doc.Fonts.get();
    // The count record is written even for 0 fonts. It counts fonts, not records: 3 fonts of which
    // one has an explicit screen description give a count of 3 and 4 records.
    const u16 count = table ? table->Count() : 0;
    if (!out.Record(WLF_TAG_FONTCOUNT, sizeof(u16))) return false;
    out.U16(count);
    for (u16 index = 0; index < count; ++index) {
        if (!WriteFont(engine, out, index)) return false;
    }
    return out.Ok();
}

bool WriteColors(Engine& engine, NativeOut& out) {
    const HostVector<COLORREF>& colors = engine.Doc.Colors;
    if (colors.empty()) return true;
    // The count is stored in 16 bits, so 65536 colours fail the save instead of being stored as 0.
    // For 16 colours the record takes 2 + 16 * 4 = 66 bytes.
    if (colors.size() > UINT16_MAX || !out.Record(WLF_TAG_COLORS, sizeof(u16) + colors.size() * sizeof(u32))) {
        return false;
    }
    out.U16(static_cast<u16>(colors.size()));
    for (const COLORREF color : colors) out.U32(color);
    return out.Ok();
}

// The entry's two handles mean nothing outside this document, so they are written as zeros.
bool WriteFieldData(NativeOut& out, u16 id, std::wstring_view data) {
    // The extra byte is the terminator written last, so empty data still takes one byte after the
    // entry.
    if (!out.Record(WLF_TAG_FIELDDATA, kFieldEntrySize + data.size() + 1)) return false;
    out.U16(id);
    out.U32(0);
    out.U32(0);
    out.Text(data);
    out.U8(0);
    return out.Ok();
}

bool WriteFieldName(NativeOut& out, u16 id, const StoredText& name) {
    // Asks the block, not the text, so that a missing name and an empty one stay distinct: no name
    // gives 2 bytes, an empty name 3, and "ab" 5.
    const bool named = !name.Held.Span().empty();
    if (!out.Record(WLF_TAG_FIELDNAME, sizeof(u16) + (named ? name.Text.size() + 1 : 0))) return false;
    out.U16(id);
    if (named) {
        out.Text(name.Text);
        out.U8(0);
    }
    return out.Ok();
}

// The table's first entry is the empty one that every table starts with; it is not written.
bool WriteFields(Engine& engine, NativeOut& out) {
    const size_t count = FieldTableCount(engine);
    for (size_t index = 1; index < count; ++index) {
        const FieldTableEntry entry = FieldTableEntryAt(engine, index);
        const StoredText data = TextOf(engine, entry.Data);
        const StoredText name = TextOf(engine, entry.Name);
        // Both texts are checked before either record starts. The data record precedes the name
        // record, and both carry the same id.
        if (!data.Ok || !name.Ok || !WriteFieldData(out, entry.Id, data.Text) || !WriteFieldName(out, entry.Id, name)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool NativeWriteOpening(Engine& engine, NativeOut& out, u16 headerTag, u32 lineCount) {
    const DocumentInfo& info = engine.View.DocInfo;
    if (!out.Record(headerTag, kHeaderRecordSize)) return false;
    // Must stay the first value: PatchLineCount overwrites the four bytes right behind the
    // record's head when the number of lines written differs.
    out.U32(lineCount);
    out.U32(info.Version);
    out.U32(info.SaveCount);
    return WriteResolutions(engine, out) && WritePage(engine, out);
}

bool NativeWriteTables(Engine& engine, NativeOut& out) {
    // The order here is the order in the file. The first failure skips the rest, and the callers
    // then discard what was already written.
    return WriteDocInfo(engine, out) && WriteFonts(engine, out) && WriteColors(engine, out) && WriteFields(engine, out);
}

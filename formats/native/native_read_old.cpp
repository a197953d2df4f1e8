#include "formats/native/native_read_old.h"

#include <algorithm>
#include <array>

#include "core/measure/legacy_colour.h"
#include "core/upcalls.h"
#include "formats/native/native_read_fields.h"
#include "formats/native/native_read_finish.h"
#include "formats/native/native_read_fonts.h"
#include "formats/native/native_read_lines.h"
#include "formats/native/native_read_objects.h"
#include "formats/native/native_read_pictures.h"
#include "formats/native/native_read_settings.h"

namespace {

constexpr u8 kStyleBits = 0x3F;
constexpr int kSelectorShift = 6;
constexpr u8 kParagraphHeading = 8;  // an object of these types marks its line's paragraph kind instead
constexpr u8 kParagraphGroupEnd = 9;

u16 Cleared(u16 flags, LineFlag flag) {
    return static_cast<u16>(flags & ~static_cast<u16>(flag));
}

// The flags that old versions used otherwise, or did not have yet.
u16 OldLineFlags(NativeVersion version, u16 flags) {
    if (version.OneBelow(4, 'e')) flags = Cleared(flags, LineFlag::Hidden);
    if (version.OneBelow(5)) flags = Cleared(flags, LineFlag::AutoPageBreak);
    if (version.OneBelow(12) || (version.Major() == 1 && version.Minor() == 12 && version.Build() == ' ')) {
        flags = Cleared(flags, LineFlag::Protected);
    }
    for (const LineFlag flag : {LineFlag::HasExtra, LineFlag::ScreenOnly, LineFlag::SplitMark}) {
        flags = Cleared(flags, flag);
    }
    if ((flags & static_cast<u16>(LineFlag::ParagraphEnd)) != 0) flags = Cleared(flags, LineFlag::Wrapped);
    return flags;
}

// Every old line record is a line of its own.
bool ReadOldLine(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    const u16 flags = reader.U16();
    if (!reader.Ok()) return OpenLine(state, 0, {});
    return OpenLine(state, OldLineFlags(state.Version, flags), record.Payload.subspan(sizeof(u16)));
}

RunType TextTypeOf(u8 type) {
    return type < static_cast<u8>(RunType::ObjectRecord) ? RunType{type} : RunType::Text;
}

// Before 1.10 a run is a type and a format byte, whose top bits choose one of the four fonts; it has no length, and
// the characters that no run covers go to the line's last text run.
bool ReadOldRun(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    PendingRun run{.Type = TextTypeOf(reader.U8())};
    if (state.Version.OneBelow(10)) {
        const u8 format = reader.U8();
        run.Format = {.Style = static_cast<u8>(format & kStyleBits),
                      .Color = 0,
                      .Font = state.Selector[format >> kSelectorShift]};
        run.Rest = true;
    } else {
        run.Length = reader.U16();
        run.Format.Style = reader.U8();
        run.Format.Color = reader.U8();
        run.Format.Font = NativeDocumentFont(state, reader.U16());
    }
    if (!reader.Ok()) return true;
    if (state.Version.OneBelow(9)) MapLegacyCode(run.Format.Color);
    return AddRun(state, run);
}

// The paragraph data of a line: its size in bytes, itself included, then the text in UTF-16. A text longer than a
// heap block holds is cut.
UniqueVMem ParagraphDataOf(Engine& engine, std::span<const u8> stored) {
    const std::span<const u8> text = stored.first(std::min(stored.size(), (kVMemMaxPayload - sizeof(u32)) / 2));
    const size_t size = sizeof(u32) + text.size() * sizeof(wchar_t);
    UniqueVMem data = VMemAllocate(engine.Heap, size);
    const VMemView<u32> bytes(engine.Heap, data.Get());
    if (!bytes) return {};
    *bytes = static_cast<u32>(size);
    std::ranges::copy(text, bytes.Trailing<wchar_t>().begin());
    return data;
}

// An object that marks its paragraph's kind leaves its line; its place in the text goes with it, and its text becomes
// the paragraph's data.
bool MarkParagraph(NativeReadState& state, const StoredObject& object) {
    PendingLine& line = state.Line;
    if (!line.Open) return true;
    line.Level = 0;
    line.Kind = static_cast<u16>(object.Type) == kParagraphHeading ? ParaKind::Heading : ParaKind::GroupEnd;
    if (!line.Text.empty()) line.Text.Erase(0);
    if (object.Text.empty()) return true;
    UniqueVMem data = ParagraphDataOf(state.Row, object.Text);
    if (!data) return false;
    if (line.Extra != VHandle::None) VMemFree(state.Row.Heap, line.Extra);
    line.Extra = data.Release();
    return true;
}

bool IsParagraphMark(const StoredObject& object) {
    const auto type = static_cast<u16>(object.Type);
    const bool table = (object.FlagWord & static_cast<u16>(0x0008)) != 0;
    return (type == kParagraphHeading || type == kParagraphGroupEnd) && object.Width == 0 && !table;
}

// An object run of the old layout, whose flags are a single byte.
bool ReadOldObjectRun(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    StoredObject object{.Type = RunType{reader.U16()}};
    object.Format.Style = reader.U8();
    object.Format.Color = reader.U8();
    object.Format.Font = reader.U16();
    object.Width = reader.U16();
    const u16 length = reader.U16();
    object.FlagWord = reader.U8();
    object.Lines = 1;
    if (!reader.Ok()) return true;
    object.Text = reader.Bytes(std::min<size_t>(length, reader.Remaining()));
    if (IsParagraphMark(object)) return MarkParagraph(state, object);
    return AddStoredObject(state, object);
}

// An object record behind its run type. Before 1.10 the format byte chooses the font as an old run's does, and the
// other values are narrower: u16 width, u16 text length and a flag byte.
bool ReadOldObject(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    StoredObject object{.Type = RunType{reader.U8()}};
    const bool narrow = state.Version.OneBelow(10);
    u16 length = 0;
    if (narrow) {
        const u8 format = reader.U8();
        object.Format = {.Style = static_cast<u8>(format & kStyleBits), .Color = 0, .Font = 0};
        object.Width = reader.U16();
        length = reader.U16();
        object.FlagWord = reader.U8();
        object.Lines = 1;
        if (!reader.Ok()) return true;
        object.Text = reader.Bytes(std::min<size_t>(length, reader.Remaining()));
        object.Format.Font = state.Selector[format >> kSelectorShift];
        object.FontResolved = true;
        return AddStoredObject(state, object);
    }
    object.Format.Style = reader.U8();
    object.Format.Color = reader.U8();
    object.Format.Font = reader.U16();
    object.Width = reader.U16();
    length = reader.U16();
    object.FlagWord = reader.U16();
    object.Lines = reader.U8();
    reader.Skip(1);
    if (!reader.Ok()) return true;
    object.WideText = true;
    object.Text = reader.Bytes(std::min<size_t>(size_t{length} * 2, reader.Remaining() / 2 * 2));
    return AddStoredObject(state, object);
}

constexpr std::array kOldRecords{
    RecordRow{WLF_TAG_OLDLINE, WLF_TAG_OLDLINE, ReadOldLine},
    RecordRow{WLF_TAG_LINE, WLF_TAG_LINE, ReadOldLine},
    RecordRow{WLF_TAG_OLDRUN, WLF_TAG_OLDRUN, ReadOldRun},
    RecordRow{WLF_TAG_FONTCOUNT, WLF_TAG_FONTCOUNT, ReadFontCount},
    RecordRow{WLF_TAG_FONT, WLF_TAG_FONT, ReadOldLayoutFont},
    RecordRow{WLF_TAG_OLDFONT, WLF_TAG_OLDFONT + 3, ReadSelectorFont},
    RecordRow{WLF_TAG_OLDOBJECT, WLF_TAG_OLDOBJECT, ReadOldObject},
    RecordRow{WLF_TAG_TABS, WLF_TAG_TABS, ReadTabs},
    RecordRow{WLF_TAG_LINEEND, WLF_TAG_LINEEND, ReadLineEnd},
    RecordRow{WLF_TAG_BITMAP, WLF_TAG_BITMAP, ReadOldBitmapPicture},
    RecordRow{WLF_TAG_BITMAPX, WLF_TAG_BITMAPX, ReadOldBitmapPicture},
    RecordRow{WLF_TAG_OLDFIELDDATA, WLF_TAG_OLDFIELDDATA, ReadOldFieldRecord},
    RecordRow{WLF_TAG_OLDFIELDNAME, WLF_TAG_OLDFIELDNAME, ReadOldFieldRecord},
    RecordRow{WLF_TAG_FIELDDATA, WLF_TAG_FIELDNAME, ReadOldFieldRecord},
    RecordRow{WLF_TAG_REFRES, WLF_TAG_REFRES, ReadReferenceResolution},
    RecordRow{WLF_TAG_PAGE, WLF_TAG_PAGE, ReadOldPage},
    RecordRow{WLF_TAG_COLORS, WLF_TAG_COLORS, ReadColours},
    RecordRow{WLF_TAG_UNIT, WLF_TAG_UNIT, ReadUnit},
    RecordRow{WLF_TAG_TEXTRUN, WLF_TAG_TEXTRUN, ReadTextRun},
    RecordRow{WLF_TAG_OBJECTRUN, WLF_TAG_OBJECTRUN, ReadOldObjectRun},
    RecordRow{WLF_TAG_DOCINFO_TITLE, WLF_TAG_DOCINFO_PRINTED, ReadDocInfo},
};

}  // namespace

ReadResult NativeDocReadOld(NativeReadState& state) {
    StartReading(state);
    const bool read = static_cast<i32>(state.FileLines) <= 0 || ReadRecords(state, kOldRecords);
    if (!read || EngineGone(state.Row) || !FinishReading(state, LastLine::DropEmpty)) return StopReading(state);
    return {};
}

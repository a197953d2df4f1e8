#include "formats/native/native_reader.h"

#include <array>

#include "core/upcalls.h"
#include "formats/native/native_read_fields.h"
#include "formats/native/native_read_finish.h"
#include "formats/native/native_read_fonts.h"
#include "formats/native/native_read_lines.h"
#include "formats/native/native_read_objects.h"
#include "formats/native/native_read_old.h"
#include "formats/native/native_read_pictures.h"
#include "formats/native/native_read_settings.h"

namespace {

constexpr ReadResult Refused(NativeReadCode code) {
    return {static_cast<u16>(code), false};
}

constexpr u16 kEngineMajor = static_cast<u16>(kFormatVersion >> 16);

bool OpenSource(FileStream& stream, const NativeSource& source, Flags<NativeReadOption> options) {
    if (options.Has(NativeReadOption::Memory))
        return source.Block && StreamOpen(stream, StreamSourceBlock{source.Block});
    return source.File && StreamOpen(stream, StreamFile{.Name = source.File, .Mode = HostFileMode::SharedRead});
}

// The header: the line count, the version and, from 1.9 on, the save counter. None when the reading goes on.
std::optional<ReadResult> ReadHeader(NativeReadState& state) {
    u16 tag = 0;
    NativeRecord record;
    if (!state.Records.ReadTag(tag)) return Refused(NativeReadCode::Failed);
    // The oldest header says nothing; such a file is read as one of no lines and of no version.
    if (tag == WLF_TAG_OLDHEADER) {
        if (!state.Records.ReadRest(tag, record)) return Refused(NativeReadCode::Failed);
        state.Row.View.DocInfo.Version = 0;
        return std::nullopt;
    }
    if (tag != WLF_TAG_HEADER && tag != WLF_TAG_APPENDHEADER) return Refused(NativeReadCode::NotNative);
    if (!state.Records.ReadRest(tag, record)) return Refused(NativeReadCode::Failed);
    ByteReader reader(record.Payload);
    state.FileLines = reader.U32();
    if (record.Payload.size() > sizeof(u32)) state.Version = {reader.U32()};
    if (!reader.Ok()) return Refused(NativeReadCode::Failed);
    if (state.Version.Major() > kEngineMajor) return Refused(NativeReadCode::Newer);
    // Fields read again from a file leave the document's own stamp and count as they are.
    if (state.Options.Has(NativeReadOption::FieldsOnly)) return std::nullopt;
    DocumentInfo& info = state.Row.View.DocInfo;
    info.Version = state.Version.Value;
    if (!state.Version.Below(1, 9)) {
        const u32 saves = reader.U32();
        if (reader.Ok()) info.SaveCount = saves;
    }
    return std::nullopt;
}

bool ReadLine(NativeReadState& state, const NativeRecord& record) {
    ByteReader reader(record.Payload);
    u16 flags = reader.U16();
    const NativeVersion version = state.Version;
    const auto clear = [&](LineFlag flag) { flags = static_cast<u16>(flags & ~static_cast<u16>(flag)); };
    if (version.OneBelow(25)) clear(LineFlag::ScreenOnly);
    if (version.OneBelow(28) && (flags & static_cast<u16>(LineFlag::ParagraphEnd)) != 0) clear(LineFlag::Wrapped);
    const std::span<const u8> chars = reader.Ok() ? record.Payload.subspan(sizeof(u16)) : std::span<const u8>();
    return OpenLine(state, reader.Ok() ? flags : 0, chars);
}

constexpr std::array kRecords{
    RecordRow{WLF_TAG_REFRES, WLF_TAG_REFRES, ReadReferenceResolution},
    RecordRow{WLF_TAG_SCREENRES, WLF_TAG_SCREENRES, ReadScreenResolution},
    RecordRow{WLF_TAG_UNIT, WLF_TAG_UNIT, ReadUnit},
    RecordRow{WLF_TAG_PAGE, WLF_TAG_PAGE, ReadPage},
    RecordRow{WLF_TAG_DOCINFO_TITLE, WLF_TAG_DOCINFO_PRINTED, ReadDocInfo},
    RecordRow{WLF_TAG_FONTCOUNT, WLF_TAG_FONTCOUNT, ReadFontCount},
    RecordRow{WLF_TAG_SCREENFONT, WLF_TAG_SCREENFONT, ReadScreenFont},
    RecordRow{WLF_TAG_FONT, WLF_TAG_FONT, ReadFont},
    RecordRow{WLF_TAG_COLORS, WLF_TAG_COLORS, ReadColours},
    RecordRow{WLF_TAG_FIELDDATA, WLF_TAG_FIELDNAME, ReadFieldRecord},
    RecordRow{WLF_TAG_HEADERDOC, WLF_TAG_FOOTERDOCX, ReadPaneDocument},
    RecordRow{WLF_TAG_LINE, WLF_TAG_LINE, ReadLine},
    RecordRow{WLF_TAG_TEXTRUN, WLF_TAG_TEXTRUN, ReadTextRun},
    RecordRow{WLF_TAG_OBJECTRUN, WLF_TAG_OBJECTRUN, ReadObjectRun},
    RecordRow{WLF_TAG_OBJECT, WLF_TAG_OBJECT, ReadObject},
    RecordRow{WLF_TAG_OBJECT2, WLF_TAG_OBJECT2, ReadObject2},
    RecordRow{WLF_TAG_DIB, WLF_TAG_DIBX, ReadDibPicture},
    RecordRow{WLF_TAG_METAFILE, WLF_TAG_METAFILEX, ReadMetafilePicture},
    RecordRow{WLF_TAG_BITMAP, WLF_TAG_BITMAP, ReadOldBitmapPicture},
    RecordRow{WLF_TAG_BITMAPX, WLF_TAG_BITMAPX, ReadOldBitmapPicture},
    RecordRow{WLF_TAG_TABS, WLF_TAG_TABS, ReadTabs},
    RecordRow{WLF_TAG_LINEEND, WLF_TAG_LINEEND, ReadLineEnd},
};

constexpr std::array kFieldRecords{
    RecordRow{WLF_TAG_FIELDDATA, WLF_TAG_FIELDNAME, ReadFieldRecord},
};

constexpr std::array kOldFieldRecords{
    RecordRow{WLF_TAG_OLDFIELDDATA, WLF_TAG_OLDFIELDDATA, ReadOldFieldRecord},
    RecordRow{WLF_TAG_OLDFIELDNAME, WLF_TAG_OLDFIELDNAME, ReadOldFieldRecord},
    RecordRow{WLF_TAG_FIELDDATA, WLF_TAG_FIELDNAME, ReadOldFieldRecord},
};

ReadResult ReadFieldsOnly(NativeReadState& state, std::span<const RecordRow> rows) {
    return ReadRecords(state, rows) ? ReadResult{} : kReadBroken;
}

ReadResult ReadDocument(NativeReadState& state) {
    StartReading(state);
    // A file of no lines holds nothing else worth reading.
    const bool read = static_cast<i32>(state.FileLines) <= 0 || ReadRecords(state, kRecords);
    if (!read || EngineGone(state.Row) || !FinishReading(state, LastLine::Join)) return StopReading(state);
    return {};
}

bool IsOldVersion(NativeVersion version) {
    return version.OneBelow(14);
}

}  // namespace

ReadResult NativeDocRead(Engine& engine, const NativeSource& source, NativeReadMode mode,
                         Flags<NativeReadOption> options) {
    FileStream stream;
    if (!OpenSource(stream, source, options)) return Refused(NativeReadCode::Failed);
    ReadResult result;
    {
        NativeReadState state(engine, stream, mode, options);
        NoteWindow(state);
        if (const std::optional<ReadResult> refused = ReadHeader(state)) {
            result = *refused;
        } else if (options.Has(NativeReadOption::FieldsOnly)) {
            result = ReadFieldsOnly(state, IsOldVersion(state.Version) ? std::span<const RecordRow>(kOldFieldRecords)
                                                                       : std::span<const RecordRow>(kFieldRecords));
        } else {
            result = IsOldVersion(state.Version) ? NativeDocReadOld(state) : ReadDocument(state);
        }
    }
    (void)StreamClose(stream);
    return result;
}

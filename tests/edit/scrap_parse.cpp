/*
 * Turns the bytes of a scrap into a ParsedScrap by reading them strictly front to back through one
 * ByteReader, which each helper moves on by the record it takes. Single reads are not checked; the
 * loops over fonts, colours, lines and runs test the reader's Ok state before each further record,
 * and its last state becomes the result's Ok. A parse that fails therefore still returns what it
 * gathered, so look at Ok before trusting the contents.
 */
#include "tests/edit/scrap_parse.h"

#include "base/byte_reader.h"
#include "base/global_memory.h"

namespace {

constexpr size_t kPageValues = 7;
constexpr size_t kFaceUnits = LF_FACESIZE;
constexpr u16 kHasTabs = 0x0080;
constexpr u16 kHasExtra = 0x4000;
constexpr u16 kGraphicsType = 5;
constexpr u16 kPictureType = 6;
constexpr u16 kObjectType = 7;
constexpr u16 kFirstFieldType = 8;

// The value sits in a four-byte slot. The two bytes behind it are passed over unread, so what they
// hold does not matter to the parse.
u16 Slot16(ByteReader& reader) {
    const u16 value = reader.U16();
    reader.Skip(2);
    return value;
}

u8 Slot8(ByteReader& reader) {
    const u8 value = reader.U8();
    reader.Skip(3);
    return value;
}

ScrapFont ReadFont(ByteReader& reader) {
    ScrapFont font{.Size = Slot16(reader)};
    LOGFONTW& log = font.Font;
    log.lfHeight = reader.I32();
    log.lfWidth = reader.I32();
    log.lfEscapement = reader.I32();
    log.lfOrientation = reader.I32();
    log.lfWeight = reader.I32();
    // The order is that of LOGFONTW: 20 bytes of numbers above, these 8 and 64 of face name make
    // 92, and the slots before and behind bring a font to 100 bytes.
    for (BYTE* field : {&log.lfItalic, &log.lfUnderline, &log.lfStrikeOut, &log.lfCharSet, &log.lfOutPrecision,
                        &log.lfClipPrecision, &log.lfQuality, &log.lfPitchAndFamily}) {
        *field = reader.U8();
    }
    reader.Utf16({log.lfFaceName, kFaceUnits});
    font.Variant = Slot8(reader);
    return font;
}

// Returns a copy. It can be shorter than asked for, so callers that index into it check the size
// first.
std::vector<u8> Take(ByteReader& reader, size_t count) {
    const std::span<const u8> bytes = reader.Bytes(count);
    return {bytes.begin(), bytes.end()};
}

// Segments follow while the link read last is not 0, as a reader of line graphics takes them.
std::vector<u8> ReadGraphics(ByteReader& reader) {
    std::vector<u8> data = Take(reader, 16);
    // The first link is at offset 12, low byte first: 2C 01 00 00 is 300. It is only compared with
    // 0, never followed.
    u32 link = data.size() == 16 ? static_cast<u32>(data[12] | data[13] << 8 | data[14] << 16 | data[15] << 24) : 0;
    while (link != 0 && reader.Ok()) {
        const std::vector<u8> segment = Take(reader, 22);
        data.insert(data.end(), segment.begin(), segment.end());
        // In a segment the link comes first, at offset 0. Two segments give 16 + 2 * 22 = 60
        // bytes.
        link = segment.size() == 22
                   ? static_cast<u32>(segment[0] | segment[1] << 8 | segment[2] << 16 | segment[3] << 24)
                   : 0;
    }
    return data;
}

std::vector<u8> ReadObjectData(ByteReader& reader, u16 type) {
    if (type == kGraphicsType) return ReadGraphics(reader);
    if (type == kObjectType) return Take(reader, 20);
    // Open-ended: every type from 8 up takes 12 bytes, while types below 5 fall through to the
    // empty result.
    if (type >= kFirstFieldType) return Take(reader, 12);
    if (type == kPictureType) {
        // The record, then the size of the data that follows it.
        std::vector<u8> data = Take(reader, 48);
        std::vector<u8> size = Take(reader, 4);
        const u32 length =
            size.size() == 4 ? static_cast<u32>(size[0] | size[1] << 8 | size[2] << 16 | size[3] << 24) : 0;
        const std::vector<u8> bits = Take(reader, length);
        // The size stays in the data between record and bits, so a length of 100 gives 48 + 4 +
        // 100 = 152 bytes.
        data.insert(data.end(), size.begin(), size.end());
        data.insert(data.end(), bits.begin(), bits.end());
        return data;
    }
    return {};
}

void ReadRuns(ByteReader& reader, ScrapLine& line) {
    // Starting at 1 makes a line read at least one run. The run whose NextOffset is 0 is still
    // stored, then ends the loop.
    for (u16 next = 1; next != 0 && reader.Ok();) {
        // Braced initialisers are evaluated left to right, so the order of these fields is the
        // order of the bytes.
        ScrapRun run{.NextBlock = reader.U16(),
                     .NextOffset = reader.U16(),
                     .Type = reader.U16(),
                     .Length = reader.U16(),
                     .Format = reader.U32()};
        run.Data = ReadObjectData(reader, run.Type);
        next = run.NextOffset;
        line.Runs.push_back(std::move(run));
    }
}

ScrapLine ReadLine(ByteReader& reader) {
    ScrapLine line{.At = reader.Position(),
                   .Count = reader.U16(),
                   .Ascent = reader.U16(),
                   .Descent = reader.U16(),
                   .Flags = reader.U16(),
                   .Level = reader.U8(),
                   .Kind = reader.U8()};
    if (line.Flags & kHasTabs) {
        line.HasTabs = true;
        const u8 count = reader.U8();
        reader.Skip(1);
        // Ten bytes a stop: two numbers of four, the kind and one byte passed over.
        for (u8 i = 0; i < count; ++i) {
            ScrapTabStop stop{.Pixels = reader.I32(), .Units = reader.I32(), .Kind = reader.U8()};
            reader.Skip(1);
            line.Tabs.push_back(stop);
        }
    }
    if (line.Flags & kHasExtra) line.Extra = Take(reader, reader.U32());
    ReadRuns(reader, line);
    return line;
}

}  // namespace

ParsedScrap ParseScrap(std::span<const u8> bytes) {
    ByteReader reader(bytes);
    ParsedScrap scrap{.Marker = Slot16(reader), .LineCount = reader.U32(), .Version = reader.U32()};
    scrap.Kind = Slot8(reader);
    scrap.Level = Slot8(reader);
    for (size_t i = 0; i < kPageValues; ++i) scrap.Page.push_back(Slot16(reader));
    const u16 fonts = Slot16(reader);
    for (u16 i = 0; i < fonts && reader.Ok(); ++i) scrap.Fonts.push_back(ReadFont(reader));
    const u16 colors = Slot16(reader);
    for (u16 i = 0; i < colors && reader.Ok(); ++i) scrap.Colors.push_back(reader.U32());
    // LineCount comes from the bytes and may be far too large; the Ok test is what ends the loop
    // then.
    for (u32 i = 0; i < scrap.LineCount && reader.Ok(); ++i) scrap.Lines.push_back(ReadLine(reader));
    scrap.Ok = reader.Ok();
    // Bytes left behind the last line do not clear Ok; they show only as End being less than Size.
    scrap.End = reader.Position();
    scrap.Size = bytes.size();
    return scrap;
}

ParsedScrap ParseScrap(HGLOBAL scrap) {
    const GlobalView<const u8> view(scrap);
    if (!view) return {};
    return ParseScrap(view.Span());
}

std::wstring TextOfBlock(HGLOBAL text) {
    const GlobalView<const wchar_t> view(text);
    const std::span<const wchar_t> chars = view.Span();
    // Without a NUL the search ends at the block's end and all of its characters are taken.
    return {chars.begin(), std::ranges::find(chars, L'\0')};
}

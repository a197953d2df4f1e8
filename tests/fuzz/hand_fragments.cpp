// Fragments built field by field in each form that a writer has used, so that the reader's older paths have seeds.
#include "tests/fuzz/hand_fragments.h"

#include <array>
#include <string>
#include <tuple>

#include "base/byte_writer.h"
#include "core/document/records.h"
#include "edit/fragment/fragment.h"
#include "include/font_param.h"
#include "include/tab_table.h"

namespace {

constexpr u16 Bits(std::initializer_list<LineFlag> flags) {
    u16 bits = 0;
    for (const LineFlag flag : flags) bits |= static_cast<u16>(flag);
    return bits;
}

constexpr u16 kEndsParagraph = Bits({LineFlag::Shown, LineFlag::ParagraphEnd});
constexpr u16 kWithTabs = Bits({LineFlag::Shown, LineFlag::ParagraphEnd, LineFlag::HasTabTable});
constexpr u16 kGoesOn = Bits({LineFlag::Shown, LineFlag::Wrapped});

constexpr wchar_t kPictureCharacter = 4;
constexpr wchar_t kDrawingCharacter = 5;
constexpr wchar_t kObjectCharacter = 6;
constexpr wchar_t kFieldText[] = L"abc";
constexpr u16 kFieldRunType = 10;

constexpr i32 kBitmapSide = 2;
constexpr u32 kBitmapBytes = 16;  // two rows of two 24-bit pixels, each row padded to 8 bytes

// What differs between the forms, read from the version word.
struct Form {
    bool Current;          // 2.1 and later: kind in a byte, resolution at 20, fonts from 52
    size_t LineHeader;     // bytes
    bool WideTabs;         // 10-byte tab entries, else 4
    bool WideRuns;         // 12-byte run records, else 11
    size_t PictureRecord;  // bytes
    bool PictureAsDib;     // a size and a packed DIB, else a BITMAP and its bits
    size_t FieldHeader;    // bytes
};

size_t FieldHeaderOf(FragmentVersion version) {
    if (version.IsMajor1Before(14)) return 9;
    return version.Major == 1 && version.Minor == 14 ? 11 : 12;
}

Form FormOf(u32 word) {
    const FragmentVersion version = FragmentVersion::Of(word);
    return {.Current = version.AtLeast21(),
            .LineHeader = version.IsMajor1Before(14) ? size_t{8} : kFragmentLineHeaderSize,
            .WideTabs = !version.IsMajor1Before(91),
            .WideRuns = !version.IsMajor1Before(13),
            .PictureRecord = version.IsMajor1Before(28) ? size_t{24} : size_t{48},
            .PictureAsDib = !version.IsMajor1Before(21),
            .FieldHeader = FieldHeaderOf(version)};
}

void Slot(ByteWriter& out, u16 value) {
    out.U16(value);
    out.U16(0);
}

void WriteLogFont(ByteWriter& out, const wchar_t* face, i32 height) {
    out.I32(height);
    out.Zeros(12);  // width, escapement, orientation
    out.I32(FW_NORMAL);
    out.Zeros(8);  // italic to pitch and family
    std::array<wchar_t, LF_FACESIZE> name{};
    lstrcpynW(name.data(), face, LF_FACESIZE);
    out.Utf16(name);
}

void WriteHeader(ByteWriter& out, const Form& form, u32 version, u32 lines) {
    out.U16(kFragmentMarker);
    out.U16(0);
    out.U32(lines);
    out.U32(version);
    if (form.Current) {
        Slot(out, static_cast<u16>(FragmentKind::Flat));
        Slot(out, 0);  // level
    } else {
        Slot(out, 0);  // not a heading
    }
    Slot(out, 600);  // horizontal and vertical resolution
    Slot(out, 600);
    for (const u16 page : {1440, 1440, 9360, 12960}) Slot(out, page);  // margins, text width and height
    Slot(out, 720);                                                    // default tab
    Slot(out, 2);
    for (const auto& [face, quarters] : {std::pair{L"Arial", 40}, std::pair{L"Courier New", 48}}) {
        out.U16(static_cast<u16>(quarters));
        out.U16(0);
        WriteLogFont(out, face, -quarters * 600 / 288);
        out.U8(0);  // style variant
        out.Zeros(3);
    }
    Slot(out, 2);
    out.U32(RGB(0, 0, 0));
    out.U32(RGB(200, 0, 0));
}

void WriteLineHeader(ByteWriter& out, const Form& form, u16 count, u16 flags) {
    out.U16(count);
    out.U16(40);  // ascent
    out.U16(10);  // descent
    out.U16(flags);
    if (form.LineHeader == kFragmentLineHeaderSize) out.Zeros(2);  // level, paragraph kind
}

void WriteTabs(ByteWriter& out, const Form& form) {
    out.U8(2);
    out.U8(0);
    for (const auto& [pixels, units, kind] : {std::tuple{600, 1000, TabKind::Left}, {1500, 2500, TabKind::Decimal}}) {
        if (form.WideTabs) {
            out.I32(pixels);
            out.I32(units);
            out.U8(static_cast<u8>(kind));
            out.U8(0);
        } else {
            out.U16(static_cast<u16>(pixels));
            out.U8(static_cast<u8>(kind));
            out.U8(0);
        }
    }
}

struct Run {
    u16 Type;
    u16 Length;
    u8 Style;
    u8 Colour;
    u16 Font;
};

void WriteRun(ByteWriter& out, const Form& form, const Run& run, bool last) {
    out.U16(0);                            // next block
    out.U16(last ? 0 : kFragmentRunSize);  // next offset: only the line's last is 0
    if (form.WideRuns) {
        out.U16(run.Type);
    } else {
        out.U8(static_cast<u8>(run.Type));
    }
    out.U16(run.Length);
    out.U8(run.Style);
    out.U8(run.Colour);
    out.U16(run.Font);
}

void WritePicture(ByteWriter& out, const Form& form) {
    const size_t start = out.Position();
    out.U8(0);
    out.U8(0);
    out.U16(0);
    out.U16(kBitmapSide * 10);  // width
    out.U16(kBitmapSide * 10);  // ascent
    out.U16(0);                 // descent
    out.U32(1);                 // the writer's handle, meaningless here
    out.U16(kBitmapSide);       // natural size
    out.U16(kBitmapSide);
    out.Zeros(form.PictureRecord - (out.Position() - start));  // offsets, scaling, metafile, bounds, reserved
    if (form.PictureAsDib) {
        out.U32(sizeof(BITMAPINFOHEADER) + kBitmapBytes);
        out.U32(sizeof(BITMAPINFOHEADER));
        out.I32(kBitmapSide);
        out.I32(kBitmapSide);
        out.U16(1);
        out.U16(24);
        out.U32(BI_RGB);
        out.U32(kBitmapBytes);
        out.Zeros(16);  // resolution and colours
    } else {
        out.U32(0);  // bmType
        out.I32(kBitmapSide);
        out.I32(kBitmapSide);
        out.U32(kBitmapBytes / kBitmapSide);
        out.U16(1);
        out.U16(24);
        out.U32(0);  // bmBits
    }
    for (u32 byte = 0; byte < kBitmapBytes; ++byte) out.U8(static_cast<u8>(byte * 17));
}

void WriteField(ByteWriter& out, const Form& form) {
    const size_t start = out.Position();
    out.U8(0);
    out.U8(0);
    out.U16(0);
    out.U16(300);  // width
    out.U16(static_cast<u16>(std::wstring_view(kFieldText).size()));
    out.U16(0);  // flags
    out.Zeros(form.FieldHeader - (out.Position() - start));
}

// Line graphics: the record, whose segment count and first link stand at bytes 10 and 12, then its segments, each
// linked to the next by its first dword.
void WriteDrawing(ByteWriter& out) {
    constexpr u16 kSegments = 2;
    constexpr size_t kSegmentBytes = 22;
    out.Zeros(4);  // attributes, colour, font
    out.U16(120);  // width
    out.U16(30);   // ascent
    out.U16(0);    // descent
    out.U16(kSegments);
    out.U32(1);
    for (u16 segment = 0; segment < kSegments; ++segment) {
        out.U32(segment + 1 < kSegments ? 1 : 0);
        for (const u16 point : {0, 0, 100, 20}) out.U16(point);
        out.Zeros(kSegmentBytes - 12);
    }
}

// An object keeps its first 14 bytes; the 2 and the empty size behind them stand for what a copy does not carry.
void WriteObject(ByteWriter& out) {
    out.Zeros(4);  // attributes, colour, font
    out.U16(80);   // width
    out.U16(30);   // ascent
    out.U16(0);    // descent
    out.U32(0);
    out.U16(2);
    out.U32(0);
}

// The middle line: text, then the objects of the choice.
std::wstring WriteObjectLine(ByteWriter& out, const Form& form, HandObjects objects) {
    const auto run = [](RunType type) { return Run{static_cast<u16>(type), 1, 0, 0, 0}; };
    switch (objects) {
    case HandObjects::None:
        WriteLineHeader(out, form, 3, kEndsParagraph);
        WriteRun(out, form, {0, 3, 0, 1, 1}, true);
        return L"Tea";
    case HandObjects::Drawn:
        WriteLineHeader(out, form, 5, kEndsParagraph);
        WriteRun(out, form, {0, 3, 0, 1, 1}, false);
        WriteRun(out, form, run(RunType::ObjectRecord), false);
        WriteDrawing(out);
        WriteRun(out, form, run(RunType::Object), true);
        WriteObject(out);
        return std::wstring(L"Tea") + kDrawingCharacter + kObjectCharacter;
    case HandObjects::Pictured:
        // A field is one column of its line, and its text in the text block.
        WriteLineHeader(out, form, 5, kEndsParagraph);
        WriteRun(out, form, {0, 3, 0, 1, 1}, false);
        WriteRun(out, form, run(RunType::Picture), false);
        WritePicture(out, form);
        WriteRun(out, form, {kFieldRunType, 1, 0, 0, 0}, true);
        WriteField(out, form);
        return std::wstring(L"Tea") + kPictureCharacter + kFieldText;
    }
    return {};
}

// The text block holds the characters and their NUL.
FuzzInput InputOf(std::wstring_view characters, const ByteWriter& scrap) {
    ByteWriter text;
    text.Utf16(characters);
    text.U16(0);
    const std::span<const u8> textBytes = text.Written();
    const std::span<const u8> scrapBytes = scrap.Written();
    return {{textBytes.begin(), textBytes.end()}, {scrapBytes.begin(), scrapBytes.end()}};
}

}  // namespace

FuzzInput HandFragment(u32 version, HandObjects objects) {
    const Form form = FormOf(version);
    ByteWriter out;
    WriteHeader(out, form, version, 3);

    WriteLineHeader(out, form, 10, kWithTabs);
    WriteTabs(out, form);
    WriteRun(out, form, {0, 4, 0, 0, 0}, false);
    WriteRun(out, form, {static_cast<u16>(RunType::Tab), 1, 0, 0, 0}, false);
    WriteRun(out, form, {0, 5, static_cast<u8>(CharStyle::Bold), 1, 1}, true);
    const std::wstring middle = WriteObjectLine(out, form, objects);
    WriteLineHeader(out, form, 3, kGoesOn);
    WriteRun(out, form, {0, 3, 0, 0, 0}, true);

    return InputOf(L"Item\tPrice\r\n" + middle + L"\r\nend", out);
}

// The oldest layout: no marker, four font slots, 6-byte line headers, 4-byte tab entries and 9-byte runs whose
// attribute byte keeps the font slot in its top two bits.
FuzzInput LegacyFragment() {
    ByteWriter out;
    out.U16(0);
    out.U32(2);
    out.Zeros(4);
    for (const wchar_t* face : {L"Arial", L"Courier New"}) {
        out.U8(1);
        WriteLogFont(out, face, -40);
    }
    out.Zeros(2 * 93);  // the unused slots
    constexpr u8 kSecondSlot = 1 << 6;

    out.U16(10);
    out.U16(0);
    out.U16(kWithTabs);
    out.U8(1);
    out.U8(0);
    out.U16(600);
    out.U8(static_cast<u8>(TabKind::Left));
    out.U8(0);
    for (const Run& run : {Run{0, 4, 0, 0, 0}, Run{1, 1, 0, 0, 0}, Run{0, 5, kSecondSlot | 1, 4, 0}}) {
        out.U16(0);
        out.U16(run.Length == 5 ? 0 : 9);
        out.U8(static_cast<u8>(run.Type));
        out.U16(run.Length);
        out.U8(run.Style);
        out.U8(run.Colour);
    }

    out.U16(3);
    out.U16(0);
    out.U16(kGoesOn);
    out.U16(0);
    out.U16(0);
    out.U8(0);
    out.U16(3);
    out.U8(0);
    out.U8(0);

    return InputOf(L"Item\tPrice\r\nend", out);
}

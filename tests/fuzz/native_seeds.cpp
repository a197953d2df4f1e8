#include "tests/fuzz/native_seeds.h"

#include "include/engine/document_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "tests/fuzz/fuzz_document.h"
#include "tests/support/dib_samples.h"

namespace {

constexpr u16 kLineFlags = 0x0014;  // a paragraph start ended by a hard break

std::vector<u8> AsBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

NativeBytes& Face(NativeBytes& bytes, std::wstring_view face) {
    for (size_t unit = 0; unit < LF_FACESIZE; ++unit) bytes.U16(unit < face.size() ? face[unit] : 0);
    return bytes;
}

// An input field of the table behind its run record: the field's name as its text.
NativeBytes& FieldRun(NativeBytes& bytes, u16 id, std::wstring_view name) {
    bytes.Record(WLF_TAG_OBJECTRUN).U16(id).U8(0).U8(0).U16(0).U16(60).U16(static_cast<u16>(name.size()));
    return bytes.U16(0x0028).U8(1).Text(name);
}

NativeBytes& Picture(NativeBytes& bytes, u16 tag, size_t head, std::vector<u8> data) {
    bytes.Record(tag).U8(0).U8(0).U16(0).U16(20).U16(15).U16(5).Zeros(head - 10);
    return bytes.U32(static_cast<u32>(data.size())).Raw(data);
}

std::vector<u8> OldBitmap() {
    NativeBytes bits;
    // A BITMAP of 8 by 2 pixels, one bit deep, two bytes to a row, and its rows.
    bits.U32(0).I32(8).I32(2).I32(2).U16(1).U16(1).U32(0).U16(0xAA55).U16(0x55AA);
    return bits.Bytes();
}

}  // namespace

NativeBytes& AddFont(NativeBytes& bytes, std::wstring_view face, i16 height, u16 size) {
    bytes.Record(WLF_TAG_FONT).U16(size).U16(static_cast<u16>(height)).U16(0).U16(0).U16(0).U16(400);
    bytes.U8(0).U8(0).U8(0).U8(ANSI_CHARSET).Zeros(4);
    return Face(bytes, face).U8(0);
}

NativeBytes& AddOldFont(NativeBytes& bytes, u16 tag, std::wstring_view face, i32 height) {
    bytes.Record(tag).U16(40).I32(height).I32(0).I32(0).I32(0).I32(400).U8(0).U8(0).U8(0).U8(ANSI_CHARSET).Zeros(4);
    Face(bytes, face);
    return tag == WLF_TAG_FONT ? bytes.U8(0) : bytes.U32(0);
}

std::vector<u8> SampleDib() {
    std::string dib = BytesOf(DibHeader(2, 2, 24));
    dib.append(16, '\x40');
    return AsBytes(dib);
}

std::vector<u8> SampleMetafile() {
    const HDC recorder = CreateMetaFileW(nullptr);
    if (!recorder) return {};
    Rectangle(recorder, 0, 0, 40, 20);
    const HMETAFILE metafile = CloseMetaFile(recorder);
    std::vector<u8> bits(metafile ? GetMetaFileBitsEx(metafile, 0, nullptr) : 0);
    if (metafile) GetMetaFileBitsEx(metafile, static_cast<UINT>(bits.size()), bits.data());
    DeleteMetaFile(metafile);
    return bits;
}

std::vector<u8> NativeSampleDocument() {
    NativeBytes bytes;
    bytes.Opening(4);
    bytes.Record(WLF_TAG_DOCINFO_TITLE).Text(L"A sample");
    bytes.Record(WLF_TAG_FONTCOUNT).U16(2);
    bytes.Record(WLF_TAG_SCREENFONT).U16(40).U16(static_cast<u16>(-13)).Zeros(8).U16(400).Zeros(8);
    Face(bytes, L"Arial");
    AddFont(bytes, L"Arial");
    AddFont(bytes, L"Courier New", -20);
    bytes.Record(WLF_TAG_COLORS).U16(2).U32(0).U32(0x0000FF);
    bytes.Record(WLF_TAG_DOCTABLE).U8(0).U8(0);
    bytes.Record(WLF_TAG_FIELDDATA).U16(10).U32(0).U32(0).Text(L"Ann").U8(0);
    bytes.Record(WLF_TAG_FIELDNAME).U16(10).Text(L"NAME").U8(0);
    NativeBytes head;
    const std::vector<u8> image = head.Opening(1).TextLine(L"Page head").End().Bytes();
    bytes.Record(WLF_TAG_HEADERDOC).U32(static_cast<u32>(image.size())).Raw(image);
    bytes.Record(WLF_TAG_FOOTERDOCX).U32(static_cast<u32>(image.size())).Raw(image);
    bytes.Record(WLF_TAG_PARAINFO).U8(0).U8(0);
    // A line of text, a field, a packed bitmap and a metafile, with its tab stops.
    bytes.Record(WLF_TAG_LINE).U16(kLineFlags | 0x0080).Text(L"Dear \x01 \x04\x04");
    bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(5).U8(1).U8(1).U16(1);
    FieldRun(bytes, 10, L"NAME");
    bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(1).U8(0).U8(0).U16(0);
    Picture(bytes, WLF_TAG_DIB, 48, SampleDib());
    Picture(bytes, WLF_TAG_METAFILE, 48, SampleMetafile());
    bytes.Record(WLF_TAG_TABS).U8(2).U8(0).I32(600).I32(2540).U8(0).U8(0).I32(300).I32(1270).U8(6).U8(0);
    bytes.Record(WLF_TAG_LINEEND);
    // The line after shares the table, and holds objects in their memory layout and an old device bitmap.
    bytes.Record(WLF_TAG_LINE).U16(kLineFlags | 0x0080).Text(L"\x01\x05\x04x");
    bytes.Record(WLF_TAG_OBJECT).U16(11).U8(0).U8(0).U16(0).U16(40).U16(2).U16(0x0080).U8(1).U8(0).U16('h').U16('i');
    bytes.Record(WLF_TAG_OBJECT2).U16(0).U8(0).U8(0).U16(0).U16(10).U16(10).U16(0).U32(0x12345678);
    bytes.Record(WLF_TAG_BITMAP).U8(0).U8(0).U16(0).U16(8).U16(2).U16(0).Zeros(14).Raw(OldBitmap());
    bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(1).U8(0).U8(0).U16(0);
    bytes.Record(WLF_TAG_LINEEND);
    // Pictures in the large form that ends in its first record.
    bytes.Record(WLF_TAG_LINE).U16(kLineFlags | 0x0020).Text(L"\x04\x04\x04");
    Picture(bytes, WLF_TAG_DIBX, 48, SampleDib());
    Picture(bytes, WLF_TAG_METAFILEX, 48, SampleMetafile());
    bytes.Record(WLF_TAG_BITMAPX).U8(0).U8(0).U16(0).U16(8).U16(2).U16(0).Zeros(14).Raw(OldBitmap());
    bytes.Record(WLF_TAG_LINEEND);
    bytes.TextLine(L"last line");
    return bytes.End().Bytes();
}

std::vector<u8> NativeOldSampleDocument(u32 version) {
    NativeBytes bytes;
    bytes.Record(WLF_TAG_HEADER).U32(3).U32(version).U32(0);
    bytes.Record(WLF_TAG_REFRES).U16(300).U16(300);
    bytes.Record(WLF_TAG_PAGE).U16(2540).U16(2540).U16(16510).U16(22860).U16(1270);
    AddOldFont(bytes, WLF_TAG_OLDFONT, L"Arial");
    AddOldFont(bytes, WLF_TAG_OLDFONT + 1, L"Courier New");
    bytes.Record(WLF_TAG_FONTCOUNT).U16(1);
    AddOldFont(bytes, WLF_TAG_FONT, L"Arial", -42);
    bytes.Record(WLF_TAG_COLORS).U16(2).U32(0).U32(0x00FF00);
    bytes.Record(WLF_TAG_OLDFIELDDATA).U8(10).Zeros(5).Text(L"Bob").U8(0);
    bytes.Record(WLF_TAG_OLDFIELDNAME).U8(10).Text(L"WHO").U8(0);
    const bool shortRuns = (version >> 8) < 0x010A;
    bytes.Record(WLF_TAG_OLDLINE).U16(kLineFlags).Text(L"Old text\x01");
    if (shortRuns) {
        bytes.Record(WLF_TAG_OLDRUN).U8(0).U8(0x41);
        bytes.Record(WLF_TAG_OLDOBJECT).U8(10).U8(0).U16(30).U16(3).U8(0x08).Text(L"WHO");
    } else {
        bytes.Record(WLF_TAG_OLDRUN).U8(0).U16(8).U8(1).U8(1).U16(0);
        bytes.Record(WLF_TAG_OBJECTRUN).U16(10).U8(0).U8(0).U16(0).U16(30).U16(3).U8(0x08).Text(L"WHO");
    }
    bytes.Record(WLF_TAG_TABS).U8(2).U8(0).U16(300).U8(0).U8(0).U16(150).U8(6).U8(0);
    bytes.Record(WLF_TAG_LINEEND);
    bytes.Record(WLF_TAG_OLDLINE).U16(kLineFlags).Text(L"\x04");
    bytes.Record(WLF_TAG_BITMAP).U8(0).U8(0).U16(0).U16(8).U16(2).U16(0).Zeros(shortRuns ? 8 : 14).Raw(OldBitmap());
    bytes.Record(WLF_TAG_LINEEND);
    bytes.Record(WLF_TAG_LINE).U16(kLineFlags).Text(L"end");
    bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(3).U8(0).U8(0).U16(0);
    bytes.Record(WLF_TAG_LINEEND);
    return bytes.End().Bytes();
}

std::vector<FuzzSeed> NativeSeeds() {
    NativeBytes fields;
    fields.Opening(1).Record(WLF_TAG_FIELDDATA).U16(12).U32(0).U32(0).Text(L"x").U8(0);
    fields.TextLine(L"only");
    return {{"every kind of record", {{}, NativeSampleDocument()}, {}},
            {"a field and a line", {{}, fields.End().Bytes()}, {}}};
}

std::vector<FuzzSeed> NativeOldSeeds() {
    // Objects that mark their paragraphs, one with a text that becomes the paragraph's data.
    NativeBytes marks;
    marks.Record(WLF_TAG_HEADER).U32(2).U32(Version(1, 13)).U32(0);
    marks.Record(WLF_TAG_OLDLINE).U16(kLineFlags).Text(L"\x01head");
    marks.Record(WLF_TAG_OBJECTRUN).U16(8).U8(0).U8(0).U16(0).U16(0).U16(4).U8(0).Text(L"data");
    marks.Record(WLF_TAG_LINEEND).Record(WLF_TAG_OLDLINE).U16(kLineFlags).Text(L"\x01");
    marks.Record(WLF_TAG_OBJECTRUN).U16(9).U8(0).U8(0).U16(0).U16(0).U16(0).U8(0).Record(WLF_TAG_LINEEND);
    return {{"version 1.13", {{}, NativeOldSampleDocument(Version(1, 13))}, {}},
            {"paragraph marks", {{}, marks.End().Bytes()}, {}},
            {"version 1.9", {{}, NativeOldSampleDocument(Version(1, 9))}, {}},
            {"version 1.3", {{}, NativeOldSampleDocument(Version(1, 3))}, {}}};
}

namespace {

FeedResult FeedInto(EngineWindow& window, const FuzzInput& input, u32 index) {
    PutStartingDocument(window.Window(), index);
    const UniqueGlobal image = GlobalCopyOf(std::span<const u8>(input.Scrap), 1);
    const UINT message = index % 2 == 0 ? WLM_INSERTDOCEX : WLM_LOADPART;
    const bool taken = window.Send(message, 0, reinterpret_cast<LPARAM>(image.Get())) != 0;
    if (std::string fault = DocumentFault(window.Window()); !fault.empty()) return {taken, "after reading: " + fault};
    window.Send(WM_CHAR, L'x', 1);
    if (std::string fault = DocumentFault(window.Window()); !fault.empty()) return {taken, "after typing: " + fault};
    return {taken, {}};
}

// Some inputs go to a window with header and footer panes, which take the documents meant for them.
constexpr u32 kPaneEvery = 8;

}  // namespace

FeedResult FeedNative(EngineWindow& window, const FuzzInput& input, u32 index) {
    if (index % kPaneEvery != kPaneEvery - 1) return FeedInto(window, input, index);
    EngineWindow panes(WLS_BROADCAST);
    FeedResult result = FeedInto(panes, input, index);
    if (!result.Fault.empty()) return result;
    HWND pane[2]{};
    panes.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(pane));
    for (HWND one : pane) {
        if (std::string fault = one ? DocumentFault(one) : ""; !fault.empty())
            return {result.Taken, "in a pane: " + fault};
    }
    return result;
}

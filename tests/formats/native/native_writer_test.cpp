#include <doctest/doctest.h>

#include <array>
#include <string>
#include <vector>

#include "formats/native/native_format.h"
#include "include/doc_info.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/pane_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/view_messages.h"
#include "include/font_param.h"
#include "include/host_shared.h"
#include "include/tab_table.h"
#include "standin/shared/testing.h"
#include "tests/formats/native/native_bytes.h"
#include "tests/formats/native/native_records.h"
#include "tests/support/dib_samples.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"

namespace {

constexpr auto kCreateMode = static_cast<WPARAM>(HostFileMode::SharedCreate);
constexpr std::string_view kOldBytes = "the file that was there";
constexpr int kCreationTime = 6;
constexpr int kRevisionTime = 7;

// An engine window, laid out for no printer so that the reference device is the same wherever the test runs, and a
// folder for its files.
class Saver {
public:
    explicit Saver(DWORD style = 0) : engine((UsePrinter(kNoPrinter), style)) {}

    void Insert(const wchar_t* text) const { REQUIRE(engine.Send(WLM_INSERTSTRING, 0, Param(text)) == 1); }

    // Answers the message's result; the file is doc.wld in the folder.
    LRESULT Save(UINT message = WLM_SAVENATIVEFILE, WPARAM wParam = kCreateMode) const {
        return engine.Send(message, wParam, Param(Path().c_str()));
    }
    std::wstring Path() const { return folder.PathOf(L"doc.wld"); }
    std::string Saved() const { return FileContents(Path()); }
    std::vector<WalkedRecord> Records() const { return WalkRecords(Saved()); }

    // The document information's texts as the engine holds them now, and its save counter.
    struct Info {
        std::array<std::wstring, kDocInfoTexts> Texts;
        u32 SaveCount = 0;
    };
    Info DocInfo() const {
        DocInfoBlock block{};
        REQUIRE(engine.Send(WLM_GETDOCINFO, 0, Param(&block)) == 1);
        Info info{.SaveCount = block.SaveCount};
        for (int index = 0; index < kDocInfoTexts; ++index) {
            const UniqueGlobal text(static_cast<HGLOBAL>(block.Texts[index]));
            if (const GlobalView<const wchar_t> chars{text.Get()}) info.Texts[index] = chars.Span().data();
        }
        return info;
    }

    static LPARAM Param(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }

    EngineWindow engine;
    ScratchFolder folder;
};

void SetFont(const EngineWindow& engine, const wchar_t* face, u16 points) {
    FontParam font{.Size = static_cast<u16>(points * kQuartersPerPoint)};
    lstrcpynW(font.Font.lfFaceName, face, LF_FACESIZE);
    const WPARAM parts = static_cast<WPARAM>(FormatPart::Face) | static_cast<WPARAM>(FormatPart::Size) |
                         static_cast<WPARAM>(FontSizeMode::QuarterPoints);
    REQUIRE(engine.Send(WLM_SETCHARFORMATEX, parts, reinterpret_cast<LPARAM>(&font)) == 1);
}

void InsertField(const EngineWindow& engine, u16 id, const wchar_t* name) {
    const FieldInsertBlock block{.Id = id, .Attributes = 0x20, .Name = name};
    REQUIRE(engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
}

// A font record: size, height, width, escapement and orientation 0, weight 400, the eight bytes from lfItalic to
// lfPitchAndFamily, the face in 32 units, and the entry's flag byte.
void FontRecord(NativeBytes& bytes, u16 size, i16 height, const std::array<u8, 8>& tail, std::wstring_view face) {
    bytes.Record(WLF_TAG_FONT).U16(size).U16(static_cast<u16>(height)).Zeros(6).U16(FW_NORMAL);
    for (const u8 value : tail) bytes.U8(value);
    for (const wchar_t unit : face) bytes.U16(unit);
    bytes.Zeros(2 * (LF_FACESIZE - face.size())).U8(0);
}

// The sixteen colours that a new document starts with.
constexpr std::array<COLORREF, 16> kDefaultColors{
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF, 0x00FFFF, 0xFFFFFF,
    0x7F0000, 0x7F7F00, 0x007F00, 0x7F007F, 0x00007F, 0x007F7F, 0x7F7F7F, 0xC0C0C0,
};

}  // namespace

// Worked out from the format by hand: what a save of a line with runs in two fonts, a colour, a tab, an input field
// and a picture must hold, byte for byte, whichever build writes it.
TEST_CASE("a small document is saved with exactly these bytes") {
    Saver saver;
    const EngineWindow& engine = saver.engine;
    saver.Insert(L"ab");
    SetFont(engine, L"Arial", 12);
    saver.Insert(L"cd");
    REQUIRE(engine.Send(WLM_SETCHARSTYLE, 255, RGB(255, 0, 0)) == 1);
    saver.Insert(L"\tef");
    REQUIRE(engine.Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Left), 1000) != kNoTabPosition);
    InsertField(engine, 11, L"City");
    const std::wstring bmp = WriteBmp(saver.folder, 2, 1);
    REQUIRE(engine.Send(WLM_INSERTPICTURE, 0, Saver::Param(bmp.c_str())) != 0);
    const u32 saveCount = saver.DocInfo().SaveCount;

    REQUIRE(saver.Save() == 1);
    const Saver::Info info = saver.DocInfo();

    NativeBytes expected;
    expected.Record(WLF_TAG_HEADER).U32(1).U32(0x000400DF).U32(saveCount);
    expected.Record(WLF_TAG_REFRES).U16(600).U16(600);
    expected.Record(WLF_TAG_SCREENRES).U16(96).U16(96);
    expected.Record(WLF_TAG_UNIT).U16(2540);
    expected.Record(WLF_TAG_PAGE).U16(635).U16(423).U16(20320).U16(27093).U16(1500);
    expected.Record(WLF_TAG_DOCINFO_TITLE + kCreationTime).Text(info.Texts[kCreationTime]);
    expected.Record(WLF_TAG_DOCINFO_TITLE + kRevisionTime).Text(info.Texts[kRevisionTime]);
    expected.Record(WLF_TAG_FONTCOUNT).U16(3);
    FontRecord(expected, 40, -81, {0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, VARIABLE_PITCH | FF_ROMAN},
               L"Tahoma");
    FontRecord(expected, 48, -100, {}, L"Arial");
    FontRecord(expected, 48, -100, {}, L"Arial");
    expected.Record(WLF_TAG_COLORS).U16(16);
    for (const COLORREF color : kDefaultColors) expected.U32(color);
    expected.Record(WLF_TAG_FIELDDATA).U16(11).U32(0).U32(0).Text(L"??").U8(0);
    expected.Record(WLF_TAG_FIELDNAME).U16(11).Text(L"City").U8(0);
    // The line's characters: the text, the tab, the field's and the picture's placeholders; the end mark is left out.
    expected.Record(WLF_TAG_LINE).U16(0x0094).Text(L"abcd\tef\x01\x04");
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(0).U16(0);
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(0).U16(1);
    expected.Record(WLF_TAG_TEXTRUN).U16(1).U16(1).U8(0).U8(5).U16(2);
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(5).U16(2);
    // The field: style, colour, font, width 1, its name of 4 characters as text, flags 0x28, one line.
    expected.Record(WLF_TAG_OBJECTRUN).U16(11).U8(0).U8(5).U16(2).U16(1).U16(4).U16(0x28).U8(1).Text(L"City");
    // The picture's record with its handles as zeros, the header size, then the packed bitmap of 2 by 1 pixels.
    expected.Record(WLF_TAG_DIB).U8(0).U8(5).U16(2).U16(2).U16(1).U16(0).U32(0).U16(2).U16(1).Zeros(30).U32(40);
    expected.U32(40).I32(2).I32(1).U16(1).U16(24).U32(BI_RGB).U32(8).Zeros(16).Raw(std::string(8, '\x7F'));
    // The run that holds the end mark alone, with the mark left out.
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(0).U8(0).U8(0).U16(0);
    expected.Record(WLF_TAG_TABS).U8(1).U8(0).I32(236).I32(1000).U8(0).U8(0);
    expected.Record(WLF_TAG_LINEEND);
    expected.End();

    const std::string saved = saver.Saved();
    CHECK(saved.starts_with(std::string("\x01\xC0\x0C\x00", 4)));
    CHECK(saved.substr(8, 4) == std::string("\xDF\x00\x04\x00", 4));
    CHECK(saved.ends_with(std::string("\x02\xC0\x00\x00", 4)));
    CHECK(TagsOf(WalkRecords(saved)) == TagsOf(WalkRecords(expected.Text())));
    CHECK(saved == expected.Text());
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
    CHECK(engine.Send(WLM_GETSAVEINFO) == 0);
}

TEST_CASE("an empty document is its opening, its tables and one empty line") {
    Saver saver;
    REQUIRE(saver.Save() == 1);
    const std::vector<u16> tags = TagsOf(saver.Records());
    const std::vector<u16> expected{WLF_TAG_HEADER,
                                    WLF_TAG_REFRES,
                                    WLF_TAG_SCREENRES,
                                    WLF_TAG_UNIT,
                                    WLF_TAG_PAGE,
                                    WLF_TAG_DOCINFO_TITLE + kCreationTime,
                                    WLF_TAG_DOCINFO_TITLE + kRevisionTime,
                                    WLF_TAG_FONTCOUNT,
                                    WLF_TAG_FONT,
                                    WLF_TAG_COLORS,
                                    WLF_TAG_LINE,
                                    WLF_TAG_TEXTRUN,
                                    WLF_TAG_LINEEND,
                                    WLF_TAG_END};
    CHECK(tags == expected);
    const std::vector<WalkedRecord> records = saver.Records();
    CHECK(RecordsTagged(records, WLF_TAG_LINE).front().Payload.size() == 2);
    CHECK(RecordsTagged(records, WLF_TAG_TEXTRUN).front().U16At(2) == 0);
}

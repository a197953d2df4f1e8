/*
 * Drives saves in the native format through an engine window and checks the bytes that reach the
 * file or the memory block. A Saver builds the window and a scratch folder; a test adds content by
 * messages, saves to doc.wld and reads the result back, as whole bytes or as walked records. One
 * test compares a document with bytes put together by hand, while the others each look at a
 * narrower rule, such as line selection, appending, the field table or large pictures. The tests
 * of failing file saves first put an old doc.wld in place and then require it to be unchanged.
 */
#include <doctest/doctest.h>

#include <array>
#include <string>
#include <utility>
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
    // The comma makes the printer choice run before the engine window is built. A call in the
    // constructor's body would come too late, because the members are initialised before the body
    // runs.
    explicit Saver(DWORD style = 0) : engine((UsePrinter(kNoPrinter), style)) {}

    void Insert(const wchar_t* text) const { REQUIRE(engine.Send(WLM_INSERTSTRING, 0, Param(text)) == 1); }

    // Answers the message's result; the file is doc.wld in the folder.
    LRESULT Save(UINT message = WLM_SAVENATIVEFILE, WPARAM wParam = kCreateMode) const {
        // The temporary string from Path() lives until the end of this full expression, so the
        // pointer stays valid until Send returns.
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
            // A text whose block gives no view leaves its string empty. The assignment takes a
            // bare pointer and copies up to the first null, so each text must be null-terminated;
            // the size of the block plays no part.
            if (const GlobalView<const wchar_t> chars{text.Get()}) info.Texts[index] = chars.Span().data();
        }
        return info;
    }

    static LPARAM Param(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }

    EngineWindow engine;
    ScratchFolder folder;
};

void SetFont(const EngineWindow& engine, const wchar_t* face, u16 points) {
    // The size is stored in quarters of a point: 12 points become 48, which is what the font
    // records of the byte-for-byte test expect. The QuarterPoints mode in the parts below must
    // agree with this unit.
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
    // The face is written in two-byte units, while line texts take one byte per character. Arial
    // fills 10 of the 64 bytes and gets 54 zeros. The face must not be longer than 32 units, or
    // the unsigned subtraction wraps.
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
    // The order of these steps fixes the numbers expected below: each change of font or colour
    // comes between two inserts, so it starts a new run and applies to what is inserted after it.
    saver.Insert(L"ab");
    SetFont(engine, L"Arial", 12);
    saver.Insert(L"cd");
    // RGB(255, 0, 0) is 0x0000FF as a COLORREF, which the starting table already holds at index 5.
    // So the table stays at sixteen entries and the runs from here on carry colour 5.
    REQUIRE(engine.Send(WLM_SETCHARSTYLE, 255, RGB(255, 0, 0)) == 1);
    saver.Insert(L"\tef");
    REQUIRE(engine.Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Left), 1000) != kNoTabPosition);
    InsertField(engine, 11, L"City");
    const std::wstring bmp = WriteBmp(saver.folder, 2, 1);
    REQUIRE(engine.Send(WLM_INSERTPICTURE, 0, Saver::Param(bmp.c_str())) != 0);
    // The header must carry the counter as it stood before the save, so it is read here. The two
    // time texts are compared with what the engine holds after the save, so they are read again
    // below.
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
    // 12 points at the reference device's 600 dots per inch are 12 * 600 / 72 = 100 dots, negative
    // because it is a character height. The entry stands twice: "cd" uses font 1 and the content
    // after the colour change uses font 2, and equal entries are not merged.
    FontRecord(expected, 48, -100, {}, L"Arial");
    FontRecord(expected, 48, -100, {}, L"Arial");
    expected.Record(WLF_TAG_COLORS).U16(16);
    for (const COLORREF color : kDefaultColors) expected.U32(color);
    expected.Record(WLF_TAG_FIELDDATA).U16(11).U32(0).U32(0).Text(L"??").U8(0);
    expected.Record(WLF_TAG_FIELDNAME).U16(11).Text(L"City").U8(0);
    // The line's characters: the text, the tab, the field's and the picture's placeholders; the end mark is left out.
    expected.Record(WLF_TAG_LINE).U16(0x0094).Text(L"abcd\tef\x01\x04");
    // The second number is the run's length in characters: 2, 2, 1 and 2 make up "abcd", the tab
    // and "ef". The tab has a run to itself, marked by a 1 in the first number. The last number is
    // the index into the font records above.
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(0).U16(0);
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(0).U16(1);
    expected.Record(WLF_TAG_TEXTRUN).U16(1).U16(1).U8(0).U8(5).U16(2);
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(5).U16(2);
    // The field: style, colour, font, width 1, its name of 4 characters as text, flags 0x28, one line.
    expected.Record(WLF_TAG_OBJECTRUN).U16(11).U8(0).U8(5).U16(2).U16(1).U16(4).U16(0x28).U8(1).Text(L"City");
    // The picture's record with its handles as zeros, the header size, then the packed bitmap of 2 by 1 pixels.
    expected.Record(WLF_TAG_DIB).U8(0).U8(5).U16(2).U16(2).U16(1).U16(0).U32(0).U16(2).U16(1).Zeros(30).U32(40);
    // A row of 2 pixels at 24 bits is 6 bytes, padded to 8, which gives both the image size and
    // the count of 0x7F bytes, padding included. The 16 zeros are the last four fields of the
    // 40-byte bitmap header.
    expected.U32(40).I32(2).I32(1).U16(1).U16(24).U32(BI_RGB).U32(8).Zeros(16).Raw(std::string(8, '\x7F'));
    // The run that holds the end mark alone, with the mark left out.
    expected.Record(WLF_TAG_TEXTRUN).U16(0).U16(0).U8(0).U8(0).U16(0);
    // The tab's position appears twice, in reference dots and in hundredths of a millimetre: 1000
    // * 600 / 2540 is 236 after rounding down.
    expected.Record(WLF_TAG_TABS).U8(1).U8(0).I32(236).I32(1000).U8(0).U8(0);
    expected.Record(WLF_TAG_LINEEND);
    expected.End();

    const std::string saved = saver.Saved();
    // These literals do not pass through NativeBytes, so they also pin down the layout that it
    // produces. A record opens with a two-byte tag and a two-byte payload length, low byte first:
    // tag 0xC001 with 12 bytes here, and tag 0xC002 with none at the end. Offset 8 skips those 4
    // bytes and the line count.
    CHECK(saved.starts_with(std::string("\x01\xC0\x0C\x00", 4)));
    CHECK(saved.substr(8, 4) == std::string("\xDF\x00\x04\x00", 4));
    CHECK(saved.ends_with(std::string("\x02\xC0\x00\x00", 4)));
    // Comparing the tags separately shows which record is missing or out of place when the
    // comparison of all bytes fails.
    CHECK(TagsOf(WalkRecords(saved)) == TagsOf(WalkRecords(expected.Text())));
    CHECK(saved == expected.Text());
    CHECK(engine.Send(WLM_GETMODIFIED) == 0);
    CHECK(engine.Send(WLM_GETSAVEINFO) == 0);
}

TEST_CASE("an empty document is its opening, its tables and one empty line") {
    Saver saver;
    REQUIRE(saver.Save() == 1);
    const std::vector<u16> tags = TagsOf(saver.Records());
    // The field records are left out altogether when there are no fields, but the font and colour
    // tables are written even here, since the one empty run still refers to them.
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
    // The two bytes are the line's flags, with no characters after them because the end mark is
    // not written. The run that holds the mark is still present, with a length of 0.
    CHECK(RecordsTagged(records, WLF_TAG_LINE).front().Payload.size() == 2);
    CHECK(RecordsTagged(records, WLF_TAG_TEXTRUN).front().U16At(2) == 0);
}

namespace {

constexpr const wchar_t* kTenLines = L"line 1\rline 2\rline 3\rline 4\rline 5\rline 6\rline 7\rline 8\rline 9\rline 10";

std::vector<std::string> LineTexts(const std::vector<WalkedRecord>& records) {
    std::vector<std::string> texts;
    // The first two bytes of a line record are its flags. The rest is one byte per character, so
    // placeholders of fields and pictures turn up in the result as well.
    for (const WalkedRecord& line : RecordsTagged(records, WLF_TAG_LINE)) texts.push_back(line.Payload.substr(2));
    return texts;
}

constexpr WPARAM kSelectionOnly = 0x10;

// A file that this process holds open without sharing it.
struct HeldFile {
    HeldFile() = default;
    // The destructor closes the handle, so a copy would close it a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() {
        // CreateFileW answers INVALID_HANDLE_VALUE on failure, which is also the starting value,
        // so neither an unused holder nor a failed open leads to a close.
        if (Handle != INVALID_HANDLE_VALUE) CloseHandle(Handle);
    }
    HANDLE Handle = INVALID_HANDLE_VALUE;
};

}  // namespace

TEST_CASE("a selection is saved from its first line up to the line before its last, or as its one line") {
    struct Case {
        const char* Name;
        const wchar_t* Text;
        u32 CaretLine;
        WPARAM Column;  // on the caret line, a distance
        LPARAM Lines;
        std::vector<std::string> Written;
    };
    const Case cases[] = {
        {"lines 5 to 8", kTenLines, 4, 2, 3, {"line 5", "line 6", "line 7"}},
        {"the same, selected upwards", kTenLines, 7, 2, -3, {"line 5", "line 6", "line 7"}},
        {"within one line", kTenLines, 2, 3, 0, {"line 3"}},
        // The header's count of 0 lines must be put right though the document has only the line written.
        {"within the only line", L"only line", 0, 3, 0, {"only line"}},
    };
    for (const Case& each : cases) {
        CAPTURE(each.Name);
        Saver saver;
        saver.Insert(each.Text);
        REQUIRE(saver.engine.Send(WLM_SETCARETPOS, 0, each.CaretLine) == 1);
        REQUIRE(saver.engine.Send(WLM_SELECTFROMCARET, each.Column, each.Lines) == 1);
        REQUIRE(saver.Save(WLM_SAVENATIVEFILEEX, kSelectionOnly) == 1);
        const std::vector<WalkedRecord> records = saver.Records();
        CHECK(LineTexts(records) == each.Written);
        // The header counts the lines written, not those of the document: 3 of 10 in the first two
        // cases.
        CHECK(records.front().U32At(0) == each.Written.size());
        CHECK(RecordsTagged(records, WLF_TAG_LINEEND).size() == each.Written.size());
    }
}

// Only the options that the writer knows count, and none of them turns the file name into a block to write into.
TEST_CASE("the writer's options choose the header and the lines, and never the target") {
    // No options, the append header, memory for a file name, and bits that mean nothing.
    constexpr std::array<std::pair<WPARAM, u16>, 4> kCases{{
        {0, WLF_TAG_HEADER},
        {0x80, WLF_TAG_APPENDHEADER},
        {0x08, WLF_TAG_HEADER},
        {0x01 | 0x04 | 0x20 | 0x40 | 0x100, WLF_TAG_HEADER},
    }};
    for (const auto& [options, headerTag] : kCases) {
        CAPTURE(options);
        Saver saver;
        saver.Insert(L"one\rtwo");
        REQUIRE(saver.Save(WLM_SAVENATIVEFILEEX, options) == 1);
        // Records reads doc.wld back, so this also shows that the memory option, 0x08, still
        // treated lParam as a file name.
        const std::vector<WalkedRecord> records = saver.Records();
        CHECK(records.front().Tag == headerTag);
        CHECK(records.front().U32At(0) == 2);
        CHECK(LineTexts(records) == std::vector<std::string>{"one", "two"});
        CHECK(records.back().Tag == WLF_TAG_END);
    }
}

TEST_CASE("a save into memory with no variable to receive the block answers 0 and tells the parent") {
    Saver saver;
    saver.Insert(L"text");
    // Drops the notifications that the insert caused, so that the comparison below sees those of
    // the save alone.
    saver.engine.TakeCodes();
    CHECK(saver.engine.Send(WLM_SAVEPART, 0, 0) == 0);
    CHECK(saver.engine.TakeCodes() == Codes{WLN_SAVEERROR2});
    CHECK(saver.engine.Send(WLM_GETMODIFIED) == 1);
}

// The file's closing record is written over, so that the second document follows the first.
TEST_CASE("a save that appends to a native file writes its document over the file's end record") {
    Saver saver;
    saver.Insert(L"first");
    REQUIRE(saver.Save() == 1);
    const std::string first = saver.Saved();
    saver.Insert(L" and more");
    REQUIRE(saver.Save(WLM_SAVENATIVEFILE, static_cast<WPARAM>(OF_SHARE_DENY_NONE | 4)) == 1);
    const std::string both = saver.Saved();
    // The end record is just its 4 bytes of tag and length. Everything before it must survive the
    // append untouched.
    CHECK(both.starts_with(first.substr(0, first.size() - 4)));
    const std::vector<WalkedRecord> records = WalkRecords(both);
    CHECK(RecordsTagged(records, WLF_TAG_HEADER).size() == 2);
    CHECK(RecordsTagged(records, WLF_TAG_END).size() == 1);
    // The appended part is the whole document as it now stands, not just the text added since the
    // first save.
    CHECK(LineTexts(records) == std::vector<std::string>{"first", "first and more"});
}

TEST_CASE("the lines of a paragraph share its tab table, which follows the runs of its first line") {
    Saver saver;
    saver.Insert(L"first paragraph\r");
    saver.Insert(L"a paragraph long enough to be wrapped into several lines of an inch each");
    // 2540 hundredths of a millimetre are one inch, narrow enough to wrap the second paragraph.
    // The caret is still in that paragraph after the inserts, so the tab stop goes there and the
    // first paragraph gets no table.
    REQUIRE(saver.engine.Send(WLM_SETTEXTAREA, 0, MAKELONG(2540, 0)) == 0);
    REQUIRE(saver.engine.Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Right), 1000) != kNoTabPosition);
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> records = saver.Records();
    const std::vector<WalkedRecord> lines = RecordsTagged(records, WLF_TAG_LINE);
    // One line belongs to the first paragraph, so this asks for at least three from the wrapped
    // one. Its first line is therefore lines[1], and the line end at index 1 closes that same
    // line.
    REQUIRE(lines.size() > 3);
    const std::vector<WalkedRecord> tables = RecordsTagged(records, WLF_TAG_TABS);
    REQUIRE(tables.size() == 1);
    // Between the wrapped paragraph's first line and its line end, after its runs.
    CHECK(tables[0].Offset > lines[1].Offset);
    CHECK(tables[0].Offset < RecordsTagged(records, WLF_TAG_LINEEND)[1].Offset);
    CHECK(tables[0].Payload == NativeBytes().U8(1).U8(0).I32(236).I32(1000).U8(1).U8(0).Text());
    // Bit 0x80 of the flags must be clear on the first paragraph's line and set on every line of
    // the wrapped paragraph, not just on the one that carries the table.
    for (const WalkedRecord& line : lines) CHECK(((line.U16At(0) & 0x80) != 0) == (line.Offset > lines[0].Offset));
}

TEST_CASE("the field table is saved from its second entry on, each entry as its data and then its name") {
    Saver saver;
    InsertField(saver.engine, 11, L"First");
    InsertField(saver.engine, 12, L"Second");
    InsertField(saver.engine, 13, L"Third");
    REQUIRE(saver.engine.Send(WLM_SETFIELDDATA, 12, Saver::Param(L"Berlin")) == 1);
    // Three inserted fields with a last index of 3 take the indices 1 to 3. Index 0 is thus an
    // entry that the test did not insert, and it must not show up in the file.
    REQUIRE(saver.engine.Send(WLM_GETLASTFIELDINDEX) == 3);
    REQUIRE(saver.Save() == 1);
    std::vector<std::string> fields;
    // Both kinds are collected in one list in file order, so the comparison also proves that data
    // and name alternate. Two separate lists would not show that.
    for (const WalkedRecord& record : saver.Records()) {
        if (record.Tag == WLF_TAG_FIELDDATA || record.Tag == WLF_TAG_FIELDNAME) fields.push_back(record.Payload);
    }
    const auto data = [](u16 id, std::wstring_view text) {
        return NativeBytes().U16(id).U32(0).U32(0).Text(text).U8(0).Text();
    };
    const auto name = [](u16 id, std::wstring_view text) { return NativeBytes().U16(id).Text(text).U8(0).Text(); };
    CHECK(fields == std::vector{data(11, L"??"), name(11, L"First"), data(12, L"Berlin"), name(12, L"Second"),
                                data(13, L"??"), name(13, L"Third")});
}

TEST_CASE("a character beyond Latin-1 is saved as a question mark, in the text and in the tables") {
    Saver saver;
    saver.Insert(L"a\u0416b\u00E9");
    InsertField(saver.engine, 11, L"N\u0100me");
    DocInfoBlock info{};
    // This message takes plain string pointers in the slots that WLM_GETDOCINFO fills with global
    // handles.
    info.Texts[0] = const_cast<wchar_t*>(L"T\u20ACtle");
    REQUIRE(saver.engine.Send(WLM_SETDOCINFO, 0, Saver::Param(&info)) == 1);
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> records = saver.Records();
    // U+00E9 is within Latin-1 and keeps its value as the byte 0xE9, while U+0416 becomes a
    // question mark. The closing 0x01 is the placeholder of the field inserted after the text.
    CHECK(LineTexts(records).front() == "a?b\xE9\x01");
    CHECK(RecordsTagged(records, WLF_TAG_DOCINFO_TITLE).front().Payload == "T?tle");
    // The explicit length of 5 keeps the terminating null in the comparison; without it the string
    // would end before the null.
    CHECK(RecordsTagged(records, WLF_TAG_FIELDNAME).front().Payload.substr(2) == std::string("N?me\0", 5));
}

TEST_CASE("a save that cannot be completed answers 0, tells the parent and leaves the old file as it was") {
    struct Case {
        const char* Name;
        void (*Arrange)(const std::wstring& path, HeldFile& holder);
        int Code;
    };
    const Case cases[] = {
        {"every write fails", [](const std::wstring&, HeldFile&) { SharedStandin().FailFileWrites(1); },
         WLN_SAVEERROR2},
        // Whether the file is there, whether it may be written, then the new file beside it.
        {"the new file cannot be opened", [](const std::wstring&, HeldFile&) { SharedStandin().FailFileOpen(3); },
         WLN_SAVEERROR2},
        {"another program holds the file",
         [](const std::wstring& path, HeldFile& holder) {
             // A share mode of 0 makes further opens of the file fail, even those from this same
             // process, until the holder closes it.
             holder.Handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         },
         WLN_SAVEERROR6},
    };
    for (const Case& each : cases) {
        CAPTURE(each.Name);
        Saver saver;
        saver.Insert(L"new text");
        saver.folder.Write(L"doc.wld", kOldBytes);
        saver.engine.TakeCodes();
        {
            // The holder must be gone before Saved() reads the file below, or its exclusive handle
            // would block that read too.
            HeldFile holder;
            each.Arrange(saver.Path(), holder);
            // A CHECK lets the test go on to the Reset below when it fails. A REQUIRE would leave
            // the block at once, with the arranged failures still in force.
            CHECK(saver.Save() == 0);
            SharedStandin().Reset();
        }
        const Codes codes = saver.engine.TakeCodes();
        REQUIRE_FALSE(codes.empty());
        // Other notifications may come before the error, so just the last one is compared.
        CHECK(codes.back() == each.Code);
        CHECK(saver.Saved() == kOldBytes);
        // The new content is first written to a file beside the old one, and a count of 1 shows
        // that this file was removed again.
        CHECK(saver.folder.FileCount() == 1);
        CHECK(saver.engine.Send(WLM_GETMODIFIED) == 1);
    }
}

TEST_CASE("a document image in memory is measured by WLM_GETSAVEINFO until a file is saved") {
    Saver saver;
    saver.Insert(L"in memory");
    HGLOBAL received = nullptr;
    REQUIRE(saver.engine.Send(WLM_SAVEPART, 0, Saver::Param(&received)) == 1);
    const UniqueGlobal image(received);
    const auto size = static_cast<size_t>(saver.engine.Send(WLM_GETSAVEINFO));
    const GlobalView<const char> bytes(image.Get());
    // The block may be larger than the document in it, so the walk is limited to the reported
    // size. That size has to fit the block before a view of that length is formed.
    REQUIRE(size <= bytes.Span().size());
    const std::vector<WalkedRecord> records = WalkRecords({bytes.Span().data(), size});
    CHECK(records.front().Tag == WLF_TAG_HEADER);
    CHECK(records.back().Tag == WLF_TAG_END);
    CHECK(LineTexts(records) == std::vector<std::string>{"in memory"});
    REQUIRE(saver.Save() == 1);
    CHECK(saver.engine.Send(WLM_GETSAVEINFO) == 0);
}

// In the normal layout too, where the panes are hidden but keep their documents.
TEST_CASE("the header and footer panes' documents are saved as native images of their own") {
    Saver saver(WLS_BROADCAST);
    saver.Insert(L"body");
    // Edit targets 1 and 2 lead the inserts to the header and the footer. Target 0 returns to the
    // body before the save.
    for (const auto& [target, text] : {std::pair{1, L"head"}, std::pair{2, L"foot"}}) {
        saver.engine.Send(WLM_SETEDITTARGET, target);
        saver.Insert(text);
    }
    saver.engine.Send(WLM_SETEDITTARGET, 0);
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> records = saver.Records();
    const std::vector<u16> tags = TagsOf(records);
    const auto header = std::ranges::find(tags, WLF_TAG_HEADERDOC);
    REQUIRE(header != tags.end());
    CHECK(*std::next(header) == WLF_TAG_FOOTERDOC);
    CHECK(*std::next(header, 2) == WLF_TAG_LINE);
    for (const auto& [tag, text] : {std::pair{WLF_TAG_HEADERDOC, "head"}, std::pair{WLF_TAG_FOOTERDOC, "foot"}}) {
        const WalkedRecord pane = RecordsTagged(records, tag).front();
        // The payload starts with a four-byte length of the image that follows, so it counts
        // everything except itself.
        CHECK(pane.U32At(0) == pane.Payload.size() - 4);
        const std::vector<WalkedRecord> image = WalkRecords(std::string_view(pane.Payload).substr(4));
        CHECK(image.front().Tag == WLF_TAG_HEADER);
        CHECK(LineTexts(image) == std::vector<std::string>{text});
    }
    // The panes' lines lie inside the payloads of their records, so walking the outer file must
    // find the body's line alone.
    CHECK(LineTexts(records) == std::vector<std::string>{"body"});
}

TEST_CASE("a picture larger than a record goes in pieces that put its bitmap back together") {
    Saver saver;
    constexpr int kWidth = 200;
    constexpr int kHeight = 150;
    const std::wstring bmp = WriteBmp(saver.folder, kWidth, kHeight);
    REQUIRE(saver.engine.Send(WLM_INSERTPICTURE, 0, Saver::Param(bmp.c_str())) != 0);
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> pieces = RecordsTagged(saver.Records(), WLF_TAG_DIBX);
    REQUIRE(pieces.size() == 2);
    // 65535 is the largest payload that a two-byte length can express. The bitmap has 40 + 200 * 3
    // * 150 = 90040 bytes, so it needs a second piece.
    CHECK(pieces[0].Payload.size() == 65535);
    CHECK(pieces[0].U32At(48) == sizeof(BITMAPINFOHEADER));
    // The picture head stands in the first piece alone; the second continues the bitmap from its
    // first byte.
    const std::string dib = pieces[0].Payload.substr(kPictureHeadSize) + pieces[1].Payload;
    // Rows of 200 pixels take 600 bytes, a multiple of 4, so there is no padding. Another width
    // may need it added here.
    constexpr size_t kPixels = kWidth * 3 * kHeight;
    REQUIRE(dib.size() == sizeof(BITMAPINFOHEADER) + kPixels);
    CHECK(dib.substr(sizeof(BITMAPINFOHEADER)) == std::string(kPixels, '\x7F'));
    CHECK(RecordsTagged(saver.Records(), WLF_TAG_DIB).empty());
}

TEST_CASE("a window that its parent destroys while it hears of the progress ends the save, and leaves nothing") {
    for (const bool memory : {false, true}) {
        CAPTURE(memory);
        Saver saver;
        std::wstring lines;
        for (int line = 0; line < 300; ++line) lines += L"new text\r";
        saver.Insert(lines.c_str());
        saver.folder.Write(L"doc.wld", kOldBytes);
        const HWND window = saver.engine.Window();
        // The progress is told at the start and after every hundredth of the lines: the window goes in the middle.
        int told = 0;
        saver.engine.Parent().Answer([window, &told](Notification notification) {
            // The equality keeps DestroyWindow to a single call. The check for exactly 50
            // afterwards shows that no more progress was reported once the window was gone.
            if (notification.Code == WLN_STATUSTEXT && ++told == 50) DestroyWindow(window);
            return 0;
        });
        HGLOBAL received = nullptr;
        CHECK((memory ? saver.engine.Send(WLM_SAVEPART, 0, Saver::Param(&received)) : saver.Save()) == 0);
        CHECK(told == 50);
        CHECK_FALSE(IsWindow(window));
        CHECK(received == nullptr);
        CHECK(saver.Saved() == kOldBytes);
        CHECK(saver.folder.FileCount() == 1);
    }
}

namespace {

WNDPROC paneProcedure = nullptr;

LRESULT CALLBACK RefusingPane(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Answers 0, as the engine does for a part that it could not save. Other messages go on to the
    // pane's own procedure, so the pane otherwise works as usual.
    if (message == WLM_SAVEPART) return 0;
    return CallWindowProcW(paneProcedure, window, message, wParam, lParam);
}

}  // namespace

TEST_CASE("a pane that does not give its document fails the save, which leaves the old file") {
    Saver saver(WLS_BROADCAST);
    saver.Insert(L"body");
    saver.folder.Write(L"doc.wld", kOldBytes);
    std::array<HWND, 2> panes{};
    saver.engine.Send(WLM_GETPANEWINDOWS, 0, Saver::Param(panes.data()));
    // The result of the message is not looked at, so this is what shows that the array, null until
    // then, was filled.
    REQUIRE(panes[1]);
    paneProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(panes[1], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RefusingPane)));
    saver.engine.TakeCodes();
    CHECK(saver.Save() == 0);
    CHECK(saver.engine.TakeCodes().back() == WLN_SAVEERROR2);
    CHECK(saver.Saved() == kOldBytes);
    // Gives the pane its own procedure back before the Saver is destroyed. The checks above do not
    // stop the test when they fail, so this line is still reached.
    SetWindowLongPtrW(panes[1], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(paneProcedure));
}

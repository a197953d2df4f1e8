// Native files whose values cannot be trusted: each loads into a sound document or is refused, and nothing that the
// file says becomes a handle, a divisor or a length beyond what its records hold.
#include <doctest/doctest.h>

#include <functional>

#include "core/fields/field_table.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "tests/formats/native/native_read_fixture.h"
#include "tests/fuzz/native_seeds.h"

namespace {

// The line flags that TextLine uses by default; the cases add 0x0080 for a tab table and 0x0300
// for spacing.
constexpr u16 kFlags = 0x0014;

NativeBytes Opened(u32 lines = 1) {
    NativeBytes bytes;
    bytes.Opening(lines);
    return bytes;
}

// One case: an image that must load despite its bad values, and the check of its own that is made
// on the engine after the general CheckDocument.
struct Mend {
    const char* Name;
    Bytes Image;
    std::function<void(Engine&)> Check;
};

// Each image's last line joins the closing line, whose end mark keeps a run of its own.
std::vector<Mend> Mends() {
    std::vector<Mend> mends;
    {
        NativeBytes bytes;
        // Written out rather than begun with Opening, which would put good resolutions and a good
        // unit first. The field and the tab stop come after the zeros, so they are read while
        // these are in force.
        bytes.Record(WLF_TAG_HEADER).U32(1).U32(0x000400DF).U32(0);
        bytes.Record(WLF_TAG_REFRES).U16(0).U16(0).Record(WLF_TAG_SCREENRES).U16(0).U16(0);
        bytes.Record(WLF_TAG_UNIT).U16(0).Record(WLF_TAG_FONTCOUNT).U16(1);
        AddFont(bytes, L"Arial");
        bytes.Record(WLF_TAG_LINE).U16(kFlags | 0x0080).Text(L"a\x01");
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(1).U8(0).U8(0).U16(0);
        bytes.Record(WLF_TAG_OBJECTRUN).U16(10).U8(0).U8(0).U16(0).U16(50).U16(0).U16(0).U8(1);
        bytes.Record(WLF_TAG_TABS).U8(1).U8(0).I32(100).I32(100).U8(0).U8(0).Record(WLF_TAG_LINEEND);
        mends.push_back({"resolutions and a unit of 0", bytes.End().Bytes(), [](Engine& engine) {
                             // The image holds no 2540, so this is the engine's own value in place
                             // of the 0.
                             CHECK(engine.View.Unit == 2540);
                             CHECK(RunsOfLine(engine, 0) == RunList{{0, 1}, {10, 1}, {0, 1}});
                         }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"ab");
        // Type 9 is not taken over: the two characters become plain text of type 0 and share a run
        // with the end mark, 2 + 1 = 3.
        bytes.Record(WLF_TAG_TEXTRUN).U16(9).U16(2).U8(0).U8(0).U16(0).Record(WLF_TAG_LINEEND);
        mends.push_back({"a text run of an object's type", bytes.End().Bytes(), [](Engine& engine) {
                             CHECK(RunsOfLine(engine, 0) == RunList{{0, 3}});
                         }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"\x04\x05");
        for (const u16 type : {6, 7}) {
            // Nothing but the type calls these a picture and an object, as no picture or object
            // data comes with them; both characters stay as text, and with the end mark make 3.
            bytes.Record(WLF_TAG_OBJECTRUN).U16(type).U8(0).U8(0).U16(0).U16(10).U16(0).U16(0).U8(0);
        }
        bytes.Record(WLF_TAG_LINEEND);
        mends.push_back(
            {"object runs of a picture's and an embedded object's type", bytes.End().Bytes(), [](Engine& engine) {
                 CHECK(RunsOfLine(engine, 0) == RunList{{0, 3}});
             }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_FONTCOUNT).U16(1);
        AddFont(bytes, L"Arial");
        AddFont(bytes, L"Courier New");
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"ab");
        // The run's last field asks for the second font, which the count of 1 leaves out, so the
        // check expects the first.
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(0).U8(0).U16(1).Record(WLF_TAG_LINEEND);
        mends.push_back({"more fonts than the count", bytes.End().Bytes(), [](Engine& engine) {
                             const LineRef line = LineNumber(engine, 0);
                             const RunRef run = RunAt(engine, line->FirstRun());
                             // Comparing from data() stops at the first zero, so anything in the
                             // face's buffer behind the name does not count.
                             CHECK(FaceOfAtom(engine.Doc.Fonts->At(run->Format.Font)->Face).data() ==
                                   std::wstring(L"Arial"));
                         }});
    }
    {
        NativeBytes bytes = Opened();
        // No line is open yet, so these records have nothing to belong to. The line end among them
        // must not count as the one line that the header announces, or "ab" would be left unread.
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(5).U8(0).U8(0).U16(0);
        bytes.Record(WLF_TAG_METAFILE).Zeros(48).U32(static_cast<u32>(SampleMetafile().size())).Raw(SampleMetafile());
        bytes.Record(WLF_TAG_LINEEND).TextLine(L"ab");
        mends.push_back({"runs before any line", bytes.End().Bytes(), [](Engine& engine) {
                             CHECK(LineTexts(engine) == Texts{L"ab"});
                             CHECK(engine.Doc.Metafiles.size() == 0);
                         }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_COLORS).U16(200).U32(0x0000FF).U32(0x00FF00);
        bytes.Record(WLF_TAG_LINE).U16(kFlags | 0x0080).Text(L"ab");
        // A stop takes 10 bytes (two 32-bit values and two single bytes), so this record holds
        // one, not 90. The first byte of the table in the heap is the count.
        bytes.Record(WLF_TAG_TABS).U8(90).U8(0).I32(100).I32(100).U8(0).U8(0);
        bytes.Record(WLF_TAG_LINEEND);
        mends.push_back(
            {"counts of colours and tab stops beyond their records", bytes.End().Bytes(), [](Engine& engine) {
                 CHECK(engine.Doc.ColorCount() == 2);
                 const VMemView<u8> table(engine.Heap, LineNumber(engine, 0)->TabTable);
                 CHECK(table.Span()[0] == 1);
             }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"abcdef");
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(2).U8(1).U8(0).U16(0);
        // Type 1 covers a single character whatever its length of 3 says, and the 3 characters
        // left over get a run of type 0: 2 + 1 + 3 = 6.
        bytes.Record(WLF_TAG_TEXTRUN).U16(1).U16(3).U8(0).U8(0).U16(0);
        bytes.Record(WLF_TAG_LINEEND);
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"xy");
        // The 100 is cut to the 2 characters there are, which with the end mark make 3; the field
        // run after it finds no character and is dropped.
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(100).U8(0).U8(0).U16(0);
        bytes.Record(WLF_TAG_OBJECTRUN).U16(10).U8(0).U8(0).U16(0).U16(50).U16(0).U16(0).U8(1);
        bytes.Record(WLF_TAG_LINEEND);
        mends.push_back({"runs shorter and longer than their line", bytes.End().Bytes(), [](Engine& engine) {
                             CHECK(RunsOfLine(engine, 0) == RunList{{0, 2}, {1, 1}, {0, 3}});
                             CHECK(RunsOfLine(engine, 1) == RunList{{0, 3}});
                         }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"\x01");
        bytes.Record(WLF_TAG_OBJECTRUN).U16(10).U8(0).U8(0).U16(0).U16(50).U16(900).U16(0x0008).U8(1).Text(L"NA");
        bytes.Record(WLF_TAG_OBJECT2).U16(0).U8(0).U8(0).U16(0).U16(9).U16(9).U16(0).U32(0xDEADBEEF);
        bytes.Record(WLF_TAG_LINEEND);
        mends.push_back({"an object's text shorter than its length says", bytes.End().Bytes(), [](Engine& engine) {
                             CHECK(RunsOfLine(engine, 0) == RunList{{10, 1}, {0, 1}});
                             CHECK(FieldTableFind(engine, L"NA") == 10);
                         }});
    }
    {
        NativeBytes bytes = Opened();
        bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(L"\x01\x05");
        bytes.Record(WLF_TAG_OBJECTRUN).U16(5).U8(0).U8(9).U16(0).U16(50).U16(2).U16(0xFFFF).U8(0xFF).Text(L"zz");
        bytes.Record(WLF_TAG_OBJECT2).U16(0).U8(0).U8(0).U16(0).U16(9).U16(9).U16(0).U32(0xDEADBEEF);
        bytes.Record(WLF_TAG_LINEEND);
        mends.push_back(
            {"a drawing and an embedded object name no handles of the file", bytes.End().Bytes(), [](Engine& engine) {
                 CHECK(RunsOfLine(engine, 0) == RunList{{5, 1}, {7, 1}, {0, 1}});
                 for (RunRef& run : RunsOf(engine, *LineNumber(engine, 0))) {
                     if (!run->IsObject()) continue;
                     const VMemView<u8> record(engine.Heap, run->ObjectHandle);
                     ByteReader reader(record.Span());
                     // The four bytes at offset 10 of the stored record must be 0 for both
                     // objects, so neither the 0xFFFF of the one nor the 0xDEADBEEF of the other
                     // got there.
                     reader.Skip(10);
                     CHECK(reader.U16() == 0);
                     CHECK(reader.U16() == 0);
                 }
             }});
    }
    {
        NativeBytes bytes = Opened(3);
        bytes.Record(WLF_TAG_LINE).U16(kFlags | 0x0080).Text(L"a");
        // The stop at 50 has the unknown kind 12 and is dropped; those at 300 and 100 are kept in
        // ascending order, which leaves a count of 2.
        bytes.Record(WLF_TAG_TABS).U8(3).U8(0).I32(50).I32(50).U8(12).U8(0).I32(300).I32(300).U8(0).U8(0);
        bytes.I32(100).I32(100).U8(1).U8(0).Record(WLF_TAG_LINEEND);
        bytes.TextLine(L"b");
        // The flag for a tab table stands without a table record, which asks for the table of the
        // line before, and that line has none. 0x0300 sets both spacing bits, a value that is read
        // as single.
        bytes.Record(WLF_TAG_LINE).U16(kFlags | 0x0080 | 0x0300).Text(L"c").Record(WLF_TAG_LINEEND);
        mends.push_back({"tab stops out of order or of no kind, a table two lines back, a fourth spacing",
                         bytes.End().Bytes(), [](Engine& engine) {
                             const VMemView<u8> table(engine.Heap, LineNumber(engine, 0)->TabTable);
                             ByteReader stops(table.Span());
                             CHECK(stops.U8() == 2);
                             stops.Skip(1);
                             CHECK(stops.I32() == 100);
                             stops.Skip(6);
                             CHECK(stops.I32() == 300);
                             // The third line would share a table that only a line not next to it holds.
                             CHECK(LineNumber(engine, 2)->TabTable == VHandle::None);
                             CHECK_FALSE(LineNumber(engine, 2)->Has(LineFlag::HasTabTable));
                             CHECK(LineNumber(engine, 2)->Spacing() == LineSpacing::Single);
                         }});
    }
    {
        NativeBytes bytes = Opened(2);
        bytes.Record(WLF_TAG_LINE).U16(kFlags);
        // Both runs have length 0. The style 1 comes from the first, but its type 2 gives way to
        // text. The header gives 2 lines so that this one is not the closing line.
        bytes.Record(WLF_TAG_TEXTRUN).U16(2).U16(0).U8(1).U8(0).U16(0);
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(0).U8(2).U8(0).U16(0).Record(WLF_TAG_LINEEND);
        bytes.TextLine(L"b");
        mends.push_back(
            {"a line without characters takes the format of its first run", bytes.End().Bytes(), [](Engine& engine) {
                 const RunRef run = RunAt(engine, LineNumber(engine, 0)->FirstRun());
                 CHECK(run->Type == RunType::Text);
                 CHECK(run->Format.Style == 1);
             }});
    }
    return mends;
}

}  // namespace

TEST_CASE("file values that cannot be trusted are held to what the document can take") {
    for (const Mend& mend : Mends()) {
        CAPTURE(mend.Name);
        EngineWindow window;
        CHECK(Load(window, mend.Image) == 1);
        {
            HeldRow row(window.Window());
            CHECK(CheckDocument(*row) == "");
            mend.Check(*row);
        }
        // Records can look right and still fail at the first edit, so typing and deleting are
        // followed by the same check.
        window.Send(WM_CHAR, L'x', 1);
        window.Send(WLM_SETCARETPOS, 0, 0);
        window.Send(WM_KEYDOWN, VK_DELETE, 0);
        HeldRow row(window.Window());
        CHECK(CheckDocument(*row) == "");
    }
}

TEST_CASE("a field text without its terminator fails the load, which leaves an empty document") {
    for (const u16 tag : {WLF_TAG_FIELDDATA, WLF_TAG_FIELDNAME}) {
        CAPTURE(tag);
        NativeBytes bytes = Opened();
        // A complete field record comes first, so the load fails only after it has taken something
        // in.
        bytes.Record(WLF_TAG_FIELDDATA).U16(10).U32(0).U32(0).Text(L"Ann").U8(0);
        if (tag == WLF_TAG_FIELDDATA) bytes.Record(tag).U16(10).U32(0).U32(0).Text(L"open");
        if (tag == WLF_TAG_FIELDNAME) bytes.Record(tag).U16(10).Text(L"open");
        bytes.TextLine(L"text");
        EngineWindow window;
        PutText(window, L"old", 0);
        CHECK(Load(window, bytes.End().Bytes()) == 0);
        CHECK(Contains(window.TakeCodes(), WLN_LOADERROR1));
        CHECK(LinesOf(window) == Texts{L""});
    }
}

TEST_CASE("a line longer than a heap block holds loads whole, cut where an insertion cuts lines") {
    const std::wstring text(20000, L'w');
    NativeBytes bytes = Opened();
    bytes.Record(WLF_TAG_LINE).U16(kFlags).Text(text.substr(0, 16000));
    bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(16000).U8(0).U8(0).U16(0).Record(WLF_TAG_LINEEND);
    EngineWindow window;
    // Without word wrap the cut can only come from the line's length, not from the window's width.
    window.Send(WLM_SETWORDWRAP, 0);
    PutText(window, L"abcdef", 3);
    CHECK(Insert(window, bytes.End().Bytes()) == 1);
    HeldRow row(window.Window());
    CHECK(CheckDocument(*row) == "");
    const Texts lines = LineTexts(*row);
    // The rest of the line and the text after the caret fit one line.
    REQUIRE(lines.size() == 2);
    // The first line takes 3 + 8172 = 8175 characters; the other 7828 of the 16000 and "def" make
    // 7831. As every character is a w, substr(0, ...) serves for any part of the text.
    CHECK(lines[0] == L"abc" + text.substr(0, 8172));
    CHECK(lines[1] == text.substr(0, 7828) + L"def");
    CHECK_FALSE(LineNumber(*row, 0)->Has(LineFlag::ParagraphEnd));
}

TEST_CASE("an insert in overwrite mode splits and joins the caret line as in insert mode") {
    EngineWindow window;
    PutText(window, L"abcdef", 3);
    // Set in the engine directly; the row is a temporary and is given up at the end of the
    // statement, before the insert is sent.
    HeldRow(window.Window())->View.DisplayFlags.Clear(DisplayFlag::Insert);
    NativeBytes bytes = Opened(2);
    CHECK(Insert(window, bytes.TextLine(L"XY").TextLine(L"Z").End().Bytes()) == 1);
    CHECK(LinesOf(window) == Texts{L"abcXY", L"Zdef"});
    CHECK(window.Send(WLM_GETINSERTMODE) == 0);
}

TEST_CASE("an insert that fails part-way keeps what it put in and the window's unit") {
    EngineWindow window;
    window.Send(WLM_SETUNITS, 1000);
    PutText(window, L"kept", 0);
    NativeBytes bytes = Opened(2);
    // The header gives 2 lines, but the unterminated name fails the load after the first, and
    // "never" is not reached.
    bytes.TextLine(L"first").Record(WLF_TAG_FIELDNAME).U16(10).Text(L"open").TextLine(L"never");
    CHECK(Insert(window, bytes.End().Bytes()) == 0);
    CHECK(Contains(window.TakeCodes(), WLN_LOADERROR1));
    // The image's own unit is 2540, so 1000 shows that the failed insert did not leave it behind.
    CHECK(window.Send(WLM_GETUNITS) == 1000);
    CHECK(LinesOf(window) == Texts{L"first", L"kept"});
}

// The native readers driven through the engine window's messages, with the document's records read back.
#include <doctest/doctest.h>

#include "core/fields/field_table.h"
#include "tests/formats/native/native_read_fixture.h"
#include "tests/fuzz/native_seeds.h"
#include "tests/support/dib_samples.h"
#include "tests/support/scratch_folder.h"

namespace {

// The builder is handed back without its end record, so each caller adds End(); a version such as
// Version(5, 0) makes an image that is refused.
NativeBytes TwoLines(u32 version = 0x000400DF) {
    NativeBytes bytes;
    bytes.Opening(2, version).TextLine(L"XY").TextLine(L"Z");
    return bytes;
}

}  // namespace

TEST_CASE("a native image loads its lines and replaces the document") {
    EngineWindow window;
    PutText(window, L"old", 0);
    CHECK(Load(window, TwoLines().End().Bytes()) == 1);
    CHECK(LinesOf(window) == Texts{L"XY", L"Z"});
    CHECK(window.Send(WLM_GETLINECOUNT) == 2);
}

TEST_CASE("an image inserted in the middle of a line splits it around the inserted lines") {
    EngineWindow window;
    PutText(window, L"abcdef", 3);
    CHECK(Insert(window, TwoLines().End().Bytes()) == 1);
    CHECK(LinesOf(window) == Texts{L"abcXY", L"Zdef"});

    EngineWindow single;
    PutText(single, L"abcdef", 3);
    NativeBytes one;
    // A one-line image is both first and last line, so the text on both sides of the caret joins
    // it: "abc", "XY" and "def".
    CHECK(Insert(single, one.Opening(1).TextLine(L"XY").End().Bytes()) == 1);
    CHECK(LinesOf(single) == Texts{L"abcXYdef"});
}

TEST_CASE("images that are not native documents of this engine are refused with the document as it was") {
    struct Case {
        const char* Name;
        Bytes Image;
        int Code;
    };
    NativeBytes text;
    text.Raw("plain text, not a document");
    // The last image promises 12 bytes of payload (0x0C, 0x00, low byte first) and holds one, so
    // it fails with another code than the text, which is no native document at all.
    const Case cases[] = {
        {"a newer major version", TwoLines(Version(5, 0)).End().Bytes(), WLN_LOADERROR3},
        {"a text", text.Bytes(), WLN_LOADERROR4},
        {"a header cut short", Bytes{0x01, 0xC0, 0x0C, 0x00, 0x01}, WLN_LOADERROR1},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Name);
        EngineWindow window;
        PutText(window, L"kept", 2);
        // The caret stands inside the word, so an insert that began before the header was accepted
        // would show as a split line.
        CHECK(Insert(window, test.Image) == 0);
        CHECK(Contains(window.TakeCodes(), test.Code));
        CHECK(LinesOf(window) == Texts{L"kept"});
    }
}

TEST_CASE("a file that is not a native document loads as an empty document and tells the parent") {
    const ScratchFolder folder;
    NativeBytes newer = TwoLines(Version(5, 0));
    // The reference leads into `newer`, which has to live unchanged until the cases have copied
    // from it.
    const std::vector<u8>& bytes = newer.End().Bytes();
    struct Case {
        const wchar_t* Name;
        std::string Contents;
        int Code;
    };
    for (const Case& test : {Case{L"newer.wld", std::string(bytes.begin(), bytes.end()), WLN_LOADERROR3},
                             Case{L"letter.txt", "Dear reader", WLN_LOADERROR4}}) {
        const std::wstring path = folder.Write(test.Name, test.Contents);
        EngineWindow window;
        PutText(window, L"old", 0);
        CHECK(window.Send(WLM_LOADNATIVEFILE, 0, reinterpret_cast<LPARAM>(path.c_str())) == 0);
        CHECK(Contains(window.TakeCodes(), test.Code));
        // Unlike a refused insert, a refused file takes the old text with it and leaves one empty
        // line.
        CHECK(LinesOf(window) == Texts{L""});
    }
}

TEST_CASE("a file of no lines, or with the oldest header, loads as an empty document, whatever records follow") {
    NativeBytes none;
    none.Opening(0).TextLine(L"ignored");
    NativeBytes oldest;
    // This header carries a line count and nothing else; its 3 lines are not read, and the version
    // is reported as 0.
    oldest.Record(WLF_TAG_OLDHEADER).U32(3).TextLine(L"ignored");
    for (const auto& [bytes, version] : {std::pair{&none, 0x000400DFU}, std::pair{&oldest, 0U}}) {
        EngineWindow window;
        PutText(window, L"old", 0);
        CHECK(Load(window, bytes->End().Bytes()) == 1);
        CHECK(LinesOf(window) == Texts{L""});
        CHECK(HeldRow(window.Window())->View.DocInfo.Version == version);
    }
}

TEST_CASE("a document written to be appended to loads as any other") {
    NativeBytes bytes;
    // Only the header's tag differs from the usual one, and the line follows at once, so the load
    // also has to do without resolutions, unit and page.
    bytes.Record(WLF_TAG_APPENDHEADER).U32(1).U32(0x000400DF).U32(0).TextLine(L"appended");
    EngineWindow window;
    CHECK(Load(window, bytes.End().Bytes()) == 1);
    CHECK(LinesOf(window) == Texts{L"appended"});
}

TEST_CASE("a document with every kind of record loads whole") {
    EngineWindow window;
    CHECK(Load(window, NativeSampleDocument()) == 1);
    HeldRow row(window.Window());
    Engine& engine = *row;
    CHECK(CheckDocument(engine) == "");
    // An object is one character in the text and a run of length 1: in the second line \x01 has
    // type 11, \x05 type 7 and \x04 type 6.
    CHECK(LineTexts(engine) == Texts{L"Dear \x01 \x04\x04", L"\x01\x05\x04x", L"\x04\x04\x04", L"last line"});
    CHECK(RunsOfLine(engine, 0) == RunList{{0, 5}, {10, 1}, {0, 1}, {6, 1}, {6, 1}});
    CHECK(RunsOfLine(engine, 1) == RunList{{11, 1}, {7, 1}, {6, 1}, {0, 1}});
    // Four bitmaps and two metafiles match the six \x04 characters in the lines above.
    CHECK(engine.Doc.Dibs.size() == 4);
    CHECK(engine.Doc.Metafiles.size() == 2);
    CHECK(engine.Doc.ColorCount() == 2);
    CHECK(FieldTableFind(engine, L"name") == 10);
    CHECK(engine.View.Unit == 2540);
    CHECK(engine.View.PageCount == 2);
    // The second line shares the first line's tab stops, with the first-line indent that the left indent stands for.
    std::vector<VHandle> tables;
    for (LineRef& line : AllLines(engine)) tables.push_back(line->TabTable);
    // Checked first, because two lines without a table would also have equal handles.
    CHECK(tables[0] != VHandle::None);
    CHECK(tables[1] == tables[0]);
    CHECK(tables[2] == VHandle::None);
}

TEST_CASE("the document with every kind of record cut off anywhere is refused or loads, and can be edited") {
    const Bytes whole = NativeSampleDocument();
    EngineWindow window;
    for (size_t length = 0; length < whole.size(); ++length) {
        CAPTURE(length);
        // The result is left open, since a cut may fall where the image is still accepted. The
        // same window takes them all, so each load also has to replace what the cut before it and
        // the typed character left.
        Load(window, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        window.Send(WM_CHAR, L'x', 1);
        HeldRow row(window.Window());
        REQUIRE(CheckDocument(*row) == "");
    }
}

TEST_CASE("a picture in the large form is read from its continuation records, which must carry its tag") {
    std::string dib = BytesOf(DibHeader(150, 150, 24));
    // A row of 150 pixels at 3 bytes is 450 bytes, padded to 452; 150 rows make 67800, more than a
    // record's 16-bit length can give, so the data needs a second record.
    dib.append(452 * 150, '\x30');
    const std::vector<u8> data(dib.begin(), dib.end());
    const size_t first = kLargestPayload - kPictureHeadSize;
    for (const u16 continuation : {WLF_TAG_DIBX, WLF_TAG_DIB}) {
        CAPTURE(continuation);
        NativeBytes bytes;
        bytes.Opening(1).Record(WLF_TAG_LINE).U16(0x0014).Text(L"\x04");
        bytes.Record(WLF_TAG_DIBX).U8(0).U8(0).U16(0).U16(150).U16(150).U16(0).Zeros(38);
        bytes.U32(sizeof(BITMAPINFOHEADER)).Raw(std::vector<u8>(data.begin(), data.begin() + first));
        // The second pass puts the rest under WLF_TAG_DIB instead: the load must fail and keep no
        // part of the picture.
        bytes.Record(continuation).Raw(std::vector<u8>(data.begin() + first, data.end()));
        bytes.Record(WLF_TAG_LINEEND);
        EngineWindow window;
        const bool whole = continuation == WLF_TAG_DIBX;
        CHECK(Load(window, bytes.End().Bytes()) == (whole ? 1 : 0));
        CHECK(Contains(window.TakeCodes(), WLN_LOADERROR1) == !whole);
        HeldRow row(window.Window());
        CHECK(CheckDocument(*row) == "");
        CHECK(row->Doc.Dibs.size() == (whole ? 1U : 0U));
    }
}

TEST_CASE("what the writer makes of a loaded document reads back as it was") {
    EngineWindow first;
    CHECK(Load(first, NativeSampleDocument()) == 1);
    HGLOBAL saved = nullptr;
    REQUIRE(first.Send(WLM_SAVEPART, 0, reinterpret_cast<LPARAM>(&saved)) == 1);
    // The saved block belongs to the caller, who frees it through `image`.
    const UniqueGlobal image(saved);
    EngineWindow second;
    CHECK(second.Send(WLM_LOADPART, 0, reinterpret_cast<LPARAM>(image.Get())) == 1);
    HeldRow one(first.Window());
    HeldRow two(second.Window());
    CHECK(CheckDocument(*two) == "");
    // The texts agree even in the line with the embedded object, whose character is written
    // although the object is not.
    CHECK(LineTexts(*two) == LineTexts(*one));
    for (size_t line = 0; line < LineTexts(*one).size(); ++line) {
        CAPTURE(line);
        // An embedded object is not written; its character is read back as text.
        const RunList expected = line == 1 ? RunList{{11, 1}, {6, 1}, {0, 2}} : RunsOfLine(*one, line);
        CHECK(RunsOfLine(*two, line) == expected);
    }
    CHECK(two->Doc.Dibs.size() == one->Doc.Dibs.size());
    CHECK(two->Doc.Metafiles.size() == one->Doc.Metafiles.size());
}

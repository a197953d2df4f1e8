// Native files of the versions whose records the readers take apart differently, each put together by hand.
#include <doctest/doctest.h>

#include <cstdlib>

#include "core/fields/field_table.h"
#include "core/fonts/font_rec.h"
#include "core/fonts/font_table.h"
#include "core/picture/picture_obj.h"
#include "tests/formats/native/native_read_fixture.h"
#include "tests/fuzz/native_seeds.h"

namespace {

// Puts together small native files record by record, each under a chosen version, loads them into
// an engine window and compares the resulting document with what that version calls for. Several
// tests load the same records under versions on both sides of a limit, so that only the version
// can account for the difference. The helpers read the tab table, the font of a run or a picture
// back out of the engine's heap, and need the row to be held meanwhile. Positions in pixels become
// document units at 2540 to the inch: 150 pixels in a file of 300 per inch are 1270.
struct Stop {
    i32 Units;
    // In the cases below 6 is the left indent, as the files give it, and 9 the first-line indent
    // that reading an older file adds beside it.
    u8 Kind;
    bool operator==(const Stop&) const = default;
};

// The stops of a line's tab table, by position in document units and kind.
std::vector<Stop> StopsOfLine(Engine& engine, size_t index) {
    std::vector<Stop> stops;
    const LineRef line = LineNumber(engine, index);
    // A missing line and a line without a table both give an empty list, so a comparison with
    // expected stops fails instead of reading through a null handle.
    if (!line || line->TabTable == VHandle::None) return stops;
    const VMemView<u8> table(engine.Heap, line->TabTable);
    ByteReader reader(table.Span());
    const u8 count = reader.U8();
    reader.Skip(1);
    for (u8 stop = 0; stop < count; ++stop) {
        // An entry takes ten bytes: four passed over, four of position, one of kind and one more
        // passed over. Both skips are needed to land on the next entry.
        reader.Skip(sizeof(i32));
        const i32 units = reader.I32();
        stops.push_back({units, reader.U8()});
        reader.Skip(1);
    }
    return stops;
}

// Finds the run by counting along the line from 0. A run number past the end, or a font that the
// table does not have, gives an empty string; the line itself must exist, as it is used unchecked.
std::wstring FaceOfRun(Engine& engine, size_t line, size_t run) {
    const LineRef at = LineNumber(engine, line);
    size_t index = 0;
    for (RunRef& record : RunsOf(engine, *at)) {
        if (index++ != run) continue;
        const FontEntry* entry = engine.Doc.Fonts->At(record->Format.Font);
        return entry ? FaceOfAtom(entry->Face).data() : L"";
    }
    return L"";
}

// A line holding one picture of the short record form, whose scaling mode is 1.
Bytes ShortPicture(u32 version) {
    NativeBytes bytes;
    bytes.Opening(1, version).Record(WLF_TAG_LINE).U16(0x0014).Text(L"\x04");
    // The bitmap's place in the record holds a handle of the writer's, which means nothing here.
    bytes.Record(WLF_TAG_DIB).U8(0).U8(0).U16(0).U16(20).U16(15).U16(5).U32(0x7FFF0001).Zeros(8).U16(1);
    // The fields before this come to 24 bytes (1 + 1 + 2 + 2 + 2 + 2 + 4 + 8 + 2), with the width
    // of 20 at offset 4 and the scaling mode in the last two. The bitmap follows directly, led by
    // the size of its header.
    bytes.U32(sizeof(BITMAPINFOHEADER)).Raw(SampleDib());
    return bytes.Record(WLF_TAG_LINEEND).End().Bytes();
}

// The caller supplies the lock because the returned pointer leads into the locked heap block and
// is good only as long as that lock lives. Should a line have several pictures, the last one stays
// locked and is returned; without a picture the lock stays empty and the result is null.
const PictureObj* PictureOfLine(Engine& engine, VMemView<PictureObj>& lock) {
    const LineRef line = LineNumber(engine, 0);
    for (RunRef& run : RunsOf(engine, *line)) {
        if (run->Type == RunType::Picture) lock = VMemView<PictureObj>(engine.Heap, run->ObjectHandle);
    }
    return lock ? &*lock : nullptr;
}

}  // namespace

TEST_CASE("a file of 1.13 goes to the old reader, and the same records marked 1.14 to the current one") {
    EngineWindow old;
    CHECK(Load(old, NativeOldSampleDocument(Version(1, 13))) == 1);
    {
        HeldRow row(old.Window());
        CHECK(CheckDocument(*row) == "");
        CHECK(LineTexts(*row) == Texts{L"Old text\x01", L"\x04", L"end"});
        // The second number of a pair is the run's length: eight characters of "Old text", then
        // one for the \x01 that stands for the field.
        CHECK(RunsOfLine(*row, 0) == RunList{{0, 8}, {10, 1}});
        CHECK(RunsOfLine(*row, 1) == RunList{{6, 1}});
        CHECK(FieldTableFind(*row, L"who") == 10);
        // Old tab stops are pixels of the file's device; the left indent brings a first-line indent.
        CHECK(StopsOfLine(*row, 0) == std::vector<Stop>{{1270, 6}, {1270, 9}, {2540, 0}});
    }
    EngineWindow current;
    Bytes marked = NativeOldSampleDocument(Version(1, 13));
    // The record's tag and length take four bytes and the line count four more, so the version
    // begins at offset 8. It is stored low byte first, the letter at 8, the minor number at 9 and
    // the major one at 10.
    marked[9] = 14;  // the minor byte of the header's version
    CHECK(Load(current, marked) == 1);
    // Loading still succeeds, but the first two lines are gone: their records mean nothing to the
    // current reader.
    CHECK(LinesOf(current) == Texts{L"end"});
}

TEST_CASE("before 1.10 a run names one of the four selector fonts and takes the characters no run claims") {
    // The minor number counts as a whole number, so 1.9 comes before 1.10 and 1.13. One version
    // lies just below the limit and one far below it, and both must give the same runs as 1.13
    // did.
    for (const u32 version : {Version(1, 9), Version(1, 3)}) {
        CAPTURE(version);
        EngineWindow window;
        CHECK(Load(window, NativeOldSampleDocument(version)) == 1);
        HeldRow row(window.Window());
        CHECK(CheckDocument(*row) == "");
        CHECK(RunsOfLine(*row, 0) == RunList{{0, 8}, {10, 1}});
        CHECK(FaceOfRun(*row, 0, 0) == L"Courier New");
        CHECK(LineNumber(*row, 0)->FirstRun());
        CHECK(FieldTableFind(*row, L"who") == 10);
    }
}

TEST_CASE("the save counter is read from 1.9 on") {
    for (const auto& [version, read] : {std::pair{Version(1, 8), false}, std::pair{Version(1, 9), true}}) {
        CAPTURE(version);
        EngineWindow window;
        NativeBytes bytes;
        // The header holds the line count, the version and the save counter, in this order.
        bytes.Record(WLF_TAG_HEADER).U32(1).U32(version).U32(7);
        bytes.Record(WLF_TAG_OLDLINE).U16(0x0014).Text(L"a").Record(WLF_TAG_LINEEND);
        CHECK(Load(window, bytes.End().Bytes()) == 1);
        HeldRow row(window.Window());
        // For 1.8 this asks only that the 7 was not taken over, and leaves open what the counter
        // holds instead.
        CHECK((row->View.DocInfo.SaveCount == 7) == read);
        CHECK(row->View.DocInfo.Version == version);
    }
}

TEST_CASE("before 1.4f the page is in pixels of the file's device") {
    struct Case {
        u32 Version;
        u16 LeftMargin;
        u16 TextWidth;
    };
    // At 300 pixels per inch the margin of 300 becomes 2540 and the width of 1950 becomes 1950 *
    // 2540 / 300 = 16510. From 1.4f on the same numbers are document units already and stay as
    // they are.
    for (const Case& test : {Case{Version(1, 4, 'e'), 2540, 16510}, Case{Version(1, 4, 'f'), 300, 1950}}) {
        CAPTURE(test.Version);
        NativeBytes bytes;
        bytes.Record(WLF_TAG_HEADER).U32(1).U32(test.Version).U32(0);
        bytes.Record(WLF_TAG_REFRES).U16(300).U16(300);
        bytes.Record(WLF_TAG_PAGE).U16(300).U16(300).U16(1950).U16(2700).U16(150);
        bytes.Record(WLF_TAG_OLDLINE).U16(0x0014).Text(L"a").Record(WLF_TAG_LINEEND);
        EngineWindow window;
        CHECK(Load(window, bytes.End().Bytes()) == 1);
        HeldRow row(window.Window());
        CHECK(row->View.LeftMargin == test.LeftMargin);
        CHECK(row->View.TextWidth == test.TextWidth);
    }
}

TEST_CASE("from 1.22 to 1.27 a picture keeps 24 bytes of its record, and before 1.22 no scaling mode") {
    struct Case {
        u32 Version;
        bool Loaded;
        u16 Scale;
    };
    for (const Case& test :
         {Case{Version(1, 21), true, 0}, Case{Version(1, 25), true, 1}, Case{Version(1, 28), false, 0}}) {
        CAPTURE(test.Version);
        EngineWindow window;
        CHECK(Load(window, ShortPicture(test.Version)) == 1);
        HeldRow row(window.Window());
        // This holds for 1.28 too: a picture that cannot be read must still leave a consistent
        // document.
        CHECK(CheckDocument(*row) == "");
        // Declared out here so that the block stays locked through the checks on the picture.
        VMemView<PictureObj> lock;
        const PictureObj* picture = PictureOfLine(*row, lock);
        REQUIRE((picture != nullptr) == test.Loaded);
        if (!picture) continue;
        CHECK(picture->Scale == test.Scale);
        CHECK(picture->Width == 20);
        // The token must be one that the document's own bitmap table knows, which shows that the
        // handle in the record was not taken over.
        CHECK(row->Doc.Dibs.Find(picture->Dib) != nullptr);
    }
}

TEST_CASE("before 1.91 tab stops are pixel positions, and up to 2.2 a left indent stands for the first-line one") {
    struct Case {
        u32 Version;
        std::vector<Stop> Stops;
    };
    const Case cases[] = {
        {Version(1, 90), {{1270, 6}, {1270, 9}, {2540, 0}}},
        {Version(2, 2), {{1270, 6}, {1270, 9}, {2540, 0}}},
        {Version(2, 3), {{1270, 6}, {2540, 0}}},
        // A header without a version is no file of 1.x.
        {0, {{1270, 6}, {2540, 0}}},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Version);
        NativeBytes bytes;
        bytes.Opening(1, test.Version).Record(WLF_TAG_LINE).U16(0x0094).Text(L"tab");
        bytes.Record(WLF_TAG_REFRES).U16(300).U16(300);
        // Both halves are needed: a version of 0 is also less than 1.91, but its high word is 0
        // and not 1, so it gets the newer form.
        if (test.Version >> 16 == 1 && test.Version < Version(1, 91)) {
            // The older entry is a position in pixels, the kind and a spare byte. The stop at 300
            // is written before the one at 150, while the expected lists are in ascending order,
            // so the reader must sort them as well.
            bytes.Record(WLF_TAG_TABS).U8(2).U8(0).U16(300).U8(0).U8(0).U16(150).U8(6).U8(0);
        } else {
            // The newer entry has the position twice, in pixels and in document units, which makes
            // it ten bytes instead of four.
            bytes.Record(WLF_TAG_TABS).U8(2).U8(0).I32(300).I32(2540).U8(0).U8(0).I32(150).I32(1270).U8(6).U8(0);
        }
        bytes.Record(WLF_TAG_LINEEND);
        EngineWindow window;
        CHECK(Load(window, bytes.End().Bytes()) == 1);
        HeldRow row(window.Window());
        CHECK(StopsOfLine(*row, 0) == test.Stops);
    }
}

TEST_CASE("an old object of type 8 or 9 without width marks its line's paragraph, and its text becomes the data") {
    NativeBytes bytes;
    bytes.Opening(3, Version(1, 13));
    // Writes one old line whose text run covers all of its characters, the \x01 of the object
    // included, followed by the object and its data. The data's length is counted in characters
    // and not in bytes.
    const auto line = [&](std::wstring_view text, u16 type, std::wstring_view data) {
        bytes.Record(WLF_TAG_OLDLINE).U16(0x0014).Text(text);
        bytes.Record(WLF_TAG_TEXTRUN).U16(0).U16(static_cast<u16>(text.size())).U8(0).U8(0).U16(0);
        bytes.Record(WLF_TAG_OBJECTRUN).U16(type).U8(0).U8(0).U16(0).U16(0).U16(static_cast<u16>(data.size()));
        bytes.U8(0).Text(data).Record(WLF_TAG_LINEEND);
    };
    line(L"\x01Title", 8, L"note");
    // The literal is split because B is a hexadecimal digit: in one piece the escape would run on
    // and become \x01B, followed by "ody". The T of "Title" ends the escape by itself.
    line(
        L"\x01"
        L"Body",
        9, L"");
    bytes.Record(WLF_TAG_OLDLINE).U16(0x0014).Text(L"end").Record(WLF_TAG_LINEEND);
    EngineWindow window;
    CHECK(Load(window, bytes.End().Bytes()) == 1);
    HeldRow row(window.Window());
    CHECK(CheckDocument(*row) == "");
    // The \x01 has left the text together with its object.
    CHECK(LineTexts(*row) == Texts{L"Title", L"Body", L"end"});
    const LineRef title = LineNumber(*row, 0);
    CHECK(title->Level == 0);
    CHECK(title->Kind == ParaKind::Heading);
    REQUIRE(title->Has(LineFlag::HasExtra));
    const VMemView<u32> data(row->Heap, title->Extra);
    REQUIRE(data);
    // The size counts itself and has no room for a terminator: 4 + 4 * 2 = 12 bytes for "note",
    // which is why the text is compared by length.
    CHECK(*data == sizeof(u32) + 4 * sizeof(wchar_t));
    CHECK(std::wstring(data.Trailing<wchar_t>().data(), 4) == L"note");
    const LineRef body = LineNumber(*row, 1);
    CHECK(body->Kind == ParaKind::GroupEnd);
    // An object of type 9 sets the kind in the same way, but its empty data must not leave a block
    // behind.
    CHECK_FALSE(body->Has(LineFlag::HasExtra));
    // The text run was written with six characters and has to shrink to five with the text, and no
    // run may remain for the object.
    CHECK(RunsOfLine(*row, 0) == RunList{{0, 5}});
}

TEST_CASE("each version clears the line flags that it did not have yet or used otherwise") {
    constexpr u16 kKept = 0x0400 | 0x1000 | 0x2000;  // hidden, protected, screen only
    struct Case {
        u32 Version;
        u16 Flags;
    };
    // Read downwards, the table shows where each flag begins to count: 0x0400 at 1.4e, 0x1000 at
    // 1.12a and 0x2000 at 1.25. A space sorts before the letter a, so 1.12 with a space is still
    // on the early side.
    const Case cases[] = {
        {Version(1, 4, 'd'), 0x0000},  {Version(1, 4, 'e'), 0x0400}, {Version(1, 12, ' '), 0x0400},
        {Version(1, 12, 'a'), 0x1400}, {Version(1, 13), 0x1400},     {Version(1, 24), 0x1400},
        {Version(1, 25), 0x3400},      {Version(2, 0), 0x3400},
    };
    for (const Case& test : cases) {
        CAPTURE(test.Version);
        // Versions before 1.14 go to the old reader, which has its own tag for lines; with the
        // wrong tag there would be no line to look at.
        const u16 tag = test.Version < Version(1, 14) ? WLF_TAG_OLDLINE : WLF_TAG_LINE;
        NativeBytes bytes;
        bytes.Opening(2, test.Version).Record(tag).U16(0x0004 | kKept).Text(L"a").Record(WLF_TAG_LINEEND);
        bytes.Record(tag).U16(0x0014).Text(L"b").Record(WLF_TAG_LINEEND);
        EngineWindow window;
        CHECK(Load(window, bytes.End().Bytes()) == 1);
        HeldRow row(window.Window());
        // The mask leaves out the other flags of the line, which this test says nothing about.
        CHECK((LineNumber(*row, 0)->FlagWord & kKept) == test.Flags);
    }
}

TEST_CASE("up to 1.27 a hard break within a paragraph is no automatic one as well") {
    // The letter z puts the first version as close below 1.28 as a letter can.
    for (const auto& [version, wrapped] : {std::pair{Version(1, 27, 'z'), false}, std::pair{Version(1, 28), true}}) {
        CAPTURE(version);
        NativeBytes bytes;
        // 0x001C is the 0x0014 of the line after it with 0x0008 added.
        bytes.Opening(2, version).Record(WLF_TAG_LINE).U16(0x001C).Text(L"a").Record(WLF_TAG_LINEEND);
        bytes.Record(WLF_TAG_LINE).U16(0x0014).Text(L"b").Record(WLF_TAG_LINEEND);
        EngineWindow window;
        CHECK(Load(window, bytes.End().Bytes()) == 1);
        HeldRow row(window.Window());
        CHECK(LineNumber(*row, 0)->Has(LineFlag::Wrapped) == wrapped);
    }
}

TEST_CASE("a font's height that disagrees with its size gives way to it, and both follow the device's resolution") {
    struct Case {
        int FileScale;  // the file's reference resolution, in multiples of the device's
        i16 Height;     // in the file's pixels; 0 for the height that its size gives
        bool Trusted;
    };
    for (const Case& test : {Case{1, 0, true}, Case{1, -20, false}, Case{2, 0, true}, Case{2, -20, false}}) {
        CAPTURE(test.FileScale);
        CAPTURE(test.Height);
        EngineWindow window;
        u16 device = 0;
        {
            HeldRow row(window.Window());
            device = row->Device().ResolutionY;
        }
        const auto file = static_cast<u16>(device * test.FileScale);
        // Ten points are 40 quarter points, and an inch has 288 of them. At 96 pixels per inch
        // this gives 13, at twice that 26.
        const int sized = 40 * file / 288;  // ten points in the file's pixels
        // A height within the rounding of the size is the file's own; the case of -20 is far from it.
        const i16 height = test.Height != 0 ? test.Height : static_cast<i16>(-(sized - sized % 5));
        NativeBytes bytes;
        bytes.Record(WLF_TAG_HEADER).U32(1).U32(0x000400DF).U32(0);
        bytes.Record(WLF_TAG_REFRES).U16(file).U16(file).Record(WLF_TAG_FONTCOUNT).U16(1);
        AddFont(bytes, L"Arial", height);
        bytes.TextLine(L"ab");
        CHECK(Load(window, bytes.End().Bytes()) == 1);
        HeldRow row(window.Window());
        const LineRef line = LineNumber(*row, 0);
        const RunRef run = RunAt(*row, line->FirstRun());
        const VMemView<FontRec> record(row->Heap, row->Doc.Fonts->At(run->Format.Font)->Record);
        REQUIRE(record);
        // The result is brought from the file's pixels to the device's. The division drops the
        // fraction, so -25 at double resolution becomes -12, and the check below allows one pixel
        // either way when there was rescaling.
        const int expected = (test.Trusted ? height : -sized) / test.FileScale;
        // The table gives a rescaled height the size of whole quarter points that comes nearest to it.
        CHECK(std::abs(record->Device().Font.lfHeight - expected) <= (test.FileScale == 1 ? 0 : 1));
    }
}

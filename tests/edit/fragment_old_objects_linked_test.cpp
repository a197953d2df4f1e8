/*
 * Pastes fragments made in the forms of old versions into a real window and checks the picture and
 * field records that arrive. Helpers build the old object bytes by hand, OnePicture wraps them in
 * a fragment of a chosen version, and OldPaste sends it by message and reads the resulting
 * document back. An accepted fragment answers 1 and a refused one 0. Every test uses a new
 * OldPaste for each fragment, so nothing pasted before can affect a result.
 */
#include <doctest/doctest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "core/document/line_storage.h"
#include "core/fields/field_data.h"
#include "core/fields/field_table.h"
#include "core/picture/dib.h"
#include "core/picture/picture_obj.h"
#include "include/engine/text_messages.h"
#include "tests/edit/fragment_builder.h"
#include "tests/edit/handle_blocks.h"
#include "tests/edit/typing_fixture.h"

namespace {

// ParagraphEnd is not among these flags, so the builder's Text adds no CR LF and the fragment is a
// piece within a line.
constexpr Flags<LineFlag> kPartial{LineFlag::Shown, LineFlag::Wrapped};

// A window holding "ab" with the caret between the two, into which the fragment goes by WLM_PASTEHANDLES.
class OldPaste {
public:
    OldPaste() { window_.MakeLines({L"ab"}, 0, 1); }

    LRESULT Paste(const FragmentBuilder& fragment) {
        FragmentBlocks made = BlocksOf(fragment.Scrap(), fragment.Text());
        HandleBlocks blocks;
        // Release takes the raw handles out of their owners, which would otherwise free them at
        // the end of this function.
        blocks.Text = made.Text.Release();
        blocks.Scrap = made.Scrap.Release();
        const LRESULT result = window_.Window().Send(WLM_PASTEHANDLES, 0, blocks.Address());
        // This runs after a refusal too, so every test that pastes also checks that the document
        // is still consistent.
        CHECK(window_.Check().empty());
        return result;
    }

    // The record of the object run at `column` of the first line.
    template <typename Record>
    std::optional<Record> ObjectAt(u16 column) {
        // The row is held while the line, run and record are looked up in it. The record is
        // returned as a copy, so it can be used after the row is let go. Tests pass column 1, the
        // place just behind "a" where the paste went in.
        HeldRow row = window_.Row();
        const LineRef line = LineAt(*row, window_.AddressOf(0));
        const RunRef run = RunAt(*row, LineFindRun(*row, *line, column).Run);
        if (!run || !run->IsObject()) return std::nullopt;
        const VMemView<Record> record(row->Heap, run->ObjectHandle);
        return record ? std::optional(*record) : std::nullopt;
    }

    HeldRow Row() { return window_.Row(); }

    bool InFieldTable(u16 id) {
        HeldRow row = window_.Row();
        for (size_t index = 0; index < FieldTableCount(*row); ++index) {
            if (FieldTableIdAt(*row, index) == id) return true;
        }
        return false;
    }

private:
    TypingWindow window_;
};

// A picture record as the versions before the metafile kept it: its first 24 bytes.
std::vector<u8> ShortPictureRecord(u16 width, u16 ascent, u16 descent, u16 scale) {
    PictureObj record{.Width = width, .Ascent = ascent, .Descent = descent, .Dib = 0x1234};
    record.NaturalWidth = width;
    record.NaturalHeight = static_cast<u16>(ascent + descent);
    record.Scale = scale;
    // Only the front of the record is copied, so each field set above has to lie within the first
    // 24 bytes. What lies behind them does not reach the scrap.
    std::vector<u8> bytes(24);
    std::memcpy(bytes.data(), &record, bytes.size());
    return bytes;
}

// A BITMAP of 2 by 2 pixels of 32 bits, with rows of 12 bytes, 4 more than it needs: red above, blue below.
std::vector<u8> OldBitmap() {
    ByteWriter out;
    // These are type, width, height and bytes per row, at offsets 0, 4, 8 and 12. Planes and depth
    // follow at 16 and 18, then a 4-byte pointer, which makes 24 bytes before the pixels. The
    // refusal test patches fields by these offsets.
    for (const i32 field : {0, 2, 2, 12}) out.I32(field);
    out.U16(1);
    out.U16(32);
    out.U32(0xDEADBEEF);  // the writer's pointer, which means nothing here
    // The third word of each row is filler. A reader that stepped 8 bytes instead of 12 would take
    // it for a pixel of the second row, which PixelAt would show.
    for (const u32 pixel : {0x00FF0000u, 0x00FF0000u, 0xEEEEEEEEu, 0x000000FFu, 0x000000FFu, 0xEEEEEEEEu}) {
        out.U32(pixel);
    }
    return {out.Written().begin(), out.Written().end()};
}

std::vector<u8> PictureRun(std::vector<u8> record, const std::vector<u8>& data) {
    record.insert(record.end(), data.begin(), data.end());
    return record;
}

FragmentBuilder OnePicture(u32 version, std::vector<u8> object) {
    FragmentBuilder fragment(version);
    // One placeholder character goes with one run of length 1, so text and runs agree. The run's
    // format names font 0, which is the single default font added here.
    fragment.Font({}).Line({.Text = std::wstring(1, Placeholder::Picture),
                            .Flags = kPartial,
                            .Runs = {{.Type = RunType::Picture, .Length = 1, .Object = std::move(object)}}});
    return fragment;
}

// Counts 32-bit pixels from the start of the bits, so index 0 is the left end of the lowest row in
// a bottom-up bitmap. The top byte is masked off because it carries no colour.
u32 PixelAt(HGLOBAL dib, size_t index) {
    const GlobalView<u8> bytes(dib);
    REQUIRE(bytes);
    const std::span<u8> bits = DibBits(bytes);
    REQUIRE(bits.size() >= (index + 1) * sizeof(u32));
    u32 pixel = 0;
    std::memcpy(&pixel, bits.data() + index * sizeof pixel, sizeof pixel);
    return pixel & 0x00FFFFFF;
}

}  // namespace

TEST_CASE("A picture of the oldest form comes as a BITMAP and loses its scaling mode") {
    OldPaste to;
    REQUIRE(to.Paste(OnePicture(0x00011400, PictureRun(ShortPictureRecord(20, 15, 5, 2), OldBitmap()))) == 1);
    const std::optional<PictureObj> picture = to.ObjectAt<PictureObj>(1);
    REQUIRE(picture);
    CHECK(picture->Width == 20);
    CHECK(picture->Ascent == 15);
    CHECK(picture->Scale == 0);
    CHECK(picture->Metafile == 0);
    CHECK(!picture->HasBounds());
    const HGLOBAL dib = to.Row()->Doc.Dibs.Find(picture->Dib);
    REQUIRE(dib);
    const std::optional<BITMAPINFOHEADER> header = DibInfo(dib);
    REQUIRE(header);
    CHECK(header->biWidth == 2);
    CHECK(header->biHeight == 2);
    // The rows were read at their own stride; the bitmap's lowest row is the BITMAP's last.
    CHECK(PixelAt(dib, 0) == 0x0000FF);
    // Two 32-bit pixels fill a row without padding, so index 2 begins the row above.
    CHECK(PixelAt(dib, 2) == 0xFF0000);
}

TEST_CASE("A short picture record with a packed bitmap keeps its scaling mode from 1.22 on") {
    // A 4-byte size comes first, then that many bytes of bitmap: 40 of header and 4 for the one
    // pixel, 44 in all.
    const std::vector<u8> packed = [] {
        ByteWriter out;
        const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 4, 0, 0, 0, 0};
        out.Bytes({reinterpret_cast<const u8*>(&header), sizeof header});
        out.U32(0x00123456);
        std::vector<u8> data{};
        const u32 size = static_cast<u32>(out.Written().size());
        data.resize(sizeof size);
        std::memcpy(data.data(), &size, sizeof size);
        data.insert(data.end(), out.Written().begin(), out.Written().end());
        return data;
    }();
    // The same record with scale 2 goes in under both versions, so the version alone decides
    // whether the scale is kept or becomes 0.
    for (const auto& [version, scale] : {std::pair{0x00011500u, 0}, std::pair{0x00011900u, 2}}) {
        CAPTURE(version);
        OldPaste to;
        REQUIRE(to.Paste(OnePicture(version, PictureRun(ShortPictureRecord(9, 9, 0, 2), packed))) == 1);
        const std::optional<PictureObj> picture = to.ObjectAt<PictureObj>(1);
        REQUIRE(picture);
        CHECK(picture->Scale == scale);
        CHECK(PixelAt(to.Row()->Doc.Dibs.Find(picture->Dib), 0) == 0x123456);
    }
}

TEST_CASE("An old BITMAP that GDI could not make, or that runs past the scrap, is refused") {
    struct Case {
        const char* Name;
        size_t At;
        i32 Value;
    };
    // Each value overwrites four bytes of a good BITMAP. At 16 it covers two fields, planes in the
    // low word and depth in the high one: 0x00200002 is 2 planes of 32 bits, 0x00030001 is 1 plane
    // of 3 bits. Rows of 4 bytes are too short because 2 pixels of 32 bits need 8, and 1000 rows
    // of 12 would need 12000 bytes where 24 follow.
    const Case cases[] = {
        {"rows narrower than the width", 12, 4},
        {"more rows than the scrap holds", 8, 1000},
        {"two planes", 16, 0x00200002},
        {"a depth of 3 bits", 16, 0x00030001},
        {"no width", 4, 0},
    };
    for (const Case& each : cases) {
        CAPTURE(each.Name);
        std::vector<u8> bitmap = OldBitmap();
        std::memcpy(bitmap.data() + each.At, &each.Value, sizeof each.Value);
        OldPaste to;
        CHECK(to.Paste(OnePicture(0x00011400, PictureRun(ShortPictureRecord(2, 2, 0, 0), bitmap))) == 0);
        // A refusal must also leave no bitmap behind in the document's table.
        CHECK(to.Row()->Doc.Dibs.size() == 0);
    }
}

TEST_CASE("Fields of the short heads go in one line high, with number 0") {
    struct Case {
        u32 Version;
        size_t HeadSize;
        bool Entered;  // the oldest run records leave the field table alone
    };
    for (const Case& each : {Case{0x00010C00, 9, false}, Case{0x00010E00, 11, true}}) {
        CAPTURE(each.Version);
        OldPaste to;
        ByteWriter head;
        head.U8(0);
        head.U8(0);
        head.U16(0);
        head.U16(40);
        head.U16(3);
        head.U16(0x0024);  // accepts input, enabled; the 9-byte head keeps the low byte only
        head.U8(7);
        // The whole head is 11 bytes, and the first 9 end after the low byte of the flag word. As
        // 0x0024 fits in that byte, both forms are expected to give the same flags.
        std::vector<u8> object(head.Written().begin(),
                               head.Written().begin() + static_cast<std::ptrdiff_t>(each.HeadSize));
        FragmentBuilder fragment(each.Version);
        // The text block holds all of "abc", while the line counts one character for the field.
        // The 3 in the head ties the two together.
        fragment.Font({}).Line({.Text = L"abc",
                                .Flags = kPartial,
                                .Runs = {{.Type = RunType{12}, .Length = 1, .Object = std::move(object)}},
                                .Count = 1});
        REQUIRE(to.Paste(fragment) == 1);
        const std::optional<FieldObj> field = to.ObjectAt<FieldObj>(1);
        REQUIRE(field);
        CHECK(field->TextLength == 3);
        CHECK(field->FlagWord == 0x0024);
        CHECK(field->Lines == 1);
        CHECK(field->Number == 0);
        // The run type 12 is also the id looked up in the field table.
        CHECK(to.InFieldTable(12) == each.Entered);
    }
}

/*
 * Saves documents through the window's messages, or writes a single record through the chunked
 * writer, and takes the resulting bytes apart with the record walker instead of loading them
 * again. The usual course is to set up a document in a LinkedSaver, change its heap blocks
 * directly where no message would bring about the wanted state, save, and look at tags and payload
 * offsets. Failing saves are judged by three things: the result of 0, the last notification code,
 * and the old file or document being intact.
 */
#include <doctest/doctest.h>

#include <array>
#include <string>
#include <vector>

#include "core/document/record_ref.h"
#include "core/fonts/font_description.h"
#include "core/fonts/font_realise.h"
#include "core/picture/picture_obj.h"
#include "edit/fragment/object_data.h"
#include "edit/picture_insert.h"
#include "formats/native/chunked_record.h"
#include "formats/native/native_format.h"
#include "include/engine/document_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/text_messages.h"
#include "include/host_shared.h"
#include "tests/formats/native/native_records.h"
#include "tests/support/check_document.h"
#include "tests/support/dib_samples.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

constexpr auto kCreateMode = static_cast<WPARAM>(HostFileMode::SharedCreate);

// The records that one chunked write of `size` data bytes behind a picture's head leaves in a block.
std::string ChunkedImage(size_t size) {
    HGLOBAL block = nullptr;
    FileStream stream;
    REQUIRE(StreamOpen(stream, StreamTargetBlock{&block}));
    // The block exists only once the stream has been opened, so ownership can be taken no earlier.
    // From here on it is freed on every way out, a failed REQUIRE included.
    const UniqueGlobal owner(block);
    const std::string head(kPictureHeadSize, 'h');
    std::string data(size, '\0');
    // The pattern repeats every 251 bytes, and 65535 leaves a remainder of 24 on division by 251,
    // so a full piece that is repeated or left out shifts the values and shows in the comparison.
    for (size_t at = 0; at < size; ++at) data[at] = static_cast<char>(at % 251);
    NativeOut out(stream);
    CHECK(ChunkedRecordWrite(out, {WLF_TAG_DIB, WLF_TAG_DIBX}, AsBytes(head), AsBytes(data)));
    // The length has to come from the stream before it closes: a global block may be larger than
    // what was asked for, and the surplus would look like further records.
    const u32 length = StreamPosition(stream);
    REQUIRE(StreamClose(stream));
    const GlobalView<const char> bytes(block);
    const std::string image(bytes.Span().data(), length);
    // Whatever the form, the pieces give back the head and the data.
    std::string payload;
    for (const WalkedRecord& record : WalkRecords(image)) payload += record.Payload;
    CHECK(payload == head + data);
    return image;
}

struct Piece {
    u16 Tag;
    size_t Length;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> PiecesOf(const std::string& image) {
    std::vector<Piece> pieces;
    for (const WalkedRecord& record : WalkRecords(image)) pieces.push_back({record.Tag, record.Payload.size()});
    return pieces;
}

// A window with a line of text, and its file in a folder of its own.
class LinkedSaver {
public:
    LinkedSaver() { Insert(L"abc"); }

    void Insert(const wchar_t* text) const {
        REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text)) == 1);
    }
    // Returns the answer to the message, 1 for a saved file and 0 for a failed one. The path is
    // read at the time of the call, so a test may point it elsewhere first.
    LRESULT Save(UINT message = WLM_SAVENATIVEFILE, WPARAM wParam = kCreateMode) const {
        return engine.Send(message, wParam, reinterpret_cast<LPARAM>(path.c_str()));
    }
    std::vector<WalkedRecord> Records() const { return WalkRecords(FileContents(path)); }

    // The first object of the document's first line.
    VHandle FirstObject() {
        HeldRow row(engine.Window());
        // The search goes on through the following lines until an object turns up. What is
        // returned is a handle, which the caller locks again under a hold of its own.
        for (LineRef& line : AllLines(*row)) {
            for (RunRef& run : RunsOf(*row, *line)) {
                if (run->IsObject()) return run->ObjectHandle;
            }
        }
        return VHandle::None;
    }

    EngineWindow engine;
    ScratchFolder folder;
    // Must stay below the folder, because members are initialised in the order of their
    // declaration and this one asks the folder for its path.
    std::wstring path = folder.PathOf(L"doc.wld");
};

}  // namespace

TEST_CASE("a picture's record is small up to 65535 bytes of payload, and goes in pieces beyond") {
    // A record's length is a 16-bit number, so 65535 is the most it can say. The head of 52 bytes
    // counts towards it, which leaves 65483 bytes for the data.
    constexpr size_t kRoom = 65535 - kPictureHeadSize;
    CHECK(PiecesOf(ChunkedImage(0)) == std::vector<Piece>{{WLF_TAG_DIB, 52}});
    CHECK(PiecesOf(ChunkedImage(kRoom)) == std::vector<Piece>{{WLF_TAG_DIB, 65535}});
    // One byte more changes the tag of the first piece too, not just of the rest: the writer must
    // know the total before it writes anything.
    CHECK(PiecesOf(ChunkedImage(kRoom + 1)) == std::vector<Piece>{{WLF_TAG_DIBX, 65535}, {WLF_TAG_DIBX, 1}});
    // Data that ends with a full piece is followed by an empty one, which says that nothing more comes.
    CHECK(PiecesOf(ChunkedImage(kRoom + 65535)) ==
          std::vector<Piece>{{WLF_TAG_DIBX, 65535}, {WLF_TAG_DIBX, 65535}, {WLF_TAG_DIBX, 0}});
    // Here the last piece has one byte and is thereby short of full, so no empty piece follows.
    CHECK(PiecesOf(ChunkedImage(kRoom + 65536)) ==
          std::vector<Piece>{{WLF_TAG_DIBX, 65535}, {WLF_TAG_DIBX, 65535}, {WLF_TAG_DIBX, 1}});
}

TEST_CASE("a colour index that the colour table lacks is saved as 0, in runs and in objects") {
    LinkedSaver saver;
    const FieldInsertBlock block{.Id = 11, .Attributes = 0x20, .Name = L"Field"};
    REQUIRE(saver.engine.Send(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    {
        HeldRow row(saver.engine.Window());
        REQUIRE(row->Doc.Colors.size() == 16);
        // The lines form a ring through the closing line, so the one after it is the first line of
        // the document.
        LineRef line = LineAt(*row, LineAt(*row, kClosingLine)->Next);
        RunRef run = RunAt(*row, line->FirstRun());
        // With 16 colours the valid indices are 0 to 15, which makes 16 the first one outside; the
        // field gets 200, which is far outside.
        run->Format.Color = 16;
        const FieldObjView field = FieldObjOf(*row, *RunAt(*row, run->Next));
        REQUIRE(field.Head);
        field.Head->Format.Color = 200;
    }
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> records = saver.Records();
    // In a text run the colour follows the two 16-bit numbers and one byte, at offset 5. In an
    // object's record it follows the 16-bit type and one byte, at offset 3.
    CHECK(RecordsTagged(records, WLF_TAG_TEXTRUN).front().Byte(5) == 0);
    CHECK(RecordsTagged(records, WLF_TAG_OBJECTRUN).front().Byte(3) == 0);
}

TEST_CASE("a picture whose bitmap cannot be had fails the save, which leaves the old file") {
    LinkedSaver saver;
    const std::wstring bmp = WriteBmp(saver.folder, 4, 4);
    REQUIRE(saver.engine.Send(WLM_INSERTPICTURE, 0, reinterpret_cast<LPARAM>(bmp.c_str())) != 0);
    // Written under the same name that the save will use, so that there is a file to lose.
    const std::wstring old = saver.folder.Write(L"doc.wld", "old");
    const VHandle object = saver.FirstObject();
    u32 token = 0;
    {
        HeldRow row(saver.engine.Window());
        const VMemView<PictureObj> picture(row->Heap, object);
        REQUIRE(picture);
        // The picture now names a bitmap that cannot be found, while its real token is kept for
        // the end of the test.
        token = std::exchange(picture->Dib, 0xFFFF);
    }
    // Takes away the codes that the insertion caused, so that the last one seen after the save
    // belongs to the save.
    saver.engine.TakeCodes();
    CHECK(saver.Save() == 0);
    CHECK(saver.engine.TakeCodes().back() == WLN_SAVEERROR2);
    CHECK(FileContents(old) == "old");
    HeldRow row(saver.engine.Window());
    // The picture gets its own token back before the window and its document are torn down.
    VMemView<PictureObj>(row->Heap, object)->Dib = token;
}

TEST_CASE("a metafile picture is saved with its bits") {
    LinkedSaver saver;
    const HDC recorder = CreateMetaFileW(nullptr);
    Rectangle(recorder, 0, 0, 20, 10);
    UniqueMetafile metafile(CloseMetaFile(recorder));
    // The first call, without a buffer, only tells the size. The bits must be copied here, because
    // the metafile is moved into the document below and is no longer at hand afterwards.
    std::string bits(GetMetaFileBitsEx(metafile.Get(), 0, nullptr), '\0');
    REQUIRE(GetMetaFileBitsEx(metafile.Get(), static_cast<UINT>(bits.size()), bits.data()) == bits.size());
    {
        HeldRow row(saver.engine.Window());
        REQUIRE(PictInsertMetafile(*row, std::move(metafile), {}, {20, 10}, nullptr));
    }
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> pictures = RecordsTagged(saver.Records(), WLF_TAG_METAFILE);
    REQUIRE(pictures.size() == 1);
    CHECK(pictures[0].U16At(14) == 20);
    CHECK(pictures[0].U16At(16) == 10);
    CHECK(pictures[0].U32At(24) == 0);
    // The size of the bits is in the last four of the head's 52 bytes, and the bits begin right
    // after it.
    CHECK(pictures[0].U32At(48) == bits.size());
    CHECK(pictures[0].Payload.substr(kPictureHeadSize) == bits);
}

TEST_CASE("a save from the marked line skips the lines before it, and lines of other kinds say their kind") {
    LinkedSaver saver;
    // Each \r begins a new line, so the document now has the four lines abc, b, c and d.
    saver.Insert(L"\rb\rc\rd");
    {
        HeldRow row(saver.engine.Window());
        std::vector<LineAddr> lines;
        for (LineRef& line : AllLines(*row)) lines.push_back(line.Address());
        REQUIRE(lines.size() == 4);
        // The first line is a heading too, but not of level 0.
        LineRef line = LineAt(*row, lines[0]);
        line->Level = 1;
        line->Kind = ParaKind::Heading;
        line.MoveTo(lines[1]);
        // This line keeps level 0 and is the marked one, at which the save has to begin.
        line->Kind = ParaKind::Heading;
        line.MoveTo(lines[2]);
        line->Level = 2;
        line->Kind = ParaKind::GroupEnd;
        // Paragraph data of eight bytes, its size first.
        line->Extra = VMemAlloc(row->Heap, 8);
        const VMemView<u8> extra(row->Heap, line->Extra);
        REQUIRE(extra);
        // The length is given explicitly because the data has zero bytes in it, at the first of
        // which a plain literal would end. The leading 8 counts itself and the four letters.
        std::ranges::copy(std::string_view("\x08\0\0\0WXYZ", 8), extra.Span().begin());
        line->Set(LineFlag::HasExtra);
    }
    REQUIRE(saver.Save(WLM_SAVENATIVEFILEEX, 0x02) == 1);
    const std::vector<WalkedRecord> records = saver.Records();
    std::vector<std::string> lines;
    for (const WalkedRecord& record : records) {
        if (record.Tag == WLF_TAG_PARAINFO) lines.push_back("kind " + record.Payload);
        // The first two bytes of a line's payload are its flag word, and the text follows.
        if (record.Tag == WLF_TAG_LINE) lines.push_back(record.Payload.substr(2));
    }
    // The payload is the level, the kind and then any paragraph data, and it comes before the line
    // it belongs to: 0 and 1 for the heading b, 2 and 3 with eight bytes for c. The ordinary line
    // d has no such record.
    CHECK(lines == std::vector<std::string>{std::string("kind \0\x01", 7), "b",
                                            std::string("kind \x02\x03\x08\0\0\0WXYZ", 15), "c", "d"});
    // The header must count the three lines that were written, not the four of the document.
    CHECK(records.front().U32At(0) == 3);
}

TEST_CASE("a font given for the screen as such is saved with its screen description in front of it") {
    LinkedSaver saver;
    std::array<u8, kFontRecordSize> screen{};
    {
        HeldRow row(saver.engine.Window());
        REQUIRE(row->Doc.Fonts->Count() == 1);
        const VMemView<FontRec> record = FontTableLockRecord(*row, 0);
        REQUIRE(record);
        record->ExplicitScreen = 1;
        record->Screen().Font.lfHeight = -13;
        FontParam font{.Size = row->Doc.Fonts->At(0)->Size};
        SetDescription(font, record->Screen().Font);
        // The expected bytes are made while the record is still locked, from the size in the font
        // table and the changed screen description.
        screen = FontRecordBytes(font, 0);
    }
    REQUIRE(saver.Save() == 1);
    const std::vector<WalkedRecord> records = saver.Records();
    const std::vector<u16> tags = TagsOf(records);
    const auto count = std::ranges::find(tags, WLF_TAG_FONTCOUNT);
    // The distance includes the count record itself, so more than 2 means that both records looked
    // at below exist.
    REQUIRE(std::distance(count, tags.end()) > 2);
    CHECK(*std::next(count) == WLF_TAG_SCREENFONT);
    CHECK(*std::next(count, 2) == WLF_TAG_FONT);
    const WalkedRecord saved = RecordsTagged(records, WLF_TAG_SCREENFONT).front();
    // The screen's record is shorter than a full font record and equals its beginning.
    CHECK(saved.Payload == AsString(std::span(screen).first(kScreenFontRecordSize)));
    CHECK(saved.U16At(2) == static_cast<u16>(-13));
    // The font's own height must not have been replaced by the screen's -13.
    CHECK(RecordsTagged(records, WLF_TAG_FONT).front().U16At(2) != static_cast<u16>(-13));
}

// The heap keeps its swapped blocks in a file of its own, which a save may not replace while the document uses it.
TEST_CASE("a save onto the file that the document's heap swaps to is refused and the document stays whole") {
    LinkedSaver saver;
    {
        HeldRow row(saver.engine.Window());
        // The name is copied into the path, so it stays usable after the row is released.
        saver.path = row->Heap.Swap.Name.data();
    }
    // An empty path would fail the save for another reason and prove nothing.
    REQUIRE_FALSE(saver.path.empty());
    saver.engine.TakeCodes();
    CHECK(saver.Save() == 0);
    CHECK(saver.engine.TakeCodes().back() == WLN_SAVEERROR6);
    HeldRow row(saver.engine.Window());
    // The blocks that were swapped out must still be readable, so the structure is checked as well
    // as the text.
    CHECK(CheckDocument(*row).empty());
    wchar_t text[32]{};
    SendMessageW(saver.engine.Window(), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(text));
    CHECK(std::wstring(text) == L"abc");
}

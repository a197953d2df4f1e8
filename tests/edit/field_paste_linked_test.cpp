/*
 * Copies a field out of one engine window as memory handles and pastes it into others, to see
 * which id, name, data and width arrive. CopyField fills the blocks from a window that is gone
 * when it returns, so a paste can draw on nothing but the handles. The remaining helpers read the
 * target's text, its field table and the runs of its first line. The last case brings a field back
 * by undo instead.
 */
#include <doctest/doctest.h>

#include <string>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/fields/field_data.h"
#include "edit/fragment/fragment.h"
#include "include/engine/field_messages.h"
#include "include/engine/styles.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"
#include "tests/edit/handle_blocks.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

using Blocks = HandleBlocks;

// Holds up to 63 characters and the terminator; going through c_str drops the unused rest of the
// buffer, so results compare with plain literals.
std::wstring TextOf(const EngineWindow& engine) {
    std::wstring text(64, L'\0');
    engine.Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

// A true `name` asks for the field's name, a false one for its data.
std::wstring LockedText(const EngineWindow& engine, u16 id, bool name) {
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, id, name));
    std::wstring copy = text ? text : L"<none>";
    engine.Send(WLM_UNLOCKFIELDTEXT);
    return copy;
}

// The type of the run at `column` of the first line.
RunType FieldTypeAt(const EngineWindow& engine, u16 column) {
    HeldRow row(engine.Window());
    const LineRef closing = LineAt(*row, kClosingLine);
    // The lines form a ring: the one after the closing line is the first, which is found here
    // without knowing its address.
    const LineRef first = LineAt(*row, closing->Next);
    return LineRunTypeAt(*row, *first, column);
}

u16 FieldWidthAt(const EngineWindow& engine, u16 column) {
    HeldRow row(engine.Window());
    const LineRef closing = LineAt(*row, kClosingLine);
    const LineRef first = LineAt(*row, closing->Next);
    const RunRef run = RunAt(*row, LineFindRun(*row, *first, column).Run);
    const VMemView<FieldObj> head(row->Heap, run->Object());
    REQUIRE(head);
    return head->Width;
}

// The writer's resolution, as the fragment's header gives it.
void SetWriterResolution(HGLOBAL scrap, u16 resolution) {
    const GlobalView<u8> bytes(scrap);
    // Both bytes of the value have to lie inside the block before either is written.
    REQUIRE(bytes.Span().size() > FragmentScrap::ResolutionX + 1);
    // Written byte by byte, low byte first, so the offset need not suit a u16.
    bytes.Span()[FragmentScrap::ResolutionX] = LOBYTE(resolution);
    bytes.Span()[FragmentScrap::ResolutionX + 1] = HIBYTE(resolution);
}

void Name(const EngineWindow& engine, u16 id, const wchar_t* name) {
    REQUIRE(engine.Send(WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(name)) == 1);
}

// "ab" and field 11, named Amount, whose data is 12.50, all of it copied.
void CopyField(Blocks& copied, u8 attributes = 0x20) {
    EngineWindow source;
    REQUIRE(source.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"ab")));
    REQUIRE(source.Send(WLM_INSERTFIELD, MAKEWORD(11, attributes), reinterpret_cast<LPARAM>(L"Amount")) == 1);
    REQUIRE(source.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"12.50")) == 1);
    REQUIRE(source.Send(WLM_SELECTALL) == 1);
    // The message answers with the address it was given when the blocks have been filled.
    REQUIRE(source.Send(WLM_GETSELHANDLES, 0, copied.Address()) == copied.Address());
}

}  // namespace

TEST_CASE("a copied field is pasted into another window under its id, which joins that table with ?? as data") {
    Blocks copied;
    CopyField(copied);
    EngineWindow target;
    CHECK(target.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
    CHECK(TextOf(target) == L"abAmount");
    CHECK(target.Send(WLM_GETLASTFIELDINDEX) == 1);
    CHECK(target.Send(WLM_GETFIELDID, 1) == 11);
    CHECK(FieldTypeAt(target, 2) == RunType{11});
    CHECK(LockedText(target, 11, true) == L"Amount");
    CHECK(LockedText(target, 11, false) == L"??");

    // Pasting it again finds its entry.
    CHECK(target.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
    CHECK(TextOf(target) == L"abAmountabAmount");
    CHECK(target.Send(WLM_GETLASTFIELDINDEX) == 1);
}

TEST_CASE("a pasted field renames no entry: an id taken by another name gives way to the id of its own name") {
    Blocks copied;
    CopyField(copied);

    EngineWindow clash;
    // Naming an id that the table lacks makes its entry, so 11 is taken before the paste.
    Name(clash, 11, L"Other");
    REQUIRE(clash.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"7")) == 1);
    CHECK(clash.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
    CHECK(LockedText(clash, 11, true) == L"Other");
    CHECK(LockedText(clash, 11, false) == L"7");
    CHECK(clash.Send(WLM_GETLASTFIELDINDEX) == 2);
    // 11 belongs to Other and no entry is called Amount, so the pasted field gets 12 and a second
    // entry.
    CHECK(clash.Send(WLM_GETFIELDID, 2) == 12);
    CHECK(LockedText(clash, 12, true) == L"Amount");
    CHECK(FieldTypeAt(clash, 2) == RunType{12});

    // The name known under another id, in any case, gives that id and adds nothing.
    EngineWindow known;
    Name(known, 15, L"AMOUNT");
    CHECK(known.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
    CHECK(TextOf(known) == L"abAmount");
    CHECK(known.Send(WLM_GETLASTFIELDINDEX) == 1);
    CHECK(LockedText(known, 15, true) == L"AMOUNT");
    CHECK(FieldTypeAt(known, 2) == RunType{15});
}

TEST_CASE("a fixed width is scaled from the writer's resolution to the device's; a width from the data is not") {
    struct Case {
        u8 Attributes;
        u16 Resolution;
        int Scale;  // of the copied width, in halves
    };
    // The factors fit a device resolution of 600: a writer at 300 doubles the width (4 halves),
    // one at 1200 halves it (1 half). A resolution of 0 scales nothing, and neither does 0x20,
    // which lacks the fixed-width bit 0x80.
    for (const Case test : {Case{0xA0, 300, 4}, Case{0xA0, 1200, 1}, Case{0xA0, 0, 2}, Case{0x20, 300, 2}}) {
        CAPTURE(test.Attributes);
        CAPTURE(test.Resolution);
        Blocks copied;
        CopyField(copied, test.Attributes);
        EngineWindow target;
        REQUIRE(target.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
        // Pasted before the header is altered, this width is the yardstick for the second paste.
        const u16 width = FieldWidthAt(target, 2);
        EngineWindow scaled;
        SetWriterResolution(copied.Scrap, test.Resolution);
        REQUIRE(scaled.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
        // Whole-number division: a width of 45 at 1200 is expected as 22.
        CHECK(FieldWidthAt(scaled, 2) == width * test.Scale / 2);
    }
}

TEST_CASE("undoing the deletion of a field puts it back under its own id") {
    EngineWindow engine(WLS_UNDO);
    REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"ab")));
    REQUIRE(engine.Send(WLM_INSERTFIELD, MAKEWORD(11, 0x20), reinterpret_cast<LPARAM>(L"Amount")) == 1);
    REQUIRE(engine.Send(WLM_SELECTALL) == 1);
    // The insertion emptied the undo list, so this deletion is what the undo takes back. The table
    // keeps the entry meanwhile, and the count at the end is still 1.
    engine.Send(WM_CLEAR);
    REQUIRE(TextOf(engine).empty());
    REQUIRE(engine.Send(WLM_UNDO) == 1);
    CHECK(TextOf(engine) == L"abAmount");
    CHECK(FieldTypeAt(engine, 2) == RunType{11});
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 1);
}

// The input fields of native files, the reload of a file's fields alone, and the documents of the header and footer
// panes.
#include <doctest/doctest.h>

#include "core/fields/field_data.h"
#include "core/fields/field_table.h"
#include "include/engine/pane_messages.h"
#include "tests/formats/native/native_read_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

std::wstring DataOf(Engine& engine, u16 id) {
    const VMemView<wchar_t> data(engine.Heap, FieldTableDataHandle(engine, id));
    return data ? std::wstring(data.Span().data()) : L"";
}

NativeBytes& FieldData(NativeBytes& bytes, u16 id, std::wstring_view data) {
    return bytes.Record(WLF_TAG_FIELDDATA).U16(id).U32(0).U32(0).Text(data).U8(0);
}

NativeBytes& FieldName(NativeBytes& bytes, u16 id, std::wstring_view name) {
    return bytes.Record(WLF_TAG_FIELDNAME).U16(id).Text(name).U8(0);
}

// A line holding one field of the table, named by its text.
NativeBytes& FieldLine(NativeBytes& bytes, u16 id, std::wstring_view name) {
    bytes.Record(WLF_TAG_LINE).U16(0x0014).Text(L"\x01");
    bytes.Record(WLF_TAG_OBJECTRUN).U16(id).U8(0).U8(0).U16(0).U16(40).U16(static_cast<u16>(name.size()));
    bytes.U16(0x0008).U8(1).Text(name);
    return bytes.Record(WLF_TAG_LINEEND);
}

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST_CASE("field records fill the table, where only a new field's data gives way to the file's") {
    EngineWindow window;
    NativeBytes first;
    first.Opening(1);
    FieldData(first, 10, L"Ann");
    FieldName(first, 10, L"NAME");
    FieldName(first, 30, L"GHOST");
    FieldLine(first, 10, L"NAME");
    CHECK(Load(window, first.End().Bytes()) == 1);
    HeldRow row(window.Window());
    CHECK(FieldTableFind(*row, L"name") == 10);
    CHECK(FieldTableFind(*row, L"ghost") != 30);
    CHECK(DataOf(*row, 10) == L"Ann");

    // A field of the inserted file that the table knows under another id takes the table's id.
    NativeBytes second;
    second.Opening(1);
    FieldData(second, 10, L"Zed");
    FieldLine(second, 12, L"NAME");
    CHECK(Insert(window, second.End().Bytes()) == 1);
    CHECK(DataOf(*row, 10) == L"Ann");
    CHECK(RunsOfLine(*row, 0) == RunList{{10, 1}, {10, 1}, {0, 1}});
    CHECK(CheckDocument(*row) == "");
}

TEST_CASE("reloading a file's fields changes their data and nothing of the text") {
    const ScratchFolder folder;
    EngineWindow window;
    NativeBytes document;
    FieldLine(document.Opening(1), 10, L"NAME");
    CHECK(Load(window, document.End().Bytes()) == 1);
    NativeBytes fields;
    // Another file, of another version and save count, whose stamp and count the document does not take.
    fields.Record(WLF_TAG_HEADER).U32(1).U32(0x00030000).U32(77);
    FieldData(fields, 10, L"Eve");
    fields.TextLine(L"not read");
    const std::wstring path = folder.Write(L"fields.wld", AsText(fields.End().Bytes()));
    window.TakeCodes();
    CHECK(window.Send(WLM_RELOADFORMAT, 0, reinterpret_cast<LPARAM>(path.c_str())) == 1);
    HeldRow row(window.Window());
    CHECK(DataOf(*row, 10) == L"Eve");
    CHECK(LineTexts(*row) == Texts{L"\x01"});
    CHECK(row->View.DocInfo.Version == kFormatVersion);
    CHECK(row->View.DocInfo.SaveCount == 0);

    const std::wstring other = folder.Write(L"other.txt", "plain text");
    CHECK(window.Send(WLM_RELOADFORMAT, 0, reinterpret_cast<LPARAM>(other.c_str())) == 0);
    CHECK(Contains(window.TakeCodes(), WLN_LOADERROR4));
}

TEST_CASE("the header and footer documents of a file go to the panes, which keep what they hold") {
    EngineWindow window(WLS_BROADCAST);
    REQUIRE(window.Send(WLM_SHOWHEADERFOOTER, 1) == 1);
    NativeBytes head;
    const Bytes image = head.Opening(1).TextLine(L"Top").End().Bytes();
    NativeBytes bytes;
    // The size that the record gives is more than it holds.
    bytes.Opening(1).Record(WLF_TAG_HEADERDOC).U32(static_cast<u32>(image.size() + 100)).Raw(image);
    CHECK(Load(window, bytes.TextLine(L"body").End().Bytes()) == 1);
    CHECK(LinesOf(window) == Texts{L"body"});
    // A document set up anew has panes of its own.
    HWND panes[2]{};
    window.Send(WLM_GETPANEWINDOWS, 0, reinterpret_cast<LPARAM>(panes));
    REQUIRE(IsWindow(panes[0]));
    {
        HeldRow pane(panes[0]);
        CHECK(LineTexts(*pane) == Texts{L"Top"});
    }

    // A pane reads a part into the document it has.
    SendMessageW(panes[0], WLM_SETCARETPOS, 0, 0);
    NativeBytes part;
    const UniqueGlobal block = GlobalCopyOf(std::span<const u8>(part.Opening(1).TextLine(L"New").End().Bytes()));
    CHECK(SendMessageW(panes[0], WLM_LOADPART, 0, reinterpret_cast<LPARAM>(block.Get())) == 1);
    HeldRow pane(panes[0]);
    CHECK(CheckDocument(*pane) == "");
    CHECK(LineTexts(*pane) == Texts{L"NewTop"});
}

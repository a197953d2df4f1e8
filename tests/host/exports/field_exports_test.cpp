// The host's operations on input fields: inserting, filling, reading, finding and deleting them by name.
#include <doctest/doctest.h>

#include <string>

#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/reply_cell.h"
#include "tests/host/exports/host_editor.h"
#include "tests/support/scratch_folder.h"

namespace {

// The data of the engine's field `id`, or "<none>".
std::wstring EngineData(const HostEditor& editor, WPARAM id) {
    const auto* text = reinterpret_cast<const wchar_t*>(editor.SendEngine(WLM_LOCKFIELDTEXT, id, 0));
    const std::wstring data = text ? text : L"<none>";
    editor.SendEngine(WLM_UNLOCKFIELDTEXT, id);
    return data;
}

// Fields and text in a row: "Name", "x", "Other", with the caret then put at the start.
void InsertNameAndOther(HostEditor& editor) {
    // The order in the document rests on the caret: an insert leaves it behind the new field, so
    // "x" and then "Other" follow on. Callers count on the caret being back on "Name" afterwards.
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Name").Number == 1);
    editor.Type(L"x");
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Other").Number == 1);
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
}

}  // namespace

TEST_CASE("a field that the host inserts, fills and saves comes back from the file with its name and data") {
    HostEditor editor;
    const ScratchFolder folder;
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Name").Number == 1);
    // The engine's id for the host's first field is 10 in a new editor. The checks of the engine's
    // data, here and in the next test, look the field up by it.
    CHECK(editor.SendEngine(WLM_GETFIELDID, 1) == 10);
    CHECK(EngineData(editor, 10) == L"??");
    CHECK(editor.Call(Export::rtcInputFieldChangeData, L"Name", L"Ann").Number == 1);
    const std::wstring path = folder.PathOf(L"letter.rtf");
    REQUIRE(editor.Call(Export::rtcSaveDocument, path).Number == 1);
    REQUIRE(editor.Call(Export::rtcInsertDocument, path, 1).Number == 1);
    // The name is matched without regard to case, so "Name" and "NAME" both reach the field. The
    // names that come back are in lower case, whatever case they were inserted in.
    CHECK(editor.Call(Export::rtcInputFieldGetData, L"Name").Text == L"Ann");
    CHECK(editor.Call(Export::rtcInputFieldGetData, L"NAME").Text == L"Ann");
    CHECK(editor.Call(Export::rtcInputFieldLocate, 0).Text == L"name");
    CHECK(editor.Call(Export::rtcInputFieldCurrentName).Text == L"name");
}

TEST_CASE("field data of 16000 characters is refused before the engine hears of it") {
    struct Case {
        size_t Length;
        bool Sent;
    };
    // 15999 characters is the longest data let through and 16000 the shortest refused. 40000 is
    // also above 32767, the largest signed 16-bit number, so a length narrowed to that type would
    // turn negative and slip under the limit.
    for (const Case row : {Case{16000, false}, Case{15999, true}, Case{40000, false}}) {
        CAPTURE(row.Length);
        HostEditor editor;
        REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Name").Number == 1);
        // The log starts after the insert, so it counts just what the change of data sends. It is
        // made after the editor and therefore ends before it, while the window it watches still
        // exists.
        const MessageLog log(editor.Engine(), WLM_SETFIELDDATA, WLM_SETFIELDDATA);
        const HostResult result = editor.Call(Export::rtcInputFieldChangeData, L"Name", std::wstring(row.Length, 'a'));
        CHECK(log.CountOf(WLM_SETFIELDDATA) == (row.Sent ? 1 : 0));
        if (!row.Sent) {
            CHECK(result.Number == -1);
            CHECK(EngineData(editor, 10) == L"??");
        }
    }
}

TEST_CASE("the data that the host sets is what it reads back, and a name without a field reads as empty") {
    HostEditor editor;
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Name").Number == 1);
    const std::wstring data(2000, 'd');
    CHECK(editor.Call(Export::rtcInputFieldChangeData, L"name", data).Number == 1);
    CHECK(editor.Call(Export::rtcInputFieldGetData, L"Name").Text == data);
    // A name without a field is an error to the call that changes data, which answers -1, while
    // the call that reads gives empty text.
    CHECK(editor.Call(Export::rtcInputFieldChangeData, L"Nobody", L"x").Number == -1);
    CHECK(editor.Call(Export::rtcInputFieldGetData, L"Nobody").Text == L"");
    CHECK(editor.Call(Export::rtcInputFieldInsert, L"").Number == -1);
}

TEST_CASE("locating a field goes to the first, last, next or previous one of the name, or of any name") {
    struct Case {
        // 0 is the first field, 1 the last, 2 the next and 3 the previous.
        int Where;
        const wchar_t* Name;  // null: none passed
        // With the caret on "Name", 3 finds "other", as the search goes round from the first field
        // to the last. The name "missing", which no field has, and the number 7 both end at
        // "name", the field where the caret began.
        const wchar_t* Found;
    };
    // The caret starts at the document's start, on the field "Name".
    constexpr Case kCases[] = {
        {0, nullptr, L"name"},   {1, nullptr, L"other"}, {2, nullptr, L"other"},   {3, nullptr, L"other"},
        {0, L"OTHER", L"other"}, {1, L"name", L"name"},  {0, L"missing", L"name"}, {7, nullptr, L"name"},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Where);
        CAPTURE(row.Name ? row.Name : L"(none)");
        // Locating moves the caret, and next and previous count from it, so each row needs an
        // editor of its own.
        HostEditor editor;
        InsertNameAndOther(editor);
        // Without a name the argument is left out of the call altogether; no null or empty text is
        // passed in its place.
        const HostResult result = row.Name ? editor.Call(Export::rtcInputFieldLocate, row.Where, row.Name)
                                           : editor.Call(Export::rtcInputFieldLocate, row.Where);
        CHECK(result.Text == row.Found);
    }
}

TEST_CASE("locating the first field finds it where the caret already stands, at the document's start") {
    HostEditor editor;
    InsertNameAndOther(editor);
    // This takes the caret away from the start, so the next call has to bring it back.
    REQUIRE(editor.Call(Export::rtcInputFieldLocate, 1).Text == L"other");
    CHECK(editor.Call(Export::rtcInputFieldLocate, 0).Text == L"name");
    // The engine answers with the address of a cell that holds the position; First is the column.
    const auto* caret = reinterpret_cast<const ReplyCell*>(editor.SendEngine(WLM_GETCARETPOS));
    CHECK(caret->First == 0);
    // The caret is on "Name" already. A search that began behind the caret would pass over the
    // field.
    CHECK(editor.Call(Export::rtcInputFieldLocate, 0, L"Name").Text == L"name");
}

TEST_CASE("locating a field of any name passes over a field of the document that the control's table lacks") {
    HostEditor editor;
    // This field goes straight to the engine under an id of the test's choosing, so the control
    // never enters it in its own table.
    const FieldInsertBlock stray{.Id = 50, .Attributes = 0x24, .Name = L"{STRAY}"};
    REQUIRE(editor.SendEngine(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&stray)) == 1);
    // The "x" keeps the two fields apart. The stray one stands at column 0, so a caret at any
    // other column shows that it was passed over.
    editor.Type(L"x");
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, L"Name").Number == 1);
    CHECK(editor.Call(Export::rtcInputFieldLocate, 0).Text == L"name");
    const auto* caret = reinterpret_cast<const ReplyCell*>(editor.SendEngine(WLM_GETCARETPOS));
    CHECK(caret->First != 0);
}

TEST_CASE("locating the first or last field takes the caret to the document's start or end when there is none") {
    struct Case {
        int Where;
        u32 Column;  // of the caret afterwards, in "abc"
    };
    for (const Case row : {Case{0, 0}, Case{1, 3}}) {
        CAPTURE(row.Where);
        HostEditor editor;
        editor.Type(L"abc");
        // The caret starts away from where it should end: at 2 when 0 is expected, at 1 when 3 is.
        // A call that left it alone would fail the check.
        REQUIRE(editor.SendEngine(WLM_SETCARETPOS, row.Where == 0 ? 2 : 1, 0));
        CHECK(editor.Call(Export::rtcInputFieldLocate, row.Where).Text == L"");
        const auto* caret = reinterpret_cast<const ReplyCell*>(editor.SendEngine(WLM_GETCARETPOS));
        CHECK(caret->First == row.Column);
        CHECK(caret->Second == 0);
    }
}

TEST_CASE("the field at the caret is deleted, and outside a field nothing is") {
    HostEditor editor;
    InsertNameAndOther(editor);
    // The helper left the caret at the start, so the field deleted is "Name", and the first field
    // is "other" from then on.
    CHECK(editor.Call(Export::rtcInputFieldDeleteCurrent).Number == 1);
    CHECK(editor.Call(Export::rtcInputFieldLocate, 0).Text == L"other");
    editor.SendEngine(WLM_GOTODOCEND);
    // The length is taken just before the refused call, so comparing it afterwards shows that no
    // text went with the -1.
    const LRESULT length = editor.SendEngine(WM_GETTEXTLENGTH);
    CHECK(editor.Call(Export::rtcInputFieldDeleteCurrent).Number == -1);
    CHECK(editor.SendEngine(WM_GETTEXTLENGTH) == length);
}

TEST_CASE("a field name longer than the name buffer comes back cut to what the buffer holds") {
    HostEditor editor;
    const ScratchFolder folder;
    const std::wstring key = L"{" + std::wstring(400, 'N') + L"}";
    // The block only points at the characters of the key, so the key has to live until the engine
    // has answered.
    const FieldInsertBlock field{.Id = 12, .Attributes = 0x24, .Name = key.c_str()};
    REQUIRE(editor.SendEngine(WLM_INSERTFIELDEX, 0, reinterpret_cast<LPARAM>(&field)) == 1);
    const std::wstring path = folder.PathOf(L"long.rtf");
    REQUIRE(editor.Call(Export::rtcSaveDocument, path).Number == 1);
    // The field was put in behind the control's back. Saving and inserting the file lets the
    // control meet it as a field of a document, and so give its name.
    REQUIRE(editor.Call(Export::rtcInsertDocument, path, 1).Number == 1);
    REQUIRE(editor.SendEngine(WLM_SETCARETPOS, 0, 0));
    // Of the 400 letters 257 come back, in lower case and without the braces of the key.
    CHECK(editor.Call(Export::rtcInputFieldCurrentName).Text == std::wstring(257, 'n'));
    CHECK(editor.Call(Export::rtcInputFieldLocate, 1).Text == std::wstring(257, 'n'));
    // The host's own long name is cut the same way when it is entered.
    REQUIRE(editor.Call(Export::rtcInputFieldInsert, std::wstring(1000, 'H')).Number == 1);
    // The name asked for has 300 letters and the one inserted had 1000. They agree in the first
    // 257, and those are what comes back.
    CHECK(editor.Call(Export::rtcInputFieldLocate, 1, std::wstring(300, 'h')).Text == std::wstring(257, 'h'));
}

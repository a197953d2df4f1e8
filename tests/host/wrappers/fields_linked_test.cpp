// The requests on input fields that no export reaches: deleting every field of a name.
#include <doctest/doctest.h>

#include <array>
#include <string>

#include "host/wrappers/fields.h"
#include "include/engine/caret_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "tests/host/fields/field_control.h"

namespace {

// Fields, and text of one character, in a row; then the caret goes to the start or the end.
void InsertFields(const FieldControl& control, std::initializer_list<const wchar_t*> pieces, bool caretAtEnd) {
    const HWND engine = control.Control().Engine;
    for (const wchar_t* piece : pieces) {
        if (std::wstring(piece).size() > 1) {
            REQUIRE(RtcFieldInsert(control.Window(), 0x24, piece) == 1);
        } else {
            REQUIRE(SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(piece)));
        }
    }
    SendMessageW(engine, caretAtEnd ? WLM_GOTODOCEND : WLM_GOTODOCSTART, 0, 0);
}

bool HasField(const FieldControl& control, u32 id) {
    const HWND engine = control.Control().Engine;
    SendMessageW(engine, WLM_GOTODOCSTART, 0, 0);
    const std::array<u16, 2> list{1, static_cast<u16>(id)};
    return static_cast<u32>(SendMessageW(engine, WLM_GETRUNTYPE, 0, 0)) == id ||
           SendMessageW(engine, WLM_GOTOFIELD, 0x100, reinterpret_cast<LPARAM>(list.data())) != 0;
}

}  // namespace

TEST_CASE("deleting by name takes every field of the name, the one at the caret too, and no other") {
    struct Case {
        std::initializer_list<const wchar_t*> Pieces;
        bool CaretAtEnd;
    };
    // The caret stands on the only field of the name, or on neither of two.
    const Case cases[] = {{{L"Name", L"x", L"Other"}, false}, {{L"Name", L"x", L"Name", L"y", L"Other"}, true}};
    for (const Case& row : cases) {
        CAPTURE(row.CaretAtEnd);
        const FieldControl control;
        InsertFields(control, row.Pieces, row.CaretAtEnd);
        const u32 name = control.Lookup(L"{NAME}", FieldLookup::Find);
        const u32 other = control.Lookup(L"{OTHER}", FieldLookup::Find);
        REQUIRE(name != 0);
        REQUIRE(HasField(control, name));
        wchar_t asked[] = L"name";
        CHECK(RtcFieldDeleteByName(control.Window(), asked) == 1);
        CHECK(std::wstring(asked) == L"NAME");
        CHECK_FALSE(HasField(control, name));
        CHECK(HasField(control, other));
        wchar_t missing[] = L"nobody";
        CHECK(RtcFieldDeleteByName(control.Window(), missing) == -1);
    }
}

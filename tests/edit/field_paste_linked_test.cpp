#include <doctest/doctest.h>

#include <string>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "include/engine/field_messages.h"
#include "include/engine/text_messages.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

struct Blocks {
    HGLOBAL Text = nullptr;
    HGLOBAL Scrap = nullptr;

    LPARAM Address() { return reinterpret_cast<LPARAM>(this); }
    ~Blocks() {
        GlobalFree(Text);
        GlobalFree(Scrap);
    }
};

std::wstring TextOf(const EngineWindow& engine) {
    std::wstring text(64, L'\0');
    engine.Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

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
    const LineRef first = LineAt(*row, closing->Next);
    return LineRunTypeAt(*row, *first, column);
}

void Name(const EngineWindow& engine, u16 id, const wchar_t* name) {
    REQUIRE(engine.Send(WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(name)) == 1);
}

// "ab" and field 11, named Amount, whose data is 12.50, all of it copied.
void CopyField(Blocks& copied) {
    EngineWindow source;
    REQUIRE(source.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"ab")));
    REQUIRE(source.Send(WLM_INSERTFIELD, MAKEWORD(11, 0x20), reinterpret_cast<LPARAM>(L"Amount")) == 1);
    REQUIRE(source.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"12.50")) == 1);
    REQUIRE(source.Send(WLM_SELECTALL) == 1);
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
    Name(clash, 11, L"Other");
    REQUIRE(clash.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"7")) == 1);
    CHECK(clash.Send(WLM_PASTEHANDLES, 0, copied.Address()) == 1);
    CHECK(LockedText(clash, 11, true) == L"Other");
    CHECK(LockedText(clash, 11, false) == L"7");
    CHECK(clash.Send(WLM_GETLASTFIELDINDEX) == 2);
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

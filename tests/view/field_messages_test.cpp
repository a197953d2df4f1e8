/*
 * Drives a live engine window through the field messages and reads the results back through the
 * same messages. Two helpers write an entry's data and name, and LockedText reads either one by
 * locking, copying and unlocking. The table can have one text locked at a time, and the setters
 * are answered with 0 meanwhile, so a case that locks by hand has to unlock or reset before it
 * writes again.
 */
#include "include/engine/field_messages.h"

#include <doctest/doctest.h>

#include <string>

#include "tests/view/engine_window.h"

namespace {

std::wstring LockedText(const EngineWindow& engine, u16 id, bool name) {
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, id, name));
    std::wstring copy = text ? text : L"<none>";
    engine.Send(WLM_UNLOCKFIELDTEXT);
    return copy;
}

LRESULT SetData(const EngineWindow& engine, u16 id, const std::wstring& text) {
    return engine.Send(WLM_SETFIELDDATA, id, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT SetName(const EngineWindow& engine, u16 id, const wchar_t* name) {
    return engine.Send(WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(name));
}

}  // namespace

TEST_CASE("a new table has one blank entry; a named id is added after it with ?? as its data") {
    EngineWindow engine;
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 0);
    CHECK(engine.Send(WLM_GETFIELDID, 0) == 0);

    CHECK(SetName(engine, 11, L"Total") == 1);
    CHECK(SetName(engine, 15, nullptr) == 1);
    // This is an index and not a count: the blank entry is 0, id 11 is 1 and id 15 is 2. Index 3
    // is past the end and gives 0, the same answer as the blank entry's id.
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 2);
    CHECK(engine.Send(WLM_GETFIELDID, 1) == 11);
    CHECK(engine.Send(WLM_GETFIELDID, 2) == 15);
    CHECK(engine.Send(WLM_GETFIELDID, 3) == 0);
    CHECK(LockedText(engine, 11, false) == L"??");
    CHECK(LockedText(engine, 11, true) == L"Total");
    CHECK(LockedText(engine, 15, true) == L"<none>");
    CHECK(LockedText(engine, 12, false) == L"<none>");

    // Naming an id again renames its entry and adds none.
    CHECK(SetName(engine, 11, L"Sum of all") == 1);
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 2);
    CHECK(LockedText(engine, 11, true) == L"Sum of all");
}

TEST_CASE("field data is stored up to 8191 characters; an unknown id or longer data is refused") {
    EngineWindow engine;
    REQUIRE(SetName(engine, 11, L"Total") == 1);
    CHECK(SetData(engine, 11, L"12.50") == 1);
    CHECK(LockedText(engine, 11, false) == L"12.50");
    CHECK(SetData(engine, 12, L"x") == 0);

    const std::wstring longest(8191, L'w');
    CHECK(SetData(engine, 11, longest) == 1);
    CHECK(LockedText(engine, 11, false) == longest);
    // One character over the limit, 8192 in all. The read after it shows that a refusal keeps the
    // old data and does not cut the new text to fit.
    CHECK(SetData(engine, 11, longest + L"w") == 0);
    CHECK(LockedText(engine, 11, false) == longest);

    // A null text is empty data.
    CHECK(engine.Send(WLM_SETFIELDDATA, 11, 0) == 1);
    CHECK(LockedText(engine, 11, false).empty());
}

TEST_CASE("while the host holds a field's text locked, the gated field messages are refused") {
    EngineWindow engine;
    REQUIRE(SetName(engine, 11, L"Total") == 1);
    const auto* text = reinterpret_cast<const wchar_t*>(engine.Send(WLM_LOCKFIELDTEXT, 11, 0));
    REQUIRE(text);
    CHECK(std::wstring(text) == L"??");
    CHECK(SetData(engine, 11, L"1") == 0);
    CHECK(SetName(engine, 12, L"Other") == 0);
    CHECK(engine.Send(WLM_LOCKFIELDTEXT, 11, 1) == 0);
    // Still 1, so the refused name for id 12 left no entry behind. This query is answered even
    // while the text is locked.
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 1);

    CHECK(engine.Send(WLM_UNLOCKFIELDTEXT) == 0);
    CHECK(SetData(engine, 11, L"1") == 1);
    CHECK(LockedText(engine, 11, false) == L"1");
}

TEST_CASE("a field text still locked when the window goes is given back with the document") {
    EngineWindow engine;
    REQUIRE(SetName(engine, 11, L"Total") == 1);
    REQUIRE(engine.Send(WLM_LOCKFIELDTEXT, 11, 1));
    engine.Send(WLM_RESETDOC);
    CHECK(engine.Send(WLM_GETLASTFIELDINDEX) == 0);
    // A name is refused while a text is locked, so the 1 here shows that the reset also ended the
    // lock.
    CHECK(SetName(engine, 11, L"Total") == 1);
}

TEST_CASE("a name that cannot be stored is answered with 0, and an entry's old name stays") {
    EngineWindow engine;
    // More than a piece of the document's heap holds.
    const std::wstring tooLong(9000, L'n');
    REQUIRE(SetName(engine, 11, L"Total") == 1);
    CHECK(SetName(engine, 11, tooLong.c_str()) == 0);
    CHECK(LockedText(engine, 11, true) == L"Total");

    // A new id gets its entry, with no name.
    CHECK(SetName(engine, 12, tooLong.c_str()) == 0);
    // An answer of 0 does not mean that nothing changed: the entry for id 12 stands at index 2,
    // with its default data.
    CHECK(engine.Send(WLM_GETFIELDID, 2) == 12);
    CHECK(LockedText(engine, 12, false) == L"??");
    CHECK(LockedText(engine, 12, true) == L"<none>");
}

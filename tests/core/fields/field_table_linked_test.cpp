/*
 * Drives the field table partly through window messages and partly through direct calls on the
 * window's held instance. FieldTableFind gives either the id of an existing name or a proposal for
 * a new one; the proposal reserves nothing until a name is set under it. The last two tests take a
 * window's table away or share it between two windows, and put the window's own state back before
 * the end.
 */
#include <doctest/doctest.h>

#include "core/fields/field_table.h"
#include "include/engine/field_messages.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

TEST_CASE("the id proposed for a name is that of its entry in any case, else one past the largest and at least 11") {
    EngineWindow engine;
    CHECK(FieldTableFind(*HeldRow(engine.Window()), L"Total") == 11);

    for (const u16 id : {10, 15, 12}) {
        const std::wstring name = L"Field" + std::to_wstring(id);
        REQUIRE(engine.Send(WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(name.c_str())) == 1);
    }
    HeldRow row(engine.Window());
    // The proposal follows the largest id, 15, and not the last one added, 12. The free id 13 is
    // not used either, and Field1 does not match Field10 by its beginning.
    CHECK(FieldTableFind(*row, L"Total") == 16);
    CHECK(FieldTableFind(*row, L"FIELD12") == 12);
    CHECK(FieldTableFind(*row, L"field10") == 10);
    CHECK(FieldTableFind(*row, L"Field1") == 16);
    CHECK(FieldTableFind(*row, L"Field13") == 16);
}

TEST_CASE("names beyond ASCII match in any case too, and only letters that are the same in another case") {
    EngineWindow engine;
    // Naming std::pair lets each literal decay to a pointer, so names of different lengths still
    // give one element type for the list.
    for (const auto& [id, name] : {std::pair{11, L"\x00C4rger"}, std::pair{12, L"\x0416\x0430\x0440"}}) {
        REQUIRE(engine.Send(WLM_SETFIELDNAME, id, reinterpret_cast<LPARAM>(name)) == 1);
    }
    HeldRow row(engine.Window());
    CHECK(FieldTableFind(*row, L"\x00E4RGER") == 11);
    CHECK(FieldTableFind(*row, L"\x0436\x0410\x0420") == 12);
    // A letter without its diaeresis is another letter, so the name is unknown and gets 12 + 1.
    CHECK(FieldTableFind(*row, L"Arger") == 13);
    CHECK(FieldTableFind(*row, L"\x0436\x0430\x0441") == 13);
}

TEST_CASE("the first field id is 11, data ??") {
    EngineWindow engine;
    HeldRow row(engine.Window());
    const u16 id = FieldTableFind(*row, L"Amount");
    CHECK(id == 11);
    REQUIRE(FieldTableSetName(*row, L"Amount", kUntilNul, id));
    // Entries are counted from 1 here. A name set without any data reads as two question marks.
    CHECK(FieldTableIdAt(*row, 1) == 11);
    const wchar_t* data = FieldTableTextLock(*row, id, false);
    REQUIRE(data);
    CHECK(std::wstring(data) == L"??");
    // The text pointer belongs to the lock, so the text is copied for the comparison before the
    // unlock.
    FieldTableTextUnlock(*row);
    CHECK(row->View.IsReady());
}

TEST_CASE("a window without a table refuses every table operation") {
    EngineWindow engine;
    HeldRow row(engine.Window());
    const HGLOBAL table = std::exchange(row->Doc.FieldTable, nullptr);
    // With no table the proposal is 10, one below the first id that a real table gives.
    CHECK(FieldTableFind(*row, L"x") == 10);
    CHECK_FALSE(FieldTableSetName(*row, L"x", 1, 11));
    CHECK_FALSE(FieldTableSetData(*row, 11, L"x"));
    CHECK(FieldTableIdAt(*row, 0) == 0);
    CHECK(FieldTableTextLock(*row, 11, false) == nullptr);
    // The table goes back before the window is destroyed. The lines above use CHECK, which carries
    // on after a failure, so this line is still reached.
    row->Doc.FieldTable = table;
}

TEST_CASE("a pane that shares its window's table counts the entries that either of them adds") {
    EngineWindow body;
    EngineWindow pane;
    {
        HeldRow row(body.Window());
        // The link is made in both directions: the body names its pane here, and the pane names
        // its main window below. That is how an entry added through one window shows up in the
        // other's count.
        row->View.HeaderPane = pane.Window();
        pane.Send(WLM_SETFIELDTABLE, row->View.FieldTableSize, reinterpret_cast<LPARAM>(row->Doc.FieldTable));
    }
    HeldRow(pane.Window())->View.MainWindow = body.Window();

    REQUIRE(body.Send(WLM_SETFIELDNAME, 11, reinterpret_cast<LPARAM>(L"Total")) == 1);
    REQUIRE(pane.Send(WLM_SETFIELDNAME, 12, reinterpret_cast<LPARAM>(L"Page")) == 1);
    for (const EngineWindow* window : {&body, &pane}) {
        CHECK(window->Send(WLM_GETLASTFIELDINDEX) == 2);
        CHECK(window->Send(WLM_GETFIELDID, 1) == 11);
        CHECK(window->Send(WLM_GETFIELDID, 2) == 12);
    }
    // Locals are destroyed in reverse order, so the pane goes before the body. The links are
    // undone first: the body forgets the pane, and the pane gets back the table it owns.
    HeldRow(body.Window())->View.HeaderPane = nullptr;
    HeldRow(pane.Window())->Doc.FieldTable = HeldRow(pane.Window())->Doc.OwnFields.Get();
}

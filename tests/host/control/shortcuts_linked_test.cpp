// The keyboard shortcuts, typed into the engine with Ctrl held down as the user types them.
#include <doctest/doctest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "include/designer.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/reply_cell.h"
#include "resources/font_ids.h"
#include "tests/edit/held_keys.h"
#include "tests/host/control/event_control.h"
#include "tests/support/modal_dialog.h"

namespace {

void Press(const EventControl& control, UINT key, std::initializer_list<int> modifiers) {
    const HeldKeys held(modifiers);
    control.ToEngine(WM_KEYDOWN, key, 0);
    control.ToEngine(WM_KEYUP, key, 0);
}

}  // namespace

TEST_CASE("Ctrl shortcuts format the caret paragraph and its characters, except in a display-only control") {
    struct Case {
        UINT Key;
        UINT Query;
        LRESULT After;
    };
    constexpr Case kCases[] = {
        {'E', WLM_GETALIGNMENT, 2}, {'J', WLM_GETALIGNMENT, 3}, {'R', WLM_GETALIGNMENT, 1},
        {'2', WLM_GETSPACING, 2},   {'5', WLM_GETSPACING, 1},   {'B', WLM_GETCHARSTYLE, 1},
        {'U', WLM_GETCHARSTYLE, 2}, {'I', WLM_GETCHARSTYLE, 4}, {'K', WLM_GETCHARSTYLE, 8},
    };
    for (const bool displayOnly : {false, true}) {
        for (const Case& row : kCases) {
            CAPTURE(displayOnly);
            CAPTURE(static_cast<char>(row.Key));
            EventControl control;
            control.SetProperty(RCP_DISPLAYONLY, displayOnly);
            const LRESULT before = control.ToEngine(row.Query);
            Press(control, row.Key, {VK_CONTROL});
            CHECK(control.ToEngine(row.Query) == (displayOnly ? before : row.After));
        }
    }
}

TEST_CASE("a second Ctrl+L or Ctrl+1 puts back what the first shortcut changed, and a key without Ctrl does nothing") {
    EventControl control;
    Press(control, 'E', {VK_CONTROL});
    Press(control, 'L', {VK_CONTROL});
    CHECK(control.ToEngine(WLM_GETALIGNMENT) == 0);
    Press(control, '2', {VK_CONTROL});
    Press(control, '1', {VK_CONTROL});
    CHECK(control.ToEngine(WLM_GETSPACING) == 0);
    Press(control, 'B', {VK_CONTROL});
    Press(control, 'B', {VK_CONTROL});
    CHECK(control.ToEngine(WLM_GETCHARSTYLE) == 0);
    Press(control, 'E', {});
    CHECK(control.ToEngine(WLM_GETALIGNMENT) == 0);
}

TEST_CASE("Ctrl+= switches subscript and Ctrl+Shift+= superscript, each switching the other off") {
    struct Step {
        std::initializer_list<int> Modifiers;
        LRESULT Style;
    };
    const Step kSteps[] = {
        {{VK_CONTROL}, 0x10}, {{VK_CONTROL, VK_SHIFT}, 0x20}, {{VK_CONTROL}, 0x10},
        {{VK_CONTROL}, 0x00}, {{VK_CONTROL, VK_SHIFT}, 0x20}, {{VK_CONTROL, VK_SHIFT}, 0x00},
    };
    EventControl control;
    int step = 0;
    for (const Step& row : kSteps) {
        CAPTURE(++step);
        Press(control, VK_OEM_PLUS, row.Modifiers);
        CHECK((control.ToEngine(WLM_GETCHARSTYLE) & 0x30) == row.Style);
    }
}

TEST_CASE("Ctrl+A selects the whole text") {
    EventControl control;
    control.Write(L"two words");
    control.Select(0, 0);
    CHECK(control.ToEngine(WLM_GETSELEXTENT) == 0);
    Press(control, 'A', {VK_CONTROL});
    const auto* extent = reinterpret_cast<const ReplyCell*>(control.ToEngine(WLM_GETSELEXTENT));
    REQUIRE(extent);
    CHECK(extent->First >= 9);
}

TEST_CASE("Ctrl+D opens the font dialog and Ctrl+Shift+S the paragraph dialog, but not over a display-only document") {
    struct Case {
        UINT Key;
        std::initializer_list<int> Modifiers;
        const wchar_t* Caption;
    };
    const Case kCases[] = {{'D', {VK_CONTROL}, L"Replace Font"}, {'S', {VK_CONTROL, VK_SHIFT}, L"Paragraph"}};
    for (const bool displayOnly : {false, true}) {
        for (const Case& row : kCases) {
            CAPTURE(displayOnly);
            CAPTURE(static_cast<char>(row.Key));
            EventControl control;
            control.SetProperty(RCP_DISPLAYONLY, displayOnly);
            std::wstring caption;
            ModalDialog::Run(
                [&] {
                    Press(control, row.Key, row.Modifiers);
                    return INT_PTR{0};
                },
                [&](const ModalDialog& dialog) {
                    wchar_t text[32]{};
                    GetWindowTextW(dialog.Handle(), text, 32);
                    caption = text;
                    dialog.Click(IDCANCEL);
                });
            CHECK(caption == (displayOnly ? L"" : row.Caption));
            CHECK(control.ToEngine(WLM_GETCHARSTYLE) == 0);
        }
    }
}

TEST_CASE("the font dialog's choice goes to the selection, and the engine shows screen fonts as the dialog left it") {
    EventControl control;
    control.Write(L"word");
    control.Select(0, 4);
    const bool shown = control.ToEngine(WLM_GETSCREENFONTS) != 0;
    ModalDialog::Run(
        [&] {
            Press(control, 'D', {VK_CONTROL});
            return INT_PTR{0};
        },
        [](const ModalDialog& dialog) {
            dialog.Click(IDC_FONT_BOLD);
            dialog.Click(IDC_FONT_SCREEN);
            dialog.Click(IDOK);
        });
    CHECK((control.ToEngine(WLM_GETCHARSTYLE) & 1) == 1);
    CHECK((control.ToEngine(WLM_GETSCREENFONTS) != 0) == !shown);
}

TEST_CASE("Ctrl+Shift+8 inverts the three marks, each on its own, and Ctrl+8 alone does nothing") {
    EventControl control;
    control.ToEngine(WLM_SETTABSVISIBLE, TRUE);
    control.ToEngine(WLM_SETRETURNSVISIBLE, FALSE);
    control.ToEngine(WLM_SETSPACESVISIBLE, FALSE);
    Press(control, '8', {VK_CONTROL});
    CHECK(control.ToEngine(WLM_GETTABSVISIBLE) == 1);
    Press(control, '8', {VK_CONTROL, VK_SHIFT});
    CHECK(control.ToEngine(WLM_GETTABSVISIBLE) == 0);
    CHECK(control.ToEngine(WLM_GETRETURNSVISIBLE) == 1);
    CHECK(control.ToEngine(WLM_GETSPACESVISIBLE) == 1);
}

TEST_CASE("Ctrl+C copies through the shortcut, but not in the designer, which has its own clipboard commands") {
    for (const bool designer : {false, true}) {
        CAPTURE(designer);
        std::array<u32, 2> context{};
        RtcCreateBlock block{.Designer = designer ? reinterpret_cast<DesignerContext*>(context.data()) : nullptr};
        EventControl control(block);
        control.Write(L"copied");
        control.Select(0, 6);
        REQUIRE(OpenClipboard(control.Window()));
        EmptyClipboard();
        CloseClipboard();
        Press(control, 'C', {VK_CONTROL});
        CHECK(IsClipboardFormatAvailable(CF_UNICODETEXT) == !designer);
    }
}

TEST_CASE("Ctrl+F2 asks for the print preview, also over a display-only document, and F2 alone does not") {
    for (const bool displayOnly : {false, true}) {
        CAPTURE(displayOnly);
        EventControl control;
        control.SetProperty(RCP_DISPLAYONLY, displayOnly);
        const EngineSpy spy(control.Engine());
        Press(control, VK_F2, {});
        CHECK_FALSE(spy.Saw(WLM_ISPREVIEW));
        Press(control, VK_F2, {VK_CONTROL});
        CHECK(spy.Saw(WLM_ISPREVIEW));
    }
}

TEST_CASE("in the designer Ctrl+X and Ctrl+V leave the clipboard to the designer, and Ctrl+F2 opens no preview") {
    DesignerContext context{.Handle = 5};
    EventControl control(RtcCreateBlock{.Designer = &context});
    control.Write(L"kept text");
    REQUIRE(OpenClipboard(control.Window()));
    EmptyClipboard();
    CloseClipboard();
    control.Select(0, 4);
    Press(control, 'X', {VK_CONTROL});
    CHECK_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    // Something on the clipboard that a paste would put in place of the selection.
    control.ToEngine(WM_COPY);
    REQUIRE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    control.Select(5, 4);
    Press(control, 'V', {VK_CONTROL});
    const EngineSpy spy(control.Engine());
    Press(control, VK_F2, {VK_CONTROL});
    CHECK_FALSE(spy.Saw(WLM_ISPREVIEW));
    CHECK(control.ToEngine(WM_GETTEXTLENGTH) == static_cast<LRESULT>(std::wstring(L"kept text").size()) + 1);
}

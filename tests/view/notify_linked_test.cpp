/*
 * Drives the notification upcalls on a live engine window, then checks which codes the parent
 * received and what the getter messages answer. An EngineWindow supplies the window, and
 * HeldEngine opens its engine row so that a case can set flags and raise notifications directly
 * instead of provoking them by input. TakeCodes returns the codes gathered so far and empties the
 * list, so the cases that compare codes call it first to drop what creation sent.
 */
#include <string>

#include "core/upcalls.h"
#include "include/engine/styles.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// A window's engine row, as its messages see it.
struct HeldEngine {
    explicit HeldEngine(HWND window) : Instance(window), Row(EngineOf(window, *Instance)) {}

    // Must stay declared before Row: members are initialised in declaration order, and Row's
    // initialiser dereferences Instance.
    HeldInstance Instance;
    Engine Row;
};

}  // namespace

TEST_CASE("held notifications are sent once each when holding ends, in their order") {
    EngineWindow engine;
    HeldEngine held(engine.Window());
    engine.TakeCodes();
    held.Row.View.StateFlags.Set(StateFlag::NotifyHeld);
    // WLN_CHARFORMATCHANGED is raised twice to show that holding merges repeats, and the codes are
    // raised in another order than the flush below delivers them.
    for (const WORD code : {WLN_FONTCHANGED, WLN_SPACINGCHANGED, WLN_CHARFORMATCHANGED, WLN_CHARFORMATCHANGED,
                            WLN_PARACHANGED, WLN_FONTINFOCHANGED}) {
        CHECK(NotifyParent(held.Row, code) == 0);
    }
    NotifyParent(held.Row, WLN_DOCREADY);
    CHECK(engine.TakeCodes() == Codes{WLN_DOCREADY});

    held.Row.View.OptionFlags.Set(OptionFlag::StatusPending);
    ViewFlushNotifications(held.Row);
    CHECK(engine.TakeCodes() ==
          Codes{WLN_CHARFORMATCHANGED, WLN_PARACHANGED, WLN_SPACINGCHANGED, WLN_FONTINFOCHANGED, WLN_FLUSHED});
    ViewFlushNotifications(held.Row);
    CHECK(engine.TakeCodes().empty());

    held.Row.View.StateFlags.Set(StateFlag::NotifyHeld);
    NotifyParent(held.Row, WLN_FONTCHANGED);
    held.Row.View.OptionFlags.Set(OptionFlag::StatusPending);
    // With this count at 2 the flush still delivers the held code but leaves out WLN_FLUSHED,
    // although StatusPending is set as before.
    held.Row.View.TypeAheadCount = 2;
    ViewFlushNotifications(held.Row);
    CHECK(engine.TakeCodes() == Codes{WLN_FONTCHANGED});
}

TEST_CASE("key, mouse and change notifications need the input-notification style, the timer does not") {
    for (const DWORD style : {DWORD{0}, WLS_INPUTNOTIFY}) {
        EngineWindow engine(style);
        HeldEngine held(engine.Window());
        engine.TakeCodes();
        for (const WORD code : {WLN_KEYDOWN, WLN_SYSCHAR, WLN_LBUTTONDOWN, WLN_HOTSPOTUP, WLN_MODIFIED, WLN_TIMER}) {
            // The same two values go with each code, so the getters below must answer them under
            // either style, although five of the six codes stay unsent without it.
            NotifyParent(held.Row, code, {.First = VK_F2, .Second = 0x12345});
        }
        const Codes expected =
            style ? Codes{WLN_KEYDOWN, WLN_SYSCHAR, WLN_LBUTTONDOWN, WLN_HOTSPOTUP, WLN_MODIFIED, WLN_TIMER}
                  : Codes{WLN_TIMER};
        CHECK(engine.TakeCodes() == expected);
        CHECK(engine.Send(WLM_GETNOTIFYWPARAM) == VK_F2);
        CHECK(engine.Send(WLM_GETNOTIFYLPARAM) == 0x12345);
    }
}

TEST_CASE("a status text is cut to 79 characters and read back with its length") {
    EngineWindow engine;
    HeldEngine held(engine.Window());
    const std::wstring text(100, L'x');
    NotifyStatusText(held.Row, text);
    // Points into the engine's own text rather than a copy: the check after the second
    // NotifyStatusText reads through this same pointer.
    const auto* shown = reinterpret_cast<const wchar_t*>(engine.Send(WLM_GETNOTIFYTEXT));
    CHECK(std::wstring(shown) == text.substr(0, 79));
    CHECK(engine.Send(WLM_GETNOTIFYTEXTLEN) == 79);
    NotifyStatusText(held.Row, L"Load: 5%");
    CHECK(std::wstring(shown) == L"Load: 5%");
    CHECK(engine.Send(WLM_GETNOTIFYLENGTH) == 8);
}

TEST_CASE("each notification leaves its values where its getters read them") {
    EngineWindow engine;
    HeldEngine held(engine.Window());
    NotifyParent(held.Row, WLN_HSCROLLED, {0, 380, -40});
    CHECK(engine.Send(WLM_GETHSCROLLPOS) == MAKELONG(0, 380));
    CHECK(engine.Send(WLM_GETHSCROLLDELTA) == -40);
    NotifyParent(held.Row, WLN_AREASCROLLED, {10, 20, -3});
    CHECK(engine.Send(WLM_GETVSCROLLPOS) == MAKELONG(10, 20));
    CHECK(engine.Send(WLM_GETSCROLLDELTA) == -3);
    NotifyParent(held.Row, WLN_PRINTRUNTEXT, {-2, 0x5000, 12, 7});
    CHECK(engine.Send(WLM_GETRUNTEXTTYPE) == -2);
    CHECK(engine.Send(WLM_GETNOTIFYDATA) == 0x5000);
    CHECK(engine.Send(WLM_GETNOTIFYLENGTH) == 12);
    CHECK(engine.Send(WLM_GETRUNTEXTEXTRA) == 7);
    NotifyParent(held.Row, WLN_PAGINATERUNTEXT, {0x6000, 4, 99});
    const auto* cell = reinterpret_cast<const ReplyCell*>(engine.Send(WLM_GETRUNTEXTPOS));
    // The reply carries the third value, 99, in its second half; 0x6000 and 4 do not show in it.
    CHECK((cell->First == 0 && cell->Second == 99));
    NotifyParent(held.Row, WLN_PAGECOUNTCHANGED, {5});
    CHECK(engine.Send(WLM_GETNOTIFYPAGECOUNT2) == 5);
    // A code without values leaves the last ones alone.
    NotifyParent(held.Row, WLN_DOCREADY, {1, 2, 3});
    CHECK(engine.Send(WLM_GETNOTIFYPAGECOUNT) == 5);
    // Still the value from WLN_HSCROLLED: the -3 of WLN_AREASCROLLED went to a place of its own.
    CHECK(engine.Send(WLM_GETHSCROLLDELTA) == -40);
}

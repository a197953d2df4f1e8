/*
 * Checks how messages find their way in the engine: the table rows that private messages are
 * looked up in, the gates that let a message run or not by the view's flags, and the passing on of
 * messages to header and footer panes. The first two cases call the lookup and the gates directly.
 * The others write flags or pane handles into a window's view through HeldInstance, end that hold,
 * and then send messages to see what gets through.
 */
#include <set>

#include "include/engine/styles.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "view/dispatch.h"

TEST_CASE("every private message has one row, inside the engine's own numbers") {
    // A family is checked just when it is listed here, so a new one has to be added to this array.
    const MessageFamily families[] = {CaretMessages(),        DocumentMessages(), FieldMessages(), FormatMessages(),
                                      NotificationMessages(), OptionMessages(),   PageMessages(),  PaneMessages(),
                                      PictureMessages(),      TextMessages(),     ViewMessages()};
    std::set<UINT> numbers;
    for (const MessageFamily family : families) {
        for (const MessageRow& row : family) {
            CAPTURE(row.Message);
            // insert reports false for a number already in the set, so a message with rows in two
            // families, or two in one, fails here.
            CHECK(numbers.insert(row.Message).second);
            // Addresses are compared, not contents: the lookup must lead to this very row of the
            // table.
            CHECK(EngineMessageRow(row.Message) == &row);
        }
    }
    // WM_USER is 1024, so this tries 1024 to 1043 and the next loop 2024 to 2099, on both sides of
    // the engine's numbers, where a lookup must find nothing.
    for (UINT message = WM_USER; message < 1044; ++message) CHECK(!EngineMessageRow(message));
    for (UINT message = 2024; message < 2100; ++message) CHECK(!EngineMessageRow(message));
}

TEST_CASE("each gate lets a message run in the states that it names alone") {
    struct Case {
        Flags<StateFlag> State;
        bool EditPending;
        bool Common, Unlocked, Input, Ready;
    };
    // Ready follows its own flag alone. Unlocked fails when Locked or EditPending is set, and
    // Common asks for both Ready and Unlocked: with Ready and a pending edit, the fourth row,
    // Ready passes but Common does not. Input passes just in the fifth row, where InputMode joins
    // Ready and nothing is locked.
    const Case cases[] = {
        {StateFlag::Ready, false, true, true, false, true},
        {{}, false, false, true, false, false},
        {{StateFlag::Ready, StateFlag::Locked}, false, false, false, false, true},
        {StateFlag::Ready, true, false, false, false, true},
        {{StateFlag::Ready, StateFlag::InputMode}, false, true, true, true, true},
        {{StateFlag::InputMode, StateFlag::Locked}, false, false, false, false, false},
    };
    for (const Case& test : cases) {
        CAPTURE(test.State.Bits());
        CAPTURE(test.EditPending);
        EngineView view;
        view.StateFlags = test.State;
        view.OptionFlags.Set(OptionFlag::EditPending, test.EditPending);
        CHECK(GatePasses(Gate::Common, view) == test.Common);
        CHECK(GatePasses(Gate::Unlocked, view) == test.Unlocked);
        CHECK(GatePasses(Gate::Input, view) == test.Input);
        CHECK(GatePasses(Gate::Ready, view) == test.Ready);
        CHECK((GatePasses(Gate::None, view) && GatePasses(Gate::Own, view)));
    }
}

TEST_CASE("while a field is edited in place the gated setters change nothing and the getters still answer") {
    // Either flag by itself must shut the gated setters, so each is tried without the other.
    for (const bool locked : {true, false}) {
        CAPTURE(locked);
        const EngineWindow engine;
        {
            const HeldInstance instance(engine.Window());
            if (locked)
                instance->View.StateFlags.Set(StateFlag::Locked);
            else
                instance->View.OptionFlags.Set(OptionFlag::EditPending);
        }
        CHECK(engine.Send(WLM_SETLEFTMARGIN, 700) == 0);
        CHECK(engine.Send(WLM_SETTABSVISIBLE, 1) == 0);
        CHECK(engine.Send(WLM_GETTABSVISIBLE) == 0);
        CHECK(LOWORD(engine.Send(WLM_GETLEFTTOPMARGINS)) != 700);
        // Word wrap is on in a new window, as the last case shows. Reading 0 here means that this
        // setter gets through where the margin and the tabs were refused.
        engine.Send(WLM_SETWORDWRAP, 0);
        CHECK(engine.Send(WLM_GETWORDWRAP) == 0);
        // A pending edit stops the setters as a lock does, but is not reported as one.
        CHECK(engine.Send(WLM_GETLOCKED) == locked);
        // The flags stand for an editor and an object that this window does not have. Destroyed in that made-up
        // state, after a dialog has been shown in the process, the window leaves a region that is freed only later.
        const HeldInstance instance(engine.Window());
        instance->View.StateFlags.Clear(StateFlag::Locked);
        instance->View.OptionFlags.Clear(OptionFlag::EditPending);
    }
}

TEST_CASE("with the broadcast style a setting reaches both panes, and a pane's messages go to the edit target") {
    const EngineWindow body(WLS_BROADCAST);
    const EngineWindow header;
    const EngineWindow footer;
    {
        const HeldInstance instance(body.Window());
        instance->View.HeaderPane = header.Window();
        instance->View.FooterPane = footer.Window();
        // No line is added: the count is simply overwritten. A fresh window answers 1, so a 7 can
        // come from the header alone.
        HeldInstance(header.Window())->View.LineCount = 7;
    }
    body.Send(WLM_SETEDITTARGET, 1);
    body.Send(WLM_SETWORDWRAP, 0);
    for (const EngineWindow* window : {&body, &header, &footer}) CHECK(window->Send(WLM_GETWORDWRAP) == 0);
    // The body answers this one itself. Passed on to the header, it would bring back the header's
    // own target.
    CHECK(body.Send(WLM_GETEDITTARGET) == 1);
    CHECK(body.Send(WLM_GETLINECOUNT) == 7);
    body.Send(WLM_SETEDITTARGET, 2);
    CHECK(body.Send(WLM_GETLINECOUNT) == 1);
    body.Send(WLM_SETEDITTARGET, 0);
    CHECK(body.Send(WLM_GETLINECOUNT) == 1);
}

TEST_CASE("without the broadcast style a setting goes only to the pane being edited") {
    const EngineWindow body;
    const EngineWindow header;
    HeldInstance(body.Window())->View.HeaderPane = header.Window();
    body.Send(WLM_SETEDITTARGET, 1);
    body.Send(WLM_SETWORDWRAP, 0);
    // The setting was sent to the body while the header was the target, so it landed there. Back
    // at target 0, the body still has its word wrap on.
    CHECK(header.Send(WLM_GETWORDWRAP) == 0);
    body.Send(WLM_SETEDITTARGET, 0);
    CHECK(body.Send(WLM_GETWORDWRAP) == 1);
}

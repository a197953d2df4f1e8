// The control's record as the window finds it: its properties, its print settings and its release.
#include <doctest/doctest.h>

#include <string>

#include "host/control/control.h"
#include "host/control/control_instance.h"
#include "host/control/find_state.h"
#include "include/window_classes.h"
#include "standin/shared/testing.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

namespace {

// The block's address travels as the creation parameter, so the block has to live until the call
// returns. Its instance argument calls LibraryModule() before the window is asked for.
HWND CreateControl(HWND parent, RtcCreateBlock& block) {
    return CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent, nullptr,
                           LibraryModule(), &block);
}

// A message-only window of a system class: it is never shown and has no control code behind it, so
// the properties on it are those the test sets. The caller destroys it.
HWND NewWindow() {
    return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

}  // namespace

TEST_CASE("a window without the property has no control, and one set twice holds the second record") {
    const HWND window = NewWindow();
    CHECK(RtcFromWindow(window) == nullptr);
    int first = 0;
    int second = 0;
    // The records are plain ints because their addresses alone are compared; neither is ever used
    // as a control.
    REQUIRE(RtcSetProp(window, &first, ControlProperty::Control));
    REQUIRE(RtcSetProp(window, &second, ControlProperty::Control));
    CHECK(RtcFromWindow(window) == reinterpret_cast<RtcControl*>(&second));
    // The click record has a property name of its own, so setting it does not replace the
    // control's record on the same window.
    REQUIRE(RtcSetProp(window, &first, ControlProperty::ClickRecord));
    CHECK(RtcPropRecord(window, ControlProperty::ClickRecord) == &first);
    RtcRemoveProp(window);
    RtcRemoveProp(window, ControlProperty::ClickRecord);
    // Read by name through the system, so that the check does not rest on the functions under
    // test.
    CHECK(GetPropW(window, kControlProperty) == nullptr);
    CHECK(GetPropW(window, kClickRecordProperty) == nullptr);
    RtcRemoveProp(window);  // nothing when absent
    DestroyWindow(window);
}

TEST_CASE("the document name and margins reach the print settings only outside the embedded and designer settings") {
    struct Case {
        BOOL Embedded;
        bool Designer;
        bool Copied;
    };
    // Embedded and Designer are each set alone, so either one by itself has to stop the copy; the
    // first row, with neither, is where it happens.
    constexpr Case kCases[] = {{FALSE, false, true}, {TRUE, false, false}, {FALSE, true, false}};
    for (const Case& row : kCases) {
        CAPTURE(row.Embedded);
        CAPTURE(row.Designer);
        ParentWindow parent;
        std::array<u32, 2> designer{};
        RtcCreateBlock block{.Designer = row.Designer ? reinterpret_cast<DesignerContext*>(designer.data()) : nullptr,
                             .Unit = 1000,
                             .Embedded = row.Embedded,
                             .MarginLeft = 11,
                             .MarginTop = 22,
                             .MarginRight = 33,
                             .MarginBottom = 44,
                             .DocumentName = L"Quarterly letter"};
        const HWND window = CreateControl(parent.Handle(), block);
        REQUIRE(window);
        const RtcControl* control = RtcFromWindow(window);
        REQUIRE(control);
        const RtcPrintSpec& print = control->Print;
        // The null test comes first because a std::wstring cannot be built from a null pointer. A
        // null name counts as not copied.
        CHECK((print.DocumentName && std::wstring(print.DocumentName) == L"Quarterly letter") == row.Copied);
        const std::array<i32, 4> margins{print.MarginLeft, print.MarginTop, print.MarginRight, print.MarginBottom};
        // Four different values reveal sides that were swapped; where nothing is copied, all four
        // must still be 0.
        CHECK(margins == (row.Copied ? std::array<i32, 4>{11, 22, 33, 44} : std::array<i32, 4>{}));
        CHECK(control->Options.Has(ControlFlag::Embedded) == (row.Embedded != FALSE));
        CHECK(control->Designer == block.Designer);
    }
}

TEST_CASE("a new control keeps its children, menu and search state, and answers the panes afresh") {
    ParentWindow parent;
    RtcCreateBlock block{.HeaderFooter = TRUE, .Unit = 2540};
    const HWND window = CreateControl(parent.Handle(), block);
    REQUIRE(window);
    const RtcControl& control = *RtcFromWindow(window);
    CHECK(control.Window == window);
    CHECK(GetParent(control.Engine) == window);
    CHECK(GetMenuItemCount(control.PopupMenu) > 0);
    REQUIRE(control.Find);
    CHECK(control.Find->Control == window);
    CHECK(control.Find->Direction == FindDirection::None);
    REQUIRE(control.NameBuffer);
    // The panes are asked for here and not read from the record. They are children of the engine,
    // which is itself a child of the control.
    const ControlPaneWindows panes = ControlPanes(control);
    CHECK(IsWindow(panes.Header));
    CHECK(IsWindow(panes.Footer));
    CHECK(GetParent(panes.Header) == control.Engine);
}

TEST_CASE("destroying a control removes its own click record from the parent, and leaves another control's") {
    for (const bool own : {true, false}) {
        CAPTURE(own);
        ParentWindow parent;
        RtcCreateBlock block{};
        const HWND window = CreateControl(parent.Handle(), block);
        REQUIRE(window);
        RtcControl& control = *RtcFromWindow(window);
        int record = 0;
        int other = 0;
        // With own true the parent's property and control.ClickRecord both hold &record, so
        // destruction removes the property. With own false the property holds &other, the
        // addresses differ, and it must stay.
        REQUIRE(RtcSetProp(parent.Handle(), own ? &record : &other, ControlProperty::ClickRecord));
        control.ClickRecord = &record;
        // Counted while the control exists, so its release shows as exactly one fewer.
        const int contexts = SharedStandin().LiveContexts();
        DestroyWindow(window);
        CHECK(SharedStandin().LiveContexts() == contexts - 1);
        CHECK((GetPropW(parent.Handle(), kClickRecordProperty) == nullptr) == own);
        // In the second round the property still holds the address of a local, which must not
        // outlive the round on the window. In the first it is already absent, and removal does
        // nothing.
        RtcRemoveProp(parent.Handle(), ControlProperty::ClickRecord);
    }
}

TEST_CASE("a hold taken during a message keeps the record until it ends, after the window is destroyed") {
    ParentWindow parent;
    RtcCreateBlock block{};
    const HWND window = CreateControl(parent.Handle(), block);
    REQUIRE(window);
    const int contexts = SharedStandin().LiveContexts();
    {
        // The inner block sets the end of the hold: its destructor runs at the closing brace,
        // between the two counts.
        const ControlHold hold(window);
        REQUIRE(hold);
        DestroyWindow(window);
        // The window is gone but the record can still be read through the hold, and the context
        // count has not dropped yet.
        CHECK(hold->Gone());
        CHECK(SharedStandin().LiveContexts() == contexts);
    }
    CHECK(SharedStandin().LiveContexts() == contexts - 1);
}

// The control window as a host makes it: the engine child, the unit, and a parent that destroys it early.
#include <doctest/doctest.h>

#include "include/control_ids.h"
#include "include/create_block.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/page_messages.h"
#include "include/engine/styles.h"
#include "include/window_classes.h"
#include "standin/shared/testing.h"
#include "tests/host/control/destroy_on_child.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"

namespace {

// Left and top are 0, so right and bottom can be passed as the width and height that
// CreateWindowExW expects.
constexpr RECT kBounds{0, 0, 400, 300};

// The block is not const because creation writes to it: the unit test below reads the chosen unit
// back from it.
HWND CreateControl(HWND parent, RtcCreateBlock& block) {
    LibraryModule();  // loading it registers the class
    return CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kBounds.left, kBounds.top,
                           kBounds.right, kBounds.bottom, parent, nullptr, GetModuleHandleW(nullptr), &block);
}

// Sets "iMeasure" of "intl" for the scope, or removes it, and puts back what was there.
class MeasureSetting {
public:
    // The old value has to be read before the new one is written. GetProfileStringW returns the
    // number of characters copied, so 0 with an empty default means there was nothing to keep. A
    // null value makes WriteProfileStringW delete the key.
    explicit MeasureSetting(const wchar_t* value) {
        hadValue_ = GetProfileStringW(kSection, kKey, L"", saved_, kLength) != 0;
        WriteProfileStringW(kSection, kKey, value);
    }
    // The setting belongs to the user and outlives the test, so it is restored in a destructor,
    // which also runs when a REQUIRE throws. Where there was no value before, null removes the key
    // again.
    ~MeasureSetting() { WriteProfileStringW(kSection, kKey, hadValue_ ? saved_ : nullptr); }
    // A copy would write the saved value back a second time, perhaps after a later change.
    MeasureSetting(const MeasureSetting&) = delete;
    MeasureSetting& operator=(const MeasureSetting&) = delete;

private:
    static constexpr wchar_t kSection[] = L"intl";
    static constexpr wchar_t kKey[] = L"iMeasure";
    static constexpr DWORD kLength = 16;
    wchar_t saved_[kLength]{};
    bool hadValue_ = false;
};

}  // namespace

TEST_CASE("the engine child has its id and the styles that the block's bars and panes ask for") {
    struct Case {
        BOOL Horizontal, Vertical, HeaderFooter;
    };
    // The bars are switched one at a time, then all together with the panes, and the panes last on
    // their own. A style that followed the wrong field would fail in at least one row.
    constexpr Case kCases[] = {
        {FALSE, FALSE, FALSE}, {TRUE, FALSE, FALSE}, {FALSE, TRUE, FALSE}, {TRUE, TRUE, TRUE}, {FALSE, FALSE, TRUE}};
    for (const Case& row : kCases) {
        CAPTURE(row.Horizontal);
        CAPTURE(row.Vertical);
        CAPTURE(row.HeaderFooter);
        ParentWindow parent;
        RtcCreateBlock block{
            .HScrollBar = row.Horizontal, .VScrollBar = row.Vertical, .HeaderFooter = row.HeaderFooter};
        const HWND control = CreateControl(parent.Handle(), block);
        REQUIRE(control);
        const HWND engine = GetDlgItem(control, IDC_ENGINE);
        REQUIRE(engine);
        wchar_t className[64]{};
        GetClassNameW(engine, className, 64);
        CHECK(std::wstring(className) == kEngineClass);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(engine, GWL_STYLE));
        // These styles must be present in every row, whatever the block asks for; the mask
        // comparison ignores the others.
        constexpr DWORD kAlways = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WLS_INPUTNOTIFY | WLS_UNDO;
        CHECK((style & kAlways) == kAlways);
        CHECK(((style & WS_HSCROLL) != 0) == (row.Horizontal != FALSE));
        CHECK(((style & WS_VSCROLL) != 0) == (row.Vertical != FALSE));
        CHECK(((style & WLS_BROADCAST) != 0) == (row.HeaderFooter != FALSE));
        CHECK(GetPropW(control, kControlProperty) != nullptr);
    }
}

TEST_CASE("a unit outside the two comes from the user's measurement setting, and the block keeps the choice") {
    struct Case {
        u16 Unit;
        const wchar_t* Measure;  // null: absent
        u16 Chosen;
        WPARAM DefaultTab;
    };
    // A unit of 1000 or 2540 stands, whatever the setting says: {2540, "1"} stays 2540. For 0 or 7
    // the setting decides: "0" gives 2540, while "1" or no setting gives 1000. The default tab
    // follows the chosen unit, 500 with 1000 and 1500 with 2540.
    constexpr Case kCases[] = {
        {0, nullptr, 1000, 500}, {0, L"1", 1000, 500},     {0, L"0", 2540, 1500},
        {7, L"0", 2540, 1500},   {2540, L"1", 2540, 1500}, {1000, L"0", 1000, 500},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Unit);
        CAPTURE(row.Chosen);
        // Set before the control is made, because the unit is chosen during creation. Declared
        // first, it is also restored last, after the parent.
        const MeasureSetting measure(row.Measure);
        ParentWindow parent;
        RtcCreateBlock block{.Unit = row.Unit};
        const HWND control = CreateControl(parent.Handle(), block);
        REQUIRE(control);
        // The choice is written back into the caller's block, so the host can read which unit it
        // got.
        CHECK(block.Unit == row.Chosen);
        const HWND engine = GetDlgItem(control, IDC_ENGINE);
        CHECK(SendMessageW(engine, WLM_GETUNITS, 0, 0) == row.Chosen);
        CHECK(SendMessageW(engine, WLM_GETDEFAULTTAB, 0, 0) == static_cast<LRESULT>(row.DefaultTab));
        CHECK(SendMessageW(engine, WLM_GETSCROLLTIP, 0, 0) == 0);
        CHECK(SendMessageW(engine, WLM_GETSCREENFONTS, 0, 0) != 0);
    }
}

TEST_CASE("a destroyed control leaves no property, child or menu behind, and its handle is gone") {
    ParentWindow parent;
    RtcCreateBlock block{.HeaderFooter = TRUE};
    const HWND control = CreateControl(parent.Handle(), block);
    REQUIRE(control);
    // Fetched before the destruction, since a destroyed control can no longer be asked for its
    // child.
    const HWND engine = GetDlgItem(control, IDC_ENGINE);
    REQUIRE(DestroyWindow(control));
    CHECK_FALSE(IsWindow(control));
    CHECK_FALSE(IsWindow(engine));
    CHECK(GetPropW(parent.Handle(), kClickRecordProperty) == nullptr);
}

namespace {

// The control's own id among its parent's children. The last row below uses it to destroy the
// control on its own creation notice and not on that of a child.
constexpr WORD kControlId = 77;

}  // namespace

TEST_CASE("a host that destroys the control while it is being made ends its creation without a crash") {
    struct Case {
        int ChildId;  // whose creation notice the host answers
        BOOL HeaderFooter;
    };
    constexpr Case kCases[] = {
        {IDC_ENGINE, FALSE}, {IDC_ENGINE, TRUE}, {IDC_HEADERPANE, TRUE}, {IDC_FOOTERPANE, TRUE}, {kControlId, FALSE},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.ChildId);
        ParentWindow parent;
        // The hook procedure takes the id to react to from this variable, so it is set before the
        // hook is installed and the control made.
        destroyOnChild = row.ChildId;
        // A WH_CALLWNDPROC hook sees messages sent to windows of this thread before their
        // procedures do, which lets it act in the middle of CreateWindowExW. For a procedure in
        // this process and thread the module may be null.
        const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, DestroyOnNotice, nullptr, GetCurrentThreadId());
        REQUIRE(hook);
        RtcCreateBlock block{.HeaderFooter = row.HeaderFooter};
        LibraryModule();
        const HWND control =
            CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent.Handle(),
                            reinterpret_cast<HMENU>(UINT_PTR{kControlId}), GetModuleHandleW(nullptr), &block);
        UnhookWindowsHookEx(hook);
        // Holds for a null result as well as for the handle of a destroyed window, so the test
        // accepts either outcome of the creation.
        CHECK_FALSE(IsWindow(control));
        CHECK(GetWindow(parent.Handle(), GW_CHILD) == nullptr);
    }
}

TEST_CASE("a control refused memory at any step is not made, and leaves nothing of itself") {
    constexpr int kMostRequests = 200;
    bool made = false;
    // Each round refuses one later request. Were a creation to make 30 requests, rounds 1 to 30
    // would each meet a refusal, and round 31 would leave it pending and end the loop with a
    // complete control.
    for (int nth = 1; nth <= kMostRequests && !made; ++nth) {
        CAPTURE(nth);
        ParentWindow parent;
        SharedStandin().FailAllocation(nth);
        RtcCreateBlock block{.HeaderFooter = TRUE, .DocumentName = L"Letter"};
        const int contexts = SharedStandin().LiveContexts();
        const HWND control = CreateControl(parent.Handle(), block);
        // A failure still pending means the creation ended before its nth request. It must be read
        // before Reset().
        const bool refused = !SharedStandin().AllocationFailurePending();
        SharedStandin().Reset();
        if (!refused) {
            made = control != nullptr;
            if (control) DestroyWindow(control);
            continue;
        }
        // A refusal need not prevent the control: if it was made all the same, it accounts for one
        // context, otherwise none may remain.
        CHECK(SharedStandin().LiveContexts() == contexts + (control ? 1 : 0));
        if (control) DestroyWindow(control);
        CHECK(SharedStandin().LiveContexts() == contexts);
    }
    // Fails if 200 rounds never reached a creation without a refusal, since the later steps would
    // then have gone untested.
    CHECK(made);
}

TEST_CASE("a control made without a creation block has an engine with both scroll bars off and the user's unit") {
    // The setting "0" leads to 2540, while a missing setting would give 1000, so the last check
    // shows that the setting was really read.
    const MeasureSetting measure(L"0");
    ParentWindow parent;
    LibraryModule();
    const HWND control = CreateWindowExW(0, kControlClass, L"", WS_CHILD, 0, 0, 100, 100, parent.Handle(), nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    REQUIRE(control);
    const HWND engine = GetDlgItem(control, IDC_ENGINE);
    REQUIRE(engine);
    CHECK((GetWindowLongPtrW(engine, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL | WLS_BROADCAST)) == 0);
    CHECK(SendMessageW(engine, WLM_GETUNITS, 0, 0) == 2540);
}

// A selection whose range holds no characters, which no message makes but the engine allows for: it hands out no
// block for it, and the wrappers take that as no text.
#include <doctest/doctest.h>

#include <array>

#include "host/wrappers/editing.h"
#include "host/wrappers/selection.h"
#include "include/control_ids.h"
#include "include/create_block.h"
#include "include/engine/text_messages.h"
#include "include/window_classes.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"
#include "view/engine_instance.h"

TEST_CASE("a selection of no characters reads as none, and clearing it asks nothing of the engine") {
    ParentWindow parent;
    RtcCreateBlock block{};
    const HWND control = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent.Handle(),
                                         nullptr, LibraryModule(), &block);
    REQUIRE(control);
    const HWND engine = GetDlgItem(control, IDC_ENGINE);
    REQUIRE(SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"kept text")));
    {
        // The hold lasts for this block alone, so it has ended before the next message goes to the
        // engine.
        const InstanceHold instance(EngineInstanceOf(engine));
        REQUIRE(instance);
        // Both ends stand in column 2 with the selection flag set, so the engine has a selection
        // that runs from 2 to 2 and covers nothing.
        instance->Selection.AnchorColumn = 2;
        instance->Selection.EndColumn = 2;
        instance->View.StateFlags.Set(StateFlag::Selection);
    }
    HGLOBAL handle = nullptr;
    // The copy answers 1 and still leaves the handle null. A caller that went by the answer alone
    // would go on to use a null block, which is the case the wrappers are put through below.
    REQUIRE(SendMessageW(engine, WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&handle)) == 1);
    REQUIRE(handle == nullptr);

    CHECK(RtcGetSelLength(control) == 0);
    // The buffer starts with letters, so a null in the first place can only have been written by
    // the call.
    std::array<wchar_t, 8> text{L'x', L'x'};
    CHECK(RtcGetSelText(control, text) == 0);
    CHECK(text[0] == L'\0');
    CHECK(RtcClear(control) == 0);
    CHECK(RtcCut(control) == 0);
    // Clear and cut both answered 0, and the text read back shows that neither took a character.
    std::array<wchar_t, 16> document{};
    SendMessageW(engine, WM_GETTEXT, document.size(), reinterpret_cast<LPARAM>(document.data()));
    CHECK(std::wstring(document.data()) == L"kept text");
}

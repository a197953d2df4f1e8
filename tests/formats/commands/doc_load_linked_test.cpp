// A load that runs out of memory at any point: what it leaves and the state of the view, which no message shows.
#include <doctest/doctest.h>

#include <string>

#include "core/engine/engine_view.h"
#include "include/engine/document_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "standin/shared/testing.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

constexpr std::string_view kFile = "{\\rtf1\\ansi {\\b Title}\\par line one\\par line two}";
constexpr std::wstring_view kText = L"Title\r\nline one\r\nline two";

// Whether the empty document that replaces a part-read one is refused as well.
enum class Renewal : bool { Granted, Refused };

std::wstring TextOf(const EngineWindow& engine) {
    wchar_t text[256]{};
    GetWindowTextW(engine.Window(), text, 256);
    return text;
}

// A set-up after the load's first one, which ends in WLN_DOCREADY, is refused memory once its defaults are set.
void RefuseSecondSetUp(EngineWindow& engine) {
    engine.Parent().Answer([ready = false, refused = false](Notification notification) mutable -> LRESULT {
        ready = ready || notification.Code == WLN_DOCREADY;
        if (ready && !refused && notification.Code == WLN_DEFAULTSSET) {
            SharedStandin().FailAllocation(1);
            refused = true;
        }
        return 0;
    });
}

}  // namespace

TEST_CASE("a load refused memory anywhere loads the file or leaves an empty unmodified document, redraw on") {
    const ScratchFolder folder;
    const std::wstring path = folder.Write(L"doc.rtf", kFile);
    for (const Renewal renewal : {Renewal::Granted, Renewal::Refused}) {
        int failures = 0;
        for (int nth = 1;; ++nth) {
            CAPTURE(static_cast<bool>(renewal));
            CAPTURE(nth);
            EngineWindow engine(WLS_INPUTNOTIFY);
            REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"old text")) == 1);
            engine.TakeCodes();
            if (renewal == Renewal::Refused) RefuseSecondSetUp(engine);
            SharedStandin().FailAllocation(nth);
            const LRESULT loaded = engine.Send(WLM_LOADRTFFILE, 0, reinterpret_cast<LPARAM>(path.c_str()));
            const bool reached = !SharedStandin().AllocationFailurePending();
            SharedStandin().FailAllocation(0);
            engine.Parent().Answer([](Notification) { return 0; });
            if (!reached) {
                CHECK(loaded == 1);
                break;
            }
            const Codes codes = engine.TakeCodes();
            CHECK_FALSE(Contains(codes, WLN_MODIFIED));
            CHECK(Contains(codes, WLN_TABWIDTHCHANGED));
            const HeldInstance instance(engine.Window());
            CHECK(instance->View.StateFlags.Has(StateFlag::Redraw));
            CHECK_FALSE(instance->View.StateFlags.Has(StateFlag::NotifyHeld));
            CHECK(engine.Send(WLM_GETMODIFIED) == 0);
            CHECK(TextOf(engine) == (loaded ? kText : L""));
            failures += loaded == 0;
            // A window left without a document takes the next load.
            if (!instance->View.IsReady()) {
                CHECK(Contains(codes, WLN_CREATEFAILED));
                CHECK(engine.Send(WLM_LOADRTFFILE, 0, reinterpret_cast<LPARAM>(path.c_str())) == 1);
                CHECK(TextOf(engine) == kText);
            }
        }
        CHECK(failures > 0);
    }
}

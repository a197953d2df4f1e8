// The control's own requests for RTF text in memory: the whole document measured and copied, and the selection into a
// buffer of the host's capacity.
#include <doctest/doctest.h>

#include <string>

#include "include/control_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/option_messages.h"
#include "tests/host/control/request_control.h"

namespace {

constexpr wchar_t kText[] = L"first\rsecond";
constexpr wchar_t kUntouched = L'x';

void SetDisplayOnly(const RequestControl& control, bool on) {
    control.Send(RCM_SETPROPERTY, RCP_DISPLAYONLY, on ? TRUE : FALSE);
    REQUIRE((control.Send(RCM_GETPROPERTY, RCP_DISPLAYONLY) != 0) == on);
}

bool DisplayOnly(const RequestControl& control) {
    const bool on = control.Send(RCM_GETPROPERTY, RCP_DISPLAYONLY) != 0;
    CHECK((control.SendEngine(WLM_GETREADONLY) != 0) == on);
    return on;
}

}  // namespace

TEST_CASE("measuring the RTF of an empty document answers 0 and leaves display-only mode as it was") {
    for (const bool displayOnly : {false, true}) {
        CAPTURE(displayOnly);
        const RequestControl control;
        SetDisplayOnly(control, displayOnly);
        CHECK(control.Send(RCM_COPYRTFSIZE) == 0);
        CHECK(DisplayOnly(control) == displayOnly);
        std::wstring buffer(8, kUntouched);
        CHECK(control.Send(RCM_COPYRTF, 0, buffer.data()) == 0);
        CHECK(buffer == std::wstring(8, kUntouched));
        CHECK(DisplayOnly(control) == displayOnly);
    }
}

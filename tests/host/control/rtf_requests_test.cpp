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

// What the engine itself makes of the selection, up to its terminator.
std::wstring EngineRtf(const RequestControl& control) {
    const UniqueGlobal block(reinterpret_cast<HGLOBAL>(control.SendEngine(WLM_GETRTF)));
    const GlobalView<const wchar_t> text(block.Get());
    REQUIRE(text);
    return text.Span().data();
}

std::wstring TextOf(const RequestControl& control) {
    wchar_t text[256]{};
    control.SendEngine(WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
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

TEST_CASE("the document's RTF, measured and copied with display-only mode on, brings its text into another control") {
    const RequestControl source;
    source.Type(kText);
    source.PlaceCaret({2, 1});
    SetDisplayOnly(source, true);
    const LRESULT size = source.Send(RCM_COPYRTFSIZE);
    REQUIRE(size > 0);
    CHECK(DisplayOnly(source));
    std::wstring buffer(static_cast<size_t>(size) + 4, kUntouched);
    CHECK(source.Send(RCM_COPYRTF, 0, buffer.data()) == 0);
    CHECK(DisplayOnly(source));
    CHECK(source.Selected().empty());
    CHECK(buffer.substr(static_cast<size_t>(size)) == std::wstring(4, kUntouched));
    const std::wstring rtf = buffer.c_str();
    CHECK(rtf.starts_with(L"{\\rtf"));
    CHECK(rtf.size() < static_cast<size_t>(size));

    const RequestControl target;
    CHECK(target.Send(RCM_PASTERTF, 0, rtf.c_str()) > 0);
    CHECK(TextOf(target) == TextOf(source));
}

TEST_CASE("the selection's RTF fills the buffer up to the smaller of its capacity and the size in bytes") {
    const RequestControl control;
    control.Type(kText);
    REQUIRE(control.SendEngine(WLM_SELECTALL));
    const std::wstring rtf = EngineRtf(control);
    const LRESULT bytes = control.Send(RCM_GETSELRTFSIZE);
    REQUIRE(bytes >= static_cast<LRESULT>((rtf.size() + 1) * sizeof(wchar_t)));
    struct Case {
        const char* Name;
        i32 Capacity;
        size_t Copied;  // characters of the RTF
        size_t Zeros;
    };
    const auto length = static_cast<i32>(rtf.size());
    const Case kCases[] = {
        {"no room at all", 0, 0, 0},
        {"a negative capacity", -4, 0, 0},
        {"room for part of the text", 10, 10, 0},
        {"room for the text and a few more", length + 3, rtf.size(), 3},
        {"room beyond the size in bytes", static_cast<i32>(bytes) + 6, rtf.size(),
         static_cast<size_t>(bytes) - rtf.size()},
    };
    constexpr size_t kSlack = 8;
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        std::wstring buffer(static_cast<size_t>(std::max(row.Capacity, 0)) + kSlack, kUntouched);
        RtcRtfBuffer target{buffer.data(), row.Capacity};
        CHECK(control.Send(RCM_GETSELRTF, 0, &target) == 0);
        const std::wstring expected = rtf.substr(0, row.Copied) + std::wstring(row.Zeros, L'\0');
        CHECK(buffer.substr(0, expected.size()) == expected);
        CHECK(buffer.substr(expected.size()) == std::wstring(buffer.size() - expected.size(), kUntouched));
    }
    RtcRtfBuffer noText{nullptr, 20};
    CHECK(control.Send(RCM_GETSELRTF, 0, &noText) == 0);
    CHECK(control.Send(RCM_GETSELRTF) == 0);
}

TEST_CASE("without a selection the selection's RTF is an empty string and its size 0") {
    const RequestControl control;
    control.Type(kText);
    CHECK(control.Send(RCM_GETSELRTFSIZE) == 0);
    std::wstring buffer(6, kUntouched);
    RtcRtfBuffer target{buffer.data(), 4};
    CHECK(control.Send(RCM_GETSELRTF, 0, &target) == 0);
    CHECK(buffer == std::wstring(L"\0xxxxx", 6));
}

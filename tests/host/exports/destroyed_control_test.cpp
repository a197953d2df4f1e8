// A host may destroy the control inside any notification of its engine; the operation that caused it still returns.
#include <doctest/doctest.h>

#include <functional>

#include "tests/host/exports/text_control.h"

TEST_CASE("an operation whose engine notification destroys the control returns without touching it again") {
    struct Case {
        const char* Name;
        std::function<HostResult(TextControl&)> Operation;
    };
    const Case kCases[] = {
        {"replace", [](TextControl& c) { return c.Call(Export::rtcReplaceText, L"more"); }},
        {"select", [](TextControl& c) { return c.Call(Export::rtcSelectText, 1, 1, 1, 4); }},
        {"select line", [](TextControl& c) { return c.Call(Export::rtcSelectTextLine); }},
        {"select word", [](TextControl& c) { return c.Call(Export::rtcSelectTextWord); }},
        {"select all", [](TextControl& c) { return c.Call(Export::rtcSelectTextAll); }},
        {"clear", [](TextControl& c) { return c.Call(Export::rtcClear); }},
        {"cut", [](TextControl& c) { return c.Call(Export::rtcCut); }},
        {"paste", [](TextControl& c) { return c.Call(Export::rtcPaste); }},
        {"undo", [](TextControl& c) { return c.Call(Export::rtcUndo); }},
        {"find", [](TextControl& c) { return c.Call(Export::rtcFind, L"text", 1, 1, 0, 0); }},
        {"style", [](TextControl& c) { return c.Call(Export::rtcSetTextStyle, 1, 0, 0, 0, 0, 0); }},
        {"alignment", [](TextControl& c) { return c.Call(Export::rtcSetAlignment, 2); }},
        {"indent", [](TextControl& c) { return c.Call(Export::rtcSetParagraphSetting, 1, 400); }},
        {"selected text", [](TextControl& c) { return c.Call(Export::rtcSelectedText); }},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.Name);
        TextControl control;
        control.Number(Export::rtcReplaceText, L"some text");
        control.Number(Export::rtcSelectText, 1, 6, 1, 9);
        control.Number(Export::rtcCopy);
        const HWND window = control.Window;
        bool destroyed = false;
        const WindowHook destroy(window, [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_COMMAND || destroyed) return std::nullopt;
            destroyed = true;
            DestroyWindow(window);
            return 0;
        });
        CHECK(row.Operation(control).Status == kExportRan);
        CHECK(destroyed);
    }
}

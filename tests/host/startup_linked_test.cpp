#include <doctest/doctest.h>

#include "base/module.h"
#include "host/startup.h"
#include "include/window_classes.h"

namespace {

struct ExpectedClass {
    const wchar_t* Name;
    UINT Style;
    bool HasCursor;
};

constexpr ExpectedClass kClasses[] = {
    {kRulerClass, 0x4008, true},       {kStatusClass, 0x4000, true}, {kPaneClass, 0x400B, false},
    {kButtonGroupClass, 0x4000, true}, {kTabBarClass, 0x4000, true},
};

}  // namespace

TEST_CASE("unloading takes the window classes away and loading registers them for every module") {
    WNDCLASSW found{};
    RtcDllDetach();
    for (const ExpectedClass& expected : kClasses) CHECK(!GetClassInfoW(ThisModule(), expected.Name, &found));

    RtcDllAttach(ThisModule());
    for (const ExpectedClass& expected : kClasses) {
        INFO(std::wstring(expected.Name));
        REQUIRE(GetClassInfoW(GetModuleHandleW(L"qxshr100.dll"), expected.Name, &found));
        CHECK(found.style == expected.Style);
        CHECK((found.hCursor != nullptr) == expected.HasCursor);
    }
}

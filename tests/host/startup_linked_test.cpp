#include <doctest/doctest.h>

#include "base/module.h"
#include "host/startup.h"
#include "include/window_classes.h"

namespace {

enum class Background { None, ButtonFace, White, LightGray };

struct ExpectedClass {
    const wchar_t* Name;
    UINT Style;
    bool HasCursor;
    Background Brush;
};

constexpr ExpectedClass kClasses[] = {
    {kConverterClass, 0x4000, false, Background::None},       {kIconBarClass, 0x4008, true, Background::ButtonFace},
    {kRulerClass, 0x4008, true, Background::ButtonFace},      {kStatusClass, 0x4000, true, Background::ButtonFace},
    {kPaneClass, 0x400B, false, Background::White},           {kButtonGroupClass, 0x4000, true, Background::ButtonFace},
    {kTabBarClass, 0x4000, true, Background::ButtonFace},     {kEngineClass, 0x4028, true, Background::White},
    {kFieldEditorClass, 0x4020, true, Background::LightGray},
};

HBRUSH BrushOf(Background brush) {
    switch (brush) {
    case Background::ButtonFace: return reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    case Background::White: return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case Background::LightGray: return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    case Background::None: break;
    }
    return nullptr;
}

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
        CHECK(found.hbrBackground == BrushOf(expected.Brush));
        CHECK(found.cbWndExtra == sizeof(LONG_PTR));
        CHECK((found.cbClsExtra == 0 && found.hIcon == nullptr && found.lpszMenuName == nullptr));
    }
}

// The host's property functions: shadow attributes before the window exists, the property routines after.
#include <doctest/doctest.h>

#include <optional>
#include <string>

#include "include/engine/view_messages.h"
#include "resources/pointer_ids.h"
#include "tests/host/control/host_control.h"

namespace {

enum class Kind { Boolean, Integer, Long, Text };

struct PropertyCase {
    const char* Name;
    Export Get;
    Export Set;
    Kind Kind;
    int Shadow;  // the host object's attribute index, 0 for none
    i32 Value;   // set after creation; texts use kText
    i32 ReadBack;
};

constexpr const wchar_t* kText = L"Quarterly Report";

constexpr PropertyCase kProperties[] = {
    {"BackColor", Export::rtc_attrBackColorGet, Export::rtc_attrBackColorSet, Kind::Long, 0x11, 0x123456, 0x123456},
    {"DisplayOnly", Export::rtc_attrDisplayOnlyGet, Export::rtc_attrDisplayOnlySet, Kind::Boolean, 0x26, 1, 1},
    {"DocumentName", Export::rtc_attrDocumentNameGet, Export::rtc_attrDocumentNameSet, Kind::Text, 0x25, 0, 0},
    {"HeaderFooter", Export::rtc_attrHeaderFooterGet, Export::rtc_attrHeaderFooterSet, Kind::Boolean, 0x1E, 1, 0},
    {"HScrollBar", Export::rtc_attrHScrollBarGet, Export::rtc_attrHScrollBarSet, Kind::Boolean, 0x0F, 1, 1},
    {"InputFieldBackColor", Export::rtc_attrInputFieldBackColorGet, Export::rtc_attrInputFieldBackColorSet, Kind::Long,
     0x18, 0x00FF00, 0x00FF00},
    {"InputFieldNamesVisible", Export::rtc_attrInputFieldNamesVisibleGet, Export::rtc_attrInputFieldNamesVisibleSet,
     Kind::Boolean, 0x1A, 1, 1},
    {"InputFieldsVisible", Export::rtc_attrInputFieldsVisibleGet, Export::rtc_attrInputFieldsVisibleSet, Kind::Boolean,
     0x19, 0, 0},
    {"MarginBottom", Export::rtc_attrMarginBottomGet, Export::rtc_attrMarginBottomSet, Kind::Long, 0x24, 70001, 70001},
    {"MarginLeft", Export::rtc_attrMarginLeftGet, Export::rtc_attrMarginLeftSet, Kind::Long, 0x21, 1250, 1250},
    {"MarginRight", Export::rtc_attrMarginRightGet, Export::rtc_attrMarginRightSet, Kind::Long, 0x23, 750, 750},
    {"MarginTop", Export::rtc_attrMarginTopGet, Export::rtc_attrMarginTopSet, Kind::Long, 0x22, 500, 500},
    {"Modified", Export::rtc_attrModifiedGet, Export::rtc_attrModifiedSet, Kind::Boolean, 0x12, 1, 1},
    {"PictureFrame", Export::rtc_attrPictureFrameGet, Export::rtc_attrPictureFrameSet, Kind::Boolean, 0x14, 1, 1},
    {"Pointer", Export::rtc_attrPointerGet, Export::rtc_attrPointerSet, Kind::Text, 0x0E, 0, 0},
    {"PopMenu", Export::rtc_attrPopMenuGet, Export::rtc_attrPopMenuSet, Kind::Boolean, 0x1F, 1, 1},
    {"ReturnsVisible", Export::rtc_attrReturnsVisibleGet, Export::rtc_attrReturnsVisibleSet, Kind::Boolean, 0x15, 1, 1},
    {"RulerBar", Export::rtc_attrRulerBarGet, Export::rtc_attrRulerBarSet, Kind::Boolean, 0x1B, 1, 1},
    {"SpacesVisible", Export::rtc_attrSpacesVisibleGet, Export::rtc_attrSpacesVisibleSet, Kind::Boolean, 0x16, 1, 1},
    {"TabBar", Export::rtc_attrTabBarGet, Export::rtc_attrTabBarSet, Kind::Boolean, 0x1C, 1, 1},
    {"TabsVisible", Export::rtc_attrTabsVisibleGet, Export::rtc_attrTabsVisibleSet, Kind::Boolean, 0x17, 1, 1},
    {"ToolBar", Export::rtc_attrToolBarGet, Export::rtc_attrToolBarSet, Kind::Boolean, 0x1D, 1, 1},
    {"UndoDepth", Export::rtc_attrUndoDepthGet, Export::rtc_attrUndoDepthSet, Kind::Integer, 0x20, 7, 7},
    {"Unit", Export::rtc_attrUnitGet, Export::rtc_attrUnitSet, Kind::Integer, 0, 2540, 2540},
    {"VScrollBar", Export::rtc_attrVScrollBarGet, Export::rtc_attrVScrollBarSet, Kind::Boolean, 0x10, 1, 1},
    {"WordWrap", Export::rtc_attrWordWrapGet, Export::rtc_attrWordWrapSet, Kind::Boolean, 0x13, 0, 0},
};

struct ResultCodes {
    u16 Flags;
    u16 Type;
};

ResultCodes CodesOf(Kind kind) {
    switch (kind) {
    case Kind::Boolean: return {0x0500, 7};
    case Kind::Integer: return {0x0500, 1};
    case Kind::Long: return {0x1D00, 2};
    case Kind::Text: break;
    }
    return {0x0D00, 6};
}

HostResult Set(HostObject& object, const PropertyCase& row) {
    return row.Kind == Kind::Text ? object.Call(row.Set, kText) : object.Call(row.Set, row.Value);
}

// The value that the host keeps, in the kind of attribute it was stored as.
ShadowValue ExpectedShadow(const PropertyCase& row) {
    if (row.Kind == Kind::Text) return std::wstring(kText);
    if (row.Kind == Kind::Long) return row.Value;
    return static_cast<i16>(row.Value);
}

std::wstring ExpectedText(const PropertyCase& row) {
    return row.Set == Export::rtc_attrPointerSet ? L"QUARTERLY REPORT" : kText;
}

}  // namespace

TEST_CASE("before the window exists a setter keeps its value as the object's attribute and sets no result") {
    for (const PropertyCase& row : kProperties) {
        CAPTURE(row.Name);
        HostObject object;
        const HostResult set = Set(object, row);
        CHECK(set.Status == 1);
        if (row.Shadow == 0) {
            CHECK(set.Number == -1);
            CHECK(set.Type == 1);
            CHECK(object.Shadows.empty());
        } else {
            CHECK_FALSE(set.HasValue());
            REQUIRE(object.Shadows.size() == 1);
            const auto& [attribute, value] = *object.Shadows.begin();
            CHECK(static_cast<int>(attribute) == row.Shadow);
            CHECK((value == ExpectedShadow(row)));
        }
        const HostResult get = object.Call(row.Get);
        CHECK(get.Status == 1);
        CHECK(get.Flags == CodesOf(row.Kind).Flags);
        CHECK(get.Type == CodesOf(row.Kind).Type);
        CHECK(get.Number == 0);
        CHECK_FALSE(get.Text.has_value());
    }
}

TEST_CASE("after creation a setter changes the property through its routine, and the getter reads it back") {
    for (const PropertyCase& row : kProperties) {
        CAPTURE(row.Name);
        HostControl control;
        const HostResult set = Set(control.Object, row);
        CHECK(set.Status == 1);
        CHECK(set.Number == 0);
        CHECK(set.Flags == 0x0500);
        CHECK(set.Type == 1);
        CHECK(control.Object.Shadows.empty());
        const HostResult get = control.Call(row.Get);
        CHECK(get.Flags == CodesOf(row.Kind).Flags);
        CHECK(get.Type == CodesOf(row.Kind).Type);
        if (row.Kind == Kind::Text) {
            CHECK((get.Text == ExpectedText(row)));
        } else {
            CHECK(get.Number == row.ReadBack);
        }
    }
}

TEST_CASE(
    "a setter with a null argument changes nothing and answers a null -1; a window without a control answers -1") {
    HostControl control;
    const HostResult null = control.Call(Export::rtc_attrWordWrapSet, kNull);
    CHECK(null.Number == -1);
    CHECK(null.IsNull());
    CHECK(control.Call(Export::rtc_attrWordWrapGet).Number == 1);

    HostObject stranger;
    stranger.Window = control.Parent.Handle();
    const HostResult set = stranger.Call(Export::rtc_attrWordWrapSet, 0);
    CHECK(set.Number == -1);
    CHECK_FALSE(set.IsNull());
    CHECK(stranger.Shadows.empty());
    CHECK(stranger.Call(Export::rtc_attrDocumentNameGet).Text == L"");
}

namespace {

// The engine answers the cursor it showed when it is given another.
HCURSOR ShownCursor(HWND engine) {
    const auto shown = reinterpret_cast<HCURSOR>(SendMessageW(engine, WLM_SETMOUSECURSOR, 0, 0));
    SendMessageW(engine, WLM_SETMOUSECURSOR, reinterpret_cast<WPARAM>(shown), 0);
    return shown;
}

}  // namespace

TEST_CASE("the values set before the window exists are those the control starts with") {
    HostObject object;
    object.Call(Export::rtc_attrWordWrapSet, 0);
    object.Call(Export::rtc_attrUndoDepthSet, 4);
    object.Call(Export::rtc_attrMarginLeftSet, 1500);
    object.Call(Export::rtc_attrDocumentNameSet, L"Minutes");
    ParentWindow parent;
    REQUIRE(object.Create(parent.Handle(), HostControl::kBounds));
    CHECK(object.Call(Export::rtc_attrWordWrapGet).Number == 0);
    CHECK(object.Call(Export::rtc_attrUndoDepthGet).Number == 4);
    CHECK(object.Call(Export::rtc_attrMarginLeftGet).Number == 1500);
    CHECK((object.Call(Export::rtc_attrDocumentNameGet).Text == L"Minutes"));
    CHECK((object.Call(Export::rtc_attrPointerGet).Text == L"ARROW!"));

    HostObject named;
    named.Call(Export::rtc_attrPointerSet, L"cross!");
    REQUIRE(named.Create(parent.Handle(), HostControl::kBounds));
    CHECK((named.Call(Export::rtc_attrPointerGet).Text == L"CROSS!"));
    CHECK(ShownCursor(GetDlgItem(named.Window, IDC_ENGINE)) == LoadCursorW(nullptr, IDC_CROSS));
}

TEST_CASE("a pointer name is kept upper-cased and shows its cursor; one the table lacks shows the arrow") {
    struct Case {
        const wchar_t* Name;
        const wchar_t* Kept;
        HCURSOR Cursor;
    };
    const Case kCases[] = {
        {L"ibeam!", L"IBEAM!", LoadCursorW(nullptr, IDC_IBEAM)},
        {L"Cross!", L"CROSS!", LoadCursorW(nullptr, IDC_CROSS)},
        {L"HOURGLASS!", L"HOURGLASS!", LoadCursorW(nullptr, IDC_WAIT)},
        {L"sizenesw!", L"SIZENESW!", LoadCursorW(nullptr, IDC_SIZENESW)},
        {L"no!", L"NO!", LoadCursorW(nullptr, IDC_NO)},
        {L"HyperLink!", L"HYPERLINK!", LoadCursorW(LibraryModule(), MAKEINTRESOURCEW(IDR_HYPERLINK_CURSOR))},
        {L"finger", L"FINGER", LoadCursorW(nullptr, IDC_ARROW)},
    };
    HostControl control;
    for (const Case& row : kCases) {
        CAPTURE(std::wstring(row.Name));
        REQUIRE(row.Cursor);
        CHECK(control.Call(Export::rtc_attrPointerSet, row.Name).Number == 0);
        CHECK((control.Call(Export::rtc_attrPointerGet).Text == row.Kept));
        CHECK(ShownCursor(control.Engine()) == row.Cursor);
    }
}

// The host's property functions: a getter and a setter for each property, each on the property's routine. The
// colours go to their routines as the host gives them; only creation and RCM_SETPROPERTY map system colours.
#include <cwchar>

#include "host/exports/call_frame.h"
#include "host/properties/properties.h"

namespace {

enum class Argument { Short, Integer, Long };

struct NumberProperty {
    PropertyRoutine Routine;
    Argument Fetched;  // what the setter takes
    const ResultKind& Result;
    ShadowAttribute Shadow;  // where the setter keeps its value before the window exists
    ShadowKind Stored;
};

template <MarginIndex index>
int Margin(HWND control, LPARAM& value, PropertyAccess access) {
    return RtcAttrMargin(control, value, index, access);
}

using enum ShadowAttribute;
constexpr Argument kShort = Argument::Short;
constexpr ShadowKind kInt = ShadowKind::Int;
constexpr ShadowKind kLong = ShadowKind::Long;

constexpr NumberProperty kBackColor{RtcAttrBackColor, Argument::Long, kLongResult, BackColor, kLong};
constexpr NumberProperty kDisplayOnly{RtcAttrDisplayOnly, kShort, kBooleanResult, DisplayOnly, kInt};
constexpr NumberProperty kHeaderFooter{RtcAttrHeaderFooter, kShort, kBooleanResult, HeaderFooter, kInt};
constexpr NumberProperty kHScrollBar{RtcAttrHScrollBar, kShort, kBooleanResult, HScrollBar, kInt};
constexpr NumberProperty kInputFieldBackColor{RtcAttrInputFieldBackColor, Argument::Long, kLongResult,
                                              InputFieldBackColor, kLong};
constexpr NumberProperty kInputFieldNamesVisible{RtcAttrInputFieldNamesVisible, kShort, kBooleanResult,
                                                 InputFieldNamesVisible, kInt};
constexpr NumberProperty kInputFieldsVisible{RtcAttrInputFieldsVisible, kShort, kBooleanResult, InputFieldsVisible,
                                             kInt};
constexpr NumberProperty kMarginBottom{Margin<MarginIndex::Bottom>, Argument::Long, kLongResult, MarginBottom, kLong};
constexpr NumberProperty kMarginLeft{Margin<MarginIndex::Left>, Argument::Long, kLongResult, MarginLeft, kLong};
constexpr NumberProperty kMarginRight{Margin<MarginIndex::Right>, Argument::Long, kLongResult, MarginRight, kLong};
constexpr NumberProperty kMarginTop{Margin<MarginIndex::Top>, Argument::Long, kLongResult, MarginTop, kLong};
constexpr NumberProperty kModified{RtcAttrModified, kShort, kBooleanResult, Modified, kInt};
constexpr NumberProperty kPictureFrame{RtcAttrPictureFrame, kShort, kBooleanResult, PictureFrame, kInt};
constexpr NumberProperty kPopMenu{RtcAttrPopMenu, kShort, kBooleanResult, PopMenu, kInt};
constexpr NumberProperty kReturnsVisible{RtcAttrReturnsVisible, kShort, kBooleanResult, ReturnsVisible, kInt};
constexpr NumberProperty kRulerBar{RtcAttrRulerBar, kShort, kBooleanResult, RulerBar, kInt};
constexpr NumberProperty kSpacesVisible{RtcAttrSpacesVisible, kShort, kBooleanResult, SpacesVisible, kInt};
constexpr NumberProperty kTabBar{RtcAttrTabBar, kShort, kBooleanResult, TabBar, kInt};
constexpr NumberProperty kTabsVisible{RtcAttrTabsVisible, kShort, kBooleanResult, TabsVisible, kInt};
constexpr NumberProperty kToolBar{RtcAttrToolBar, kShort, kBooleanResult, ToolBar, kInt};
// A 32-bit argument that the host keeps in 16 bits.
constexpr NumberProperty kUndoDepth{RtcAttrUndoDepth, Argument::Integer, kIntegerResult, UndoDepth, kInt};
constexpr NumberProperty kVScrollBar{RtcAttrVScrollBar, kShort, kBooleanResult, VScrollBar, kInt};
constexpr NumberProperty kWordWrap{RtcAttrWordWrap, kShort, kBooleanResult, WordWrap, kInt};

i32 FetchValue(ExportCall& call, Argument fetched) {
    switch (fetched) {
    case Argument::Short: return call.Short();
    case Argument::Integer: return call.Integer();
    case Argument::Long: return call.Long();
    }
    return 0;
}

template <const NumberProperty& property>
int GetNumber(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Get(property.Result, [](HWND control) {
        return static_cast<i32>(RtcPropertyValue(control, property.Routine));
    });
}

template <const NumberProperty& property>
int SetNumber(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 value = FetchValue(call, property.Fetched);
    return call.Set(property.Shadow, property.Stored, value,
                    [](HWND control, i32 set) { return RtcSetPropertyValue(control, property.Routine, set); });
}

// The unit has no shadow attribute: before the window exists its setter answers the integer -1.
int GetUnit(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Get(kIntegerResult, [](HWND control) {
        return static_cast<i32>(RtcPropertyValue(control, RtcAttrUnit));
    });
}

int SetUnit(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i32 unit = call.Integer();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcSetPropertyValue(control, RtcAttrUnit, unit); });
}

using TextRoutine = int (*)(HWND control, std::span<wchar_t> text, PropertyAccess access);

template <TextRoutine routine>
int GetText(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).GetString([](HWND control, std::span<wchar_t> buffer) {
        routine(control, buffer, PropertyAccess::Get);
    });
}

// The text is left to the call's pool; the routine keeps a copy.
template <TextRoutine routine, ShadowAttribute shadow>
int SetText(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    wchar_t* text = call.PooledString();
    return call.Set(shadow, static_cast<const wchar_t*>(text), [&](HWND control, const wchar_t*) {
        return routine(control, {text, std::wcslen(text) + 1}, PropertyAccess::Set);
    });
}

}  // namespace

// clang-format off
extern "C" {
int WINAPI rtc_attrBackColorGet(VmCallFrame* f, int n) { return GetNumber<kBackColor>(f, n); }
int WINAPI rtc_attrBackColorSet(VmCallFrame* f, int n) { return SetNumber<kBackColor>(f, n); }
int WINAPI rtc_attrDisplayOnlyGet(VmCallFrame* f, int n) { return GetNumber<kDisplayOnly>(f, n); }
int WINAPI rtc_attrDisplayOnlySet(VmCallFrame* f, int n) { return SetNumber<kDisplayOnly>(f, n); }
int WINAPI rtc_attrDocumentNameGet(VmCallFrame* f, int n) { return GetText<RtcAttrDocumentName>(f, n); }
int WINAPI rtc_attrDocumentNameSet(VmCallFrame* f, int n) { return SetText<RtcAttrDocumentName, DocumentName>(f, n); }
int WINAPI rtc_attrHeaderFooterGet(VmCallFrame* f, int n) { return GetNumber<kHeaderFooter>(f, n); }
int WINAPI rtc_attrHeaderFooterSet(VmCallFrame* f, int n) { return SetNumber<kHeaderFooter>(f, n); }
int WINAPI rtc_attrHScrollBarGet(VmCallFrame* f, int n) { return GetNumber<kHScrollBar>(f, n); }
int WINAPI rtc_attrHScrollBarSet(VmCallFrame* f, int n) { return SetNumber<kHScrollBar>(f, n); }
int WINAPI rtc_attrInputFieldBackColorGet(VmCallFrame* f, int n) { return GetNumber<kInputFieldBackColor>(f, n); }
int WINAPI rtc_attrInputFieldBackColorSet(VmCallFrame* f, int n) { return SetNumber<kInputFieldBackColor>(f, n); }
int WINAPI rtc_attrInputFieldNamesVisibleGet(VmCallFrame* f, int n) { return GetNumber<kInputFieldNamesVisible>(f, n); }
int WINAPI rtc_attrInputFieldNamesVisibleSet(VmCallFrame* f, int n) { return SetNumber<kInputFieldNamesVisible>(f, n); }
int WINAPI rtc_attrInputFieldsVisibleGet(VmCallFrame* f, int n) { return GetNumber<kInputFieldsVisible>(f, n); }
int WINAPI rtc_attrInputFieldsVisibleSet(VmCallFrame* f, int n) { return SetNumber<kInputFieldsVisible>(f, n); }
int WINAPI rtc_attrMarginBottomGet(VmCallFrame* f, int n) { return GetNumber<kMarginBottom>(f, n); }
int WINAPI rtc_attrMarginBottomSet(VmCallFrame* f, int n) { return SetNumber<kMarginBottom>(f, n); }
int WINAPI rtc_attrMarginLeftGet(VmCallFrame* f, int n) { return GetNumber<kMarginLeft>(f, n); }
int WINAPI rtc_attrMarginLeftSet(VmCallFrame* f, int n) { return SetNumber<kMarginLeft>(f, n); }
int WINAPI rtc_attrMarginRightGet(VmCallFrame* f, int n) { return GetNumber<kMarginRight>(f, n); }
int WINAPI rtc_attrMarginRightSet(VmCallFrame* f, int n) { return SetNumber<kMarginRight>(f, n); }
int WINAPI rtc_attrMarginTopGet(VmCallFrame* f, int n) { return GetNumber<kMarginTop>(f, n); }
int WINAPI rtc_attrMarginTopSet(VmCallFrame* f, int n) { return SetNumber<kMarginTop>(f, n); }
int WINAPI rtc_attrModifiedGet(VmCallFrame* f, int n) { return GetNumber<kModified>(f, n); }
int WINAPI rtc_attrModifiedSet(VmCallFrame* f, int n) { return SetNumber<kModified>(f, n); }
int WINAPI rtc_attrPictureFrameGet(VmCallFrame* f, int n) { return GetNumber<kPictureFrame>(f, n); }
int WINAPI rtc_attrPictureFrameSet(VmCallFrame* f, int n) { return SetNumber<kPictureFrame>(f, n); }
int WINAPI rtc_attrPointerGet(VmCallFrame* f, int n) { return GetText<RtcAttrPointer>(f, n); }
int WINAPI rtc_attrPointerSet(VmCallFrame* f, int n) { return SetText<RtcAttrPointer, Pointer>(f, n); }
int WINAPI rtc_attrPopMenuGet(VmCallFrame* f, int n) { return GetNumber<kPopMenu>(f, n); }
int WINAPI rtc_attrPopMenuSet(VmCallFrame* f, int n) { return SetNumber<kPopMenu>(f, n); }
int WINAPI rtc_attrReturnsVisibleGet(VmCallFrame* f, int n) { return GetNumber<kReturnsVisible>(f, n); }
int WINAPI rtc_attrReturnsVisibleSet(VmCallFrame* f, int n) { return SetNumber<kReturnsVisible>(f, n); }
int WINAPI rtc_attrRulerBarGet(VmCallFrame* f, int n) { return GetNumber<kRulerBar>(f, n); }
int WINAPI rtc_attrRulerBarSet(VmCallFrame* f, int n) { return SetNumber<kRulerBar>(f, n); }
int WINAPI rtc_attrSpacesVisibleGet(VmCallFrame* f, int n) { return GetNumber<kSpacesVisible>(f, n); }
int WINAPI rtc_attrSpacesVisibleSet(VmCallFrame* f, int n) { return SetNumber<kSpacesVisible>(f, n); }
int WINAPI rtc_attrTabBarGet(VmCallFrame* f, int n) { return GetNumber<kTabBar>(f, n); }
int WINAPI rtc_attrTabBarSet(VmCallFrame* f, int n) { return SetNumber<kTabBar>(f, n); }
int WINAPI rtc_attrTabsVisibleGet(VmCallFrame* f, int n) { return GetNumber<kTabsVisible>(f, n); }
int WINAPI rtc_attrTabsVisibleSet(VmCallFrame* f, int n) { return SetNumber<kTabsVisible>(f, n); }
int WINAPI rtc_attrToolBarGet(VmCallFrame* f, int n) { return GetNumber<kToolBar>(f, n); }
int WINAPI rtc_attrToolBarSet(VmCallFrame* f, int n) { return SetNumber<kToolBar>(f, n); }
int WINAPI rtc_attrUndoDepthGet(VmCallFrame* f, int n) { return GetNumber<kUndoDepth>(f, n); }
int WINAPI rtc_attrUndoDepthSet(VmCallFrame* f, int n) { return SetNumber<kUndoDepth>(f, n); }
int WINAPI rtc_attrUnitGet(VmCallFrame* f, int n) { return GetUnit(f, n); }
int WINAPI rtc_attrUnitSet(VmCallFrame* f, int n) { return SetUnit(f, n); }
int WINAPI rtc_attrVScrollBarGet(VmCallFrame* f, int n) { return GetNumber<kVScrollBar>(f, n); }
int WINAPI rtc_attrVScrollBarSet(VmCallFrame* f, int n) { return SetNumber<kVScrollBar>(f, n); }
int WINAPI rtc_attrWordWrapGet(VmCallFrame* f, int n) { return GetNumber<kWordWrap>(f, n); }
int WINAPI rtc_attrWordWrapSet(VmCallFrame* f, int n) { return SetNumber<kWordWrap>(f, n); }
}
// clang-format on

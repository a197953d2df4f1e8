#include "standin/machine/creation.h"

namespace {

constexpr i32 kDefaultColor = RGB(255, 255, 255);
constexpr i16 kDefaultUndoDepth = 10;

// An attribute stored as another kind than the host declares does not arrive.
template <typename Kind>
const Kind* Find(const VmObject& object, ShadowAttribute attribute) {
    const auto entry = object.Shadows.find(attribute);
    return entry == object.Shadows.end() ? nullptr : std::get_if<Kind>(&entry->second);
}

template <typename Kind>
Kind NumberOf(const VmObject& object, ShadowAttribute attribute, Kind unset = 0) {
    const Kind* number = Find<Kind>(object, attribute);
    return number ? *number : unset;
}

const wchar_t* TextOf(const VmObject& object, ShadowAttribute attribute) {
    const auto* text = Find<std::wstring>(object, attribute);
    return text ? text->c_str() : nullptr;
}

}  // namespace

RtcCreateBlock BuildCreationBlock(const VmObject& object) {
    using enum ShadowAttribute;
    RtcCreateBlock block{};
    block.HScrollBar = NumberOf<i16>(object, HScrollBar);
    block.VScrollBar = NumberOf<i16>(object, VScrollBar);
    block.Modified = NumberOf<i16>(object, Modified);
    block.PictureFrame = NumberOf<i16>(object, PictureFrame);
    block.ReturnsVisible = NumberOf<i16>(object, ReturnsVisible);
    block.SpacesVisible = NumberOf<i16>(object, SpacesVisible);
    block.TabsVisible = NumberOf<i16>(object, TabsVisible);
    block.InputFieldNamesVisible = NumberOf<i16>(object, InputFieldNamesVisible);
    block.RulerBar = NumberOf<i16>(object, RulerBar);
    block.TabBar = NumberOf<i16>(object, TabBar);
    block.ToolBar = NumberOf<i16>(object, ToolBar);
    block.HeaderFooter = NumberOf<i16>(object, HeaderFooter);
    block.PopMenu = NumberOf<i16>(object, PopMenu);
    block.DisplayOnly = NumberOf<i16>(object, DisplayOnly);
    block.WordWrap = NumberOf<i16>(object, WordWrap, TRUE);
    block.InputFieldsVisible = NumberOf<i16>(object, InputFieldsVisible, TRUE);
    block.UndoDepth = static_cast<u32>(NumberOf<i16>(object, UndoDepth, kDefaultUndoDepth));
    block.BackColor = static_cast<u32>(NumberOf<i32>(object, BackColor, kDefaultColor));
    block.InputFieldBackColor = static_cast<u32>(NumberOf<i32>(object, InputFieldBackColor, kDefaultColor));
    block.MarginLeft = NumberOf<i32>(object, MarginLeft);
    block.MarginTop = NumberOf<i32>(object, MarginTop);
    block.MarginRight = NumberOf<i32>(object, MarginRight);
    block.MarginBottom = NumberOf<i32>(object, MarginBottom);
    block.Pointer = TextOf(object, Pointer);
    block.DocumentName = TextOf(object, DocumentName);
    return block;
}

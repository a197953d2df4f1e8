#include "host/sheets/font_page.h"

#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "host/control/control.h"
#include "host/control/designer_library.h"
#include "host/wrappers/engine_request.h"
#include "include/control_messages.h"
#include "include/engine/format_messages.h"
#include "include/font_param.h"
#include "resources/object_page_ids.h"

namespace {

// What the host's Font page is asked to offer.
constexpr u32 kFontPageOptions = 62;

constexpr WPARAM kKeepStyle = 255;
constexpr LPARAM kKeepColor = -1;
constexpr int kBoldAbove = FW_NORMAL;

// Face, size and style of the page's font; the size goes in quarter points, so the height is not read.
constexpr WPARAM kFormatParts = static_cast<u8>(FormatPart::Size) | static_cast<u8>(FormatPart::Face) |
                                static_cast<u8>(FormatPart::Style) | static_cast<u8>(FontSizeMode::DevicePixels);

// The selected-text sheet edits the control's background; the field sheets the input fields'.
bool ForSelectedText(const PropPageData& data) {
    return data.Template == IDD_PAGE_SELECTED_TEXT;
}

void StoreBackground(const RtcControl& control, const PropPageData& data, COLORREF color) {
    const bool text = ForSelectedText(data);
    if (data.RunTime) {
        SendMessageW(control.Window, RCM_SETPROPERTY, text ? RCP_BACKCOLOR : RCP_INPUTFIELDBACKCOLOR,
                     static_cast<LPARAM>(color));
    } else if (text) {
        RtcDesignerCall<DesignerEntry::BackColorUpdate>(control, color);
    } else {
        RtcDesignerCall<DesignerEntry::IFBackColorUpdate>(control, color);
    }
}

Flags<CharStyle> StyleOf(const LOGFONTW& font) {
    Flags<CharStyle> style;
    style.Set(CharStyle::Bold, font.lfWeight > kBoldAbove);
    style.Set(CharStyle::Underline, font.lfUnderline != 0);
    style.Set(CharStyle::Italic, font.lfItalic != 0);
    style.Set(CharStyle::StrikeOut, font.lfStrikeOut != 0);
    return style;
}

void StoreFont(const RtcControl& control, const HostFontPageBlock& block) {
    LOGFONTW font = *block.Font;
    font.lfHeight = std::abs(font.lfHeight);
    FontParam format{};
    std::memcpy(&format.Font, &font, sizeof(font));
    format.Size = static_cast<u16>(font.lfHeight * kQuartersPerPoint);
    SendEngine(control, WLM_SETCHARSTYLE, kKeepStyle, static_cast<LPARAM>(block.Text));
    if (control.Gone()) return;
    SendEngine(control, WLM_SETCHARFORMATEX, kFormatParts, reinterpret_cast<LPARAM>(&format));
    if (control.Gone()) return;
    SendEngine(control, WLM_SETCHARSTYLE, StyleOf(font).Bits(), kKeepColor);
}

}  // namespace

// The engine's format is packed, so its font is copied out and in byte by byte.
void RtcFontPageBuild(PropPageData& data, HostFontPageBlock& block, LOGFONTW& font) {
    block = {};
    FontParam format{};
    SendMessageW(data.Engine, WLM_GETDISPLAYCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format));
    block.Text = format.Color;
    std::memcpy(&font, &format.Font, sizeof(font));
    // The page works in whole points.
    font.lfHeight = format.Size / kQuartersPerPoint;
    block.Font = &font;
    const WPARAM property = ForSelectedText(data) ? RCP_BACKCOLOR : RCP_INPUTFIELDBACKCOLOR;
    block.Background = static_cast<COLORREF>(SendMessageW(data.Control, RCM_GETPROPERTY, property, 0));
    block.Options = kFontPageOptions;
    block.Context = data.Context;
    block.Sheet = &data;
    block.Update = RTC_UtilPropFontUpdate;
}

int WINAPI RTC_UtilPropFontUpdate(void* parameter) {
    const auto& block = *static_cast<const HostFontPageBlock*>(parameter);
    auto& data = *static_cast<PropPageData*>(block.Sheet);
    data.Applied = TRUE;
    const ControlHold control(data.Control);
    if (!control) return 1;
    StoreBackground(*control, data, block.Background);
    if (!control->Gone() && block.Font) StoreFont(*control, block);
    return 1;
}

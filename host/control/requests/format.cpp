// Requests on the character format, the paragraph, the object at the caret, the text width and the mouse pointer.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "host/control/requests/requests.h"
#include "host/properties/properties.h"
#include "include/control_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/view_messages.h"
#include "include/font_param.h"

namespace {

// Face and size from the LOGFONTW, whose height is in points of either sign.
LRESULT OnSetFont(RtcControl& control, const ControlMessage& message) {
    const auto* font = PointerArgument<const LOGFONTW>(message.LParam);
    if (!font) return 0;
    const i64 quarters = std::abs(i64{font->lfHeight}) * kQuartersPerPoint;
    const FontParam param{
        .Size = static_cast<u16>(std::min<i64>(quarters, std::numeric_limits<u16>::max())), .Font = *font, .Color = 0};
    constexpr WPARAM kParts = static_cast<u8>(FormatPart::Face) | static_cast<u8>(FormatPart::Size) |
                              static_cast<u8>(FontSizeMode::DevicePixels);
    SendEngine(control, WLM_SETCHARFORMATEX, kParts, &param);
    return 0;
}

// Refused, with nothing written, for a record smaller than the host's 86 bytes or a format the engine cannot give.
LRESULT OnGetFontName(RtcControl& control, const ControlMessage& message) {
    FontParam param{};
    const bool read = SendEngine(control, WLM_GETCHARFORMAT, kCurrentIndex, &param) != 0;
    auto* query = PointerArgument<RtcFontQuery>(message.LParam);
    if (!query || !read || query->Size < kRtcFontQueryMinimum) return -1;
    query->Style = static_cast<u32>(SendEngine(control, WLM_GETCHARSTYLE));
    query->Height = param.Font.lfHeight;
    query->Color = param.Color;
    query->CharSet = param.Font.lfCharSet;
    query->PitchAndFamily = param.Font.lfPitchAndFamily;
    std::copy_n(param.Font.lfFaceName, LF_FACESIZE, query->FaceName);
    query->FaceName[LF_FACESIZE - 1] = L'\0';
    return 1;
}

LRESULT OnSetAlignment(RtcControl& control, const ControlMessage& message) {
    SendEngine(control, WLM_SETALIGNMENT, message.WParam);
    return 0;
}

LRESULT OnSetPointer(RtcControl& control, const ControlMessage& message) {
    RtcSetPointer(control.Window, PointerArgument<const wchar_t>(message.LParam));
    return 0;
}

constexpr ControlRow kFormatRequests[] = {
    {RCM_SETTEXTSTYLE, PassToEngine<WLM_SETCHARSTYLE>},
    {RCM_GETTEXTSTYLE, AskEngine<WLM_GETCHARSTYLE>},
    {RCM_SETFONT, OnSetFont},
    {RCM_GETFONTNAME, OnGetFontName},
    {RCM_SETALIGNMENT, OnSetAlignment},
    {RCM_SETTEXTWIDTH, PassToEngine<WLM_SETTEXTWIDTH>},
    {RCM_SETOBJECTFORMAT, PassToEngine<WLM_SETOBJECTATTRS>},
    {RCM_SETPOINTER, OnSetPointer},
};

}  // namespace

ControlFamily FormatRequests() {
    return kFormatRequests;
}

// The host's operations on character and paragraph format. The host numbers its alignments, styles and indents its
// own way; the operations convert.
#include <array>
#include <optional>

#include "core/document/records.h"
#include "host/exports/call_frame.h"
#include "host/wrappers/format.h"

namespace {

// The host puts centred before right, the engine after it. An engine value that the host does not know passes as it is.
int HostAlignmentOf(int engine) {
    switch (static_cast<Alignment>(engine)) {
    case Alignment::Right: return static_cast<int>(HostAlignment::Right);
    case Alignment::Centre: return static_cast<int>(HostAlignment::Centered);
    default: return engine;
    }
}

std::optional<Alignment> EngineAlignmentOf(i16 host) {
    switch (static_cast<HostAlignment>(host)) {
    case HostAlignment::Left: return Alignment::Left;
    case HostAlignment::Centered: return Alignment::Centre;
    case HostAlignment::Right: return Alignment::Right;
    case HostAlignment::Justified: return Alignment::Justify;
    }
    return std::nullopt;
}

bool IsHostSpacing(i16 spacing) {
    return spacing >= static_cast<i16>(HostSpacing::Single) && spacing <= static_cast<i16>(HostSpacing::Double);
}

// By the host's style numbers.
constexpr std::array kStyles{CharStyle::Bold,      CharStyle::Italic,      CharStyle::StrikeOut,
                             CharStyle::Subscript, CharStyle::Superscript, CharStyle::Underline};

// By the host's setting numbers: 0 first-line indent, 1 left indent, 2 right indent.
ParaSetting SettingOf(i16 setting) {
    constexpr std::array kSettings{ParaSetting::FirstLineIndent, ParaSetting::LeftIndent, ParaSetting::RightIndent};
    return setting >= 0 && setting < static_cast<i16>(kSettings.size()) ? kSettings[setting] : ParaSetting::None;
}

}  // namespace

extern "C" int WINAPI rtcGetAlignment(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kAlignmentResult, [](HWND control) {
        return HostAlignmentOf(RtcGetAlignment(control));
    });
}

extern "C" int WINAPI rtcSetAlignment(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const std::optional<Alignment> alignment = EngineAlignmentOf(call.Short());
    return call.Answer(kIntegerResult, [alignment](HWND control) {
        return alignment ? RtcSetAlignment(control, static_cast<int>(*alignment)) : -1;
    });
}

extern "C" int WINAPI rtcSetSpacing(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i16 spacing = call.Short();
    return call.Answer(kIntegerResult, [spacing](HWND control) {
        return IsHostSpacing(spacing) ? RtcSetSpacing(control, spacing) : -1;
    });
}

extern "C" int WINAPI rtcGetParagraphSetting(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const ParaSetting setting = SettingOf(call.Short());
    return call.Answer(kLongResult, [setting](HWND control) { return RtcGetParaSetting(control, setting); });
}

// A setting the host does not number changes no indent, but the selected paragraphs still take the caret paragraph's.
extern "C" int WINAPI rtcSetParagraphSetting(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const ParaSetting setting = SettingOf(call.Short());
    const i32 value = call.Long();
    return call.Answer(kIntegerResult,
                       [setting, value](HWND control) { return RtcSetParaSetting(control, setting, value); });
}

extern "C" int WINAPI rtcSetTextColor(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const auto color = static_cast<COLORREF>(call.Long());
    return call.Answer(kIntegerResult, [color](HWND control) { return RtcSetTextColor(control, color); });
}

extern "C" int WINAPI rtcSetTextStyle(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    TextStyles styles;
    styles.Bold = call.Short() != 0;
    styles.Underline = call.Short() != 0;
    styles.Subscript = call.Short() != 0;
    styles.Superscript = call.Short() != 0;
    styles.Italic = call.Short() != 0;
    styles.Strikeout = call.Short() != 0;
    return call.Answer(kIntegerResult, [&styles](HWND control) { return RtcSetTextStyle(control, styles); });
}

// Any other style number reads as false.
extern "C" int WINAPI rtcGetText(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const i16 style = call.Short();
    return call.Answer(kBooleanResult, [style](HWND control) {
        const bool known = style >= 0 && style < static_cast<i16>(kStyles.size());
        return known ? RtcHasStyle(control, kStyles[style]) : FALSE;
    });
}

// The host's operations on undo, the clipboard, text, RTF and searches.
#include <algorithm>
#include <optional>

#include "host/exports/call_frame.h"
#include "host/wrappers/documents.h"
#include "host/wrappers/editing.h"
#include "host/wrappers/find.h"
#include "host/wrappers/selection.h"
#include "include/control_messages.h"

namespace {

// The host's band as the part that RTF text goes to; none for a band the host does not have.
std::optional<DocPart> PartOfBand(i16 band) {
    switch (static_cast<HostBand>(band)) {
    case HostBand::Body: return DocPart::Body;
    case HostBand::Header: return DocPart::Header;
    case HostBand::Footer: return DocPart::Footer;
    }
    return std::nullopt;
}

wchar_t* SelectionRtf(const ExportCall& call, HWND control) {
    const int units = RtcGetRTFSize(control) / static_cast<int>(sizeof(wchar_t));
    const auto fill = [control](std::span<wchar_t> buffer) { RtcGetRTFText(control, buffer); };
    return call.NewText(std::max(units - 1, 0), fill);
}

wchar_t* DocumentRtf(const ExportCall& call, HWND control) {
    const auto length = static_cast<int>(SendMessageW(control, RCM_COPYRTFSIZE, 0, 0));
    const auto fill = [control, length](std::span<wchar_t> buffer) {
        if (length > 0) SendMessageW(control, RCM_COPYRTF, 0, reinterpret_cast<LPARAM>(buffer.data()));
    };
    return call.NewText(length, fill);
}

}  // namespace

extern "C" int WINAPI rtcUndo(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kIntegerResult, [](HWND control) { return RtcUndo(control, 0); });
}

extern "C" int WINAPI rtcReplaceText(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const wchar_t* text = call.String();
    return call.Answer(kIntegerResult, [text](HWND control) { return RtcReplaceSel(control, text); });
}

// The selection's RTF unless the first argument is 0, which asks for the whole document's.
extern "C" int WINAPI rtcCopyRTF(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const bool selectedOnly = call.OptionalShort().value_or(TRUE) != 0;
    const std::optional<i16> band = call.OptionalShort();
    call.TryControlWindow();
    return call.Answer(kStringResult, [&](HWND control) {
        if (band) RtcSelectBand(control, static_cast<HostBand>(*band));
        return selectedOnly ? SelectionRtf(call, control) : DocumentRtf(call, control);
    });
}

extern "C" int WINAPI rtcPasteRTF(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const wchar_t* rtf = call.String();
    const std::optional<DocPart> part = PartOfBand(call.OptionalShort().value_or(0));
    call.TryControlWindow();
    return call.Answer(kLongResult, [&](HWND control) { return part ? RtcPasteRTF(control, rtf, *part) : 0; });
}

extern "C" int WINAPI rtcFind(VmCallFrame* frame, int argumentCount) {
    ExportCall call(frame, argumentCount);
    const wchar_t* text = call.PooledString();
    FindRequest request;
    request.Forward = call.Short() != 0;
    request.IgnoreCase = call.Short() != 0;
    request.WholeWord = call.Short() != 0;
    request.FromCaret = call.Short() != 0;
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcFind(control, text, request); });
}

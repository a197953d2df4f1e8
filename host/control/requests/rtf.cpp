// Requests for RTF text in memory: of the whole document, which a caller first measures and then copies, and of the
// selection. The engine makes RTF of the selection only, so the whole document is selected for the time it takes.
#include <algorithm>
#include <span>

#include "base/global_memory.h"
#include "base/scoped.h"
#include "host/control/requests/requests.h"
#include "host/properties/properties.h"
#include "host/wrappers/editing.h"
#include "host/wrappers/selection.h"
#include "include/control_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"

namespace {

UniqueGlobal SelectionRtf(const RtcControl& control) {
    return UniqueGlobal(reinterpret_cast<HGLOBAL>(SendEngine(control, WLM_GETRTF)));
}

// Hands `use` the RTF of the whole document, block and all, and answers what it answers; 0 when nothing could be
// selected. Display-only mode is off and repainting held meanwhile, and both are back on every way out.
template <typename Use>
LRESULT WithDocumentRtf(RtcControl& control, Use use) {
    const HWND window = control.Window;
    const bool displayOnly = RtcPropertyValue(window, RtcAttrDisplayOnly) != 0;
    if (displayOnly) RtcSetPropertyValue(window, RtcAttrDisplayOnly, FALSE);
    const Finally restoreDisplayOnly([&] {
        if (displayOnly && !control.Gone()) RtcSetPropertyValue(window, RtcAttrDisplayOnly, TRUE);
    });
    SendEngine(control, WM_SETREDRAW, FALSE);
    const Finally resumeRedraw([&] {
        if (!control.Gone()) SendEngine(control, WM_SETREDRAW, TRUE);
    });
    if (RtcSelectAll(window) <= 0 || control.Gone()) return 0;
    const LRESULT result = use(GlobalView<const wchar_t>(SelectionRtf(control).Get()).Span());
    if (!control.Gone()) SendEngine(control, WLM_SELECTFROMCARET);
    return result;
}

// The whole block, terminator and all, into a buffer that RCM_COPYRTFSIZE sized.
LRESULT OnCopyRtf(RtcControl& control, const ControlMessage& message) {
    auto* buffer = PointerArgument<wchar_t>(message.LParam);
    return WithDocumentRtf(control, [buffer](std::span<const wchar_t> rtf) {
        if (buffer) std::ranges::copy(rtf, buffer);
        return 0;
    });
}

// In characters, where RCM_GETSELRTFSIZE answers bytes; hosts size their buffers by each.
LRESULT OnCopyRtfSize(RtcControl& control, const ControlMessage&) {
    return WithDocumentRtf(control, [](std::span<const wchar_t> rtf) { return static_cast<LRESULT>(rtf.size()); });
}

// Empties the buffer, then fills as much of it as the RTF's size in bytes allows, zeros after the text. A buffer
// without room is left as it is.
LRESULT OnGetSelRtf(RtcControl& control, const ControlMessage& message) {
    const auto* target = PointerArgument<const RtcRtfBuffer>(message.LParam);
    if (!target || !target->Text || target->Capacity <= 0) return 0;
    const std::span<wchar_t> buffer(target->Text, static_cast<size_t>(target->Capacity));
    buffer.front() = L'\0';
    const int size = RtcGetRTFSize(control.Window);
    const std::span<wchar_t> filled = buffer.first(std::min(buffer.size(), static_cast<size_t>(std::max(size, 0))));
    if (filled.empty() || control.Gone()) return 0;
    const UniqueGlobal block = SelectionRtf(control);
    const GlobalView<const wchar_t> rtf(block.Get());
    const std::span<const wchar_t> text = rtf.Span();
    const auto end = std::ranges::find(text.first(std::min(text.size(), filled.size())), L'\0');
    const auto copied = std::ranges::copy(text.begin(), end, filled.begin()).out;
    std::fill(copied, filled.end(), L'\0');
    return 0;
}

constexpr ControlRow kRtfRequests[] = {
    {RCM_COPYRTF, OnCopyRtf},
    {RCM_COPYRTFSIZE, OnCopyRtfSize},
    {RCM_GETSELRTF, OnGetSelRtf},
    {RCM_GETSELRTFSIZE, AskWrapper<RtcGetRTFSize>},
};

}  // namespace

ControlFamily RtfRequests() {
    return kRtfRequests;
}

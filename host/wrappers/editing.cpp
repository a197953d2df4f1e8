#include "host/wrappers/editing.h"

#include <cwchar>

#include "base/global_memory.h"
#include "base/text.h"
#include "base/user.h"
#include "host/wrappers/engine_request.h"
#include "host/wrappers/selection.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/undo_messages.h"

namespace {

// Clearing, copying and cutting need a selection: without one the engine is not asked, since a copy would take the
// picture at the caret instead.
int OnSelection(HWND window, UINT action) {
    return WithControl(window, kRequestRefused, [window, action](const RtcControl& control) {
        const int length = RtcGetSelLength(window);
        if (length >= 1 && !control.Gone()) SendEngine(control, action);
        return length;
    });
}

// A text in a block handed out by someone else, measured within the block.
size_t LengthInBlock(HGLOBAL block) {
    const GlobalView<const wchar_t> text(block);
    return text ? TextIn(text.Span()).size() : 0;
}

// The Unicode text that the clipboard holds, -1 when it holds none or another window has it open.
int ClipboardTextLength(HWND owner) {
    const OpenedClipboard clipboard = HoldClipboard(owner);
    if (!clipboard) return kRequestRefused;
    const HANDLE text = GetClipboardData(CF_UNICODETEXT);
    return text ? static_cast<int>(LengthInBlock(text)) : kRequestRefused;
}

// The selection's RTF as the engine exports it, in a block of the caller's; null without a selection.
UniqueGlobal SelectionRtf(const RtcControl& control) {
    return UniqueGlobal(reinterpret_cast<HGLOBAL>(SendEngine(control, WLM_GETRTF)));
}

}  // namespace

int RtcClear(HWND window) {
    return OnSelection(window, WM_CLEAR);
}

int RtcCopy(HWND window) {
    return OnSelection(window, WM_COPY);
}

int RtcCut(HWND window) {
    return OnSelection(window, WM_CUT);
}

int RtcPaste(HWND window) {
    return WithControl(window, kRequestRefused, [window](const RtcControl& control) {
        SendEngine(control, WM_PASTE);
        return control.Gone() ? kRequestRefused : ClipboardTextLength(window);
    });
}

int RtcReplaceSel(HWND window, const wchar_t* text) {
    return WithControl(window, kRequestRefused, [text](const RtcControl& control) {
        if (!text || !SendEngine(control, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text))) {
            return kRequestRefused;
        }
        return static_cast<int>(std::wcslen(text));
    });
}

int RtcCanUndo(HWND window) {
    return EngineAnswer(window, WLM_CANUNDO);
}

int RtcUndo(HWND window, int count) {
    return EngineAnswer(window, WLM_UNDO, static_cast<WPARAM>(count));
}

int RtcClearUndo(HWND window) {
    return EngineRequest(window, 0, WLM_CLEARUNDO);
}

int RtcGetUndoDepth(HWND window) {
    return EngineAnswer(window, WLM_GETUNDODEPTH);
}

int RtcSetUndoDepth(HWND window, int depth) {
    return EngineAnswer(window, WLM_SETUNDODEPTH, static_cast<WPARAM>(depth));
}

int RtcGetUndoType(HWND window, int index) {
    return EngineAnswer(window, WLM_GETUNDOTYPE, static_cast<WPARAM>(index), 0);
}

int RtcGetRTFSize(HWND window) {
    return WithControl(window, 0, [](const RtcControl& control) {
        const UniqueGlobal rtf = SelectionRtf(control);
        return rtf ? static_cast<int>((LengthInBlock(rtf.Get()) + 1) * sizeof(wchar_t)) : 0;
    });
}

int RtcGetRTFText(HWND window, std::span<wchar_t> buffer) {
    if (!buffer.empty()) buffer.front() = L'\0';
    return WithControl(window, 0, [buffer](const RtcControl& control) {
        const UniqueGlobal rtf = SelectionRtf(control);
        const GlobalView<const wchar_t> text(rtf.Get());
        return text ? static_cast<int>(CopyTruncated(buffer, TextIn(text.Span()))) : 0;
    });
}

#include "host/wrappers/editing.h"

// Not built yet: every request is refused.

int RtcClear(HWND /*control*/) {
    return -1;
}

int RtcCopy(HWND /*control*/) {
    return -1;
}

int RtcCut(HWND /*control*/) {
    return -1;
}

int RtcPaste(HWND /*control*/) {
    return -1;
}

int RtcReplaceSel(HWND /*control*/, const wchar_t* /*text*/) {
    return -1;
}

int RtcCanUndo(HWND /*control*/) {
    return -1;
}

int RtcUndo(HWND /*control*/, int /*count*/) {
    return -1;
}

int RtcClearUndo(HWND /*control*/) {
    return -1;
}

int RtcGetUndoDepth(HWND /*control*/) {
    return -1;
}

int RtcSetUndoDepth(HWND /*control*/, int /*depth*/) {
    return -1;
}

int RtcGetUndoType(HWND /*control*/, int /*index*/) {
    return 0;
}

int RtcGetRTFSize(HWND /*control*/) {
    return 0;
}

int RtcGetRTFText(HWND /*control*/, std::span<wchar_t> /*buffer*/) {
    return 0;
}

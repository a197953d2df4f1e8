#include "host/wrappers/selection.h"

// Not built yet: every request is refused.

int RtcGetSelLength(HWND /*control*/) {
    return -1;
}

int RtcGetSelText(HWND /*control*/, std::span<wchar_t> /*buffer*/) {
    return -1;
}

int RtcSetCaret(HWND /*control*/, int /*column*/, int /*line*/) {
    return -1;
}

int RtcSetSel(HWND /*control*/, WPARAM /*column*/, LPARAM /*lines*/) {
    return -1;
}

int RtcSelectAll(HWND /*control*/) {
    return -1;
}

int RtcSelectLine(HWND /*control*/) {
    return -1;
}

int RtcSelectWord(HWND /*control*/) {
    return -1;
}

int RtcSelectedColumn(HWND /*control*/) {
    return -1;
}

int RtcSelectedLine(HWND /*control*/) {
    return -1;
}

int RtcSelectedStart(HWND /*control*/) {
    return -1;
}

int RtcGetPosition(HWND /*control*/, RtcPosition& /*position*/, PositionPairs /*pairs*/) {
    return -1;
}

int RtcLineCount(HWND /*control*/) {
    return -1;
}

int RtcLineLength(HWND /*control*/) {
    return -1;
}

int RtcGetLine(HWND /*control*/, std::span<wchar_t> /*text*/) {
    return -1;
}

void RtcSelectBand(HWND /*control*/, HostBand /*band*/) {}

#include "host/wrappers/format.h"

// Not built yet: every request is refused.

int RtcGetAlignment(HWND /*control*/) {
    return -1;
}

int RtcSetAlignment(HWND /*control*/, int /*alignment*/) {
    return -1;
}

int RtcGetSpacing(HWND /*control*/) {
    return -1;
}

int RtcSetSpacing(HWND /*control*/, int /*spacing*/) {
    return -1;
}

int RtcIsBold(HWND /*control*/) {
    return -1;
}

int RtcIsUnderline(HWND /*control*/) {
    return -1;
}

int RtcIsItalic(HWND /*control*/) {
    return -1;
}

int RtcIsStrikeout(HWND /*control*/) {
    return -1;
}

int RtcIsSubscript(HWND /*control*/) {
    return -1;
}

int RtcIsSuperscript(HWND /*control*/) {
    return -1;
}

COLORREF RtcGetTextColor(HWND /*control*/) {
    return 0;
}

int RtcSetTextColor(HWND /*control*/, COLORREF /*color*/) {
    return -1;
}

int RtcSetTextStyle(HWND /*control*/, const TextStyles& /*styles*/) {
    return -1;
}

i32 RtcGetParaSetting(HWND /*control*/, ParaSetting /*kind*/) {
    return 0;
}

int RtcSetParaSetting(HWND /*control*/, ParaSetting /*kind*/, i32 /*value*/) {
    return -1;
}

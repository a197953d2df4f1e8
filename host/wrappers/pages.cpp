#include "host/wrappers/pages.h"

// Not built yet: every request is refused.

int RtcSelectedPage(HWND /*control*/) {
    return -1;
}

int RtcCurrentPage(HWND /*control*/) {
    return -1;
}

int RtcPageCount(HWND /*control*/) {
    return -1;
}

PageMargins RtcGetPageMargins(HWND /*control*/) {
    return {};
}

LRESULT RtcSetPageMargins(HWND /*control*/, const PageMargins& /*margins*/) {
    return 0;
}

int RtcIsPreview(HWND /*control*/) {
    return -1;
}

int RtcPreview(HWND /*control*/, int /*on*/) {
    return -1;
}

int RtcShowHeadFoot(HWND /*control*/, BOOL /*on*/) {
    return -1;
}

#include "host/wrappers/rows.h"

// Not built yet: every request is refused.

int RtcScrollLines(HWND /*control*/, int /*lines*/) {
    return -1;
}

int RtcScrollNextRow(HWND /*control*/) {
    return -1;
}

int RtcScrollPriorRow(HWND /*control*/) {
    return -1;
}

int RtcScrollToRow(HWND /*control*/, int /*row*/) {
    return -1;
}

int RtcScrollNextPage(HWND /*control*/) {
    return -1;
}

int RtcScrollPriorPage(HWND /*control*/) {
    return -1;
}

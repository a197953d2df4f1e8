#include "host/wrappers/find.h"

// Not built yet: every request is refused.

int RtcFind(HWND /*control*/, const wchar_t* /*text*/, const FindRequest& /*request*/) {
    return -1;
}

int RtcFindNext(HWND /*control*/) {
    return -1;
}

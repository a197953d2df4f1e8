#include "host/wrappers/fields.h"

// Not built yet: every request is refused.

int RtcFieldInsert(HWND /*control*/, u16 /*attributes*/, const wchar_t* /*name*/) {
    return -1;
}

int RtcFieldSetData(HWND /*control*/, const wchar_t* /*name*/, const wchar_t* /*data*/) {
    return -1;
}

int RtcFieldDataLength(HWND /*control*/, const wchar_t* /*name*/) {
    return -1;
}

int RtcFieldCopyData(HWND /*control*/, const wchar_t* /*name*/, std::span<wchar_t> /*buffer*/) {
    return -1;
}

int RtcFieldCurrentNameLength(HWND /*control*/) {
    return -1;
}

int RtcFieldCopyCurrentName(HWND /*control*/, std::span<wchar_t> /*buffer*/) {
    return -1;
}

int RtcFieldDeleteCurrent(HWND /*control*/) {
    return -1;
}

int RtcFieldDeleteByName(HWND /*control*/, wchar_t* /*name*/) {
    return -1;
}

int RtcFieldLocate(HWND /*control*/, FieldLocateMode /*mode*/, const wchar_t* /*name*/) {
    return -1;
}

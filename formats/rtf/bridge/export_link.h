// The converter that an export talks to, and the target its constructs go to.
#pragma once

#include <windows.h>

#include "include/converter_messages.h"

struct RtfLink {
    HWND Converter = nullptr;
    CvTarget Target = CvTarget::File;

    // True when the converter wrote the construct.
    [[nodiscard]] bool Send(UINT message, LPARAM value = 0) const {
        return SendMessageW(Converter, message, static_cast<WPARAM>(Target), value) != 0;
    }
    template <typename Record>
    [[nodiscard]] bool Send(UINT message, const Record* record) const {
        return Send(message, reinterpret_cast<LPARAM>(record));
    }
};

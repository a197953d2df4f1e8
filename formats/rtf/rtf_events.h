// How the converter speaks to its parent: a notification, and a value that the parent fetches while it handles it.
#pragma once

#include "base/user.h"
#include "include/converter_messages.h"

class RtfEvents {
public:
    explicit RtfEvents(HWND converter) : converter_(converter) {}

    // Answers what the parent answers. A notification without a value leaves the previous value in place.
    LRESULT RtfNotify(WORD code) { return Connected() ? SendCommandToParent(converter_, code) : 0; }

    LRESULT RtfNotify(WORD code, LRESULT value) {
        value_ = value;
        return RtfNotify(code);
    }

    LRESULT RtfNotify(WORD code, void* record) { return RtfNotify(code, reinterpret_cast<LRESULT>(record)); }

    LRESULT Value() const { return value_; }

    // The parent may destroy the converter inside any notification; from then on nothing is sent.
    bool Connected() const { return converter_ != nullptr; }
    void Disconnect() { converter_ = nullptr; }

private:
    HWND converter_;
    LRESULT value_ = 0;
};

// What lies at the engine's caret, as the control's menu, commands and events tell it apart.
#pragma once

#include <windows.h>

#include "host/control/control.h"
#include "include/engine/format_messages.h"
#include "include/integers.h"

// The run types of WLM_GETRUNTYPE: a picture, and from 10 on the id of the input field the caret is in.
constexpr LRESULT kPictureRunType = 6;
constexpr LRESULT kFirstFieldRunType = 10;

struct CaretObject {
    LRESULT RunType = 0;

    bool IsPicture() const { return RunType == kPictureRunType; }
    bool InField() const { return RunType >= kFirstFieldRunType; }
    u32 FieldId() const { return InField() ? static_cast<u32>(RunType) : 0; }
};

inline CaretObject RtcCaretObject(const RtcControl& control) {
    return {SendMessageW(control.Engine, WLM_GETRUNTYPE, 0, 0)};
}

// How a wrapper speaks to the engine child of its control.
#pragma once

#include <windows.h>

#include "host/control/control.h"

inline LRESULT SendEngine(const RtcControl& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(control.Engine, message, wParam, lParam);
}

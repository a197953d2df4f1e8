// The state of one call. Each has a context of its own, so an event handler may call an export within an export.
#pragma once

#include <vector>

#include "standin/machine/machine.h"

struct VmVariable {
    i32* Value = nullptr;  // null for a null argument
};

// An argument as the machine hands it out.
struct ArgumentSlot {
    const HostArgument* Given = nullptr;
    wchar_t* Text = nullptr;  // in the call's pool
    VmVariable Variable;
    VmVariable* Cell = nullptr;
};

struct RunningCall : VmContext {
    VmObject* Object = nullptr;
    std::vector<ArgumentSlot> Arguments;
    size_t Fetched = 0;
    HostResult Result;
};

// Text in the memory of the control, where the host's reader and writer want it, given back at the end of its scope.
#pragma once

#include <limits>

#include "base/scoped.h"
#include "edit/upcalls.h"
#include "include/host_shared.h"

struct ContextFree {
    HostContext* Context = nullptr;
    void operator()(wchar_t* block) const { HostShrFree(Context, block); }
};
using ContextText = Scoped<wchar_t*, ContextFree>;

// Room for `units` characters and a NUL; empty when the control's memory refuses it.
inline ContextText ContextTextAlloc(const ControlMemory& memory, size_t units) {
    constexpr size_t kMost = std::numeric_limits<u32>::max() / sizeof(wchar_t) - 2;
    if (units > kMost) return {};
    const auto bytes = static_cast<u32>((units + 2) * sizeof(wchar_t));
    return ContextText(static_cast<wchar_t*>(HostShrAlloc(memory.Context(), bytes, memory.Pool())), {memory.Context()});
}

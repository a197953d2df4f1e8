// The arguments of a window message as the details of the notification that reports it.
#pragma once

#include "core/upcalls.h"
#include "view/dispatch.h"

inline NotifyValues MessageValues(const MessageArgs& args) {
    return {.First = static_cast<LPARAM>(args.WParam), .Second = args.LParam};
}

// How the engine answers two values at once.
#pragma once

#include "include/integers.h"

// A message that answers two values leaves them here and answers this address.
struct ReplyCell {
    u32 First;
    u32 Second;
};

// The times of creation, revision and printing in a document's information.
#pragma once

#include <windows.h>

#include "core/memory/vmem.h"

// Stores a local time as terminated text, such as "2026-03-09-03.04.05", in `stamp`, which may be None before. The
// clock has twelve hours and no mark for the afternoon; files hold it that way. On failure the old stamp stays.
bool DocInfoStampTime(VMemHeap& heap, VHandle& stamp, const SYSTEMTIME& time);

// Stores the present time.
bool DocInfoStampTime(VMemHeap& heap, VHandle& stamp);

// The page messages whose arguments want decoding, each answering as its message does.
#pragma once

#include "core/engine/engine.h"

// WLM_PAGINATEALL: `panes` points to the header and the footer window whose heights each page keeps free; without
// it, the window's own panes when they follow the body, else none.
LRESULT PaginateAllRequest(Engine& engine, LPARAM panes);

// WLM_CALCPAGEBODY: the header's height in the low word and the footer's in the high word, in printer pixels.
LRESULT CalcPageBodyRequest(Engine& engine, LPARAM heights);

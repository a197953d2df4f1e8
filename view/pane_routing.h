// Which messages an engine window hands on to its header and footer panes.
#pragma once

#include <windows.h>

#include "core/engine/engine_view.h"

enum class Route : u8 {
    Here,       // this window handles it
    Forward,    // the pane that is the edit target handles it in place of the body
    Broadcast,  // the body handles it, and both panes after it
};

Route RouteOf(UINT message, const EngineView& view);

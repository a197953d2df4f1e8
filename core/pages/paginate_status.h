// What pagination shows while it works synchronously: the page it is building, in the status window's message pane
// after a "Paginate: " label, or as status texts to the parent when there is no status window.
#pragma once

#include "core/engine/engine.h"
#include "core/progress_display.h"

// Starts the display and shows the page; ends it at the end of the scope.
class PaginateStatus {
public:
    explicit PaginateStatus(Engine& engine);

private:
    ProgressDisplay progress_;
};

// Shows the page being built, while redraw is on.
void PaginateStatusShow(Engine& engine);

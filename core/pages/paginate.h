// Pagination: the lines are split into pages whose text fits the body height of the reference device, by setting and
// clearing the automatic page break after lines. It goes on from where the last change of the layout left its mark,
// one line a step: in the background as a chain of WLM_PAGINATESTEP messages that stops while input waits, or at once
// where the whole document or a page must be known.
#pragma once

#include "core/engine/engine.h"

// A background step gives way to waiting input and keeps the chain going; a synchronous one works at once.
enum class StepKind : u8 { Background, Synchronous };

// Whether a synchronous step shows the page it is building.
enum class StepStatus : u8 { Hidden, Shown };

void PaginateStep(Engine& engine, StepKind kind, StepStatus status);

// Paginates the whole document with these heights of header and footer, in printer pixels.
void PaginateAll(Engine& engine, i32 headerHeight, i32 footerHeight);

// Moves the caret to the first line of the next page. False when there is none: the caret is left where it was.
bool GotoNextPage(Engine& engine);

// Moves the caret to the first line of page `number`, counted from 1, or of the last page when there are fewer.
void GotoPage(Engine& engine, u16 number);

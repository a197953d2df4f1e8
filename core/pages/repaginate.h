// Where pagination must resume, and the page that a line stands on. Every change of line heights or line breaks
// records its first changed line here; pagination then works forward from the first line of that line's page.
#pragma once

#include "core/document/line_walks.h"
#include "core/engine/engine.h"

// Records `from` as the point where pagination resumes. A point after the one pending changes nothing, so that
// pending work is never skipped.
void ViewMarkRepaginate(EngineView& view, const LinePlace& from);

// The same from the caret line, and from the document's first line.
void ViewMarkRepaginateAtCaret(Engine& engine);
void ViewMarkRepaginateFromStart(Engine& engine);

// The height of a page's text less the header and the footer, in pixels of the reference device.
void ViewCalcPageBody(EngineView& view, i32 headerHeight, i32 footerHeight);

// The first line of the page that `place` stands on, with its index; the page is kept.
LinePlace LineFindPageStart(Engine& engine, LinePlace place);

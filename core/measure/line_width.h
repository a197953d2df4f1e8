// The width of a line's text, and the widest line of the document.
#pragma once

#include "core/document/record_ref.h"
#include "core/measure/run_measure.h"

// The width of the first `count` characters, without the indent. A blank that ends a soft-wrapped line does not count.
PixelPair LineMeasureWidth(Engine& engine, const LineRef& line, u16 count);

// The largest screen width of a line's text, the closing line's end mark left out.
int DocMaxLineWidth(Engine& engine);

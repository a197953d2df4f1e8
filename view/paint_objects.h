// The painters of a line's object runs: pictures, line graphics, and the objects that show nothing of their own.
#pragma once

#include "view/paint_runs.h"

// A picture on the line's baseline, within the line and the text rectangle, with the line's background above and
// below it where the line is taller.
PixelPair RunPaintPicture(Engine& engine, PaintTarget& target, const RunSegment& run);

// A drawing's box in the background, and its segments as black lines.
PixelPair RunPaintLines(Engine& engine, PaintTarget& target, const RunSegment& run);

// An object that draws nothing: its cell is only taken off what waits to be painted.
PixelPair RunPaintObjectStub(Engine& engine, const RunSegment& run);

// The painter of input fields: the field's box with its text, grayed while the field is not enabled, framed by a
// dotted line while field frames are shown.
#pragma once

#include "view/paint_runs.h"

// Draws the field from the run's x and answers its widths. A field whose record cannot be read takes its place in
// the line and draws nothing.
PixelPair RunPaintField(Engine& engine, PaintTarget& target, const RunSegment& run, const RunLook& look);

// An enabled field stands on the field background while that is shown; every other run on the line's.
bool FieldHasOwnBackground(Engine& engine, const RunRec& run);

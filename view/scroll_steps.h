// The steps that the scroll handlers share: moving the text area's pixels, keeping the caret hidden meanwhile, and
// putting the caret back on its column after the view moved under it.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "view/scroll_tip.h"

constexpr int kScrollPercent = 100;

// Where a thumb position (0 to 100) points: a line index, and the percentage that the box shows for a line.
u32 ThumbTargetLine(const EngineView& view, int thumb);
unsigned LinePercent(const EngineView& view, u32 line);

// The box of each vertical handler. Only one thumb is dragged at a time on the one thread, so one box each serves
// every window.
ScrollBox& CaretModeTip();
ScrollBox& FreeModeTip();

// Moves the pixels of `area` (logical units) by (dx, dy) on `dc`, the view's DC. Answers the strip they uncover, which
// RepaintUncovered fills once the parent has heard of the move.
RECT ScrollAreaPixels(Engine& engine, HDC dc, const RECT& area, int dx, int dy);
void RepaintUncovered(Engine& engine, const RECT& strip);

// The caret comes back after a scroll, unless an object frame stands in its place.
void ShowCaretUnlessFrame(const Engine& engine);

// An existing selection ends, and the view is repainted without its highlight.
void SelectionEndRepaint(Engine& engine);

// Whether the caret's x follows the column found under it.
enum class CaretXFollows : bool { No, Yes };

// The caret's column becomes the one under its x, on its line. On the closing line it stays before the end mark;
// `limit` is the longest column allowed elsewhere, for a selection.
enum class ColumnLimit : bool { None, LineLength };
void CaretColumnFromX(Engine& engine, CaretXFollows follows, ColumnLimit limit);

// The first line shown found again by walking back from the caret line by CaretY: TopLine, its record and the
// pixels of it that lie above the view. TopLineTop stays; the caller moves it by the change of CaretY.
void TopLineFromCaretY(Engine& engine);

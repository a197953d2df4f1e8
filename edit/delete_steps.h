// The steps that Delete and Backspace are made of, and what they share: refusals, the page count, the caret's
// format, x and y, and the removal of a line whose record gives way to the one after it.
#pragma once

#include <optional>

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

// How a step of a key ended: it changed the caret line and leaves the layout and the repaint to the key; it left
// nothing more to do (a refusal, nothing to delete, or a nested deletion that finished on its own); or it failed.
enum class KeyResult : u8 { Changed, Settled, Failed };

KeyResult Settled(bool done);

bool IsInsertMode(const EngineView& view);

// A protected paragraph, while protected paragraphs are not editable.
bool RefusesEdit(const Engine& engine, const LineRec& line);

// A refusal beeps and changes nothing; it counts as done.
bool Refuse();
KeyResult Refused();

// Marks the document modified. False when the parent, told of the first change, destroyed the window: the key then
// stops, touching nothing more.
[[nodiscard]] bool MarkModified(Engine& engine);

// The page count never falls below one.
void LowerPageCount(EngineView& view);

void TakeCaretFormat(Engine& engine);

// Typing on a left-aligned wrapped line measures the caret itself, so its x is left for the layout.
void CaretXUnlessWrappedLeft(Engine& engine);

// The line in front of `later` goes; `later` takes its contents, so that the later record survives with the text
// the earlier one held.
void RemoveEarlierKeepingItsText(Engine& engine, LineAddr later);

// The line in front of the caret line goes, with its height, its place in the counts and any page break it made.
void RemoveLineAboveCaret(Engine& engine);

// The caret's y after the line above it went or was entered: up by that line's height, and at the top on the line
// under the first.
void RaiseCaret(Engine& engine, u16 height, bool underFirst);

struct LineAbove {
    LineAddr Line;
    u16 Length = 0;
    u16 Height = 0;
    bool UnderFirst = false;  // the caret line is the document's second line
};

// None on the first line.
std::optional<LineAbove> LineAboveCaret(Engine& engine);

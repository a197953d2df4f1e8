// Lines and runs as editing and layout change them: records taken from and given back to the pools, linked and
// unlinked, and runs found, split, merged, grown and shrunk as text comes and goes.
//
// Lines keep their identity one way: a split puts the new record in front of the line that keeps the text after the
// split, a join keeps the later line's record, and the closing line is never freed or moved.
#pragma once

#include <optional>

#include "core/document/record_ref.h"
#include "core/engine/engine.h"

// The pools with a block each, and the closing line holding the end mark, without runs yet.
[[nodiscard]] bool DocSetupRecords(Engine& engine);

// Gives the spare buffer back so that a refused allocation may be tried once more, and owes the parent
// WLN_ERRTEXTBUFFER. False when it was gone already.
bool DocFreeTextBuffer(Engine& engine);

// A text buffer for `count` characters, holding the old text; its capacity is a multiple of 16 characters. None,
// with the old buffer untouched, when memory is refused even after the spare buffer went.
[[nodiscard]] VHandle TextBufAlloc(Engine& engine, VHandle text, u16 count);

// The line's text, locked; empty for a line without text.
VMemView<wchar_t> LineTextOf(Engine& engine, const LineRec& line);

[[nodiscard]] std::optional<LineAddr> LineRecAlloc(Engine& engine, LineAddr preferred);
[[nodiscard]] std::optional<RunAddr> RunRecAlloc(Engine& engine, RunAddr preferred);

// A new line linked in front of `before`, its other fields zero.
[[nodiscard]] std::optional<LineAddr> LineRecInsertBefore(Engine& engine, LineAddr preferred, LineAddr before);

// Where a new run goes in its line.
enum class RunPlace : u8 { First, After };

// A new run, as the line's first (`after` unused) or after `after`; its type, length and format are zero.
[[nodiscard]] std::optional<RunAddr> RunRecInsertAfter(Engine& engine, LineAddr line, RunAddr preferred, RunAddr after,
                                                       RunPlace place);

struct RemovedLine {
    u16 Height = 0;
    bool BrokePage = false;  // it carried a manual or automatic page break
};

// Removes the line before `line` with its text, runs and objects, and its tab table unless a neighbour shares it.
RemovedLine LineRecUnlinkPrev(Engine& engine, LineAddr line);

// Removes the line's first run, or the run after `after`, and the object it owns.
void RunRecUnlink(Engine& engine, LineAddr line, RunAddr after, RunPlace place);

// Frees the objects that a run of this type owns: a picture's metafile and bitmap, every object's record.
void RunFreeObject(Engine& engine, RunType type, VHandle object);

struct RunPosition {
    RunAddr Run;
    u16 Start = 0;  // the line offset of the run's first character
};

// The run holding the character at `offset`. At or past the end: the last run, with Start the line's length.
RunPosition LineFindRun(Engine& engine, const LineRec& line, u16 offset);
// The run holding the character before `offset`, or the first run when it is 0.
RunPosition LineFindRunBefore(Engine& engine, const LineRec& line, u16 offset);

// The type of the run holding the character at `offset`, which alone says whether that character stands for an object;
// plain text at or past the end.
RunType LineRunTypeAt(Engine& engine, const LineRec& line, u16 offset);

// Merges the next run into this one, or drops an empty next run. False when neither applies.
bool RunMergeNext(Engine& engine, LineAddr line, RunAddr run);

// This run keeps `count` characters; a copy of it after it takes the rest.
[[nodiscard]] bool RunSplit(Engine& engine, LineAddr line, RunAddr run, u16 count);

// Whether the height change of a line goes into DocHeight.
enum class HeightUpdate : u8 { No, Yes };

// Fits the runs to `count` characters inserted at `offset` (count > 0) or removed from there (count < 0).
[[nodiscard]] bool RunAdjustLength(Engine& engine, LineAddr line, u16 offset, int count, HeightUpdate update);

// Moves `count` characters with their runs from `source` at `sourceOffset` to `target` at `targetOffset`. False, with
// both lines unchanged, when the target's text cannot grow.
[[nodiscard]] bool LineMoveTextRuns(Engine& engine, LineAddr source, LineAddr target, u16 sourceOffset,
                                    u16 targetOffset, u16 count);

// Where LineInsertEmpty puts the new line.
enum class EmptyLinePlace : u8 {
    Before,         // in front of the given line
    AfterCaretLine  // in front of the line after the caret line, moving the caret down onto it
};

// A new empty line with the given flags and tab table, and one empty run in the current format. `position` gives the
// line to insert before and receives the new line.
[[nodiscard]] bool LineInsertEmpty(Engine& engine, LineAddr& position, EmptyLinePlace place, Flags<LineFlag> flags,
                                   VHandle tabTable);

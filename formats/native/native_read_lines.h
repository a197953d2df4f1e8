// The lines of a native file: a line record opens a line, its runs and tab table follow, and its end puts it into the
// document in front of the caret line. The first line of an insert into the middle of a line goes behind the caret
// instead, into the first half of the caret line.
#pragma once

#include <span>

#include "formats/native/native_read_state.h"

// Opens a line with these flags and characters, ending one that is still open first.
bool OpenLine(NativeReadState& state, u16 flagWord, std::span<const u8> chars);

// A run for the open line; without one it is dropped with its object.
bool AddRun(NativeReadState& state, PendingRun run);

// The open line's own tab table; one that cannot be stored leaves the line without a table.
bool ReadTabs(NativeReadState& state, const NativeRecord& record);

bool ReadTextRun(NativeReadState& state, const NativeRecord& record);
bool ReadLineEnd(NativeReadState& state, const NativeRecord& record);

// Puts the open line into the document: its runs fitted to its characters first, and a line longer than an insertion
// lets a line grow cut into lines that continue its paragraph. Nothing without an open line.
[[nodiscard]] bool CommitLine(NativeReadState& state);

// Text that ends a document and text that was there: the caret line, at column 0 behind what was read, is joined to
// the last line read, as Backspace joins lines. Overwrite mode does not keep them apart.
[[nodiscard]] bool JoinCaretLineUp(Engine& engine);

// The structural edits of a read change the document without telling the parent; the file command does that once.
class QuietEdits {
public:
    explicit QuietEdits(EngineView& view);
    QuietEdits(const QuietEdits&) = delete;
    QuietEdits& operator=(const QuietEdits&) = delete;
    ~QuietEdits();

private:
    EngineView& view_;
    bool insert_;
};

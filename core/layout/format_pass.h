// The pass that the formatters share: from a first line on, each line is fitted, its overflow moved down or the start
// of the next line moved up, until the formatter's end.
#pragma once

#include <optional>

#include "core/engine/engine.h"
#include "core/progress_display.h"

enum class PassKind : u8 {
    AroundCaret,  // ends where nothing more moves past the caret line, and at a line break
    Paragraph,    // ends with its paragraph
    Selection,    // ends with the paragraph that holds the selection's last line
    Document,     // ends with the document
};

struct PassLine {
    LineAddr Line;
    u32 Index = 0;
};

struct PassOutcome {
    bool Failed = false;
    bool Changed = false;
    std::optional<u32> FirstChanged;  // the index of the first line whose text or end changed
};

// The progress of a pass over the whole document, shown every hundredth of its lines, from the start of the scope to
// its end.
class FormatProgress {
public:
    explicit FormatProgress(Engine& engine);

    void LineDone();

private:
    ProgressDisplay progress_;
};

struct PassRequest {
    PassKind Kind = PassKind::Paragraph;
    PassLine First;
    u32 LastSelected = 0;                // Selection: the line that the pass must pass
    FormatProgress* Progress = nullptr;  // told of each line that the pass comes to
};

PassOutcome RunFormatPass(Engine& engine, const PassRequest& request);

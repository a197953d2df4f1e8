// The steps of the native writer, each writing one part of the document to the stream. Each answers false when its
// records could not all be written or what they hold could not be read; the save then fails as a whole.
#pragma once

#include <optional>

#include "core/engine/engine.h"
#include "core/progress_display.h"
#include "formats/native/native_write_out.h"

// The header, the two resolutions, the unit and the page values. The line count may be patched at the end.
[[nodiscard]] bool NativeWriteOpening(Engine& engine, NativeOut& out, u16 headerTag, u32 lineCount);

// The document information, the fonts, the colours and the input-field table.
[[nodiscard]] bool NativeWriteTables(Engine& engine, NativeOut& out);

// The documents of the header and footer panes, each as a native image that the pane writes itself. The panes are
// sent messages, so the window may be gone afterwards.
[[nodiscard]] bool NativeWritePanes(Engine& engine, NativeOut& out);

// A picture run's record with its metafile or its packed bitmap.
[[nodiscard]] bool NativeWritePicture(Engine& engine, NativeOut& out, VHandle object);

// Which lines go into the file.
struct NativeLineSpan {
    LineAddr First;
    std::optional<u32> Limit;  // with a selection: the lines after which the walk ends, at least one
    bool FromMarkedLine = false;
};

// The progress of a save, shown from its start: the share of the document's lines done, at every hundredth of the
// lines to go.
class NativeSaveProgress {
public:
    NativeSaveProgress(Engine& engine, u32 lines);

    // A line is done, written or passed over. False once the parent, told of the progress, destroyed the window.
    [[nodiscard]] bool LineDone();
    // Whether the next LineDone shows the progress, and so tells the parent.
    bool ShowsNext() const;
    u32 Done() const { return done_; }

private:
    Engine& engine_;
    ProgressDisplay display_;
    u32 step_;
    u32 done_ = 0;
};

// The lines and their runs, objects and tab tables. Answers the number of lines written; nothing when a record failed
// or the window went while its parent heard of the progress.
[[nodiscard]] std::optional<u32> NativeWriteLines(Engine& engine, NativeOut& out, const NativeLineSpan& span,
                                                  NativeSaveProgress& progress);

// A colour index as files keep it: one that the document's colour table lacks becomes 0, the table's first entry.
inline u8 NativeStoredColor(const Engine& engine, u8 index) {
    return index < engine.Doc.Colors.size() ? index : 0;
}

// A text file read into the document at the caret. The host's reader gives the file as UTF-16 in chunks, which are
// cut into lines at line feeds and into runs at tabs, carriage returns and form feeds; every run takes the format
// that was current when the import began.
//
// The caret line is split at the caret first, and each new line goes in front of its second part. At the end the
// last new line takes that second part in behind its text, so the text after the caret follows the file's last line,
// unless the file ended with a line break.
#include <algorithm>

#include "base/file.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_height.h"
#include "core/measure/line_position.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "edit/caret_places.h"
#include "edit/delete_steps.h"
#include "edit/line_joins.h"
#include "edit/line_limit.h"
#include "edit/typing.h"
#include "formats/text/context_text.h"
#include "formats/text/text_file.h"
#include "resources/progress_ids.h"

namespace {

constexpr u32 kChunkUnits = 4096;
constexpr u32 kProgressSteps = 1000;  // of the file's size

constexpr wchar_t kTab = L'\t';
constexpr wchar_t kLineFeed = L'\n';
constexpr wchar_t kFormFeed = L'\f';
constexpr wchar_t kReturn = L'\r';
constexpr wchar_t kBlank = L' ';
constexpr wchar_t kFirstPrintable = 0x20;

constexpr Flags<LineFlag> kNewLine{LineFlag::Shown, LineFlag::ParagraphEnd};

constexpr ReadResult kNotRead{0xFFFF, false};
constexpr ReadResult kPartRead{0xFFFF, true};

// The format that every run of the import takes. An object type at the caret gives way to text, as typing does.
struct ImportFormat {
    CharFormat Format;
    RunType Type = RunType::Text;

    static ImportFormat Current(const EngineView& view) {
        const bool text = !IsObjectRun(view.CurRunType) && view.CurRunType != RunType::Tab;
        return {view.CurFormat(), text ? view.CurRunType : RunType::Text};
    }

    void Restore(EngineView& view) const {
        view.CurStyle = Format.Style;
        view.CurColor = Format.Color;
        view.CurFont = Format.Font;
        view.CurRunType = Type;
    }
};

// The file's last line ends where the text that followed the caret begins. A form feed in it stands before that text,
// so when the last line is joined to the caret line or removed, the caret line takes its break.
void KeepPageBreak(Engine& engine) {
    EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    if (!line) return;
    if (!line->Has(LineFlag::ManualPageBreak)) ++view.PageCount;
    line->Set(LineFlag::ManualPageBreak);
    view.DocHeight += LineCalcHeight(engine, *line);
}

// The new lines, each made in front of the caret line as the one before it ends. The last `pending_` characters of
// the line being filled have no run yet: a run ends only where a piece of the file does, so a piece that a chunk's
// end cuts goes on in the same run. A line that would pass what an insertion may put into one goes on in the next.
//
// Every line above the caret line moves it down, so each height change goes into CaretLineTop as well.
class LineFiller {
public:
    LineFiller(Engine& engine, const ImportFormat& format) : engine_(engine), format_(format) {}

    [[nodiscard]] bool Begin() { return NewLine(); }

    [[nodiscard]] bool Text(std::wstring_view chars) {
        while (!chars.empty()) {
            if (count_ >= kInsertFill && !EndLine(LineEnd::Continued)) return false;
            const size_t taken = std::min<size_t>(chars.size(), kInsertFill - count_);
            if (!Append(chars.substr(0, taken))) return false;
            chars.remove_prefix(taken);
        }
        return true;
    }

    // The text before the tab keeps its run, and the tab gets one of its own.
    [[nodiscard]] bool Tab() {
        if (!RunOfPending()) return false;
        if (!Text({&kTab, 1}) || !AddRun(RunType::Tab, 1)) return false;
        pending_ = 0;
        return true;
    }

    // A carriage return ends the run, and the line goes on.
    [[nodiscard]] bool EndPiece() { return RunOfPending() && (lastRun_ || AddRun(format_.Type, 0)); }

    enum class LineEnd : bool { Paragraph, Continued };

    [[nodiscard]] bool EndLine(LineEnd end) {
        if (!EndPiece()) return false;
        {
            LineRef line = LineAt(engine_, line_);
            if (!line) return false;
            line->Set(LineFlag::ParagraphEnd, end == LineEnd::Paragraph);
            line->Set(LineFlag::Wrapped, end == LineEnd::Continued);
            Grow(LineCalcHeight(engine_, *line));
        }
        return NewLine();
    }

    // Right after a line end the break goes after the line that ended; otherwise after the line being filled, whose
    // text goes on behind it.
    [[nodiscard]] bool PageBreak(bool afterLineEnd) {
        if (afterLineEnd) {
            LineRef line = LineAt(engine_, line_);
            LineRef ended = line ? LineAt(engine_, line->Prev) : LineRef();
            if (!ended) return false;
            AddPageBreak(*ended);
            Grow(LineCalcHeight(engine_, *ended));
            return true;
        }
        if (!EndPiece()) return false;
        LineRef line = LineAt(engine_, line_);
        if (!line) return false;
        AddPageBreak(*line);
        line->Set(LineFlag::Wrapped);
        line->Set(LineFlag::ParagraphEnd, false);
        return true;
    }

    // The file's end: the text not yet in a run gets one, and the last line its height.
    [[nodiscard]] bool Finish() {
        if (!RunOfPending()) return false;
        LineRef line = LineAt(engine_, line_);
        if (!line) return false;
        Grow(LineCalcHeight(engine_, *line));
        return true;
    }

    // After a failure the lines made so far stay, but every character must have its run and every line a run.
    void Abandon() {
        if (!RunOfPending()) {
            if (LineRef line = LineAt(engine_, line_)) line->Count = static_cast<u16>(line->Count - pending_);
            pending_ = 0;
        }
        if (!lastRun_ && !AddRun(format_.Type, 0)) RemoveFilled();
    }

    // The line being filled goes when nothing came into it: an empty file, or one that ends with a line break.
    [[nodiscard]] bool RemoveIfEmpty() {
        bool pageBreak = false;
        {
            const LineRef line = LineAt(engine_, line_);
            if (!line) return false;
            if (line->Count > 0) return true;
            pageBreak = line->Has(LineFlag::ManualPageBreak);
        }
        RemoveFilled();
        if (pageBreak) KeepPageBreak(engine_);
        return true;
    }

    bool Removed() const { return removed_; }
    LineAddr Filled() const { return line_; }

private:
    bool NewLine() {
        EngineView& view = engine_.View;
        const std::optional<LineAddr> added = LineRecInsertBefore(engine_, line_, view.CaretLineAddr());
        if (!added) return false;
        if (LineRef line = LineAt(engine_, *added)) line->Set(kNewLine);
        ++view.LineCount;
        ++view.CaretLine;
        line_ = *added;
        lastRun_ = {};
        count_ = 0;
        pending_ = 0;
        return true;
    }

    void RemoveFilled() {
        RemoveLineAboveCaret(engine_);
        removed_ = true;
    }

    bool Append(std::wstring_view chars) {
        LineRef line = LineAt(engine_, line_);
        if (!line) return false;
        const auto count = static_cast<u16>(count_ + chars.size());
        const VHandle text = TextBufAlloc(engine_, line->Text, count);
        if (text == VHandle::None) return false;
        line->Text = text;
        const VMemView<wchar_t> buffer(engine_.Heap, text);
        if (buffer.Span().size() < count) return false;
        std::ranges::copy(chars, buffer.Span().begin() + count_);
        line->Count = count;
        count_ = count;
        pending_ = static_cast<u16>(pending_ + chars.size());
        return true;
    }

    bool AddRun(RunType type, u16 length) {
        const RunPlace place = lastRun_ ? RunPlace::After : RunPlace::First;
        const std::optional<RunAddr> added = RunRecInsertAfter(engine_, line_, hint_, lastRun_, place);
        if (!added) return false;
        RunRef run = RunAt(engine_, *added);
        if (!run) return false;
        run->Type = type;
        run->Length = length;
        run->Format = format_.Format;
        lastRun_ = *added;
        hint_ = *added;
        return true;
    }

    bool RunOfPending() {
        if (pending_ == 0) return true;
        if (!AddRun(format_.Type, pending_)) return false;
        pending_ = 0;
        return true;
    }

    // A second break on the same line adds no page.
    void AddPageBreak(LineRec& line) {
        if (!line.Has(LineFlag::ManualPageBreak)) ++engine_.View.PageCount;
        line.Set(LineFlag::ManualPageBreak);
    }

    void Grow(int height) {
        engine_.View.DocHeight += height;
        engine_.View.CaretLineTop += height;
    }

    Engine& engine_;
    ImportFormat format_;
    LineAddr line_;  // being filled
    RunAddr lastRun_;
    RunAddr hint_;  // where the last run went, so that the next goes near it
    u16 count_ = 0;
    u16 pending_ = 0;
    bool removed_ = false;
};

// Cuts the chunks into pieces and hands them to the filler, showing the progress at line ends.
class ChunkScanner {
public:
    ChunkScanner(Engine& engine, LineFiller& lines, ProgressDisplay& progress, u32 fileSize)
        : engine_(engine),
          lines_(lines),
          progress_(progress),
          fileSize_(std::max<u32>(fileSize, 1)),
          step_(std::max<u32>(fileSize / kProgressSteps, 1)) {}

    // False when memory ran out or the window went away while the progress was shown.
    [[nodiscard]] bool Scan(std::span<wchar_t> chunk) {
        size_t start = 0;
        for (size_t at = 0; at < chunk.size(); ++at) {
            const wchar_t character = chunk[at];
            if (character >= kFirstPrintable) {
                afterLineEnd_ = false;
                continue;
            }
            if (character == kLineFeed || character == kReturn) {
                if (!ShowProgress(at)) return false;
            }
            switch (character) {
            case kTab:
                if (!lines_.Text(Part(chunk, start, at)) || !lines_.Tab()) return false;
                afterLineEnd_ = false;
                break;
            case kLineFeed:
                if (!EndLine(Part(chunk, start, at))) return false;
                break;
            case kReturn:
                if (!Returns(chunk, start, at)) return false;
                break;
            case kFormFeed:
                if (!lines_.Text(Part(chunk, start, at)) || !lines_.PageBreak(afterLineEnd_)) return false;
                afterLineEnd_ = false;
                break;
            default:
                chunk[at] = kBlank;
                afterLineEnd_ = false;
                continue;
            }
            start = at + 1;
        }
        scanned_ += static_cast<u32>(chunk.size());
        // What the chunk's end cut off goes on in the next chunk, in the same run.
        return lines_.Text(Part(chunk, start, chunk.size()));
    }

private:
    static std::wstring_view Part(std::span<const wchar_t> chunk, size_t start, size_t end) {
        return {chunk.data() + start, end - start};
    }

    bool EndLine(std::wstring_view before) {
        afterLineEnd_ = true;
        return lines_.Text(before) && lines_.EndLine(LineFiller::LineEnd::Paragraph);
    }

    // A group of carriage returns ends the line when a line feed follows it in this chunk, and only the run when not.
    // `at` is left on the group's last character.
    bool Returns(std::span<wchar_t> chunk, size_t start, size_t& at) {
        const std::wstring_view before = Part(chunk, start, at);
        while (at + 1 < chunk.size() && chunk[at + 1] == kReturn) {
            ++at;
            if (!ShowProgress(at)) return false;
        }
        if (at + 1 < chunk.size() && chunk[at + 1] == kLineFeed) {
            ++at;
            return ShowProgress(at) && EndLine(before);
        }
        afterLineEnd_ = false;
        return lines_.Text(before) && lines_.EndPiece();
    }

    // Shown at a line end once another step of the file has been scanned.
    bool ShowProgress(size_t at) {
        const u32 scanned = scanned_ + static_cast<u32>(at);
        if (scanned / step_ == shownSteps_) return true;
        shownSteps_ = scanned / step_;
        progress_.Show(static_cast<unsigned>(u64{scanned} * 100 / fileSize_));
        return !EngineGone(engine_);
    }

    Engine& engine_;
    LineFiller& lines_;
    ProgressDisplay& progress_;
    u32 fileSize_;
    u32 step_;
    u32 scanned_ = 0;  // characters of the chunks before this one
    u32 shownSteps_ = 0;
    bool afterLineEnd_ = false;  // a line feed ended the last piece, and nothing has come since
};

// The caret line is cut at the caret, so that the file goes in between its two parts; the caret then stands at the
// start of the second. In a line that refuses the cut nothing goes in.
enum class Split : u8 { Done, Refused, Failed };

Split SplitCaretLine(Engine& engine) {
    EngineView& view = engine.View;
    if (const LineRef line = CaretLineOf(engine)) view.CaretColumn = std::min(view.CaretColumn, ReachableLength(line));
    if (view.CaretColumn == 0) return Split::Done;
    const u32 lines = view.LineCount;
    {
        const auto insert = OverrideFlags(view.DisplayFlags, DisplayFlag::Insert, true);
        const BreakOptions options{.Redraw = Repaint::No, .CarryTabs = true, .ParagraphEnd = true};
        if (!TextInsertBreak(engine, options)) return Split::Failed;
    }
    if (EngineGone(engine)) return Split::Failed;
    return view.LineCount == lines ? Split::Refused : Split::Done;
}

// The last new line takes the text that followed the caret, when the two fit into one line; the caret stands between
// them.
bool JoinAfterLast(Engine& engine, LineAddr last) {
    EngineView& view = engine.View;
    u16 length = 0;
    u16 following = 0;
    bool pageBreak = false;
    {
        const LineRef line = LineAt(engine, last);
        const LineRef caret = CaretLineOf(engine);
        if (!line || !caret) return false;
        length = line->Count;
        following = caret->Count;
        pageBreak = line->Has(LineFlag::ManualPageBreak);
        view.CaretLineTop -= line->Height();
    }
    view.SetCaretLineAddr(last);
    view.CaretColumn = length;
    --view.CaretLine;
    if (!LineFits(i32{length} + following)) return true;
    const KeyResult joined = JoinNextLine(engine, WithUndo::No);
    if (joined == KeyResult::Changed && pageBreak) KeepPageBreak(engine);
    return joined != KeyResult::Failed;
}

bool ReadChunks(HFILE file, const ControlMemory& memory, wchar_t* buffer, ChunkScanner& scanner) {
    u32 state = 0;
    for (;;) {
        wchar_t* chunk = buffer;
        const u16 count = HostShrFileReadText(memory.Context(), memory.Pool(), file, &chunk, kChunkUnits, 0, &state, 1);
        if (count == 0) return true;
        if (!chunk || !scanner.Scan({chunk, std::min<u32>(count, kChunkUnits)})) return false;
    }
}

// The lines from the file, the line being filled removed or joined at the end.
ReadResult ReadLines(Engine& engine, HFILE file, const ControlMemory& memory, const ImportFormat& format) {
    const u32 size = FileRemaining(file);
    ProgressDisplay progress(engine, IDS_LOAD_LABEL);
    const ContextText buffer = ContextTextAlloc(memory, kChunkUnits);
    if (!buffer || EngineGone(engine)) return kNotRead;
    const Split split = SplitCaretLine(engine);
    if (split != Split::Done) return split == Split::Refused ? kNotRead : kPartRead;
    LineFiller lines(engine, format);
    if (!lines.Begin()) return kPartRead;
    ChunkScanner scanner(engine, lines, progress, size);
    if (!ReadChunks(file, memory, buffer.Get(), scanner) || !lines.Finish()) {
        if (!EngineGone(engine)) lines.Abandon();
        return kPartRead;
    }
    if (!lines.RemoveIfEmpty()) return kPartRead;
    if (!lines.Removed() && !JoinAfterLast(engine, lines.Filled())) return kPartRead;
    return {0, false};
}

}  // namespace

ReadResult TextLoadFile(Engine& engine, const wchar_t* file, TextCharset) {
    const ControlMemory memory(engine.Window);
    if (!memory || !file) return kNotRead;
    const UniqueFile handle = OpenHostFile(file, HostFileMode::SharedRead);
    if (!handle) return kNotRead;
    const ImportFormat format = ImportFormat::Current(engine.View);
    const ReadResult result = ReadLines(engine, handle.Get(), memory, format);
    if (!result.Ok() || EngineGone(engine)) return result;
    format.Restore(engine.View);
    engine.View.StateFlags.Clear(StateFlag::Modified);
    CaretXFromColumn(engine);
    return result;
}

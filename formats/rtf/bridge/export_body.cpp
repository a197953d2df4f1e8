// The lines of one window's document, told to the converter construct by construct.
//
// Each line is copied out before the converter hears of it: the converter may notify this window of a failed write,
// and a notification may change the document, so no record stays locked while it is told.
#include <algorithm>
#include <limits>
#include <optional>

#include "base/host_memory.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/progress_display.h"
#include "core/upcalls.h"
#include "edit/range_checks.h"
#include "formats/rtf/bridge/export_objects.h"
#include "formats/rtf/bridge/export_paragraph.h"
#include "formats/rtf/bridge/export_runs.h"
#include "formats/rtf/bridge/rtf_export.h"

namespace {

constexpr u16 kNoLimit = std::numeric_limits<u16>::max();

struct LineCopy {
    LineAddr At;
    LineRec Record{};
    HostVector<wchar_t> Text;
    HostVector<RunRec> Runs;
};

// False when the line, its text or a run cannot be had: writing less than the line holds would lose text.
bool CopyLine(Engine& engine, LineAddr at, LineCopy& copy) {
    const LineRef line = LineAt(engine, at);
    if (!line) return false;
    copy.At = at;
    copy.Record = *line;
    copy.Text.Clear();
    copy.Runs.Clear();
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    if (text.Span().size() < line->Count || !copy.Text.Append(text.Span().first(line->Count))) return false;
    u32 covered = 0;
    for (const RunRef& run : RunsOf(engine, *line)) {
        if (!copy.Runs.Append(*run)) return false;
        covered += run->Length;
    }
    return covered >= line->Count;
}

// Runs of the types between a tab and an object record hold a format and no object, and go as text, as the plain text
// and the native writer give them.
bool WrittenAsText(RunType type) {
    return type != RunType::Tab && !IsObjectRun(type);
}

// The end mark closes the document's last line, in its last run, and no export writes it. Answers whether the line held
// nothing else in that run, which then leaves the line without an end of its own.
bool CutEndMark(LineCopy& line) {
    if (!line.At.IsClosing() || line.Runs.empty() || !WrittenAsText(line.Runs.back().Type)) return false;
    RunRec& last = line.Runs.back();
    const bool markOnly = last.Length <= 1;
    last.Length = markOnly ? 0 : static_cast<u16>(last.Length - 1);
    return markOnly;
}

// The columns of a line that the range holds: [Start, End).
struct Columns {
    u16 Start = 0;
    u16 End = kNoLimit;

    bool Hold(u16 column) const { return column >= Start && column < End; }
};

// What of a line the range holds, and how the line may end.
struct LineScope {
    Columns Held;
    bool Last = false;      // nothing follows it in the range
    bool MarkOnly = false;  // its last run held the end mark alone
};

// The lines to write: the whole document, or from the selection's first line to its last.
struct BodyRange {
    LineAddr First;
    u32 FirstIndex = 0;
    std::optional<SelBlock> Selection;

    bool EndsAt(const LineCopy& line, u32 index) const {
        return line.At.IsClosing() || (Selection && index == Selection->Last().Line);
    }
    Columns ColumnsOf(u32 index) const {
        Columns columns;
        if (!Selection) return columns;
        if (index == Selection->First().Line) columns.Start = Selection->First().Column;
        if (index == Selection->Last().Line) columns.End = Selection->Last().Column;
        return columns;
    }
};

std::optional<BodyRange> RangeOf(Engine& engine, const RtfExportBlock& block) {
    if (!block.Options.Has(RtfExportFlag::SelectionOnly)) {
        const LineRef closing = LineAt(engine, kClosingLine);
        if (!closing) return std::nullopt;
        return BodyRange{closing->Next};
    }
    const u32 first = block.Selection.First().Line;
    const std::optional<LineAddr> start = LineOfIndex(engine, first);
    if (!start) return std::nullopt;
    return BodyRange{*start, first, block.Selection};
}

class BodyWriter {
public:
    BodyWriter(Engine& engine, const RtfExportBlock& block)
        : engine_(engine),
          link_{block.Converter, block.Target},
          fonts_(block.FontMap),
          hidden_(block.Options.Has(RtfExportFlag::IncludeHidden) ? HiddenFields::Include : HiddenFields::Skip) {}

    bool Write(const LineCopy& line, const LineScope& scope) {
        if (!paragraph_.Send(engine_, link_, line.Record)) return false;
        const bool ends =
            line.Record.Count == 0 ? EmptyLine(line, scope.Last) : Runs(line, scope.Held) && LineEnd(line, scope);
        return ends && (!line.Record.Has(LineFlag::ManualPageBreak) || link_.Send(CVM_PAGE));
    }

    // With hidden text included every line goes. Without it hidden lines stay out, and so do those for the screen
    // alone unless the view prints and exports them.
    bool Skips(const LineRec& line) const {
        if (hidden_ == HiddenFields::Include) return false;
        return line.Has(LineFlag::Hidden) ||
               (line.Has(LineFlag::ScreenOnly) && !engine_.View.OptionFlags.Has(OptionFlag::PrintScreenOnly));
    }

private:
    // A paragraph ends with its mark and a fresh paragraph, except the range's last, which nothing follows.
    bool Break(const CvTextRun* format, const LineRec& line, bool last) {
        if (line.Has(LineFlag::Wrapped)) return link_.Send(CVM_LINE, format);
        if (last) return true;
        paragraph_.Forget();
        return link_.Send(CVM_PAR, format) && link_.Send(CVM_PARD);
    }

    bool EmptyLine(const LineCopy& line, bool last) {
        const CharFormat format = line.Runs.empty() ? CharFormat{} : line.Runs[0].Format;
        const CvTextRun run = FontToRtfFont(engine_, fonts_, format);
        return Break(&run, line.Record, last);
    }

    bool LineEnd(const LineCopy& line, const LineScope& scope) {
        const bool hardBreak = line.Record.Has(LineFlag::ParagraphEnd) || paragraph_.EndsArea();
        return !hardBreak || scope.MarkOnly || Break(nullptr, line.Record, scope.Last);
    }

    bool Runs(const LineCopy& line, Columns columns) {
        u16 index = 0;
        for (const RunRec& run : line.Runs) {
            if (!Run(line, run, index, columns)) return false;
            index = static_cast<u16>(index + run.Length);
        }
        return true;
    }

    bool Run(const LineCopy& line, const RunRec& run, u16 index, Columns columns) {
        if (WrittenAsText(run.Type)) return Text(line, run, index, columns);
        if (!columns.Hold(index)) return true;
        if (run.Type == RunType::Tab) {
            const CvTextRun format = FontToRtfFont(engine_, fonts_, run.Format);
            return link_.Send(CVM_TAB, &format);
        }
        if (run.Type == RunType::Picture) return RtfExportPicture(engine_, link_, run.ObjectHandle);
        if (IsFieldRun(run.Type)) return RtfExportField(engine_, link_, fonts_, run.Type, run.ObjectHandle, hidden_);
        return true;
    }

    bool Text(const LineCopy& line, const RunRec& run, u16 index, Columns columns) {
        const size_t from = std::max(index, columns.Start);
        const size_t to = std::min<size_t>({size_t{index} + run.Length, columns.End, line.Text.size()});
        if (from >= to) return true;
        CvTextRun text = FontToRtfFont(engine_, fonts_, run.Format);
        text.Text = line.Text.data() + from;
        text.Length = static_cast<i32>(to - from);
        return link_.Send(CVM_TEXT, &text);
    }

    Engine& engine_;
    RtfLink link_;
    std::span<const u16> fonts_;
    HiddenFields hidden_;
    RtfParagraphValues paragraph_;
};

}  // namespace

bool RtfExportBody(Engine& engine, ProgressDisplay* progress, const RtfExportBlock& block) {
    const RtfLink link{block.Converter, block.Target};
    if (!link.Send(CVM_PARD)) return false;
    const std::optional<BodyRange> range = RangeOf(engine, block);
    if (!range) return false;
    BodyWriter writer(engine, block);
    LineCopy line;
    LineAddr at = range->First;
    for (u32 index = range->FirstIndex;; ++index) {
        if (progress) progress->LineDone();
        // The progress may have been told to the parent, which may have destroyed the window.
        if (EngineGone(engine)) return false;
        if (!CopyLine(engine, at, line)) return false;
        const LineScope scope{range->ColumnsOf(index), range->EndsAt(line, index), CutEndMark(line)};
        if (!writer.Skips(line.Record) && !writer.Write(line, scope)) return false;
        if (scope.Last) return true;
        at = line.Record.Next;
    }
}

// Page output as a generator: each build makes the record of what comes next at the output's place (a run's item, a
// line end, a page end), each play draws it and moves the page on.
#include <cstring>

#include "core/device/device_table.h"
#include "core/document/line_walks.h"
#include "core/measure/field_text.h"
#include "core/measure/line_indents.h"
#include "core/measure/print_metrics.h"
#include "core/pages/para_extra.h"
#include "core/picture/picture_obj.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "view/print/page_output.h"
#include "view/print/page_starts.h"
#include "view/print/record_items.h"

namespace {

i32 BodyHeight(const PrintState& print) {
    return print.Body.bottom - print.Body.top;
}

bool WithJob(const PrintState& print) {
    return print.PrintFlags.Has(PrintFlag::WithJob);
}

bool InRange(const PrintPageBlock* block, u16 page) {
    return !block || (page >= block->FirstPage && page <= block->LastPage);
}

// The closing line holds the end mark as its last character, which is never output.
u16 OutputCount(const LineRef& line) {
    if (!line.Address().IsClosing()) return line->Count;
    return line->Count > 0 ? static_cast<u16>(line->Count - 1) : 0;
}

// The buffer becomes a record of no item, for a line end or a page end.
PageRecord& MarkRecord(PageRecord& record, PageRecordType type, i32 height) {
    PrintRecordDeleteFont(record);
    std::memset(&record, 0, kPageRecordSize);
    record.Type = type;
    record.Height = height;
    return record;
}

PageRecord* Leave(Engine& engine, PageRecord& record) {
    const PrintState& print = engine.View.Print;
    record.Target = print.Output;
    record.Body = print.Body;
    record.Y = print.Y;
    return &record;
}

// A page ends in front of the line being output, unless one did already.
bool BreakBeforeLine(PrintState& print) {
    if (print.PageEndLine == print.Line) print.PageEndLine = kClosingLine;
    if (print.BrokeBefore == print.LineIndex) return false;
    print.BrokeBefore = print.LineIndex;
    return true;
}

// The line does not fit below what the page holds, though it would fit on an empty one.
bool PageIsFull(Engine& engine, const LineRef& line) {
    const PrintState& print = engine.View.Print;
    const bool markOnly = line.Address().IsClosing() && line->Count == 1;
    const i64 height = print.LineHeight;
    return !markOnly && print.Y + height > BodyHeight(print) && height <= BodyHeight(print);
}

LinePlace PrintPlace(const PrintState& print) {
    return {print.Line, print.LineIndex, print.Page};
}

enum class Walked : u8 { Stop, Next };

// What the level of the line after the walked one does to the walk: a deeper heading that the parent lets through
// opens a group of its own.
Walked WalkPastLevel(Engine& engine, const LinePlace& next, LineAddr& groupStart) {
    PrintState& print = engine.View.Print;
    LevelTest test;
    if (const LineRef line = LineAt(engine, next.Line)) test = LineLevelTest(*line, 0);
    if (test.Result == ParaKind::GroupEnd) return Walked::Stop;
    if (test.Result == ParaKind::GroupContinues) print.GroupLevel = test.Level;
    if (test.Result != ParaKind::Heading || test.Level < 1) return Walked::Next;
    print.AskedParent = true;
    if (ParaExtraNotify(engine, next, ExtraNotice::Query) != 0) {
        print.PageEndLine = next.Line;
        return Walked::Stop;
    }
    if (EngineGone(engine) || test.Level <= print.GroupLevel) return Walked::Stop;
    print.GroupLevel = test.Level;
    groupStart = next.Line;
    return Walked::Next;
}

// From the line being output, finds where the page must end so that a group of tagged lines stays together.
void PageWalkLines(Engine& engine) {
    PrintState& print = engine.View.Print;
    const i32 body = BodyHeight(print);
    const bool pageStarted = print.Y >= 1;
    i64 y = print.Y;
    LineAddr groupStart = print.Line;
    LinePlace at = PrintPlace(print);
    print.PageEndLine = kClosingLine;
    while (!at.Line.IsClosing()) {
        LineAddr next;
        {
            const LineRef line = LineAt(engine, at.Line);
            if (!line) break;
            const i64 height = LineMeasureForPrint(engine, *line).Height;
            if (y + height > body && height <= body) {
                if (pageStarted) print.PageEndLine = groupStart;
                break;
            }
            y += height;
            // The line's own end ends the page.
            if (line->Has(LineFlag::ManualPageBreak)) break;
            next = line->Next;
        }
        const LinePlace following{next, at.Index + 1, at.Page};
        if (next.IsClosing() || WalkPastLevel(engine, following, groupStart) == Walked::Stop) {
            at = following;
            break;
        }
        at = following;
    }
    print.GroupStart = at.Line;
}

enum class Tagged : u8 { NoBreak, PageEnd };

// A tagged line at its first character may end the page before it: when the parent asks for that, or when the
// search for the end of its group says so.
Tagged TaggedLineBreak(Engine& engine) {
    PrintState& print = engine.View.Print;
    {
        const LineRef line = LineAt(engine, print.Line);
        if (!line || line->Level == 0 || print.Column != 0 || print.Run != line->FirstRun()) return Tagged::NoBreak;
        if (line->Kind != ParaKind::Heading && line->Kind != ParaKind::LevelHeading) return Tagged::NoBreak;
        print.GroupLevel = line->Level;
    }
    const LinePlace place = PrintPlace(print);
    print.AskedParent = true;
    if (ParaExtraNotify(engine, place, ExtraNotice::Query) != 0) {
        return !EngineGone(engine) && BreakBeforeLine(print) ? Tagged::PageEnd : Tagged::NoBreak;
    }
    if (EngineGone(engine)) return Tagged::NoBreak;
    ParaExtraNotify(engine, place, ExtraNotice::Tell);
    if (EngineGone(engine)) return Tagged::NoBreak;
    if (!print.GroupStart.IsClosing() && print.GroupStart != print.Line) return Tagged::NoBreak;
    PageWalkLines(engine);
    if (EngineGone(engine) || print.PageEndLine != print.Line) return Tagged::NoBreak;
    return BreakBeforeLine(print) ? Tagged::PageEnd : Tagged::NoBreak;
}

enum class LineEnd : u8 { NotYet, Record, DocumentDone };

// The end of the line being output: a line end, or a page end after a manual break; the next line is set up. The job
// may let messages through meanwhile, so the record is looked up again afterwards.
LineEnd EndOfLine(Engine& engine) {
    PrintState& print = engine.View.Print;
    LineAddr next;
    bool manual = false;
    {
        const LineRef line = LineAt(engine, print.Line);
        if (!line) return LineEnd::DocumentDone;
        if (print.Run && OutputCount(line) > 0) return LineEnd::NotYet;
        manual = line->Has(LineFlag::ManualPageBreak);
        if (print.Line.IsClosing() && !manual) return LineEnd::DocumentDone;
        next = line->Next;
    }
    const i32 height = static_cast<i32>(print.LineHeight);
    ++print.LineIndex;
    PrintJobContinue(engine);
    PageRecord* record = PrintRecordCurrent(engine);
    if (EngineGone(engine) || !record || !PrintLineMoveTo(engine, next)) return LineEnd::DocumentDone;
    MarkRecord(*record, manual ? PageRecordType::PageEnd : PageRecordType::LineEnd, height);
    PrintLineSetup(engine);
    if (manual) print.BrokeBefore = print.LineIndex;
    return LineEnd::Record;
}

// The record of the run at the output's place; a page end instead when the line is where the search for tagged
// lines ended the page, and the line then starts the next page afresh.
PageRecord* RunRecord(Engine& engine) {
    PrintState& print = engine.View.Print;
    const LineRef line = LineAt(engine, print.Line);
    const RunRef run = line ? RunAt(engine, print.Run) : RunRef();
    PageRecord* built = run ? RecordBuildRun(engine, line, run) : nullptr;
    if (!built) {
        print.OutOfMemory = true;
        return nullptr;
    }
    built->RunType = static_cast<u16>(run->Type);
    if (print.PageEndLine == print.Line && !print.Line.IsClosing() && BreakBeforeLine(print)) {
        PrintLineSetup(engine);
        return &MarkRecord(*built, PageRecordType::PageEnd, 0);
    }
    built->X += print.LineX;
    built->OffsetY += print.Surplus;
    print.LineX += built->Width;
    print.Run = run->Next;
    return built;
}

// The block names a pane window, the parent leaves it to the engine, and the view prints its own pane there.
bool PaneWanted(Engine& engine, HWND named, WORD code, HWND pane) {
    if (!named) return false;
    if (NotifyParent(engine, code) != 0 || EngineGone(engine)) return false;
    return engine.View.PaneFlags.Has(PaneFlag::Broadcast) && pane;
}

void PageEnd(Engine& engine, const PrintPageBlock* block, bool counting) {
    PrintState& print = engine.View.Print;
    if (!counting) {
        PageNotifyPrintLine(engine);
        if (EngineGone(engine)) return;
        if (block && PaneWanted(engine, block->Footer, WLN_PRINTFOOTER, engine.View.FooterPane))
            PagePrintFooter(engine);
        if (EngineGone(engine)) return;
    }
    print.Y = 0;
    ++print.Page;
    ++print.Job.PageNumber;
    // Only a range counts its pages from 1, as the starts are kept.
    if (block) PageStartsRemember(engine);
    const bool within = InRange(block, print.Page);
    // A page of the range follows one of the range: the caller ends and starts the first and the last itself.
    if (within && !counting) Escape(print.Output, NEWFRAME, 0, nullptr, nullptr);
    // The page after the range's last one is never output, so the job does not name it.
    if (WithJob(print) && (within || counting)) PrintJobShowPage(engine);
    if (within && block) PagePrintRangeHeader(engine, *block);
}

struct RunCode {
    u16 Code = 0;
    ExtraText Text;
};

constexpr u16 kNothingPrinted = 0xFFFF;
constexpr u16 kExtraTextCode = 13;

// A picture that holds a metafile is told as one, even when it holds a bitmap as well, which is what prints.
RunCode PictureCode(Engine& engine, const RunRec& run) {
    constexpr u16 kMetafilePicture = 8;
    constexpr u16 kOtherPicture = 4;
    const VMemView<PictureObj> picture(engine.Heap, run.Object());
    return {picture && picture->Metafile != 0 ? kMetafilePicture : kOtherPicture, {}};
}

RunCode FieldCode(Engine& engine, const RunRec& run) {
    constexpr u16 kField = 6;
    const FieldText field(engine, run);
    if (!field) return {kField, {}};
    const std::wstring_view own = field.Own();
    return {kField, {GlobalCopyOf(std::span<const wchar_t>(own.data(), own.size()), 1), own.size() + 1}};
}

// What the parent is told a line starts with.
RunCode FirstRunCode(Engine& engine, const LineRec& line) {
    const RunRef run = line.FirstRun() ? RunAt(engine, line.FirstRun()) : RunRef();
    if (!run) return {kNothingPrinted, {}};
    switch (run->Type) {
    case RunType::Text:
    case RunType::MarkedText: return {0, {}};
    case RunType::Tab: return {3, {}};
    case RunType::ObjectRecord: return {5, {}};
    case RunType::Picture: return PictureCode(engine, *run);
    default: break;
    }
    return IsFieldRun(run->Type) ? FieldCode(engine, *run) : RunCode{kNothingPrinted, {}};
}

bool CarriesExtraText(u8 kind) {
    return kind == ParaKind::Heading || kind == ParaKind::GroupContinues || kind == ParaKind::LevelHeading;
}

}  // namespace

void PageNotifyLine(Engine& engine, LineAddr at) {
    RunCode code;
    WORD tags = 0;
    {
        const LineRef line = LineAt(engine, at);
        if (!line) return;
        tags = MAKEWORD(line->Kind, line->Level);
        code = CarriesExtraText(line->Kind) ? RunCode{kExtraTextCode, ParaExtraText(engine, at)}
                                            : FirstRunCode(engine, *line);
    }
    NotifyParent(engine, WLN_PRINTRUNTEXT,
                 {static_cast<LPARAM>(code.Code), reinterpret_cast<LPARAM>(code.Text.Block.Get()),
                  static_cast<LPARAM>(code.Text.Length), static_cast<LPARAM>(tags)});
}

void PageNotifyPrintLine(Engine& engine) {
    PageNotifyLine(engine, engine.View.Print.Line);
}

void PagePrintRangeHeader(Engine& engine, const PrintPageBlock& block) {
    if (PaneWanted(engine, block.Header, WLN_PRINTHEADER, engine.View.HeaderPane)) PagePrintHeader(engine);
}

void PagePrintRangeFooter(Engine& engine, const PrintPageBlock& block) {
    if (PaneWanted(engine, block.Footer, WLN_PRINTFOOTER, engine.View.FooterPane)) PagePrintFooter(engine);
}

bool PrintLineMoveTo(Engine& engine, LineAddr from) {
    PrintState& print = engine.View.Print;
    for (print.Line = from;;) {
        const LineRef line = LineAt(engine, print.Line);
        if (!line) return false;
        if (LineIsPrinted(engine, *line)) return true;
        if (print.Line.IsClosing()) return false;
        print.Line = line->Next;
        ++print.LineIndex;
    }
}

void PrintLineSetup(Engine& engine) {
    PrintState& print = engine.View.Print;
    const LineRef line = LineAt(engine, print.Line);
    if (!line) return;
    const TabTableView table(engine.Heap, line->Has(LineFlag::HasTabTable) ? line->TabTable : VHandle::None);
    const Indents indents = TabTableGetIndents(engine.View, table.Stops());
    print.FirstIndent = indents.FirstLine;
    print.LeftIndent = LineStartsParagraph(engine, *line) ? indents.FirstLine : indents.Left;
    print.TabWork = 0;
    print.AlignOffset = 0;
    print.Column = 0;
    print.LineX = 0;
    print.Run = line->FirstRun();
    const PrintMetrics metrics = LineMeasureForPrint(engine, *line);
    print.LineHeight = metrics.Height;
    print.Surplus = metrics.Surplus;
    print.Ascent = metrics.Ascent;
    if (line->Count == 0) return;
    const DeviceX start = LineDeviceX(engine, line, 0);
    print.LineX = start.X;
    print.AlignOffset = start.Offset;
}

PageRecord* PageRecordsBuild(Engine& engine, const PrintPageBlock* block) {
    PrintState& print = engine.View.Print;
    PageRecord* record = print.RangeStarted ? PrintRecordCurrent(engine) : nullptr;
    if (!record || EngineGone(engine) || print.LineIndex >= print.LineCountAtStart) return nullptr;
    if ((WithJob(print) && PrintCancelled()) || (block && print.Page > block->LastPage)) return nullptr;
    print.Y = record->Y;
    PrintRecordReleaseAdvances(engine);
    {
        const LineRef line = LineAt(engine, print.Line);
        if (!line) return nullptr;
        if (PageIsFull(engine, line) && BreakBeforeLine(print))
            return Leave(engine, MarkRecord(*record, PageRecordType::PageEnd, 0));
    }
    // The parent hears of tagged lines, and may come back into the window meanwhile.
    const Tagged tagged = TaggedLineBreak(engine);
    record = EngineGone(engine) ? nullptr : PrintRecordCurrent(engine);
    if (!record) return nullptr;
    if (tagged == Tagged::PageEnd) return Leave(engine, MarkRecord(*record, PageRecordType::PageEnd, 0));
    switch (EndOfLine(engine)) {
    case LineEnd::DocumentDone: return nullptr;
    case LineEnd::Record: return Leave(engine, *PrintRecordCurrent(engine));
    case LineEnd::NotYet: break;
    }
    PageRecord* built = RunRecord(engine);
    return built ? Leave(engine, *built) : nullptr;
}

void PageRecordsPlay(Engine& engine, PageRecord& record, const PrintPageBlock* block) {
    PrintState& print = engine.View.Print;
    const bool counting = !InRange(block, print.Page);
    switch (record.Type) {
    case PageRecordType::PageEnd: PageEnd(engine, block, counting); break;
    case PageRecordType::LineEnd:
        PrintJobContinue(engine);
        if (EngineGone(engine)) return;
        if (print.Y + i64{record.Height} > BodyHeight(print)) {
            PageEnd(engine, block, counting);
        } else {
            print.Y += record.Height;
        }
        break;
    default:
        if (!counting) RecordDrawItem(engine, record);
        break;
    }
    // A notification may have ended the range, or built another record in this one.
    if (EngineGone(engine) || PrintRecordCurrent(engine) != &record) return;
    // A text record's font goes with its play.
    PrintRecordDeleteFont(record);
    record.Y = print.Y;
}

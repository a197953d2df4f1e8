#include "edit/fragment/fragment_line.h"

#include "core/document/line_storage.h"
#include "core/measure/line_height.h"
#include "edit/caret_places.h"
#include "edit/fragment/fragment_tabs.h"
#include "edit/line_content.h"

namespace {

// What a line owns says what lies in the document, not what followed the record in the scrap.
constexpr Flags<LineFlag> kOwnedData{LineFlag::HasTabTable, LineFlag::HasExtra};
// The last line holds the caret line's end, with the paragraph end and the page break that stood behind it.
constexpr Flags<LineFlag> kKeptByLast{LineFlag::ParagraphEnd, LineFlag::Wrapped, LineFlag::ManualPageBreak,
                                      LineFlag::AutoPageBreak};

// Minor versions of major 1 before which a flag meant something else.
constexpr u8 kMinorProtected = 12;
constexpr u8 kLetterProtected = 0x20;
constexpr u8 kMinorSplitMark = 14;
constexpr u8 kMinorScreenOnly = 25;

Flags<LineFlag> StaleFlags(FragmentVersion version) {
    Flags<LineFlag> stale;
    if (version.Major != 1) return stale;
    const bool protectedStale =
        version.Minor < kMinorProtected || (version.Minor == kMinorProtected && version.Low == kLetterProtected);
    stale.Set(LineFlag::Protected, protectedStale);
    stale.Set(LineFlag::SplitMark, version.Minor < kMinorSplitMark);
    stale.Set(LineFlag::ScreenOnly, version.Minor < kMinorScreenOnly);
    return stale;
}

// A line without text takes the record's flags, alignment and spacing.
void TakeFlags(LineRec& line, u16 reachable, const FragmentLine& record, LastLine last) {
    if (reachable != 0) return;
    Flags<LineFlag> kept = kOwnedData;
    if (last == LastLine::Yes && line.Has(LineFlag::ParagraphEnd)) kept.Set(kKeptByLast);
    const u16 keptBits = kept.Bits();
    line.FlagWord = static_cast<u16>((record.FlagWord & ~keptBits) | (line.FlagWord & keptBits));
    line.Set(LineFlag::Shown);
}

void ShapeLine(LineRec& line, u16 reachable, const FragmentLine& record, LastLine last, FragmentKind mode,
               const FragmentHeader& header) {
    TakeFlags(line, reachable, record, last);
    line.Set(StaleFlags(header.Version), false);
    if (header.Legacy || !header.Version.AtLeast21() || mode == FragmentKind::Flat) return;
    line.Level = record.Level;
    line.Kind = record.Kind;
}

bool Pad(Engine& engine, LineAddr at, u16 reachable) {
    const u16 column = engine.View.CaretColumn;
    return column <= reachable || LinePad(engine, at, reachable, static_cast<u16>(column - reachable));
}

// The record's paragraph data replaces any the line had; without memory the line goes without.
void GiveExtra(Engine& engine, LineAddr at, const FragmentLine& record) {
    if (!record.Has(LineFlag::HasExtra)) return;
    UniqueVMem extra = record.Extra.empty() ? UniqueVMem() : VMemCopyOf(engine.Heap, record.Extra);
    LineRef line = LineAt(engine, at);
    if (!extra) {
        line->Set(LineFlag::HasExtra, false);
        return;
    }
    VMemFree(engine.Heap, line->Extra);
    line->Extra = extra.Release();
    line->Set(LineFlag::HasExtra);
}

// The record's table goes to a paragraph that the record ends, unless marked text of it was made plain.
void GiveTabs(Engine& engine, LineAddr at, const FragmentLine& record, const FragmentHeader& header, bool demoted) {
    if (!record.Has(LineFlag::HasTabTable)) return;
    UniqueVMem table = FragmentTabTable(engine, record, header.Form, header.Resolution);
    if (table && record.Has(LineFlag::ParagraphEnd) && !demoted) {
        FragmentShareTabTable(engine, at, std::move(table));
        return;
    }
    LineRef line = LineAt(engine, at);
    if (line->TabTable == VHandle::None) line->Set(LineFlag::HasTabTable, false);
}

// Each form of run record has a loader of its own name; the header's record form has already said how wide it is.
LoadedRuns LoadRuns(Engine& engine, FragmentSource& source, LineAddr target, const FragmentLine& record) {
    const FragmentHeader& header = source.Header;
    if (header.Legacy) return FragmentCopyRuns(engine, source, target, record);
    if (header.Form.RunSize != kFragmentRunSize) return ClipFragmentLoadRunOld(engine, source, target, record);
    return ClipFragmentLoadRun(engine, source, target, record);
}

// The page count follows the breaks that the line took or gave up.
void CountPages(EngineView& view, bool before, bool after) {
    if (after && !before) ++view.PageCount;
    if (before && !after && view.PageCount > 1) --view.PageCount;
}

}  // namespace

bool ClipFragmentInsertLine(Engine& engine, FragmentSource& source, LineAddr target, LastLine last, FragmentKind mode) {
    FragmentLine record;
    if (!FragmentReadLine(source.Scrap, source.Header, record)) return false;
    u16 reachable = 0;
    bool breaksBefore = false;
    {
        LineRef line = LineAt(engine, target);
        if (!line) return false;
        reachable = ReachableLength(line);
        breaksBefore = line->BreaksPage();
        ShapeLine(*line, reachable, record, last, mode, source.Header);
    }
    if (!Pad(engine, target, reachable)) return false;
    GiveExtra(engine, target, record);
    const LoadedRuns runs = LoadRuns(engine, source, target, record);
    if (!runs.Ok || !source.Text.SkipLineEnd(record.LineFlags())) return false;
    GiveTabs(engine, target, record, source.Header, runs.MarkedDemoted);
    LineRef line = LineAt(engine, target);
    if (!line) return false;
    CountPages(engine.View, breaksBefore, line->BreaksPage());
    engine.View.DocHeight += LineCalcHeight(engine, *line);
    return true;
}

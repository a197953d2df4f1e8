#include "edit/fragment/range_copy.h"

#include <algorithm>
#include <optional>

#include "base/byte_reader.h"
#include "core/document/line_storage.h"
#include "core/measure/line_indents.h"
#include "edit/caret_places.h"
#include "edit/fragment/fragment.h"
#include "edit/fragment/run_copy.h"
#include "edit/line_content.h"
#include "edit/tab_stops.h"

namespace {

constexpr wchar_t kLineEnd[] = {L'\r', L'\n'};
constexpr wchar_t kFormFeed = 12;
constexpr wchar_t kNul = 0;
constexpr size_t kCountAt = 0;  // in a line header

// A part that stops short of the line's end leaves the line's break and its paragraph's table behind: in the
// fragment it ends in a soft wrap.
constexpr Flags<LineFlag> kEndOnlyFlags{LineFlag::ParagraphEnd, LineFlag::HasTabTable};

bool WithConsent(const Engine& engine) {
    return engine.View.StateFlags.Has(StateFlag::Consent);
}

// While the caret stands in marked text, a copy keeps to it: it starts at the opening mark and stops at the closing
// one, unless its ends lie just behind them already.
LinePart PulledIntoMarks(Engine& engine, const LineRec& line, LinePart part) {
    const u16 beforeFrom = part.From > 0 ? static_cast<u16>(part.From - 1) : 0;
    if (LineItemAt(engine, line, beforeFrom) != LineItem::MarkOpen) {
        const std::optional<u16> open = LineFindMark(engine, line, Placeholder::MarkOpen, 0);
        if (open && *open > part.From) part.From = *open;
    }
    const bool closedBefore = part.To > 0 && LineItemAt(engine, line, part.To - 1) == LineItem::MarkClose;
    if (!closedBefore) {
        const std::optional<u16> close = LineFindMark(engine, line, Placeholder::MarkClose, part.From);
        if (close && *close < part.To) part.To = *close;
    }
    return part;
}

LinePart PartInLine(Engine& engine, const LineRef& line, LinePart part) {
    const u16 length = ReachableLength(line);
    part.From = std::min(part.From, length);
    part.To = std::min(part.To, length);
    if (engine.View.CurRunType == RunType::MarkedText) part = PulledIntoMarks(engine, *line, part);
    part.To = std::max(part.To, part.From);
    if (part.To != line->Count) part.End = LineEnd::NotCopied;
    return part;
}

// The table that goes with a copied line end: the line's own with the consent flag, else the copy that tab-stop
// editing makes of it, freed again when it is not the line's own.
class CopiedTable {
public:
    CopiedTable(Engine& engine, const LineRec& line, const LinePart& part) : heap_(engine.Heap), own_(line.TabTable) {
        if (part.End == LineEnd::NotCopied || !line.Has(LineFlag::HasTabTable)) return;
        table_ = WithConsent(engine) ? line.TabTable : LineCopyTabTable(engine, line);
    }
    CopiedTable(const CopiedTable&) = delete;
    CopiedTable& operator=(const CopiedTable&) = delete;
    ~CopiedTable() {
        if (table_ != VHandle::None && table_ != own_) VMemFree(heap_, table_);
    }

    VHandle Handle() const { return table_; }

private:
    VMemHeap& heap_;
    VHandle own_;
    VHandle table_ = VHandle::None;
};

void TabTableWrite(Engine& engine, ScrapWriter& scrap, VHandle table) {
    const TabTableView view(engine.Heap, table);
    const std::span<const TabStop> stops = view.Stops();
    scrap.U8(static_cast<u8>(stops.size()));
    scrap.U8(0);
    for (const TabStop& stop : stops) {
        scrap.U32(static_cast<u32>(stop.Pixels));
        scrap.U32(static_cast<u32>(stop.Units));
        scrap.U8(static_cast<u8>(stop.Kind));
        scrap.U8(stop.Spare);
    }
}

// The paragraph data starts with its own size; the fragment gives that size once more in front of it.
struct ExtraBytes {
    VMemView<u8> Held;
    std::span<const u8> Bytes;
};

ExtraBytes ExtraOf(Engine& engine, const LineRec& line, const LinePart& part) {
    if (part.End == LineEnd::NotCopied || !WithConsent(engine) || !line.Has(LineFlag::HasExtra)) return {};
    ExtraBytes extra{.Held = VMemView<u8>(engine.Heap, line.Extra)};
    const std::span<const u8> bytes = extra.Held.Span();
    if (bytes.size() < sizeof(u32)) return {};
    const u32 size = ByteReader(bytes).U32();
    extra.Bytes = bytes.first(std::min<size_t>(size, bytes.size()));
    return extra;
}

u16 HeaderFlags(const LineRec& line, const LinePart& part, VHandle table, bool withExtra) {
    Flags<LineFlag> flags = line.LineFlags();
    if (part.End == LineEnd::NotCopied) {
        flags.Clear(kEndOnlyFlags);
        flags.Set(LineFlag::Wrapped);
    } else if (table == VHandle::None) {
        flags.Clear(LineFlag::HasTabTable);
    }
    if (!withExtra) flags.Clear(LineFlag::HasExtra);
    return static_cast<u16>((line.FlagWord & ~LineRec::kFlagBits) | flags.Bits());
}

void LineEndWrite(const LineRec& line, const LinePart& part, TextWriter& text) {
    if (part.End == LineEnd::Copied) {
        if (line.Has(LineFlag::ParagraphEnd)) text.Put(kLineEnd);
        if (line.Has(LineFlag::ManualPageBreak)) text.Put(kFormFeed);
    }
    // The next line's characters overwrite it; the last line's ends the text.
    text.PutAt(text.Position(), {&kNul, 1});
}

struct LockedLine {
    LineRef Line;
    VMemView<wchar_t> Text;
    std::span<const wchar_t> Chars;
};

std::optional<LockedLine> LockLine(Engine& engine, LineAddr at) {
    LockedLine locked{.Line = LineAt(engine, at)};
    if (!locked.Line) return std::nullopt;
    locked.Text = LineTextOf(engine, *locked.Line);
    locked.Chars = locked.Text.Span().first(std::min<size_t>(locked.Line->Count, locked.Text.Span().size()));
    if (locked.Chars.size() < locked.Line->Count) return std::nullopt;
    return locked;
}

}  // namespace

bool RangeCopyScrap(Engine& engine, ScrapWriter& scrap, TextWriter& text, LineAddr at, LinePart part) {
    const std::optional<LockedLine> locked = LockLine(engine, at);
    if (!locked) return false;
    const LineRec& line = *locked->Line;
    part = PartInLine(engine, locked->Line, part);
    const CopiedTable table(engine, line, part);
    const ExtraBytes extra = ExtraOf(engine, line, part);
    const size_t headerAt = scrap.Position();
    scrap.U16(0);
    scrap.U16(line.Ascent);
    scrap.U16(line.Descent);
    const u16 flags = HeaderFlags(line, part, table.Handle(), !extra.Bytes.empty());
    scrap.U16(flags);
    scrap.U8(line.Level);
    scrap.U8(line.Kind);
    if (Flags<LineFlag>::FromBits(flags).Has(LineFlag::HasTabTable)) TabTableWrite(engine, scrap, table.Handle());
    if (!extra.Bytes.empty()) {
        scrap.U32(static_cast<u32>(extra.Bytes.size()));
        scrap.Put(extra.Bytes);
    }
    const CopiedRuns runs = RunsCopy(engine, line, locked->Chars, part.From, part.To, &scrap, text);
    if (!runs.Ok) return false;
    scrap.PatchU16(headerAt + kCountAt, static_cast<u16>(part.To - part.From - runs.Dropped));
    LineEndWrite(line, part, text);
    return true;
}

bool RangeCopyText(Engine& engine, TextWriter& text, LineAddr at, LinePart part) {
    const std::optional<LockedLine> locked = LockLine(engine, at);
    if (!locked) return false;
    part = PartInLine(engine, locked->Line, part);
    if (!RunsCopy(engine, *locked->Line, locked->Chars, part.From, part.To, nullptr, text).Ok) return false;
    LineEndWrite(*locked->Line, part, text);
    return true;
}

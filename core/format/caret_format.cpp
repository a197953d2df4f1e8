#include "core/format/caret_format.h"

#include "core/document/line_storage.h"
#include "core/fields/field_data.h"
#include "core/fonts/font_table.h"
#include "core/units.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"

namespace {

// The line whose format the caret takes: its own, or at the bare closing line the end of the line before it.
struct CaretSpot {
    LineAddr Line;
    u16 Column = 0;
};

CaretSpot SpotOf(Engine& engine) {
    const LineRef caret = CaretLineOf(engine);
    const bool bareClosing = caret.Address().IsClosing() && caret->Count == 1 && !caret->Prev.IsClosing();
    if (!bareClosing) return {caret.Address(), engine.View.CaretColumn};
    const LineRef previous = LineAt(engine, caret->Prev);
    return {previous.Address(), previous->Count};
}

// The runs around the caret: the one holding the character before it, and whether a marked stretch is open there.
struct RunsAtCaret {
    RunAddr Before;  // the first run at column 0
    u16 BeforeEnd = 0;
    bool MarkOpen = false;
};

RunsAtCaret FindRuns(Engine& engine, const LineRec& line, u16 column) {
    RunsAtCaret found;
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    u32 start = 0;
    for (const RunRef& run : RunsOf(engine, line)) {
        if (run->Type == RunType::Tab && start < text.Span().size()) {
            if (text.Span()[start] == Placeholder::MarkOpen) found.MarkOpen = true;
            if (text.Span()[start] == Placeholder::MarkClose) found.MarkOpen = false;
        }
        found.Before = run.Address();
        start += run->Length;
        found.BeforeEnd = static_cast<u16>(start);
        if (start >= column && (column > 0 || run->Length > 0)) break;
    }
    return found;
}

// The run holding the character at the caret.
RunAddr RunHolding(Engine& engine, const RunsAtCaret& runs, u16 column) {
    if (column == 0 || runs.BeforeEnd > column || !runs.Before) return runs.Before;
    const RunAddr next = RunAt(engine, runs.Before)->Next;
    return next ? next : runs.Before;
}

CharFormat FormatOfRun(Engine& engine, const RunRec& run) {
    if (!run.IsObject()) return run.Format;
    const VMemView<ObjectHead> head(engine.Heap, run.ObjectHandle);
    return head ? head->Format : CharFormat{};
}

void TakeFormat(EngineView& view, CharFormat format) {
    view.CurStyle = format.Style;
    view.CurColor = format.Color;
    view.CurFont = format.Font;
}

// An input field that may be edited, or any while the fields are framed, becomes the current run, as does an inline
// field of no width; the caret takes the field's width on the screen. Any other field leaves the caret on text.
void TakeField(Engine& engine, const RunRec& run, CaretStyle style) {
    EngineView& view = engine.View;
    const VMemView<FieldObj> head(engine.Heap, run.ObjectHandle);
    const Flags<FieldFlag> flags = head ? head->FieldFlags() : Flags<FieldFlag>();
    const u16 width = head ? head->Width : 0;
    const bool active = flags.Has(FieldFlag::Enabled) || view.DisplayFlags.Has(DisplayFlag::FieldFrames);
    const bool asText = !active && (flags.Has(FieldFlag::Table) || width != 0);
    view.CurRunType = asText ? RunType::Text : run.Type;
    const int screenWidth = active ? UnscaleByFactorX(engine.Device().Scale(), width) : 0;
    view.CaretWidth = screenWidth > 0 ? static_cast<u16>(screenWidth) : kThinCaret;
    if (style == CaretStyle::Take && head) TakeFormat(view, head->Format);
}

// A picture or another object at the caret becomes the current run; the caret takes its width. False for text.
// A placeholder character in a text run was typed as text.
bool TakeObject(Engine& engine, const RunRec& run, wchar_t character, CaretStyle style) {
    if (!run.IsObject()) return false;
    if (character == Placeholder::Field && IsFieldRun(run.Type)) {
        TakeField(engine, run, style);
        return true;
    }
    if (character != Placeholder::Picture && character != Placeholder::Object &&
        character != Placeholder::OtherObject) {
        return false;
    }
    const VMemView<ObjectHead> head(engine.Heap, run.ObjectHandle);
    engine.View.CurRunType = run.Type;
    engine.View.CaretWidth = character == Placeholder::OtherObject || !head ? kThinCaret : head->Width;
    if (style == CaretStyle::Take && head) TakeFormat(engine.View, head->Format);
    return true;
}

void TakeText(Engine& engine, const LineRec& line, const RunsAtCaret& runs, u16 column, CaretStyle style) {
    engine.View.CurRunType = runs.MarkOpen ? RunType::MarkedText : RunType::Text;
    engine.View.CaretWidth = kThinCaret;
    if (style == CaretStyle::Keep || !runs.Before) return;
    RunAddr source = runs.Before;
    const bool backward = engine.View.StateFlags.Has(StateFlag::Selection) && engine.Selection.RunsBackward();
    if (backward && runs.BeforeEnd == column && column < line.Count) source = RunHolding(engine, runs, column);
    TakeFormat(engine.View, FormatOfRun(engine, *RunAt(engine, source)));
}

struct OldFormat {
    u8 Style;
    RunType Type;
    u8 Color;
    u16 Font;
    u16 CaretWidth;
    u16 CaretHeight;
    u16 FormatWork;
};

OldFormat Remember(const EngineView& view) {
    return {view.CurStyle,   view.CurRunType,  view.CurColor,  view.CurFont,
            view.CaretWidth, view.CaretHeight, view.FormatWork};
}

void MarkCaretStale(EngineView& view, const OldFormat& old) {
    const bool resized =
        view.CaretWidth != old.CaretWidth || view.CaretHeight != old.CaretHeight || view.FormatWork != old.FormatWork;
    const bool framedObject = view.ModeFlags.Has(ModeFlag::FrameShown) &&
                              (view.CurRunType == RunType::Picture || view.CurRunType == RunType::Object);
    if (resized || framedObject) view.StateFlags.Set(StateFlag::CaretStale);
}

void ReportFormat(Engine& engine, const OldFormat& old) {
    const EngineView& view = engine.View;
    Flags<FontDifference> differences =
        engine.Doc.Fonts ? engine.Doc.Fonts->Compare(old.Font, view.CurFont) : Flags<FontDifference>();
    if (view.CurStyle != old.Style || view.CurRunType != old.Type || view.CurColor != old.Color) {
        differences.Set(FontDifference::Variant);
    }
    if (differences.Has(FontDifference::Face)) {
        NotifyParent(engine, WLN_FONTINFOCHANGED);
    } else if (differences.Has(FontDifference::Size)) {
        NotifyParent(engine, WLN_FONTCHANGED);
    }
    if (differences.Has(FontDifference::Variant)) NotifyParent(engine, WLN_CHARFORMATCHANGED);
}

void ReportParagraph(Engine& engine, const LineRec& line) {
    EngineView& view = engine.View;
    if (line.Align() != view.CurAlign) {
        view.CurAlign = line.Align();
        NotifyParent(engine, WLN_PARACHANGED);
    }
    if (line.Spacing() != view.CurSpacing) {
        view.CurSpacing = line.Spacing();
        NotifyParent(engine, WLN_SPACINGCHANGED);
    }
    if (line.TabTable != view.ReportedTabs) {
        view.ReportedTabs = line.TabTable;
        NotifyRulerTabs(engine);
    }
}

std::optional<LineRec> CopyOfLine(Engine& engine, LineAddr at) {
    const LineRef line = LineAt(engine, at);
    return line ? std::optional(*line) : std::nullopt;
}

}  // namespace

// The format may come from the line before the caret's; the height and the paragraph are the caret line's own.
void CaretFormatUpdate(Engine& engine, CaretCharacter character, CaretStyle style) {
    const OldFormat old = Remember(engine.View);
    const CaretSpot spot = SpotOf(engine);
    const std::optional<LineRec> source = CopyOfLine(engine, spot.Line);
    const std::optional<LineRec> caretLine = CopyOfLine(engine, engine.View.CaretLineAddr());
    if (!source || !caretLine) return;
    const RunsAtCaret runs = FindRuns(engine, *source, spot.Column);
    bool tookObject = false;
    if (character == CaretCharacter::Check && spot.Column < source->Count && runs.Before) {
        const wchar_t atCaret = LineTextOf(engine, *source).Span()[spot.Column];
        tookObject = TakeObject(engine, *RunAt(engine, RunHolding(engine, runs, spot.Column)), atCaret, style);
    }
    if (!tookObject) TakeText(engine, *source, runs, spot.Column, style);
    engine.View.CaretHeight = caretLine->Height();
    MarkCaretStale(engine.View, old);
    ReportFormat(engine, old);
    ReportParagraph(engine, *caretLine);
}

#include "core/format/caret_format.h"

#include <algorithm>

#include "base/module.h"
#include "core/document/line_storage.h"
#include "core/fonts/font_table.h"
#include "core/measure/field_text.h"
#include "core/measure/run_measure.h"
#include "core/upcalls.h"
#include "include/engine_notifications.h"
#include "resources/engine_ids.h"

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

// A picture or another object at the caret becomes the current run; the caret takes its width. False for text.
// A placeholder character in a text run was typed as text.
bool TakeObject(Engine& engine, const RunRec& run, wchar_t character, CaretStyle style) {
    if (!run.IsObject()) return false;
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

// The status text that names a field: the label, then the name, cut to what the text holds.
using StatusText = std::array<wchar_t, kNotifyTextCapacity>;

StatusText FieldNameText(std::wstring_view name) {
    StatusText text{};
    const int label =
        std::max(LoadStringW(ThisModule(), IDS_FIELD_NAME_LABEL, text.data(), static_cast<int>(text.size())), 0);
    const size_t room = text.size() - 1 - static_cast<size_t>(label);
    std::ranges::copy(name.substr(0, room), text.begin() + label);
    return text;
}

// A field that the caret passes over is text to it, except an inline field of no width, which keeps its kind.
RunType PassedFieldKind(const FieldText& field, RunType type) {
    return field.Has(FieldFlag::Table) || field.Head().Width != 0 ? RunType::Text : type;
}

// The caret over a field spans the text it shows, or its fixed width, but is never thinner than the thin caret.
u16 FieldCaretWidth(Engine& engine, const RunRec& run, const FieldText& field) {
    if (field.SizedByText()) {
        const int width = RunMeasureField(engine, run).value_or(PixelPair{}).Screen;
        return static_cast<u16>(std::clamp<int>(width, kThinCaret, 0xFFFF));
    }
    const int width = UnscaleByFactorX(engine.Device().Scale(), field.Head().Width);
    return width != 0 ? static_cast<u16>(std::clamp(width, 0, 0xFFFF)) : kThinCaret;
}

// An enabled field at the caret, or any field while fields are framed, becomes the current run and sizes the caret;
// a table field then names itself in the status text unless the view shows names in the fields anyway. Answers that
// text, which is sent once nothing of the document is held.
std::optional<StatusText> TakeField(Engine& engine, const RunRec& run, CaretStyle style) {
    EngineView& view = engine.View;
    const FieldText field(engine, run);
    if (!field) {
        view.CurRunType = run.Type;
        view.CaretWidth = kThinCaret;
        return std::nullopt;
    }
    std::optional<StatusText> name;
    if (field.Has(FieldFlag::Enabled) || view.DisplayFlags.Has(DisplayFlag::FieldFrames)) {
        view.CurRunType = run.Type;
        if (field.Has(FieldFlag::Table) && !view.DisplayFlags.Has(DisplayFlag::ShowFieldNames))
            name = FieldNameText(field.Own());
        view.CaretWidth = FieldCaretWidth(engine, run, field);
    } else {
        view.CurRunType = PassedFieldKind(field, run.Type);
        view.CaretWidth = kThinCaret;
    }
    if (style == CaretStyle::Take) TakeFormat(view, field.Head().Format);
    return name;
}

// While redraw is off the name is only kept; shown, it marks the status text as the field's, and a status text so
// marked is emptied when the caret leaves the field. False when the window went meanwhile.
bool ShowFieldName(Engine& engine, const std::optional<StatusText>& name) {
    EngineView& view = engine.View;
    const bool shown = name && view.StateFlags.Has(StateFlag::Redraw);
    if (!shown) {
        if (name) view.NotifyText = *name;
        if (!view.ModeFlags.Has(ModeFlag::FieldNameShown)) return true;
    }
    view.ModeFlags.Set(ModeFlag::FieldNameShown, shown);
    NotifyStatusText(engine, shown ? std::wstring_view(name->data()) : std::wstring_view());
    return !EngineGone(engine);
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
    std::optional<StatusText> fieldName;
    if (character == CaretCharacter::Check && spot.Column < source->Count && runs.Before) {
        const wchar_t atCaret = LineTextOf(engine, *source).Span()[spot.Column];
        if (const RunRef run = RunAt(engine, RunHolding(engine, runs, spot.Column))) {
            tookObject = atCaret == Placeholder::Field && IsFieldRun(run->Type);
            if (tookObject) fieldName = TakeField(engine, *run, style);
            if (!tookObject) tookObject = TakeObject(engine, *run, atCaret, style);
        }
    }
    if (!tookObject) TakeText(engine, *source, runs, spot.Column, style);
    engine.View.CaretHeight = caretLine->Height();
    MarkCaretStale(engine.View, old);
    if (!ShowFieldName(engine, fieldName)) return;
    ReportFormat(engine, old);
    ReportParagraph(engine, *caretLine);
}

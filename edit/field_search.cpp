// The search for the next input field from the caret, forward or back, among those that the list names and that the
// search code lets through; on the way it may stop in a text area too. The caret's own field is where the search
// starts, so it is found last of all, never.
#include <algorithm>
#include <climits>
#include <optional>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "core/fields/field_data.h"
#include "edit/field_props.h"

namespace {

struct Search {
    const FieldIdList& List;
    Direction Way = Direction::Forward;
    bool Wraps = true;
    bool InputOnly = false;    // only fields that take input
    bool EnabledOnly = false;  // only enabled fields on lines that are shown
    bool AllEnabled = false;   // with dotted frames every field counts as enabled
    bool TextAreas = false;
};

bool Asks(u8 code, FieldSearch bit) {
    return (code & static_cast<u8>(bit)) != 0;
}

Search SearchOf(const EngineView& view, const FieldIdList& list, u8 code) {
    return {.List = list,
            .Way = Asks(code, FieldSearch::Forward) ? Direction::Forward : Direction::Backward,
            .Wraps = !Asks(code, FieldSearch::NoWrap),
            // With field numbers shown every field takes its number as input.
            .InputOnly = Asks(code, FieldSearch::InputOnly) && !view.OptionFlags.Has(OptionFlag::FieldView),
            .EnabledOnly = Asks(code, FieldSearch::EnabledOnly),
            .AllEnabled = view.DisplayFlags.Has(DisplayFlag::FieldFrames),
            .TextAreas = Asks(code, FieldSearch::TextAreas)};
}

bool FieldPasses(Engine& engine, const Search& search, const LineRec& line, const RunRec& run) {
    if (!IsFieldRun(run.Type)) return false;
    if (!search.List.Empty() && !search.List.Holds(static_cast<u16>(run.Type))) return false;
    const VMemView<FieldObj> field(engine.Heap, run.ObjectHandle);
    if (!field) return false;
    const Flags<FieldFlag> flags = field->FieldFlags();
    if (search.InputOnly && !flags.Has(FieldFlag::AcceptsInput)) return false;
    if (!search.EnabledOnly) return true;
    const bool enabled = search.AllEnabled || flags.Has(FieldFlag::Enabled);
    return enabled && line.Has(LineFlag::Shown) && !line.Has(LineFlag::Hidden);
}

// A place of a line where the search may stop: the caret's column there, and the answer.
struct Stop {
    int Column = 0;
    u16 Answer = 0;
};

// A text area is stopped in at its start going forward, just behind its opening mark, and at its end going back, at
// its closing mark.
std::optional<Stop> AreaStop(const Search& search, std::span<const wchar_t> text, u32 start) {
    if (!search.TextAreas || start >= text.size()) return std::nullopt;
    const wchar_t mark = text[start];
    const bool forward = search.Way == Direction::Forward;
    if (forward && mark == Placeholder::MarkOpen) return Stop{static_cast<int>(start) + 1, kFoundTextArea};
    if (!forward && mark == Placeholder::MarkClose) return Stop{static_cast<int>(start), kFoundTextArea};
    return std::nullopt;
}

// Where the run starting at `start` lets the search stop, if anywhere.
std::optional<Stop> StopIn(Engine& engine, const Search& search, const LineRec& line, const RunRec& run,
                           std::span<const wchar_t> text, u32 start) {
    if (FieldPasses(engine, search, line, run)) return Stop{static_cast<int>(start), static_cast<u16>(run.Type)};
    if (run.Type == RunType::Tab) return AreaStop(search, text, start);
    return std::nullopt;
}

// The columns of a line that the search looks at: all, or on the caret line those after the caret on the way out
// and those before it on the way back round, or the other way going backward.
struct Window {
    int After = -1;
    int Before = INT_MAX;
};

// The stop of the window nearest to where the search comes from: the first going forward, the last going back. A
// line's runs give at most one stop each, in the order of their columns.
std::optional<Stop> NearestStop(Engine& engine, const Search& search, const LineRec& line, Window window) {
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    const std::span<const wchar_t> chars = text.Span().first(std::min<size_t>(text.Span().size(), line.Count));
    std::optional<Stop> nearest;
    u32 start = 0;
    for (const RunRef& run : RunsOf(engine, line)) {
        const std::optional<Stop> stop = StopIn(engine, search, line, *run, chars, start);
        start += run->Length;
        if (!stop || stop->Column <= window.After || stop->Column >= window.Before) continue;
        nearest = stop;
        if (search.Way == Direction::Forward) break;
    }
    return nearest;
}

Window WindowOf(const Search& search, int caret, bool leaving, bool returning) {
    if (!leaving && !returning) return {};
    const bool forward = search.Way == Direction::Forward;
    return leaving == forward ? Window{.After = caret} : Window{.Before = caret};
}

// Where the walk goes from a line. False at the end of the document when the search does not wrap.
struct Walk {
    LineAddr At;
    u32 Index = 0;
    bool Wrapped = false;
};

bool StepLine(const Engine& engine, const Search& search, const LineRec& line, Walk& walk) {
    if (search.Way == Direction::Forward) {
        if (walk.At.IsClosing()) {
            if (!search.Wraps) return false;
            walk.Wrapped = true;
            walk.Index = 0;
        } else {
            ++walk.Index;
        }
        walk.At = line.Next;
        return true;
    }
    if (line.Prev.IsClosing()) {
        if (!search.Wraps) return false;
        walk.Wrapped = true;
        walk.At = kClosingLine;
        walk.Index = engine.View.LineCount - 1;
        return true;
    }
    walk.At = line.Prev;
    --walk.Index;
    return true;
}

}  // namespace

FieldFound FieldFindNext(Engine& engine, const FieldIdList& list, u8 code) {
    const EngineView& view = engine.View;
    const Search search = SearchOf(view, list, code);
    const LineAddr caret = view.CaretLineAddr();
    Walk walk{.At = caret, .Index = view.CaretLine};
    // Each line is seen once, the caret line twice; the bound holds against a ring that does not close.
    for (u32 seen = 0; seen <= view.LineCount + 1; ++seen) {
        const bool returning = walk.Wrapped && walk.At == caret;
        const LineRef line = LineAt(engine, walk.At);
        if (!line) return {};
        const Window window = WindowOf(search, view.CaretColumn, seen == 0, returning);
        if (const std::optional<Stop> stop = NearestStop(engine, search, *line, window)) {
            return {.Answer = stop->Answer, .Column = static_cast<u16>(stop->Column), .Line = walk.Index};
        }
        if (returning || !StepLine(engine, search, *line, walk)) return {};
    }
    return {};
}

FieldFound FieldFindNextBytes(Engine& engine, const u8* list, u8 code) {
    return FieldFindNext(engine, FieldIdList::FromBytes(list), code);
}

// Ctrl+Left and Ctrl+Right: the caret to the start of the word before it or of the next word, across lines.
#include <algorithm>
#include <optional>
#include <span>

#include "core/document/line_storage.h"
#include "core/document/line_walks.h"
#include "edit/caret_places.h"
#include "edit/caret_steps.h"

namespace {

// Letters, digits and the underscore make words here; an apostrophe parts them, unlike in word selection.
bool IsWordChar(wchar_t c) {
    return IsCharAlphaNumericW(c) || c == L'_';
}

std::span<const wchar_t> TextOf(const VMemView<wchar_t>& text, const LineRec& line) {
    return text.Span().first(std::min<size_t>(text.Span().size(), line.Count));
}

// The start of the word that ends before `from`, passing what is not a word first. Nothing when the line's start came
// first without a word; 0 when the word starts the line.
std::optional<u16> WordStartBefore(std::span<const wchar_t> text, int from) {
    bool seenWord = false;
    for (int at = std::min<int>(from, static_cast<int>(text.size()) - 1); at >= 0; --at) {
        const bool word = IsWordChar(text[static_cast<size_t>(at)]);
        if (word) seenWord = true;
        if (!word && seenWord) return static_cast<u16>(at + 1);
    }
    return seenWord ? std::optional<u16>(0) : std::nullopt;
}

// The first word character that follows something else, from `from` on; a line that starts with one starts there.
std::optional<u16> NextWordStart(std::span<const wchar_t> text, size_t from, bool seenOther) {
    for (size_t at = from; at < text.size(); ++at) {
        if (!IsWordChar(text[at])) {
            seenOther = true;
        } else if (seenOther) {
            return static_cast<u16>(at);
        }
    }
    return std::nullopt;
}

// The caret to the previous shown line, its y going up by that line's height and stopping at the view's top.
bool CaretUpOneLine(Engine& engine, HorizontalStep& step) {
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, Direction::Backward)) return false;
    CaretToPlace(engine, place);
    EngineView& view = engine.View;
    const LineRef line = CaretLineOf(engine);
    const u16 height = line ? line->Height() : 0;
    if (view.CaretY < height) step.Repaint = true;
    view.CaretY = static_cast<u16>(view.CaretY >= height ? view.CaretY - height : 0);
    step.Line = LineChange::Previous;
    step.Placed = true;
    return true;
}

// The caret to the next shown line, its y going down while that line still ends inside the view.
bool CaretDownOneLine(Engine& engine, HorizontalStep& step) {
    EngineView& view = engine.View;
    const LineRef left = CaretLineOf(engine);
    const u16 oldHeight = left ? left->Height() : 0;
    LinePlace place = CaretPlaceOf(engine);
    if (!LineStepVisible(engine, place, Direction::Forward)) return false;
    CaretToPlace(engine, place);
    const LineRef line = CaretLineOf(engine);
    const int newHeight = line ? line->Height() : 0;
    const int visible = view.TextRect.bottom;
    if (view.CaretY + oldHeight + newHeight <= visible) {
        view.CaretY = static_cast<u16>(view.CaretY + oldHeight);
    } else {
        view.CaretY = static_cast<u16>(std::max(visible - newHeight, 0));
        step.Repaint = true;
    }
    step.Line = LineChange::Next;
    step.Placed = true;
    return true;
}

}  // namespace

HorizontalStep WordLeft(Engine& engine) {
    EngineView& view = engine.View;
    HorizontalStep step;
    int from = view.CaretColumn - 1;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return step;
        const bool atStart = line->Count == 0 || (view.CaretColumn == 0 && !IsObjectRun(view.CurRunType));
        if (atStart) from = -1;
    }
    for (;;) {
        std::optional<u16> start;
        u16 count = 0;
        {
            const LineRef line = CaretLineOf(engine);
            if (!line) return step;
            count = line->Count;
            const VMemView<wchar_t> text = LineTextOf(engine, *line);
            if (from >= 0) start = WordStartBefore(TextOf(text, *line), from);
        }
        if (start) {
            CaretToColumn(engine, *start, CaretCharacter::Ignore);
            return step;
        }
        // The first line holds no word start: the caret stays at the end of the last line it reached.
        if (!CaretUpOneLine(engine, step)) {
            CaretToColumn(engine, step.Line == LineChange::Same ? view.CaretColumn : count, CaretCharacter::Ignore);
            return step;
        }
        from = 0xFFFF;
    }
}

HorizontalStep WordRight(Engine& engine) {
    EngineView& view = engine.View;
    HorizontalStep step;
    {
        const LineRef line = CaretLineOf(engine);
        if (!line) return step;
        if (view.CaretColumn < line->Count) {
            const VMemView<wchar_t> text = LineTextOf(engine, *line);
            const std::optional<u16> next = NextWordStart(TextOf(text, *line), view.CaretColumn, false);
            const u16 end = line.Address().IsClosing() ? ReachableLength(line) : line->Count;
            CaretToColumn(engine, next.value_or(end), CaretCharacter::Ignore);
            return step;
        }
    }
    while (CaretDownOneLine(engine, step)) {
        std::optional<u16> start;
        {
            const LineRef line = CaretLineOf(engine);
            if (!line) return step;
            const VMemView<wchar_t> text = LineTextOf(engine, *line);
            const std::span<const wchar_t> chars = TextOf(text, *line);
            start = NextWordStart(chars.first(std::min<size_t>(chars.size(), ReachableLength(line))), 0, true);
        }
        if (start || view.CaretLineAddr().IsClosing()) {
            CaretToColumn(engine, start.value_or(0), CaretCharacter::Ignore);
            return step;
        }
    }
    CaretToColumn(engine, view.CaretColumn, CaretCharacter::Ignore);
    return step;
}

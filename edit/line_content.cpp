/*
 * Classifies a line's characters by the run they stand in, and inserts or removes them through the
 * slot functions of line_chars. Text and runs change in separate steps: LineTextInsert touches the
 * text alone, so LineFormatInserted, given the same column, blanks and characters, has to follow
 * before the runs match it again. LineRemoveChars and LinePad do both steps themselves, text
 * first.
 */
#include "edit/line_content.h"

#include <algorithm>

#include "base/scoped.h"
#include "core/document/line_storage.h"
#include "core/format/run_format.h"
#include "edit/line_chars.h"
#include "edit/line_limit.h"

namespace {

constexpr wchar_t kBlank = L' ';
constexpr wchar_t kTab = L'\t';

LineItem ItemOfObjectRun(wchar_t character) {
    return character == Placeholder::Picture ? LineItem::Object : LineItem::Anchor;
}

LineItem ItemOfTabRun(wchar_t character) {
    if (character == Placeholder::MarkOpen) return LineItem::MarkOpen;
    if (character == Placeholder::MarkClose) return LineItem::MarkClose;
    return LineItem::Text;
}

// The buffer for `count` characters; none at 0, when the old one goes.
bool ResizeText(Engine& engine, LineRef& line, u16 count) {
    if (count == 0) {
        VMemFree(engine.Heap, line->Text);
        // Cleared along with the free, so that a later LineOpenText finds None and allocates
        // instead of reading a freed block.
        line->Text = VHandle::None;
        return true;
    }
    const VHandle resized = TextBufAlloc(engine, line->Text, count);
    if (resized == VHandle::None) return false;
    line->Text = resized;
    return true;
}

// Gives the current format to `count` characters at `column` as runs of this type.
bool FormatStretch(Engine& engine, LineAddr at, u16 column, u16 count, RunType type) {
    // RunInsertFormatted is passed neither type nor column; both reach it through the view, which
    // is why LineFormatInserted saves them around its calls.
    engine.View.CurRunType = type;
    engine.View.CaretColumn = column;
    return RunInsertFormatted(engine, at, count);
}

}  // namespace

wchar_t LineCharAt(Engine& engine, const LineRec& line, u16 column) {
    if (column >= line.Count) return 0;
    const VMemView<wchar_t> text = LineTextOf(engine, line);
    return text && column < text.Span().size() ? text.Span()[column] : 0;
}

LineItem LineItemAt(Engine& engine, const LineRec& line, u16 column) {
    if (column >= line.Count) return LineItem::None;
    const wchar_t character = LineCharAt(engine, line, column);
    const RunType type = LineRunTypeAt(engine, line, column);
    if (IsObjectRun(type)) return ItemOfObjectRun(character);
    return type == RunType::Tab ? ItemOfTabRun(character) : LineItem::Text;
}

std::optional<u16> LineFindMark(Engine& engine, const LineRec& line, wchar_t mark, u16 from) {
    // Any mark other than MarkOpen is searched as MarkClose.
    const LineItem wanted = mark == Placeholder::MarkOpen ? LineItem::MarkOpen : LineItem::MarkClose;
    for (u32 column = from; column < line.Count; ++column) {
        if (LineItemAt(engine, line, static_cast<u16>(column)) == wanted) return static_cast<u16>(column);
    }
    return std::nullopt;
}

bool LineTextInsert(Engine& engine, LineAddr at, u16 column, std::wstring_view chars, u16 blanks) {
    const size_t added = blanks + chars.size();
    if (added == 0) return true;
    // The limit is checked before the cast: 70000 characters would otherwise become 4464 and pass
    // as a short insertion.
    if (added >= kLineTextLimit || !LineOpenText(engine, at, column, static_cast<u16>(added))) return false;
    LineFillText(engine, at, column, blanks, kBlank);
    LineWriteText(engine, at, static_cast<u16>(column + blanks), chars);
    return true;
}

bool LineRemoveChars(Engine& engine, LineAddr at, u16 column, u16 count) {
    {
        const LineRef line = LineAt(engine, at);
        if (!line || column + count > line->Count) return false;
    }
    if (count == 0) return true;
    // Count falls here, before the runs are shortened, so the record is fetched again below and
    // the buffer is sized to what is left. Taking 3 characters from a line of 3 leaves 0 and frees
    // it.
    LineCloseText(engine, at, column, count);
    if (!RunAdjustLength(engine, at, column, -static_cast<int>(count), HeightUpdate::Yes)) return false;
    LineRef line = LineAt(engine, at);
    return line && ResizeText(engine, line, line->Count);
}

bool LinePad(Engine& engine, LineAddr at, u16 column, u16 count) {
    if (count == 0) return true;
    return LineTextInsert(engine, at, column, {}, count) &&
           RunAdjustLength(engine, at, column, count, HeightUpdate::No);
}

void LineBlankChar(Engine& engine, LineAddr at, u16 column) {
    const LineRef line = LineAt(engine, at);
    const VMemView<wchar_t> text = line ? LineTextOf(engine, *line) : VMemView<wchar_t>();
    if (text && column < line->Count) text.Span()[column] = kBlank;
}

bool LineFormatInserted(Engine& engine, LineAddr at, u16 column, std::wstring_view chars, u16 blanks) {
    EngineView& view = engine.View;
    // Setting each to its own value changes nothing yet; it has the old one put back on every
    // return, the early ones included.
    const auto type = Override(view.CurRunType, view.CurRunType);
    const auto caret = Override(view.CaretColumn, view.CaretColumn);
    if (blanks > 0 || chars.empty()) {
        if (!FormatStretch(engine, at, column, blanks, RunType::Text)) return false;
        column = static_cast<u16>(column + blanks);
    }
    size_t from = 0;
    while (from < chars.size()) {
        const u16 place = static_cast<u16>(column + from);
        if (chars[from] == kTab) {
            if (!FormatStretch(engine, at, place, 1, RunType::Tab)) return false;
            ++from;
            continue;
        }
        // Without another tab, find gives npos and the stretch runs to the end. For column 3, two
        // blanks and "ab", tab, "c", the runs start at 3 (blanks), 5 (ab), 7 (tab) and 8 (c).
        const size_t end = std::min(chars.find(kTab, from), chars.size());
        if (!FormatStretch(engine, at, place, static_cast<u16>(end - from), RunType::Text)) return false;
        from = end;
    }
    return true;
}

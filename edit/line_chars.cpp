/*
 * Opens a slot in a line's text by shifting the tail right, fills it, or closes it again by
 * shifting the tail back. The slot has to be opened first: writing and filling check no bounds and
 * leave Count alone. Closing lowers Count but keeps the buffer at its size.
 */
#include "edit/line_chars.h"

#include <algorithm>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "edit/typing_rules.h"

bool LineOpenText(Engine& engine, LineAddr at, u16 offset, u16 count) {
    LineRef line = LineAt(engine, at);
    const u32 needed = u32{line->Count} + count;
    if (needed > kLineCapacity || offset > line->Count) return false;
    if (line->Text == VHandle::None || needed > LineTextOf(engine, *line).Span().size()) {
        const VHandle grown = TextBufAlloc(engine, line->Text, static_cast<u16>(needed));
        if (grown == VHandle::None) return false;
        line->Text = grown;
    }
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    // With Count 5, offset 2 and count 3, needed is 8: characters 2 to 4 move to 5 to 7, last one
    // first because the ranges may overlap. The slot keeps its old characters until the caller
    // writes it.
    const std::span<wchar_t> chars = text.Span().first(needed);
    std::copy_backward(chars.begin() + offset, chars.end() - count, chars.end());
    line->Count = static_cast<u16>(needed);
    return true;
}

void LineWriteText(Engine& engine, LineAddr at, u16 offset, std::wstring_view characters) {
    const LineRef line = LineAt(engine, at);
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    std::ranges::copy(characters, text.Span().begin() + offset);
}

void LineFillText(Engine& engine, LineAddr at, u16 offset, u16 count, wchar_t character) {
    const LineRef line = LineAt(engine, at);
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    std::fill_n(text.Span().begin() + offset, count, character);
}

void LineCloseText(Engine& engine, LineAddr at, u16 offset, u16 count) {
    LineRef line = LineAt(engine, at);
    const VMemView<wchar_t> text = LineTextOf(engine, *line);
    const std::span<wchar_t> chars = text.Span().first(line->Count);
    std::copy(chars.begin() + offset + count, chars.end(), chars.begin() + offset);
    line->Count = static_cast<u16>(line->Count - count);
}

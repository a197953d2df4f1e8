#include "view/paint_wrapped_text.h"

#include <algorithm>

#include "base/host_memory.h"
#include "core/fonts/char_width.h"
#include "view/paint_primitives.h"

namespace {

constexpr wchar_t kCarriageReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';
constexpr wchar_t kParagraphSign = 0x00B6;

struct Span {
    size_t End = 0;   // after the last character drawn
    size_t Next = 0;  // where the next line starts
    bool EndsAtReturn = false;
};

// The line that starts at `start`: up to a CR, or as far as the wrap width allows.
Span NextSpan(CharWidths& widths, std::span<const wchar_t> text, size_t start, int wrapWidth) {
    int width = 0;
    size_t breakAfter = 0;  // after the last blank or hyphen; 0 for none
    for (size_t index = start; index < text.size(); ++index) {
        const wchar_t character = text[index];
        if (character == kCarriageReturn) {
            const size_t next = index + 1;
            const bool feed = next < text.size() && text[next] == kLineFeed;
            return {index, feed ? next + 1 : next, true};
        }
        if (character == kLineFeed) continue;
        if (character == L' ') {
            breakAfter = index + 1;
            continue;
        }
        const int advance = widths.Width(FontSide::Device, character);
        if (wrapWidth > 0 && width + advance > wrapWidth && index > start) {
            const size_t end = breakAfter ? breakAfter : index;
            return {end, end, false};
        }
        width += advance;
        if (character == L'-') breakAfter = index + 1;
    }
    return {text.size(), text.size(), false};
}

int ScreenWidth(CharWidths& widths, std::span<const wchar_t> text) {
    int width = 0;
    for (const wchar_t character : text) width += widths.Width(FontSide::Screen, character);
    return width;
}

// The line's characters as they are drawn: without line feeds, and with the CR that ends it shown as a pilcrow while
// returns are visible.
std::span<const wchar_t> LineText(const Engine& engine, HostVector<wchar_t>& copy, std::span<const wchar_t> text,
                                  size_t start, const Span& span) {
    const std::span<const wchar_t> line = text.subspan(start, span.End - start);
    const bool mark = span.EndsAtReturn && engine.View.DisplayFlags.Has(DisplayFlag::ShowParagraphs);
    if (!mark) return WithoutLineFeeds(copy, line);
    if (!copy.Resize(line.size() + 1)) return line;
    wchar_t* end = std::ranges::remove_copy(line, copy.begin(), kLineFeed).out;
    *end++ = kParagraphSign;
    return {copy.begin(), end};
}

}  // namespace

std::span<const wchar_t> WithoutLineFeeds(HostVector<wchar_t>& copy, std::span<const wchar_t> text) {
    if (std::ranges::find(text, kLineFeed) == text.end() || !copy.Resize(text.size())) return text;
    return {copy.begin(), std::ranges::remove_copy(text, copy.begin(), kLineFeed).out};
}

int DrawWrappedText(Engine& engine, HDC dc, const WrappedText& field, std::span<const wchar_t> text) {
    CharWidths widths(engine, field.Font);
    HostVector<wchar_t> copy;
    UINT options = field.Options;
    POINT at = field.At;
    int lines = 0;
    // A text without characters is one empty line, which still fills the box when the first line does.
    size_t start = 0;
    do {
        const Span span = NextSpan(widths, text, start, field.WrapWidth);
        const std::span<const wchar_t> line = LineText(engine, copy, text, start, span);
        const int x = field.RightAligned ? at.x + field.FieldWidth - ScreenWidth(widths, line) : at.x;
        if (field.Gray) {
            DrawGrayText(dc, {x, at.y}, options, field.Clip, line);
        } else {
            ExtTextOutW(dc, x, at.y, options, &field.Clip, line.data(), static_cast<UINT>(line.size()), nullptr);
        }
        at.y += field.LineHeight;
        options &= ~static_cast<UINT>(ETO_OPAQUE);
        start = span.Next;
        ++lines;
    } while (start < text.size());
    return lines;
}

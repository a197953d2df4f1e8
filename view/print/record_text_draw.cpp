// Text records on the output DC: one line at the record's place with its advance widths, or the lines of a wrapped
// field one below the other.
#include <algorithm>

#include "base/gdi.h"
#include "base/host_memory.h"
#include "include/host_shared.h"
#include "view/print/record_items.h"
#include "view/print/record_parts.h"

namespace {

constexpr wchar_t kCarriageReturn = L'\r';
constexpr wchar_t kLineFeed = L'\n';
constexpr wchar_t kSubstituteFace[] = L"Small Fonts";
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Where one wrapped line ends, and where the next begins.
struct LineEnd {
    size_t End = 0;
    size_t Next = 0;
};

// The line from `start`: up to a CR, which the next line starts after together with its LF, or up to the character
// that would carry it past the wrap width, after the last blank or hyphen before it. A line takes at least one
// character, so that one wider than the wrap width cannot hold the text up.
LineEnd NextLineEnd(std::span<const wchar_t> text, const i32* advances, size_t start, i32 wrapWidth) {
    i64 width = 0;
    size_t breakAfter = 0;
    for (size_t index = start; index < text.size(); ++index) {
        const wchar_t character = text[index];
        if (character == kCarriageReturn) {
            const size_t next = index + 1;
            return {index, next < text.size() && text[next] == kLineFeed ? next + 1 : next};
        }
        if (character == kLineFeed) continue;
        if (width + advances[index] > wrapWidth && index > start) {
            const size_t end = breakAfter ? breakAfter : index;
            return {end, end};
        }
        width += advances[index];
        if (character == L' ' || character == L'-') breakAfter = index + 1;
    }
    return {text.size(), text.size()};
}

// A line's characters and widths without its line feeds, which take no room.
struct DrawnLine {
    HostVector<wchar_t> Chars;
    HostVector<INT> Advances;
    i64 Width = 0;
};

bool CollectLine(DrawnLine& line, std::span<const wchar_t> text, const i32* advances, size_t start, size_t end) {
    line.Chars.Clear();
    line.Advances.Clear();
    line.Width = 0;
    for (size_t index = start; index < end; ++index) {
        if (text[index] == kLineFeed) continue;
        if (!line.Chars.Append(text[index]) || !line.Advances.Append(advances[index])) return false;
        line.Width += advances[index];
    }
    return true;
}

// The font the device really made for the record is larger than was asked: the same height in a face that has small
// sizes, or null when none is needed.
UniqueFont SubstituteFont(HDC dc, HFONT font) {
    LOGFONTW asked{};
    TEXTMETRICW made{};
    if (!font || !GetObjectW(font, sizeof(asked), &asked) || !GetTextMetricsW(dc, &made)) return {};
    if (std::abs(asked.lfHeight) >= made.tmHeight - made.tmInternalLeading) return {};
    std::ranges::fill(asked.lfFaceName, L'\0');
    std::ranges::copy(std::wstring_view(kSubstituteFace), asked.lfFaceName);
    return UniqueFont(HostShrCreateFontIndirect(&asked));
}

COLORREF RecordColor(const Engine& engine, u8 index) {
    return index < engine.Doc.ColorCount() ? engine.Doc.Colors[index] : kBlack;
}

i32 TextLineHeight(HDC dc) {
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc, &metrics)) return 0;
    return metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading;
}

}  // namespace

void LineTextOutRuns(HDC dc, const WrappedRun& layout, std::span<const wchar_t> text, const i32* advances) {
    const auto count = [](size_t size) { return static_cast<UINT>(size); };
    if (!advances) {
        ExtTextOutW(dc, layout.At.x, layout.At.y, 0, nullptr, text.data(), count(text.size()), nullptr);
        return;
    }
    // Without a wrap width there is nothing to align the lines to.
    const bool right = layout.Mode == RecordWrap::WrappedRight && layout.WrapWidth != kNoWrapWidth;
    DrawnLine line;
    i64 y = layout.At.y;
    size_t start = 0;
    do {
        const LineEnd end = NextLineEnd(text, advances, start, layout.WrapWidth);
        if (!CollectLine(line, text, advances, start, end.End)) return;
        const i64 x = right ? i64{layout.At.x} + layout.WrapWidth - line.Width : layout.At.x;
        ExtTextOutW(dc, static_cast<int>(x), static_cast<int>(y), 0, nullptr, line.Chars.data(),
                    count(line.Chars.size()), line.Advances.data());
        y += layout.LineHeight;
        start = end.Next;
    } while (start < text.size());
}

void TextRecordDraw(Engine& engine, const PageRecord& record) {
    if (record.Width < 1 || record.Count == 0) return;
    const HDC dc = record.Target;
    const GdiSelection font = SelectInto(dc, record.Handle);
    const UniqueFont substitute = SubstituteFont(dc, static_cast<HFONT>(record.Handle));
    const GdiSelection substituted = SelectInto(dc, substitute.Get());
    const COLORREF previous = SetTextColor(dc, RecordColor(engine, record.Color));
    const wchar_t* chars = record.Chars;
    const std::span<const wchar_t> text(chars, record.Count);
    const POINT at{record.Body.left + record.X, record.Body.top + record.Y + record.OffsetY};
    if (static_cast<RecordWrap>(record.WrapMode) == RecordWrap::SingleLine) {
        ExtTextOutW(dc, at.x, at.y, 0, nullptr, text.data(), record.Count, record.Advances);
    } else {
        LineTextOutRuns(dc,
                        {.Mode = static_cast<RecordWrap>(record.WrapMode),
                         .WrapWidth = record.WrapWidth,
                         .At = at,
                         .LineHeight = TextLineHeight(dc)},
                        text, record.Advances);
    }
    SetTextColor(dc, previous);
}

#include "host/wrappers/format.h"

#include <algorithm>

#include "base/flags.h"
#include "base/global_memory.h"
#include "host/wrappers/engine_request.h"
#include "include/engine/format_messages.h"
#include "include/engine/view_messages.h"
#include "include/font_param.h"
#include "include/tab_table.h"

namespace {

constexpr WPARAM kStylesUnchanged = 255;
constexpr LPARAM kColorUnchanged = -1;

// The engine answers a paragraph's format in the low 16 bits.
int LowWordAnswer(HWND window, UINT message) {
    return WithControl(window, kRequestRefused,
                       [message](const RtcControl& control) { return LOWORD(SendEngine(control, message)); });
}

// The caret paragraph's tab stops and indents, copied out of the block that the engine made for the caller.
struct ParagraphTabs {
    ParaTabBlock Block{};
    size_t Count = 0;  // the stops held, however many the block's count claims

    std::span<TabStop> Stops() { return {Block.Stops, Count}; }
};

std::optional<ParagraphTabs> CaretParagraphTabs(const RtcControl& control) {
    HGLOBAL handle = nullptr;
    SendEngine(control, WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&handle));
    const UniqueGlobal owner(handle);
    const GlobalView<const u8> bytes(owner.Get());
    constexpr size_t kHead = offsetof(ParaTabBlock, Stops);
    if (bytes.Span().size() < kHead) return std::nullopt;
    ParagraphTabs tabs;
    const std::span<const u8> held = bytes.Span().first(std::min(bytes.Span().size(), sizeof tabs.Block));
    std::ranges::copy(held, reinterpret_cast<u8*>(&tabs.Block));
    tabs.Count = std::min<size_t>(tabs.Block.Count, (held.size() - kHead) / sizeof(TabStop));
    return tabs;
}

std::optional<TabKind> MarkerOf(ParaSetting kind) {
    switch (kind) {
    case ParaSetting::RightIndent: return TabKind::RightIndent;
    case ParaSetting::LeftIndent: return TabKind::LeftIndent;
    case ParaSetting::FirstLineIndent: return TabKind::FirstLineIndent;
    case ParaSetting::None: break;
    }
    return std::nullopt;
}

// An indent's marker in a paragraph's block, and the left indent that a first-line indent counts from.
struct IndentMarker {
    TabStop* Marker = nullptr;
    i32 LeftIndent = 0;
};

// Whether it stands before or after the marker, the first left indent of the block is the paragraph's.
IndentMarker FindMarker(std::span<TabStop> stops, ParaSetting kind) {
    const std::optional<TabKind> wanted = MarkerOf(kind);
    if (!wanted) return {};
    const auto marker = std::ranges::find(stops, *wanted, &TabStop::Kind);
    if (marker == stops.end()) return {};
    const auto left = std::ranges::find(stops, TabKind::LeftIndent, &TabStop::Kind);
    // The block is packed: its positions are read by value, never bound to a reference.
    return {&*marker, left != stops.end() ? i32{left->Units} : 0};
}

// A right indent counts from the text's right edge, a first-line indent from the left indent.
void WriteIndent(std::span<TabStop> stops, ParaSetting kind, i32 width, i32 value) {
    const IndentMarker found = FindMarker(stops, kind);
    if (!found.Marker) return;
    switch (kind) {
    case ParaSetting::RightIndent: found.Marker->Units = width - value; break;
    case ParaSetting::FirstLineIndent: found.Marker->Units = found.LeftIndent + value; break;
    default: found.Marker->Units = value; break;
    }
}

i32 TextWidth(const RtcControl& control) {
    return LOWORD(SendEngine(control, WLM_GETTEXTAREA));
}

}  // namespace

int RtcGetAlignment(HWND window) {
    return LowWordAnswer(window, WLM_GETALIGNMENT);
}

int RtcSetAlignment(HWND window, int alignment) {
    return EngineRequest(window, 1, WLM_SETALIGNMENT, static_cast<WPARAM>(alignment));
}

int RtcGetSpacing(HWND window) {
    return LowWordAnswer(window, WLM_GETSPACING);
}

int RtcSetSpacing(HWND window, int spacing) {
    return EngineRequest(window, 1, WLM_SETSPACING, static_cast<WPARAM>(spacing));
}

int RtcHasStyle(HWND window, CharStyle style) {
    return WithControl(window, kRequestRefused, [style](const RtcControl& control) {
        const auto styles = Flags<CharStyle>::FromBits(static_cast<u8>(SendEngine(control, WLM_GETCHARSTYLE)));
        return styles.Has(style) ? 1 : 0;
    });
}

COLORREF RtcGetTextColor(HWND window) {
    return static_cast<COLORREF>(WithControl(window, kRequestRefused, [](const RtcControl& control) {
        FontParam format{};
        SendEngine(control, WLM_GETDISPLAYCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&format));
        return static_cast<int>(format.Color);
    }));
}

int RtcSetTextColor(HWND window, COLORREF color) {
    return EngineRequest(window, 1, WLM_SETCHARSTYLE, kStylesUnchanged, static_cast<LPARAM>(color));
}

int RtcSetTextStyle(HWND window, const TextStyles& styles) {
    Flags<CharStyle> bits;
    bits.Set(CharStyle::Bold, styles.Bold);
    bits.Set(CharStyle::Underline, styles.Underline);
    bits.Set(CharStyle::Italic, styles.Italic);
    bits.Set(CharStyle::StrikeOut, styles.Strikeout);
    bits.Set(CharStyle::Subscript, styles.Subscript);
    bits.Set(CharStyle::Superscript, styles.Superscript);
    return EngineRequest(window, 1, WLM_SETCHARSTYLE, bits.Bits(), kColorUnchanged);
}

i32 RtcGetParaSetting(HWND window, ParaSetting kind) {
    return WithControl(window, kRequestRefused, [kind](const RtcControl& control) {
        const i32 width = TextWidth(control);
        std::optional<ParagraphTabs> tabs = CaretParagraphTabs(control);
        const IndentMarker found = tabs ? FindMarker(tabs->Stops(), kind) : IndentMarker{};
        if (!found.Marker) return 0;
        switch (kind) {
        case ParaSetting::RightIndent: return width - found.Marker->Units;
        case ParaSetting::FirstLineIndent: return found.Marker->Units - found.LeftIndent;
        default: return found.Marker->Units;
        }
    });
}

int RtcSetParaSetting(HWND window, ParaSetting kind, i32 value) {
    return WithControl(window, kRequestRefused, [kind, value](const RtcControl& control) {
        const i32 width = TextWidth(control);
        std::optional<ParagraphTabs> tabs = CaretParagraphTabs(control);
        if (!tabs) return 1;
        // The block goes back even when it lacks the indent: the selected paragraphs then take the caret
        // paragraph's stops and indents as they are.
        WriteIndent(tabs->Stops(), kind, width, value);
        SendEngine(control, WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&tabs->Block));
        return 1;
    });
}

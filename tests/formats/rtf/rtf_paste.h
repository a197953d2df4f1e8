// RTF pasted into an engine window as a host pastes it, and what the document then holds.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/global_memory.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/format_messages.h"
#include "include/tab_table.h"
#include "tests/view/engine_window.h"

// The text in a global block, UTF-16 and terminated, handed over by WLM_PASTERTF; the block stays the caller's.
inline LRESULT PasteRtf(const EngineWindow& engine, std::wstring_view rtf) {
    std::wstring terminated(rtf);
    const UniqueGlobal block = GlobalCopyOf(std::span<const wchar_t>(terminated.c_str(), terminated.size() + 1));
    REQUIRE(block);
    return engine.Send(WLM_PASTERTF, 0, reinterpret_cast<LPARAM>(block.Get()));
}

inline std::wstring DocumentText(const EngineWindow& engine) {
    std::wstring text(static_cast<size_t>(engine.Send(WM_GETTEXTLENGTH)) + 1, L'\0');
    engine.Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

// The format that the caret takes on the character before `column` of `line`.
struct CaretFormatAt {
    LRESULT Style = 0;
    LRESULT Color = 0;
    LRESULT Font = 0;
};

inline CaretFormatAt FormatBefore(const EngineWindow& engine, u16 column, u32 line = 0) {
    REQUIRE(engine.Send(WLM_SETCARETPOS, column, static_cast<LPARAM>(line)));
    return {engine.Send(WLM_GETCHARSTYLE), engine.Send(WLM_GETCOLORINDEX), engine.Send(WLM_GETCURFONTINDEX)};
}

// A stop or indent marker of a paragraph, as WLM_GETPARATABS reports it.
struct ParaStop {
    TabKind Kind;
    int Units;

    bool operator==(const ParaStop&) const = default;
};

// The stops and indent markers of the paragraph of `line`, in their order.
inline std::vector<ParaStop> ParaStopsOf(const EngineWindow& engine, u32 line) {
    REQUIRE(engine.Send(WLM_SETCARETPOS, 0, static_cast<LPARAM>(line)));
    HGLOBAL block = nullptr;
    REQUIRE(engine.Send(WLM_GETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    std::vector<ParaStop> stops;
    if (const GlobalView<const u8> bytes(block); bytes) {
        // The block's stops lie at 2-byte offsets, so each is copied out.
        for (size_t index = 0; index < bytes.Span()[0]; ++index) {
            TabStop stop{};
            memcpy(&stop, bytes.Span().data() + offsetof(ParaTabBlock, Stops) + index * sizeof(TabStop), sizeof stop);
            stops.push_back({stop.Kind, stop.Units});
        }
    }
    GlobalFree(block);
    return stops;
}

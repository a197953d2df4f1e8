// RTF pasted into an engine window as a host pastes it, and what the document then holds.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "base/global_memory.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/format_messages.h"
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

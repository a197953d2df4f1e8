// What the tests of the native readers share: images handed to an engine window, and its document read back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/global_memory.h"
#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "include/engine/caret_messages.h"
#include "include/engine/document_messages.h"
#include "include/engine/text_messages.h"
#include "tests/formats/native/native_bytes.h"
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

using Bytes = std::vector<u8>;
using Texts = std::vector<std::wstring>;
using RunList = std::vector<std::pair<u16, u16>>;

namespace doctest {
template <>
struct StringMaker<RunList> {
    static String convert(const RunList& runs) {
        std::string text;
        for (const auto& [type, length] : runs) text += "{" + std::to_string(type) + "," + std::to_string(length) + "}";
        return text.c_str();
    }
};
}  // namespace doctest

inline LRESULT SendImage(EngineWindow& window, UINT message, const Bytes& bytes) {
    const UniqueGlobal image = GlobalCopyOf(std::span<const u8>(bytes), 1);
    return window.Send(message, 0, reinterpret_cast<LPARAM>(image.Get()));
}

inline LRESULT Load(EngineWindow& window, const Bytes& bytes) {
    return SendImage(window, WLM_LOADPART, bytes);
}

inline LRESULT Insert(EngineWindow& window, const Bytes& bytes) {
    return SendImage(window, WLM_INSERTDOCEX, bytes);
}

// Every line's characters, the closing line's without its end mark.
inline Texts LineTexts(Engine& engine) {
    Texts texts;
    for (LineRef& line : AllLines(engine)) {
        const VMemView<wchar_t> text = LineTextOf(engine, *line);
        std::wstring chars(text.Span().data(), std::min<size_t>(line->Count, text.Span().size()));
        if (line.Address().IsClosing() && !chars.empty()) chars.pop_back();
        texts.push_back(chars);
    }
    return texts;
}

inline Texts LinesOf(EngineWindow& window) {
    HeldRow row(window.Window());
    CHECK(CheckDocument(*row) == "");
    return LineTexts(*row);
}

// The line at `index`, counted from the first.
inline LineRef LineNumber(Engine& engine, size_t index) {
    size_t at = 0;
    for (LineRef& line : AllLines(engine)) {
        if (at++ == index) return std::move(line);
    }
    return {};
}

// The runs of a line, by type and length.
inline RunList RunsOfLine(Engine& engine, size_t index) {
    RunList runs;
    const LineRef line = LineNumber(engine, index);
    if (!line) return runs;
    for (RunRef& run : RunsOf(engine, *line)) runs.emplace_back(static_cast<u16>(run->Type), run->Length);
    return runs;
}

// The window holds the text with the caret at a column of its first line.
inline void PutText(EngineWindow& window, const wchar_t* text, WPARAM column) {
    window.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text));
    window.Send(WLM_SETCARETPOS, column, 0);
    window.TakeCodes();
}

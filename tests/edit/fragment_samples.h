// Documents that copies and pastes are tested on, made through the engine's messages.
#pragma once

#include <doctest/doctest.h>

#include <utility>

#include "include/font_param.h"
#include "tests/view/engine_window.h"

// Two lines in three fonts: the default, then one for each line, "ab" in Courier New and "cd" in Times New Roman.
inline void WriteInThreeFonts(const EngineWindow& engine) {
    for (const auto& [face, text] : {std::pair{L"Courier New", L"ab"}, std::pair{L"Times New Roman", L"\rcd"}}) {
        FontParam font{};
        lstrcpyW(font.Font.lfFaceName, face);
        REQUIRE(engine.Send(WLM_SETCHARFORMATEX, static_cast<WPARAM>(FormatPart::Face),
                            reinterpret_cast<LPARAM>(&font)) == 1);
        REQUIRE(engine.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text)) == 1);
    }
}

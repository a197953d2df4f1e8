// A control with a document of numbered pages, and a record of each page that its print job has the engine output.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <vector>

#include "include/control_messages.h"
#include "include/engine/caret_messages.h"
#include "include/engine/page_messages.h"
#include "include/print_blocks.h"
#include "include/print_spec.h"
#include "tests/host/exports/host_editor.h"

// "page 1" to "page <count>", each line on a page of its own.
inline void MakePages(HWND engine, int count) {
    for (int page = 1; page <= count; ++page) {
        if (page > 1) REQUIRE(SendMessageW(engine, WLM_BREAKATLINEEND, 0, 0));
        const std::wstring line = L"page " + std::to_wstring(page);
        REQUIRE(SendMessageW(engine, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())));
    }
    // A page break ends the caret's line.
    for (int line = 0; line + 1 < count; ++line) {
        REQUIRE(SendMessageW(engine, WLM_SETCARETPOS, 0, line));
        REQUIRE(SendMessageW(engine, WLM_TOGGLEPAGEBREAK, 0, 0) == 1);
    }
}

// Every page of a PostScript job starts with this comment.
inline int PageMarkers(const std::string& postScript) {
    int count = 0;
    for (size_t at = 0; (at = postScript.find("%%Page:", at)) != std::string::npos; at += 7) ++count;
    return count;
}

inline LRESULT PrintWith(HWND control, RtcPrintSpec print) {
    return SendMessageW(control, RCM_PRINT, 0, reinterpret_cast<LPARAM>(&print));
}

struct PrintingControl : HostEditor {
    using HostEditor::HostEditor;

    void MakePages(int count) const { ::MakePages(Engine(), count); }
    LRESULT Print(const RtcPrintSpec& print) const { return PrintWith(Window, print); }
};

// The page of every range that reaches the engine to be output, in order. `during` runs before the engine outputs it.
class PageWatch {
public:
    using During = std::function<void(u16 page)>;

    explicit PageWatch(HWND engine, During during = {})
        : intercept_(engine, [this, during](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
              constexpr WPARAM kRange = 5;
              if (message != WLM_PRINT || wParam != kRange || !lParam) return std::nullopt;
              const auto& block = *reinterpret_cast<const PrintPageBlock*>(lParam);
              CHECK(block.FirstPage == block.LastPage);
              pages_.push_back(block.FirstPage);
              if (during) during(block.FirstPage);
              return std::nullopt;
          }) {}

    const std::vector<int>& Pages() const { return pages_; }

private:
    std::vector<int> pages_;
    Intercept intercept_;
};

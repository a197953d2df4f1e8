// An engine window whose document the test builds line by line, for the scrolling and the mouse: lines of one text
// run in the default font, each of a chosen height, and the caret placed on one of them.
#pragma once

#include <string>
#include <vector>

#include "core/engine/engine.h"
#include "edit/selection_highlight.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

class DocWindow {
public:
    explicit DocWindow(DWORD style = WS_VSCROLL | WS_HSCROLL);

    HWND Window() const { return window_.Window(); }
    ParentWindow& Parent() { return window_.Parent(); }
    Codes TakeCodes() { return window_.TakeCodes(); }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return window_.Send(message, wParam, lParam);
    }

    Engine& Row() { return row_; }
    EngineView& View() { return row_.View; }

    // `count` lines of `text` in front of the closing line, each `height` pixels high; the closing line takes that
    // height too. Lines[i] is the line with index i.
    void AddLines(u32 count, u16 height, const std::wstring& text = L"some text here");
    // The caret on a line and column, at y in the view, with its x.
    void PutCaret(u32 index, u16 column = 0, u16 y = 0);
    // The screen x of a column on a line, as the view places it.
    int XOf(u32 index, u16 column);

    std::vector<LineAddr> Lines;

private:
    EngineWindow window_;
    HeldInstance instance_;
    Engine row_;
};

// Counts the WM_PAINT messages that a window receives while it lives.
class PaintCounter {
public:
    explicit PaintCounter(HWND window);
    ~PaintCounter();
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int Take();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_;
    WNDPROC previous_;
};

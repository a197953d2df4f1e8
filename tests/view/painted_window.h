// An engine window whose document a test builds line by line, painted by the library's painter, with pixels to read.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/document/records.h"
#include "include/tab_table.h"
#include "tests/support/document_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

// A line as a test describes it: its text, its runs (one text run over all of it when none are given), its flags
// and its alignment.
struct LineSpec {
    std::wstring Text;
    std::vector<RunSpec> Runs;
    Flags<LineFlag> Flags{LineFlag::ParagraphEnd};
    Alignment Align = Alignment::Left;
    std::vector<TabStop> Tabs;
};

class PaintedWindow {
public:
    explicit PaintedWindow(SIZE size = {400, 300});
    PaintedWindow(const PaintedWindow&) = delete;
    PaintedWindow& operator=(const PaintedWindow&) = delete;

    HWND Window() const { return engine_.Window(); }
    EngineWindow& Control() { return engine_; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return engine_.Send(message, wParam, lParam);
    }

    // A font of the document by face, quarter points and style variant.
    u16 Font(const wchar_t* face, u16 quarterPoints, Flags<CharStyle> variant = {});

    // The document's lines become these, in front of its closing line, measured, with the caret on the first.
    void SetLines(const std::vector<LineSpec>& lines);
    LineAddr LineOfIndex(u32 index);

    // Runs `change` on the held engine, then paints what is invalid.
    template <typename Change>
    void With(Change change) {
        {
            const HeldInstance instance(Window());
            Engine row = EngineOf(Window(), *instance);
            change(row);
        }
        UpdateWindow(Window());
    }

    // The pixels as they are now, and after the whole window has been invalidated and painted again.
    Snapshot Pixels() const { return Snapshot(Window()); }
    Snapshot FullRepaint() const;

private:
    EngineWindow engine_;
};

// The screen width of the text in the document's font.
int TextWidth(PaintedWindow& window, u16 font, std::wstring_view text);

// The pixels of the window after partial repaints equal those of a full repaint.
void CheckSameAsFullRepaint(const PaintedWindow& window);

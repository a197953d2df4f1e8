// The record of one open print preview, and how its windows reach it and the engine behind it.
//
// The frame and the page window keep the engine window's instance handle in their first word and the preview's block
// in their second; the panel keeps both as window properties. The block is a movable global, locked only for as long
// as a step reads or writes it, never across a message to the engine or a page being drawn.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "base/global_memory.h"
#include "include/print_blocks.h"
#include "view/engine_instance.h"

// The panel's values, in document units, in the order the block keeps them.
enum class PanelValue : u8 { PageWidth, PageHeight, LeftMargin, TopMargin, RightMargin, BottomMargin };
constexpr size_t kPanelValueCount = 6;

// The button bitmaps: previous page, shown enabled and disabled, then next page.
constexpr size_t kButtonBitmapCount = 4;

struct PreviewBlock {
    HWND Panel;
    HWND Monitor;
    HFONT PanelFont;
    u16 PanelHeight;  // the panel's bottom and right edge in the frame, plus one
    u16 PanelWidth;
    std::array<u16, kPanelValueCount> Values;
    u32 Refresh;  // 1: the values are to be read from the engine before the page is drawn next
    std::array<HBITMAP, kButtonBitmapCount> Bitmaps;
    DLGPROC PanelProc;
    PreviewPageOutput Output;
    PrintPageBlock Page;  // the page shown, drawn on the page window's DC

    u16& Value(PanelValue which) { return Values[static_cast<size_t>(which)]; }
};

using PreviewView = GlobalView<PreviewBlock>;

// What the frame hands its panel and its page window when it makes them.
struct PreviewHandles {
    HGLOBAL Instance;
    HGLOBAL Block;
};

constexpr int kInstanceWord = 0;
constexpr int kBlockWord = sizeof(LONG_PTR);

inline HGLOBAL PreviewInstanceOf(HWND window) {
    return reinterpret_cast<HGLOBAL>(GetWindowLongPtrW(window, kInstanceWord));
}

inline HGLOBAL PreviewBlockOf(HWND window) {
    return reinterpret_cast<HGLOBAL>(GetWindowLongPtrW(window, kBlockWord));
}

inline void PreviewStoreHandles(HWND window, const PreviewHandles& handles) {
    SetWindowLongPtrW(window, kInstanceWord, reinterpret_cast<LONG_PTR>(handles.Instance));
    SetWindowLongPtrW(window, kBlockWord, reinterpret_cast<LONG_PTR>(handles.Block));
}

// The engine window behind a preview, held as one of its own messages holds it, so that it outlives whatever the
// preview sends it meanwhile.
class PreviewEngine {
public:
    explicit PreviewEngine(HGLOBAL block) : hold_(block) {
        if (!hold_ || hold_->Destroyed || !hold_->View.HasDocument) return;
        EngineInstance& held = *hold_;
        held.HeapInUse();
        row_.emplace(held.Window, held.View, held.Doc, held.Selection, held.Find);
    }
    PreviewEngine(const PreviewEngine&) = delete;
    PreviewEngine& operator=(const PreviewEngine&) = delete;

    explicit operator bool() const { return row_.has_value(); }
    Engine& operator*() { return *row_; }
    Engine* operator->() { return &*row_; }

private:
    InstanceHold hold_;
    std::optional<Engine> row_;
};

// Measuring one run of a line, on the screen and on the reference device at once. Line breaking decides on device
// widths, so that screen and paper break alike; caret placement, hit testing and painting use screen widths.
//
// A run is measured in one of the modes below. Text runs measure their characters, a tab run measures up to its stop,
// line graphics, pictures and objects are one character as wide as their record, and an input field is one character
// as wide as the text it shows or as its record says.
#pragma once

#include <optional>
#include <span>

#include "core/document/records.h"
#include "core/engine/engine.h"
#include "core/fonts/char_width.h"
#include "core/fonts/font_rec.h"
#include "include/integers.h"
#include "include/tab_table.h"

enum class MeasureMode : u8 {
    Span = 0,   // the widths of the first characters, up to the count limit
    Paint = 1,  // each character's screen width into the document's width buffer, while the screen x is in the limit
    // The characters before a screen x, the one that reaches it included. Past the text of the line's last run each
    // position counts as a blank, except that HitTest stops at the end of the document.
    HitTest = 2,
    HitTestExact = 3,
    PullUp = 4,       // how much of a line's start fits into the room the line before left
    Fit = 8,          // how much of a line fits before the device limit
    DecimalTab = 64,  // the widths, and where the text aligns at a decimal tab
};

constexpr u16 kNoCountLimit = 0xFFFF;
// The break position of DecimalTab mode when the run has no alignment point.
constexpr u16 kNoAlignmentPoint = 0xFFFF;

// What a run is measured against. The line's text and tab stops are locked by the caller.
struct RunMeasureRequest {
    LineAddr LineAt;  // the closing line is the document's last
    const LineRec& Line;
    std::span<const wchar_t> Text;
    std::span<const TabStop> Stops;
    const RunRec& Run;
    u16 RunStart = 0;  // the line index of the run's first character
    PixelPair Start;   // where the run starts, the line's indent included
    u16 CountLimit = kNoCountLimit;
    int WidthLimit = 0;  // an x: on the screen for painting and hit tests, on the device for fitting
    MeasureMode Mode = MeasureMode::Span;
    bool Stop = false;      // the stop flag as the run before left it
    PixelPair MarkerExtra;  // added to a tab that takes a text-area start marker to its stop
};

struct RunMeasurement {
    PixelPair Width;
    u16 Count = 0;
    // In the fitting modes, one more than the run index of the first character that may begin the next line; 0 for
    // none. In DecimalTab mode, the run index of the alignment point, or kNoAlignmentPoint.
    u16 Break = 0;
    // In the fitting modes, the run index of the character that took the device x to the limit, when one did. Fit
    // mode counts a run's first character even when it is that one, so the count alone does not tell.
    std::optional<u16> LimitAt;
    bool Stop = false;
    // DecimalTab mode: the widths before the alignment point, and whether a separator made it rather than a digit.
    PixelPair BeforePoint;
    bool SeparatorFound = false;
};

RunMeasurement RunMeasure(Engine& engine, const RunMeasureRequest& request);

// A text run, on the widths of its font.
RunMeasurement TextRunMeasure(Engine& engine, CharWidths& widths, const RunMeasureRequest& request);

// A tab run: one character as wide as the way to its stop, never less than 0 on the screen.
RunMeasurement RunMeasureTab(Engine& engine, const RunMeasureRequest& request);

// An input field's widths: a table field without a fixed width is as wide as the text it shows, any other field as its
// record says. Nothing when the record cannot be read.
std::optional<PixelPair> RunMeasureField(Engine& engine, const RunRec& run);

// The character widths of a run's font: a text run's own, an object's from its record. The record stays locked
// meanwhile; a font outside the table has no widths.
class RunFontWidths {
public:
    RunFontWidths(Engine& engine, const RunRec& run);
    CharWidths& Widths() { return widths_; }
    // Both widths of a character as it is shown.
    PixelPair Of(wchar_t character);

private:
    const EngineView& view_;
    VMemView<FontRec> record_;
    FontRec none_{};
    CharWidths widths_;
};

// The width of one character in a run's font.
int RunCharWidth(Engine& engine, const RunRec& run, wchar_t character, FontSide side);

// While the view shows spaces, a blank is measured as the middle dot it is drawn as.
wchar_t VisibleChar(const EngineView& view, wchar_t character);

constexpr bool IsFittingMode(MeasureMode mode) {
    return mode == MeasureMode::PullUp || mode == MeasureMode::Fit;
}

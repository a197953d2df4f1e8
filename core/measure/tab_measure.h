// How wide a tab character is: from where it stands to the stop that takes it in the paragraph's tab table, or to the
// next step of the view's default tab width.
#pragma once

#include "core/measure/run_measure.h"

struct TabWidth {
    PixelPair Width;
    bool MarkerAtStop = false;  // a text-area start marker reached its stop
};

// The tab of the request's run, at the request's start x. A right, centred or decimal stop measures the text after the
// tab up to the next tab; a column marker takes the tab of its own number.
TabWidth TabRunMeasure(Engine& engine, const RunMeasureRequest& tab);

struct SpanMeasurement {
    PixelPair Width;
    u16 Point = kNoAlignmentPoint;  // the line index of the decimal alignment point
    PixelPair BeforePoint;          // the widths from the span's start up to it
};

// The runs after the request's tab run up to the next tab run or the line index `end`, measured for a decimal tab.
SpanMeasurement RunSpanMeasure(Engine& engine, const RunMeasureRequest& tab, u16 end);

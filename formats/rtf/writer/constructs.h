// What each export message writes: a fixed opening, a body made from its lParam, and a fixed closing.
#pragma once

#include <windows.h>

#include <string_view>

struct RtfConstruct {
    enum class Body {
        None,
        Number,
        CodePage,
        Landscape,
        Run,
        OptionalRun,
        Tab,   // an optional run, without which the braces go too
        Cell,  // an optional run in braces of its own
        Font,
        ColorTable,
        Color,
        Style,
        String,
        Date,
        Bitmap,
        Metafile,
    };

    UINT Message;
    Body Kind;
    std::wstring_view Opening = {};
    std::wstring_view Closing = {};
};

// Null for a message that is not the writer's.
const RtfConstruct* FindRtfConstruct(UINT message);

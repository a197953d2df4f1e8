// The options of WLM_FINDTEXT.
#pragma once

#include "include/integers.h"

enum class FindOption : u16 {
    IgnoreCase = 0x02,
    WholeWords = 0x04,
    FromCaret = 0x08,
    Backward = 0x10,
    NewSearch = 0x20,  // from the document's edge or, with FromCaret, from the caret itself and not one character on
};

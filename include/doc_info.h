// The argument of WLM_GETDOCINFO and WLM_SETDOCINFO.
#pragma once

#include <cstddef>

#include "include/integers.h"

// Title, subject, operator, author, keywords and comment; then the times of creation, last save and last printing.
constexpr int kDocInfoUserTexts = 6;
constexpr int kDocInfoTexts = 9;

struct DocInfoBlock {
    void* Texts[kDocInfoTexts];  // from the engine each is an HGLOBAL, to it a pointer to the text; null when absent
    u32 SaveCount;
    u32 Version;  // major in the high word, then a byte for the minor and one for a letter
};

#ifndef _WIN64
static_assert(sizeof(DocInfoBlock) == 44);
static_assert(offsetof(DocInfoBlock, SaveCount) == 36 && offsetof(DocInfoBlock, Version) == 40);
#endif

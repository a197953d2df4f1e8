// A clipboard fragment's scrap taken apart, for tests that check what a copy wrote or hand a reader a made scrap. The
// parse follows the layout of edit/fragment/fragment.h and stops, not Ok, at the first thing that does not fit.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "include/integers.h"

struct ScrapFont {
    u16 Size = 0;
    LOGFONTW Font{};
    u8 Variant = 0;
};

struct ScrapTabStop {
    i32 Pixels = 0;
    i32 Units = 0;
    u8 Kind = 0;
    bool operator==(const ScrapTabStop&) const = default;
};

struct ScrapRun {
    u16 NextBlock = 0;
    u16 NextOffset = 0;
    u16 Type = 0;
    u16 Length = 0;
    u32 Format = 0;        // attribute, colour and font word, or an object's handle
    std::vector<u8> Data;  // an object's bytes behind the record
};

struct ScrapLine {
    size_t At = 0;  // where the record starts
    u16 Count = 0;
    u16 Ascent = 0;
    u16 Descent = 0;
    u16 Flags = 0;
    u8 Level = 0;
    u8 Kind = 0;
    bool HasTabs = false;
    std::vector<ScrapTabStop> Tabs;
    std::vector<u8> Extra;  // the paragraph data, its leading size included
    std::vector<ScrapRun> Runs;
};

struct ParsedScrap {
    bool Ok = false;
    u16 Marker = 0;
    u32 LineCount = 0;
    u32 Version = 0;
    u8 Kind = 0;
    u8 Level = 0;
    std::vector<u16> Page;  // resolutions x and y, left and top margin, text width and height, default tab
    std::vector<ScrapFont> Fonts;
    std::vector<COLORREF> Colors;
    std::vector<ScrapLine> Lines;
    size_t End = 0;  // behind the last line record
    size_t Size = 0;
};

ParsedScrap ParseScrap(std::span<const u8> bytes);
// Reads a global block; not Ok for a null one.
ParsedScrap ParseScrap(HGLOBAL scrap);
// The characters of a text block up to its NUL.
std::wstring TextOfBlock(HGLOBAL text);

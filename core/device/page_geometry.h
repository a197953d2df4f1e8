// The printer's page in document units. The right and bottom margins are not stored: they are what the text area
// leaves of the paper.
#pragma once

#include <windows.h>

#include <optional>

#include "include/integers.h"

struct Engine;

// The page of a printer as a DC measures it, in its pixels.
struct DevicePage {
    SIZE Physical{};
    POINT PrintingOffset{};  // where the printable area starts on the paper
    RECT Printable{};
};
DevicePage MeasureDevicePage(HDC printer);

// A width and a height, or an x and a y, in document units.
struct UnitPair {
    int X = 0;
    int Y = 0;

    bool operator==(const UnitPair&) const = default;
};

// Measured on the information context of the view's entry; nothing without one.
std::optional<UnitPair> PageGetPhysicalSize(Engine& engine);
std::optional<UnitPair> PageGetPrintingOffset(Engine& engine);
std::optional<UnitPair> PageGetPrintableSize(Engine& engine);

// The text area, in document units, that leaves these margins on the right and at the bottom of the page. A margin
// that leaves no room keeps that dimension as it is. Without an information context the record's page counts.
struct TextArea {
    u16 Width = 0;
    u16 Height = 0;

    bool operator==(const TextArea&) const = default;
};
TextArea PageTextAreaForMargins(Engine& engine, u16 right, u16 bottom);

// The margins that the text area leaves on the right and at the bottom; negative where it is wider or taller than
// the page.
UnitPair PageGetRightBottomMargins(Engine& engine);

// The head of a scrap: what the writer's page and device were, and its fonts and colours, which a paste maps to its
// own tables.
#pragma once

#include "core/engine/engine.h"
#include "edit/fragment/fragment.h"
#include "edit/fragment/span_writer.h"

// What the copied lines say of the fragment as a whole.
struct ScrapSummary {
    u32 Lines = 0;
    u8 FirstKind = 0;   // the paragraph kind of the first copied line
    u8 FirstLevel = 0;  // and its level
    bool AnyHeading = false;

    // Counts one more copied line.
    void Add(const LineRec& line);
};

struct KindAndLevel {
    FragmentKind Kind = FragmentKind::Flat;
    u8 Level = 0;
    constexpr bool operator==(const KindAndLevel&) const = default;
};

// Without the consent flag a fragment is always flat.
KindAndLevel FragmentKindOf(const Engine& engine, const ScrapSummary& summary);

// The bytes from the marker to the colour table; the line records follow them.
size_t ScrapHeaderSize(Engine& engine);

void ScrapHeaderWrite(Engine& engine, ScrapWriter& scrap, const ScrapSummary& summary);

// The readers that the fuzzer feeds: for each, where its good inputs come from and how one input reaches it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_input.h"
#include "tests/view/engine_window.h"

// A good input, named for the report of what its damaged copies did.
struct FuzzSeed {
    std::string Name;
    FuzzInput Input;
    std::vector<u32> Fields;  // where the scrap's counts, sizes and the like start, which damage there tells most
};

// What one input did: whether the reader took it, and what went wrong, or an empty text.
struct FeedResult {
    bool Taken = false;
    std::string Fault;
};

struct FuzzReader {
    const char* Name;
    // Made at run time, the same in every run of one build.
    std::vector<FuzzSeed> (*Seeds)();
    // Hands `input` to the reader in `window` as input `index`. A crash, a trap or a hang is the caller's to catch.
    FeedResult (*Feed)(EngineWindow& window, const FuzzInput& input, u32 index);
};

std::span<const FuzzReader> FuzzReaders();
// Null when there is none of that name.
const FuzzReader* FuzzReaderNamed(std::string_view name);

// The fragment reader: seeds in fragment_seeds.cpp, the feed in fragment_feed.cpp.
std::vector<FuzzSeed> FragmentSeeds();
FeedResult FeedFragment(EngineWindow& window, const FuzzInput& input, u32 index);

// The picture readers: seeds in picture_seeds.cpp, the feeds in picture_feeds.cpp. A bitmap's bytes are in the scrap,
// with a file header or without one, and go in as a BMP file or as a packed bitmap of what follows the file header.
std::vector<FuzzSeed> BitmapSeeds();
FeedResult FeedBitmap(EngineWindow& window, const FuzzInput& input, u32 index);
// A metafile's bits in the scrap, behind a placeable header or not; the mode and extents of its clipboard picture, or
// the size given with a placeable one, in the text block.
std::vector<FuzzSeed> MetafileSeeds();
FeedResult FeedMetafile(EngineWindow& window, const FuzzInput& input, u32 index);

// The RTF converter's reader: seeds in rtf_seeds.cpp, the feed in rtf_feed.cpp. The document's bytes are in the scrap.
std::vector<FuzzSeed> RtfSeeds();
FeedResult FeedRtf(EngineWindow& window, const FuzzInput& input, u32 index);
// The same documents pasted into an engine window, whose import turns them into a document (rtf_paste_feed.cpp).
FeedResult FeedRtfPaste(EngineWindow& window, const FuzzInput& input, u32 index);

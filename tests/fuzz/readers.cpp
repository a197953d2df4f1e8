/*
 * Keeps one constant table that ties a reader's name to the function making its seeds and the
 * function feeding them, to be walked whole or searched by name.
 */
#include "tests/fuzz/readers.h"

#include <algorithm>

#include "tests/fuzz/native_seeds.h"

namespace {

// The rtf pair shares its seeds, the native pair its feed.
constexpr FuzzReader kReaders[] = {
    {"fragment", FragmentSeeds, FeedFragment}, {"bmp", BitmapSeeds, FeedBitmap},
    {"metafile", MetafileSeeds, FeedMetafile}, {"rtf", RtfSeeds, FeedRtf},
    {"rtfpaste", RtfSeeds, FeedRtfPaste},      {"native", NativeSeeds, FeedNative},
    {"nativeold", NativeOldSeeds, FeedNative},
};

}  // namespace

std::span<const FuzzReader> FuzzReaders() {
    return kReaders;
}

// Compares text, not pointers, and case counts.
const FuzzReader* FuzzReaderNamed(std::string_view name) {
    const auto found = std::ranges::find(kReaders, name, &FuzzReader::Name);
    return found == std::end(kReaders) ? nullptr : &*found;
}

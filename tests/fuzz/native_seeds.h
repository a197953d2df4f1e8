// Native documents put together record by record, for the fuzzer's seeds and for the readers' tests: one of the
// current version with every kind of record, and old ones with the records of the versions before 1.14.
#pragma once

#include <string_view>
#include <vector>

#include "tests/formats/native/native_bytes.h"
#include "tests/fuzz/readers.h"

constexpr u32 Version(u16 major, u8 minor, char build = 'a') {
    return (u32{major} << 16) | (u32{minor} << 8) | static_cast<u8>(build);
}

// A font record of the current layout: a 10-point face of the given height on a 600 dpi device.
NativeBytes& AddFont(NativeBytes& bytes, std::wstring_view face, i16 height = -83, u16 size = 40);
// The 95-byte record of old versions, with a whole LOGFONTW.
NativeBytes& AddOldFont(NativeBytes& bytes, u16 tag, std::wstring_view face, i32 height = -83);

// A 2 by 2 24-bit packed bitmap, and the bits of a small metafile.
std::vector<u8> SampleDib();
std::vector<u8> SampleMetafile();

// Every kind of record that the current reader takes, each in a small form; the large forms end in their first
// record.
std::vector<u8> NativeSampleDocument();
// The records of an old version: lines, runs, fonts, objects, tab stops, pictures and fields of that layout.
std::vector<u8> NativeOldSampleDocument(u32 version);

std::vector<FuzzSeed> NativeSeeds();
std::vector<FuzzSeed> NativeOldSeeds();
// The image goes into the starting document through WLM_INSERTDOCEX, or replaces it through WLM_LOADPART.
FeedResult FeedNative(EngineWindow& window, const FuzzInput& input, u32 index);

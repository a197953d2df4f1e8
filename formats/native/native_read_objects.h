// The objects of a native file's lines: input fields and the other object records, each one character of its line,
// whose records are rebuilt in the document's heap. No handle that a file holds is kept.
#pragma once

#include <span>

#include "formats/native/native_read_state.h"

// What an object record's fixed part says, once read from whichever layout the file has.
struct StoredObject {
    RunType Type = RunType::Text;
    CharFormat Format;  // as stored: the font is the file's index
    u16 Width = 0;
    u16 FlagWord = 0;
    u8 Lines = 0;
    std::span<const u8> Text;   // one byte for each character
    bool WideText = false;      // two bytes for each character instead
    bool FontResolved = false;  // the font is a document font already
};

// A run of length 1 holding the object: a field's record with its text, entered in the field table when it shows the
// table's data, or a drawing record without segments.
bool AddStoredObject(NativeReadState& state, const StoredObject& object);

bool ReadObjectRun(NativeReadState& state, const NativeRecord& record);
bool ReadObject(NativeReadState& state, const NativeRecord& record);
bool ReadObject2(NativeReadState& state, const NativeRecord& record);

// How a reading of a native document begins and ends: the window's state noted first and given back at the end,
// the last line read joined to the text that followed the caret, and the caret line brought in step.
#pragma once

#include "formats/native/native_read_state.h"

// Notes what the reading changes and gives back, and the resolutions that the file's values are rescaled to.
void NoteWindow(NativeReadState& state);

// The progress display over the file's lines, the unit of a file that names none, and the caret column that the
// first line of an insert goes to.
void StartReading(NativeReadState& state);

// How the last line read meets the line after it.
enum class LastLine : bool {
    Join,       // joined to it
    DropEmpty,  // removed when it is empty, else joined
};

// Ends the reading after its closing record. False when the last line could not be put in or joined.
[[nodiscard]] bool FinishReading(NativeReadState& state, LastLine rule);

// A reading that stopped part-way leaves the lines it put in, but gives back the unit and the format.
ReadResult StopReading(NativeReadState& state);

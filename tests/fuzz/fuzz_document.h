// What a feed asks of the engine window it fills: a small document to start from, and whether that document is sound.
#pragma once

#include <windows.h>

#include <string>

#include "include/integers.h"

// Discards the document, gives the window a few paragraphs and no undo records, and puts the caret in one of several
// places by the input's index: inside a line, at either end of the document, beyond a line's end, in an empty document
// or in a line near the longest allowed; with some the caret has a selection, which a reader's insertion replaces.
struct StartingDocument {
    bool Selected = false;
};
StartingDocument PutStartingDocument(HWND window, u32 index);
// How many places there are; the index chooses among them round.
u32 StartingPlaceCount();

// What is wrong with the records of the window's document, or an empty text.
std::string DocumentFault(HWND window);

// The characters of every line in order, the end mark included, for telling whether an edit changed the text. The
// blanks at a line's end are left out: a caret beyond the end puts them there, and they stay.
std::wstring DocumentCharacters(HWND window);

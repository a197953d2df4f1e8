// What a feed asks of the engine window it fills: a small document to start from, and whether that document is sound.
#pragma once

#include <windows.h>

#include <string>

#include "include/integers.h"

// Discards the document, gives the window a few paragraphs and no undo records, and puts the caret inside them.
// Every third input also has a few characters selected, so that a reader's insertion replaces them.
struct StartingDocument {
    bool Selected = false;
};
StartingDocument PutStartingDocument(HWND window, u32 index);

// What is wrong with the records of the window's document, or an empty text.
std::string DocumentFault(HWND window);

// The characters of every line in order, the end mark included, for telling whether an edit changed the text.
std::wstring DocumentCharacters(HWND window);

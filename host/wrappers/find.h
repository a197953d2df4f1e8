// The host's searches. The first one starts at the document's start in its direction, unless it asks for the caret;
// the next one repeats it from the caret with the same text and options.
#pragma once

#include <windows.h>

struct FindRequest {
    bool Forward = true;
    bool IgnoreCase = false;
    bool WholeWord = false;
    bool FromCaret = false;
};

// The hit's length, 0 when nothing is found, -1 when the engine refuses, there is no text or no control.
int RtcFind(HWND control, const wchar_t* text, const FindRequest& request);
// As RtcFind; -1 also when no search was made yet.
int RtcFindNext(HWND control);

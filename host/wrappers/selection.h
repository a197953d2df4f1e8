// The host's requests on the caret, the selection and lines. The host counts lines and columns from 1, the engine
// from 0; routines that take or give host positions say so. Without a control each answers -1 and sends nothing.
#pragma once

#include <windows.h>

#include <span>

#include "include/host_machine.h"
#include "include/integers.h"

// The selection's length in characters, 0 without one. A selection the engine hands over as an empty block counts as
// none. Reading the selection leaves it as it was, also one that undo made.
int RtcGetSelLength(HWND control);

// Copies the selected text, terminated, into `buffer`, which is emptied without a selection: 0, or -1 when the text
// cannot be read.
int RtcGetSelText(HWND control, std::span<wchar_t> buffer);

// Host column and line: 1, or -1 when the engine refuses the place.
int RtcSetCaret(HWND control, int column, int line);

// Extends the selection from the caret as WLM_SELECTFROMCARET does: the new selection's length.
int RtcSetSel(HWND control, WPARAM column, LPARAM lines);

int RtcSelectAll(HWND control);   // the text's length, -1 when the engine refuses
int RtcSelectLine(HWND control);  // the caret line from its start: its length
int RtcSelectWord(HWND control);  // the selection's length, -1 without a word

// Host numbers: the caret's column and line, and the column of the selection's anchor (of the caret without one).
int RtcSelectedColumn(HWND control);
int RtcSelectedLine(HWND control);
int RtcSelectedStart(HWND control);

// The anchor and the caret in host numbers, the earlier of the two with its column moved on by one so that both read
// as counted from 1 with the end included. Without `withEnd`, or without a selection, only the start pair is filled,
// with the caret. All four start at 0.
struct RtcPosition {
    i32 StartLine = 0;
    i32 StartColumn = 0;
    i32 EndLine = 0;
    i32 EndColumn = 0;
};
enum class PositionPairs { Start, StartAndEnd };
int RtcGetPosition(HWND control, RtcPosition& position, PositionPairs pairs);  // 1

int RtcLineCount(HWND control);
int RtcLineLength(HWND control);                        // of the caret line
int RtcGetLine(HWND control, std::span<wchar_t> text);  // the caret line, terminated: its length

// Makes the body, header or footer the engine's edit target through the control's own messages. Another band, or a
// control without header and footer for bands 1 and 2, switches nothing.
void RtcSelectBand(HWND control, HostBand band);

// The host's requests on input fields, which it names without braces. A name reaches the engine as the id that the
// control's field table gives its key. Without a control each answers -1 and sends nothing.
#pragma once

#include <windows.h>

#include <span>

#include "include/integers.h"

struct RtcControl;

// The id of the input field the caret is in, 0 outside one.
u32 RtcFieldAtCaret(const RtcControl& control);

// A new field at the caret, named and with the engine's attribute word: 1, -1 for an empty name or when the engine
// refuses. A name the table lacks is entered under a new id.
int RtcFieldInsert(HWND control, u16 attributes, const wchar_t* name);

// The data text of the named field: 1, -1 for data of 16000 characters or more, or when the engine refuses.
int RtcFieldSetData(HWND control, const wchar_t* name, const wchar_t* data);
// Its length, 0 without data; and a terminated copy in `buffer`, emptied without data: the length.
int RtcFieldDataLength(HWND control, const wchar_t* name);
int RtcFieldCopyData(HWND control, const wchar_t* name, std::span<wchar_t> buffer);

// The field at the caret: the length of its key, 0 outside a field; and its name in lower case without braces,
// terminated in `buffer` (emptied outside a field): 1. A name is cut to what the control's name buffer holds with its
// braces, however long the document made it.
int RtcFieldCurrentNameLength(HWND control);
int RtcFieldCopyCurrentName(HWND control, std::span<wchar_t> buffer);

int RtcFieldDeleteCurrent(HWND control);  // 1, -1 when the engine refuses
// Every field of that name, the one at the caret too; the name is upper-cased in place. 1, -1 when the table knows no
// such name.
int RtcFieldDeleteByName(HWND control, wchar_t* name);

// Moves the caret to a field of that name or, without a name, to any field of the table.
enum class FieldLocateMode { Next = 1, Previous = 2, First = 3, Last = 4 };
// -1 when the caret came to a field, 1 when none was found. First and Last take the caret to the document's start or
// end, found or not, and also take a field that it stands on there.
int RtcFieldLocate(HWND control, FieldLocateMode mode, const wchar_t* name);

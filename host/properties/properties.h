// One routine per property of the control. The exported property functions, the control's creation, the messages
// RCM_SETPROPERTY and RCM_GETPROPERTY and the keyboard all read and write a property through its routine, so it
// behaves alike whichever way it is reached.
//
// A routine takes the control window, the value and the access. A get writes the current value; a set applies the
// value given. It answers 0, or -1 and does nothing for a window without a control. Booleans are 0 or non-zero,
// colours COLORREF, the unit 1000 or 2540.
#pragma once

#include <windows.h>

#include <span>

#include "include/integers.h"

enum class PropertyAccess { Get, Set };

using PropertyRoutine = int (*)(HWND control, LPARAM& value, PropertyAccess access);

int RtcAttrWordWrap(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrReturnsVisible(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrSpacesVisible(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrTabsVisible(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrHeaderFooter(HWND control, LPARAM& value, PropertyAccess access);  // fixed at creation
int RtcAttrInputFieldsVisible(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrPictureFrame(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrInputFieldNamesVisible(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrPopMenu(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrUnit(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrBackColor(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrInputFieldBackColor(HWND control, LPARAM& value, PropertyAccess access);  // setting it shows the fields
int RtcAttrTabBar(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrRulerBar(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrToolBar(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrDisplayOnly(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrHScrollBar(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrVScrollBar(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrModified(HWND control, LPARAM& value, PropertyAccess access);
int RtcAttrUndoDepth(HWND control, LPARAM& value, PropertyAccess access);

// The print settings' margins, in document units.
enum class MarginIndex { Right = 1, Left = 2, Top = 3, Bottom = 4 };
int RtcAttrMargin(HWND control, LPARAM& value, MarginIndex index, PropertyAccess access);

// A get copies the stored name, cut to fit and terminated, into `text` (empty when none is stored); a set stores a
// copy of the terminated string that `text` begins with.
int RtcAttrDocumentName(HWND control, std::span<wchar_t> text, PropertyAccess access);
int RtcAttrPointer(HWND control, std::span<wchar_t> text, PropertyAccess access);

// The value of a property, 0 without a control.
inline LPARAM RtcPropertyValue(HWND control, PropertyRoutine routine) {
    LPARAM value = 0;
    routine(control, value, PropertyAccess::Get);
    return value;
}

inline int RtcSetPropertyValue(HWND control, PropertyRoutine routine, LPARAM value) {
    return routine(control, value, PropertyAccess::Set);
}

// A host colour value, whose high bits may name a system colour, as the colour it stands for.
COLORREF RtcMapSysColor(u32 hostColor);

// Shows the named mouse pointer ("IBEAM!" and the like, any case; null for the arrow, and so is an unknown name) over
// the engine window and keeps the name, upper-cased, as the Pointer property: 1, or -1 for a window without a control.
int RtcSetPointer(HWND control, const wchar_t* name);

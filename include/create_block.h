// The creation parameter of the control window, which the host builds from the properties set before the window exists.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/integers.h"

struct GridObject;       // a link of one of the report engine's object chains
struct DesignerContext;  // starts with the designer's handle

// The control writes back the unit it chose and the two colours after mapping. Any string may be null.
#pragma pack(push, 2)
struct RtcCreateBlock {
    u32 InputFieldBackColor;  // a host colour
    BOOL HScrollBar;
    BOOL VScrollBar;
    BOOL Modified;
    BOOL WordWrap;
    BOOL PictureFrame;
    BOOL ReturnsVisible;
    BOOL SpacesVisible;
    BOOL TabsVisible;
    BOOL InputFieldsVisible;
    BOOL InputFieldNamesVisible;
    BOOL RulerBar;
    BOOL TabBar;
    BOOL ToolBar;
    BOOL HeaderFooter;
    BOOL PopMenu;
    const wchar_t* BodyRtf;
    const wchar_t* HeaderRtf;
    const wchar_t* FooterRtf;
    const wchar_t* DocumentFile;  // opened as RTF
    u32 BackColor;                // a host colour
    u32 UndoDepth;
    u8 Reserved[4];
    const wchar_t* Pointer;
    GridObject* ComputedFields;
    GridObject* Columns;
    DesignerContext* Designer;  // null outside the designer
    u16 Unit;                   // 1000 or 2540; anything else takes the user's setting
    BOOL Embedded;
    BOOL DisplayOnly;
    i32 MarginLeft;  // the margins are in that unit
    i32 MarginTop;
    i32 MarginRight;
    i32 MarginBottom;
    const wchar_t* DocumentName;
    BOOL FixedTextWidth;
};
#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(RtcCreateBlock) == 142);
static_assert(offsetof(RtcCreateBlock, BodyRtf) == 64 && offsetof(RtcCreateBlock, BackColor) == 80);
static_assert(offsetof(RtcCreateBlock, Pointer) == 92 && offsetof(RtcCreateBlock, Designer) == 104);
static_assert(offsetof(RtcCreateBlock, Unit) == 108 && offsetof(RtcCreateBlock, Embedded) == 110);
static_assert(offsetof(RtcCreateBlock, MarginLeft) == 118 && offsetof(RtcCreateBlock, DocumentName) == 134);
#endif

// The values of one open property sheet, shared by its pages. A builder fills it before the sheet opens; each page
// shows the fields that concern it, reads them back from its controls and, on Apply, writes them back through its
// update callback: at run time through the control's own messages and the engine's, in the report designer through
// the designer's entries. The record lives on the builder's stack for the length of the sheet.
#pragma once

#include <windows.h>

#include "include/host_shared.h"
#include "include/integers.h"

// The Print Specifications page keeps its document name in 32 units, terminator included.
constexpr size_t kSheetDocumentNameLength = 32;

struct PropPageData {
    HWND Engine;
    HWND Control;
    HWND BoundGrid;  // the control's sheet only

    // The update callback of each page kind; only the sheet's own pages have theirs set.
    HostPageUpdate InputFieldUpdate;
    HostPageUpdate BitmapUpdate;
    HostPageUpdate GeneralUpdate;
    HostPageUpdate ComputeUpdate;
    HostPageUpdate SelectedTextUpdate;
    HostPageUpdate PrintSpecUpdate;

    HostContext* Context;
    u32 HelpContext;     // the designer's; 0 at run time
    u32 Designer;        // the designer's handle; 0 at run time
    wchar_t* FieldKey;   // the field's key, the upper-case name between braces
    wchar_t* FieldName;  // without the braces, a copy in the context
    wchar_t* Expression;
    wchar_t* Caption;    // the designer's caption for message boxes, a copy; null at run time
    wchar_t* DataValue;  // the input field's data as read back from its page
    HINSTANCE Library;   // templates and strings
    HostPool* Pool;
    u32 Template;  // of the sheet's own page

    COLORREF BackColor;
    COLORREF FieldBackColor;
    u32 FieldId;  // 0 for a new computed field
    u16 Unit;
    u16 Alignment;  // 0 left, 1 right, 2 centre, 3 justify
    u16 PictureMode;
    u16 PictureWidth;
    u16 PictureHeight;
    u16 PictureX;
    u16 PictureY;
    u16 FieldWidth;
    u16 FieldAttributes;
    BOOL Applied;  // once any page was applied, the sheet reports success even when cancelled

    BOOL WordWrap;
    BOOL PopMenu;
    BOOL PictureFrame;
    BOOL HeaderFooter;
    BOOL FieldNamesVisible;
    BOOL FieldsVisible;
    BOOL TabsVisible;
    BOOL SpacesVisible;
    BOOL ReturnsVisible;
    BOOL RunTime;      // 1 at run time, 0 in the designer
    BOOL DataChanged;  // the Input Field page read back a value to store
    BOOL TabBar;
    BOOL RulerBar;
    BOOL ToolBar;
    BOOL Embedded;
    BOOL DisplayOnly;

    wchar_t DocumentName[kSheetDocumentNameLength];
    i32 MarginLeft;
    i32 MarginRight;
    i32 MarginTop;
    i32 MarginBottom;
    u16 Orientation;  // 0 default, 1 landscape, 2 portrait; 3 also checks the prompt box
    u16 PaperSize;
    u16 PaperSource;
    u16 Prompt;
    u16 ExpressionType;
    HostList* PaperSizes;
    HostList* PaperSources;
    void* FormatPage;  // the parameter of the designer's Format page, in a computed field's sheet
};

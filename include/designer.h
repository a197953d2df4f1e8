// The host's report designer, for a control shown in it: the record the designer passes at creation, and the entries
// of its libraries, qxtsp100.dll (the QTS_RTE_ entries) and qxsys100.dll (help), which the control fetches by name.
#pragma once

#include <windows.h>

#include <prsht.h>

#include <cstddef>

#include "include/integers.h"

// The designer's record, from the creation block.
struct DesignerContext {
    u32 Handle;              // the first argument of every designer entry
    const wchar_t* Caption;  // of the property sheets' message boxes
    u32 HelpContext;
    u32 NoValidationPage;  // zero adds the designer's Validation page to the input-field sheet
};

// The designer's view of a computed column's Format page, behind that page's parameter. The control fills the name,
// the expression and the expression type when the Compute page is validated.
struct DesignerFormatPage {
    u8 Unused1[48];
    const wchar_t* Name;
    u8 Unused2[4];
    const wchar_t* Expression;
    u8 Unused3[78];
    u16 ExpressionType;
};
#ifndef _WIN64
static_assert(offsetof(DesignerFormatPage, Name) == 0x30 && offsetof(DesignerFormatPage, Expression) == 0x38);
static_assert(offsetof(DesignerFormatPage, ExpressionType) == 0x8A);
#endif

// The entries, by the names the control fetches them with. Names of columns and computed columns are lower-case and
// without braces. A text answered stays the designer's.
using QtsSetNeedSave = void(WINAPI*)(u32 designer);
using QtsGeneralInit = void(WINAPI*)(u32 designer, BOOL* wordWrap, BOOL* popMenu, BOOL* headerFooter,
                                     BOOL* fieldNamesVisible, BOOL* fieldsVisible, BOOL* tabsVisible,
                                     BOOL* pictureFrame, BOOL* spacesVisible, BOOL* returnsVisible, BOOL* rulerBar,
                                     BOOL* tabBar, BOOL* toolBar, BOOL* displayOnly, u16* unit,
                                     COLORREF* fieldBackColor, COLORREF* backColor);
using QtsGeneralUpdate = void(WINAPI*)(u32 designer, BOOL wordWrap, BOOL popMenu, BOOL headerFooter,
                                       BOOL fieldNamesVisible, BOOL fieldsVisible, BOOL tabsVisible, BOOL pictureFrame,
                                       BOOL spacesVisible, BOOL returnsVisible, BOOL rulerBar, BOOL tabBar,
                                       BOOL toolBar, BOOL displayOnly, int unit, COLORREF fieldBackColor,
                                       COLORREF backColor);
// The name buffer holds 32 units.
using QtsPrintSpecInit = void(WINAPI*)(u32 designer, wchar_t* documentName, i32* left, i32* right, i32* top,
                                       i32* bottom, u16* orientation, u16* paperSize, u16* paperSource, u16* prompt);
using QtsPrintSpecUpdate = void(WINAPI*)(u32 designer, const wchar_t* documentName, i32 left, i32 right, i32 top,
                                         i32 bottom, int orientation, int paperSize, int paperSource, int prompt);
using QtsPtrGet = const wchar_t*(WINAPI*)(u32 designer);
using QtsPtrUpdate = void(WINAPI*)(u32 designer, const wchar_t* pointer);
using QtsGetColumnWord = u16(WINAPI*)(u32 designer, const wchar_t* name);  // attributes and widths
using QtsGetComputeExpression = const wchar_t*(WINAPI*)(u32 designer, const wchar_t* name);
using QtsVerifyComputeName = BOOL(WINAPI*)(u32 designer, const wchar_t* name);  // non-zero when free and valid
// The expression's type, 0 when it is not valid. `fromButton` is 1 from the Verify button, 0 from validation.
using QtsVerifyExpr = u16(WINAPI*)(u32 designer, HWND page, int fromButton);
using QtsModifyExpr = const wchar_t*(WINAPI*)(u32 designer, HWND sheet, const wchar_t* expression, const wchar_t* name);
using QtsChangeCompute = void(WINAPI*)(u32 designer, const wchar_t* name, const wchar_t* expression, int attributes,
                                       int width, int expressionType);  // AddCompute and ModifyCompute
using QtsModifyColumn = void(WINAPI*)(u32 designer, const wchar_t* name, int attributes, int width);
using QtsDeleteCompute = void(WINAPI*)(u32 designer, const wchar_t* name);
using QtsValidationPropSheet = void(WINAPI*)(u32 designer, const wchar_t* name, PROPSHEETPAGEW* page);
using QtsFormatPropSheet = void(WINAPI*)(u32 designer, const wchar_t* name, PROPSHEETPAGEW* page, int isColumn);
using QtsColorUpdate = void(WINAPI*)(u32 designer, COLORREF color);  // BackColorUpdate and IFBackColorUpdate
using QtsRedoView = void(WINAPI*)(u32 designer);
using QtsUpdateHeaderFooter = void(WINAPI*)(u32 designer, BOOL headerFooter);
// From the system library.
using QxHelpForDialogEx = void(WINAPI*)(u32 helpContext, u32 topic);

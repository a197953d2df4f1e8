// The report designer's entries: each records its call and answers from what the test preset.
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "base/module.h"
#include "standin/designer/page_ids.h"
#include "standin/designer/state.h"

namespace {

// The expression field of the control's Compute page, which the designer reads to verify it.
constexpr int kExpressionField = 2022;
// GetDlgItemTextW cuts longer text off here. The buffer has one more element for the terminating
// null, 32001 in all.
constexpr int kLongestExpression = 32000;

// The result points into the map, so it holds only while that entry exists. Names must match
// exactly, including case.
const DesignerColumn* Find(const std::map<std::wstring, DesignerColumn>& columns, const wchar_t* name) {
    // A std::wstring key cannot be built from a null pointer, so null is turned away before the
    // lookup.
    if (!name) return nullptr;
    const auto column = columns.find(name);
    return column == columns.end() ? nullptr : &column->second;
}

// A word of a column or computed column that the designer knows; 0 for one it does not.
u16 WordOf(const wchar_t* entry, u32 handle, const std::map<std::wstring, DesignerColumn>& columns, const wchar_t* name,
           u16 DesignerColumn::*word) {
    // Recorded ahead of the lookup, so a query for an unknown or null name shows up in the log as
    // well.
    designer.Calls.Record(entry, handle, name);
    const DesignerColumn* column = Find(columns, name);
    return column ? column->*word : 0;
}

// The vector starts out zero-filled, so a page without the field gives an empty string.
std::wstring ExpressionOnPage(HWND page) {
    std::vector<wchar_t> text(kLongestExpression + 1);
    GetDlgItemTextW(page, kExpressionField, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// Callers may pass null for values they do not want. Value is deduced from both arguments, so a
// preset must have exactly the type the caller's pointer points to, or the call does not compile.
template <typename Value>
void Put(Value* target, Value value) {
    if (target) *target = value;
}

// Only the pointers in title and parameter are stored. What they point to must live until the page
// has been created and its procedure has read lParam in WM_INITDIALOG.
void MakePage(PROPSHEETPAGEW* page, int templateId, DLGPROC procedure, const wchar_t* title, LPARAM parameter) {
    if (!page) return;
    *page = PROPSHEETPAGEW{};
    page->dwSize = sizeof(PROPSHEETPAGEW);
    // Without this flag the property sheet ignores pszTitle and takes the caption of the dialog
    // template.
    page->dwFlags = PSP_USETITLE;
    page->hInstance = ThisModule();
    page->pszTemplate = MAKEINTRESOURCEW(templateId);
    page->pfnDlgProc = procedure;
    page->pszTitle = title;
    page->lParam = parameter;
}

}  // namespace

extern "C" {

void WINAPI QTS_RTE_SetNeedSave(u32 handle) {
    designer.Calls.Record(L"QTS_RTE_SetNeedSave", handle);
}

// Only the handle goes into the log. The other arguments are addresses to write to, and CallLog
// has no Describe for such pointers.
void WINAPI QTS_RTE_GeneralInit(u32 handle, BOOL* wordWrap, BOOL* popMenu, BOOL* headerFooter, BOOL* fieldNamesVisible,
                                BOOL* fieldsVisible, BOOL* tabsVisible, BOOL* pictureFrame, BOOL* spacesVisible,
                                BOOL* returnsVisible, BOOL* rulerBar, BOOL* tabBar, BOOL* toolBar, BOOL* displayOnly,
                                u16* unit, COLORREF* fieldBackColor, COLORREF* backColor) {
    designer.Calls.Record(L"QTS_RTE_GeneralInit", handle);
    const DesignerGeneralValues& values = designer.General;
    Put(wordWrap, values.WordWrap);
    Put(popMenu, values.PopMenu);
    Put(headerFooter, values.HeaderFooter);
    Put(fieldNamesVisible, values.InputFieldNamesVisible);
    Put(fieldsVisible, values.InputFieldsVisible);
    Put(tabsVisible, values.TabsVisible);
    Put(pictureFrame, values.PictureFrame);
    Put(spacesVisible, values.SpacesVisible);
    Put(returnsVisible, values.ReturnsVisible);
    Put(rulerBar, values.RulerBar);
    Put(tabBar, values.TabBar);
    Put(toolBar, values.ToolBar);
    Put(displayOnly, values.DisplayOnly);
    Put(unit, values.Unit);
    Put(fieldBackColor, values.InputFieldBackColor);
    Put(backColor, values.BackColor);
}

// The values are logged in the order of GeneralInit's parameters but not stored, so a later
// GeneralInit still answers from designer.General.
void WINAPI QTS_RTE_GeneralUpdate(u32 handle, BOOL wordWrap, BOOL popMenu, BOOL headerFooter, BOOL fieldNamesVisible,
                                  BOOL fieldsVisible, BOOL tabsVisible, BOOL pictureFrame, BOOL spacesVisible,
                                  BOOL returnsVisible, BOOL rulerBar, BOOL tabBar, BOOL toolBar, BOOL displayOnly,
                                  int unit, COLORREF fieldBackColor, COLORREF backColor) {
    designer.Calls.Record(L"QTS_RTE_GeneralUpdate", handle, wordWrap, popMenu, headerFooter, fieldNamesVisible,
                          fieldsVisible, tabsVisible, pictureFrame, spacesVisible, returnsVisible, rulerBar, tabBar,
                          toolBar, displayOnly, unit, fieldBackColor, backColor);
}

void WINAPI QTS_RTE_PrintSpecInit(u32 handle, wchar_t* documentName, i32* left, i32* right, i32* top, i32* bottom,
                                  u16* orientation, u16* paperSize, u16* paperSource, u16* prompt) {
    designer.Calls.Record(L"QTS_RTE_PrintSpecInit", handle);
    const DesignerPrintSpecValues& values = designer.PrintSpec;
    // The limit is the size of the preset's own array, terminator included, so the caller's buffer
    // must hold at least that many characters.
    if (documentName) lstrcpynW(documentName, values.DocumentName, ARRAYSIZE(values.DocumentName));
    Put(left, values.Left);
    Put(right, values.Right);
    Put(top, values.Top);
    Put(bottom, values.Bottom);
    Put(orientation, values.Orientation);
    Put(paperSize, values.PaperSize);
    Put(paperSource, values.PaperSource);
    Put(prompt, values.Prompt);
}

// A null document name is logged as null and an empty one as "", so the two can be told apart.
// Negative margins keep their sign.
void WINAPI QTS_RTE_PrintSpecUpdate(u32 handle, const wchar_t* documentName, i32 left, i32 right, i32 top, i32 bottom,
                                    int orientation, int paperSize, int paperSource, int prompt) {
    designer.Calls.Record(L"QTS_RTE_PrintSpecUpdate", handle, documentName, left, right, top, bottom, orientation,
                          paperSize, paperSource, prompt);
}

// Null means that no pointer is preset; a preset empty text comes back as an empty string instead.
// The text belongs to designer and lasts only until the preset changes.
const wchar_t* WINAPI QTS_RTE_PtrGet(u32 handle) {
    designer.Calls.Record(L"QTS_RTE_PtrGet", handle);
    return designer.Pointer ? designer.Pointer->c_str() : nullptr;
}

// The new name does not reach designer.Pointer, so PtrGet goes on returning the preset.
void WINAPI QTS_RTE_PtrUpdate(u32 handle, const wchar_t* pointer) {
    designer.Calls.Record(L"QTS_RTE_PtrUpdate", handle, pointer);
}

u16 WINAPI QTS_RTE_GetColumnAttributes(u32 handle, const wchar_t* name) {
    return WordOf(L"QTS_RTE_GetColumnAttributes", handle, designer.Columns, name, &DesignerColumn::Attributes);
}

u16 WINAPI QTS_RTE_GetColumnWidth(u32 handle, const wchar_t* name) {
    return WordOf(L"QTS_RTE_GetColumnWidth", handle, designer.Columns, name, &DesignerColumn::Width);
}

const wchar_t* WINAPI QTS_RTE_GetComputeExpression(u32 handle, const wchar_t* name) {
    designer.Calls.Record(L"QTS_RTE_GetComputeExpression", handle, name);
    const DesignerColumn* compute = Find(designer.Computes, name);
    // A known compute without an expression gives an empty string; null is kept for unknown names.
    return compute ? compute->Expression.c_str() : nullptr;
}

u16 WINAPI QTS_RTE_GetComputeAttributes(u32 handle, const wchar_t* name) {
    return WordOf(L"QTS_RTE_GetComputeAttributes", handle, designer.Computes, name, &DesignerColumn::Attributes);
}

u16 WINAPI QTS_RTE_GetComputeWidth(u32 handle, const wchar_t* name) {
    return WordOf(L"QTS_RTE_GetComputeWidth", handle, designer.Computes, name, &DesignerColumn::Width);
}

// Tells whether a new computed field may take the name. Null and empty names are refused first,
// then a preset in NameFree decides, and only without one are both maps searched. With "total" in
// Computes the answer is FALSE, unless NameFree holds TRUE for "total".
BOOL WINAPI QTS_RTE_VerifyComputeName(u32 handle, const wchar_t* name) {
    designer.Calls.Record(L"QTS_RTE_VerifyComputeName", handle, name);
    if (!name || !*name) return FALSE;
    if (const auto preset = designer.NameFree.find(name); preset != designer.NameFree.end()) return preset->second;
    return !Find(designer.Columns, name) && !Find(designer.Computes, name);
}

// The expression is not an argument but is read from the page's field, and it is logged in place
// of the window: QTS_RTE_VerifyExpr(7, "a+b", 1).
u16 WINAPI QTS_RTE_VerifyExpr(u32 handle, HWND page, int fromButton) {
    const std::wstring expression = ExpressionOnPage(page);
    designer.Calls.Record(L"QTS_RTE_VerifyExpr", handle, expression.c_str(), fromButton);
    // A type preset for exactly this text wins over AnyExpressionType, which covers the rest; with
    // neither the answer is 0.
    if (const auto preset = designer.ExpressionTypes.find(expression); preset != designer.ExpressionTypes.end())
        return preset->second;
    return designer.AnyExpressionType.value_or(0);
}

// The answer depends on the name alone; the expression passed in is just logged. The sheet is
// logged as its handle's number, which differs from run to run.
const wchar_t* WINAPI QTS_RTE_ModifyExpr(u32 handle, HWND sheet, const wchar_t* expression, const wchar_t* name) {
    designer.Calls.Record(L"QTS_RTE_ModifyExpr", handle, sheet, expression, name);
    if (!name) return nullptr;
    const auto edited = designer.EditedExpressions.find(name);
    return edited == designer.EditedExpressions.end() ? nullptr : edited->second.c_str();
}

void WINAPI QTS_RTE_ModifyCompute(u32 handle, const wchar_t* name, const wchar_t* expression, int attributes, int width,
                                  int expressionType) {
    designer.Calls.Record(L"QTS_RTE_ModifyCompute", handle, name, expression, attributes, width, expressionType);
}

void WINAPI QTS_RTE_ModifyColumn(u32 handle, const wchar_t* name, int attributes, int width) {
    designer.Calls.Record(L"QTS_RTE_ModifyColumn", handle, name, attributes, width);
}

// designer.Computes keeps the entry, so the getters still find the name afterwards.
void WINAPI QTS_RTE_DeleteCompute(u32 handle, const wchar_t* name) {
    designer.Calls.Record(L"QTS_RTE_DeleteCompute", handle, name);
}

// Nothing is added to designer.Computes, so VerifyComputeName answers the same for this name
// before and after.
void WINAPI QTS_RTE_AddCompute(u32 handle, const wchar_t* name, const wchar_t* expression, int attributes, int width,
                               int expressionType) {
    designer.Calls.Record(L"QTS_RTE_AddCompute", handle, name, expression, attributes, width, expressionType);
}

void WINAPI QTS_RTE_ValidationPropSheet(u32 handle, const wchar_t* name, PROPSHEETPAGEW* page) {
    designer.Calls.Record(L"QTS_RTE_ValidationPropSheet", handle, name);
    // The page reads its name only when it is initialised, after this call has returned, so it is
    // given a copy held in designer. There is one such copy, which the next call overwrites.
    designer.ValidationName = name ? name : L"";
    MakePage(page, IDD_DESIGNER_VALIDATION, DesignerValidationPageProc, L"Validation",
             reinterpret_cast<LPARAM>(designer.ValidationName.c_str()));
}

void WINAPI QTS_RTE_FormatPropSheet(u32 handle, const wchar_t* name, PROPSHEETPAGEW* page, int isColumn) {
    designer.Calls.Record(L"QTS_RTE_FormatPropSheet", handle, name, isColumn);
    designer.FormatName = name ? name : L"";
    // Clears whatever an earlier page left in the record. Name is set after this, and after
    // FormatName, whose buffer it points into.
    designer.FormatPage = DesignerFormatPage{};
    designer.FormatPage.Name = designer.FormatName.c_str();
    // Set even when page is null and MakePage fills in nothing.
    designer.FormatPageMade = true;
    MakePage(page, IDD_DESIGNER_FORMAT, DesignerFormatPageProc, L"Format",
             reinterpret_cast<LPARAM>(&designer.FormatPage));
}

// The colour is logged as one decimal number with red in the lowest byte: pure red is 255, pure
// blue 16711680.
void WINAPI QTS_RTE_BackColorUpdate(u32 handle, COLORREF color) {
    designer.Calls.Record(L"QTS_RTE_BackColorUpdate", handle, color);
}

void WINAPI QTS_RTE_IFBackColorUpdate(u32 handle, COLORREF color) {
    designer.Calls.Record(L"QTS_RTE_IFBackColorUpdate", handle, color);
}

void WINAPI QTS_RTE_RedoView(u32 handle) {
    designer.Calls.Record(L"QTS_RTE_RedoView", handle);
}

void WINAPI QTS_RTE_UpdateHeaderFooter(u32 handle, BOOL headerFooter) {
    designer.Calls.Record(L"QTS_RTE_UpdateHeaderFooter", handle, headerFooter);
}
}

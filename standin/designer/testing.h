// What a test can ask of the stand-in report designer, qxtsp100.dll: the calls it was given, and the answers it is
// to give. Names are compared as given.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "include/designer.h"
#include "include/integers.h"
#include "standin/designer/call_log.h"

// What QTS_RTE_GeneralInit hands out.
struct DesignerGeneralValues {
    BOOL WordWrap = TRUE;
    BOOL PopMenu = FALSE;
    BOOL HeaderFooter = FALSE;
    BOOL InputFieldNamesVisible = FALSE;
    BOOL InputFieldsVisible = TRUE;
    BOOL TabsVisible = FALSE;
    BOOL PictureFrame = FALSE;
    BOOL SpacesVisible = FALSE;
    BOOL ReturnsVisible = FALSE;
    BOOL RulerBar = FALSE;
    BOOL TabBar = FALSE;
    BOOL ToolBar = FALSE;
    BOOL DisplayOnly = FALSE;
    u16 Unit = 1000;
    COLORREF InputFieldBackColor = RGB(255, 255, 255);
    COLORREF BackColor = RGB(255, 255, 255);
};

// What QTS_RTE_PrintSpecInit hands out.
struct DesignerPrintSpecValues {
    wchar_t DocumentName[32] = L"";
    i32 Left = 0;
    i32 Right = 0;
    i32 Top = 0;
    i32 Bottom = 0;
    u16 Orientation = 0;
    u16 PaperSize = 0;
    u16 PaperSource = 0;
    u16 Prompt = 0;
};

class DesignerControls {
public:
    // Forgets the calls and takes back every preset.
    virtual void Reset() = 0;

    // The calls since the last Reset or ClearCalls, oldest first, as CallLog writes them; At answers null past the
    // last.
    virtual int CallCount() const = 0;
    virtual const wchar_t* CallAt(int index) const = 0;
    virtual void ClearCalls() = 0;

    virtual void PresetGeneral(const DesignerGeneralValues& values) = 0;
    virtual void PresetPrintSpec(const DesignerPrintSpecValues& values) = 0;
    // What QTS_RTE_PtrGet answers; null, as at first, answers none.
    virtual void PresetPointer(const wchar_t* name) = 0;
    // A column or a computed column that the designer knows, for the GetColumn and GetCompute entries. A column or
    // computed column that it does not know answers 0 and a null expression.
    virtual void PresetColumn(const wchar_t* name, u16 attributes, u16 width) = 0;
    virtual void PresetCompute(const wchar_t* name, const wchar_t* expression, u16 attributes, u16 width) = 0;
    // What QTS_RTE_VerifyComputeName answers for that name. Without it a name is free when it is not empty and no
    // column or computed column preset has it.
    virtual void PresetNameFree(const wchar_t* name, bool free) = 0;
    // What QTS_RTE_VerifyExpr answers when the page's expression is `expression`; null for any expression without a
    // preset of its own. Without either it answers 0, invalid.
    virtual void PresetExpressionType(const wchar_t* expression, u16 type) = 0;
    // What QTS_RTE_ModifyExpr answers for the computed column of that name; without it, null.
    virtual void PresetEditedExpression(const wchar_t* name, const wchar_t* expression) = 0;

    // The parameter of the Format page that QTS_RTE_FormatPropSheet last filled in, null before; the control
    // writes a computed column's name, expression and type there.
    virtual const DesignerFormatPage* FormatPage() const = 0;

protected:
    ~DesignerControls() = default;
};

inline DesignerControls& DesignerStandin() {
    static DesignerControls& controls = StandinControls<DesignerControls>(L"qxtsp100.dll", "GetDesignerControls");
    return controls;
}

inline std::vector<std::wstring> DesignerCalls() {
    return CallsOf(DesignerStandin());
}

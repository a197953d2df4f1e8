// What the stand-in designer was told and what it keeps.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "include/designer.h"
#include "standin/designer/call_log.h"
#include "standin/designer/testing.h"

struct DesignerColumn {
    std::wstring Expression;  // computed columns only
    u16 Attributes = 0;
    u16 Width = 0;
};

struct DesignerState {
    CallLog Calls;
    DesignerGeneralValues General;
    DesignerPrintSpecValues PrintSpec;
    std::optional<std::wstring> Pointer;
    std::map<std::wstring, DesignerColumn> Columns;
    std::map<std::wstring, DesignerColumn> Computes;
    std::map<std::wstring, bool> NameFree;
    std::map<std::wstring, u16> ExpressionTypes;
    std::optional<u16> AnyExpressionType;
    std::map<std::wstring, std::wstring> EditedExpressions;
    // The Format page's parameter, and the name it was made for, which the parameter points to.
    DesignerFormatPage FormatPage{};
    std::wstring FormatName;
    bool FormatPageMade = false;
    std::wstring ValidationName;
};

inline DesignerState designer;

// The stand-in's own Format and Validation pages.
INT_PTR CALLBACK DesignerFormatPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DesignerValidationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

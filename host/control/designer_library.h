// The host report designer's entries, for a control shown in the designer: its designer library and its system
// library, and the entries fetched from them by name.
#pragma once

#include <windows.h>

struct RtcControl;

// The slots of RtcControl::DesignerEntries. The designer's last entry has a field of its own.
enum class DesignerEntry {
    HelpForDialogEx,  // from the system library
    SetNeedSave,
    GeneralInit,
    GeneralUpdate,
    PrintSpecInit,
    PrintSpecUpdate,
    PtrGet,
    PtrUpdate,
    GetColumnAttributes,
    GetColumnWidth,
    GetComputeExpression,
    GetComputeAttributes,
    GetComputeWidth,
    VerifyComputeName,
    VerifyExpr,
    ModifyExpr,
    ModifyCompute,
    ModifyColumn,
    DeleteCompute,
    AddCompute,
    ValidationPropSheet,
    FormatPropSheet,
    BackColorUpdate,
    IFBackColorUpdate,
    RedoView,
};

// Loads both libraries, from the application's folder and the system's but never the current one, and fills the
// entries that they have: 0, or -1 when either library is missing, with no entry filled.
int RtcLoadPainterLib(RtcControl& control);

// Frees the designer library; the system library stays loaded.
void RtcFreePainterLib(RtcControl& control);

// The host report designer's entries, for a control shown in the designer: its designer library and its system
// library, and the entries fetched from them by name.
#pragma once

#include <windows.h>

#include <type_traits>

#include "host/control/control.h"
#include "include/designer.h"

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

// One of the host's libraries by its file name, once the host says that it has it: from the application's folder or
// the system's, never from the current one. Null when it is not found there.
HMODULE RtcLoadHostLibrary(const wchar_t* name);

// Loads both libraries, from the application's folder and the system's but never the current one, and fills the
// entries that they have: 0, or -1 when either library is missing, with no entry filled.
int RtcLoadPainterLib(RtcControl& control);

// Frees the designer library; the system library stays loaded.
void RtcFreePainterLib(RtcControl& control);

// The type of each entry.
template <DesignerEntry>
struct DesignerSignature;
#define WORDLOOM_DESIGNER_ENTRY(slot, type)         \
    template <>                                     \
    struct DesignerSignature<DesignerEntry::slot> { \
        using Type = type;                          \
    }
WORDLOOM_DESIGNER_ENTRY(SetNeedSave, QtsSetNeedSave);
WORDLOOM_DESIGNER_ENTRY(GeneralInit, QtsGeneralInit);
WORDLOOM_DESIGNER_ENTRY(GeneralUpdate, QtsGeneralUpdate);
WORDLOOM_DESIGNER_ENTRY(PrintSpecInit, QtsPrintSpecInit);
WORDLOOM_DESIGNER_ENTRY(PrintSpecUpdate, QtsPrintSpecUpdate);
WORDLOOM_DESIGNER_ENTRY(PtrGet, QtsPtrGet);
WORDLOOM_DESIGNER_ENTRY(PtrUpdate, QtsPtrUpdate);
WORDLOOM_DESIGNER_ENTRY(GetColumnAttributes, QtsGetColumnWord);
WORDLOOM_DESIGNER_ENTRY(GetColumnWidth, QtsGetColumnWord);
WORDLOOM_DESIGNER_ENTRY(GetComputeExpression, QtsGetComputeExpression);
WORDLOOM_DESIGNER_ENTRY(GetComputeAttributes, QtsGetColumnWord);
WORDLOOM_DESIGNER_ENTRY(GetComputeWidth, QtsGetColumnWord);
WORDLOOM_DESIGNER_ENTRY(VerifyComputeName, QtsVerifyComputeName);
WORDLOOM_DESIGNER_ENTRY(VerifyExpr, QtsVerifyExpr);
WORDLOOM_DESIGNER_ENTRY(ModifyExpr, QtsModifyExpr);
WORDLOOM_DESIGNER_ENTRY(ModifyCompute, QtsChangeCompute);
WORDLOOM_DESIGNER_ENTRY(ModifyColumn, QtsModifyColumn);
WORDLOOM_DESIGNER_ENTRY(DeleteCompute, QtsDeleteCompute);
WORDLOOM_DESIGNER_ENTRY(AddCompute, QtsChangeCompute);
WORDLOOM_DESIGNER_ENTRY(ValidationPropSheet, QtsValidationPropSheet);
WORDLOOM_DESIGNER_ENTRY(FormatPropSheet, QtsFormatPropSheet);
WORDLOOM_DESIGNER_ENTRY(BackColorUpdate, QtsColorUpdate);
WORDLOOM_DESIGNER_ENTRY(IFBackColorUpdate, QtsColorUpdate);
WORDLOOM_DESIGNER_ENTRY(RedoView, QtsRedoView);
#undef WORDLOOM_DESIGNER_ENTRY

// An entry fetched by name, as its own type.
template <typename Entry>
Entry EntryAs(FARPROC entry) {
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(entry));
}

// The designer's handle, 0 outside the designer.
inline u32 RtcDesignerHandle(const RtcControl& control) {
    return control.Designer ? control.Designer->Handle : 0;
}

// Calls a designer entry with the designer's handle and `arguments`. Outside the designer, or when the designer
// lacks the entry, nothing is called and the answer is a zero of the entry's result.
template <DesignerEntry Slot, typename... Arguments>
auto RtcDesignerCall(const RtcControl& control, Arguments... arguments) {
    using Entry = typename DesignerSignature<Slot>::Type;
    using Result = std::invoke_result_t<Entry, u32, Arguments...>;
    const auto entry = EntryAs<Entry>(control.DesignerEntries[static_cast<size_t>(Slot)]);
    if constexpr (std::is_void_v<Result>) {
        if (entry) entry(RtcDesignerHandle(control), arguments...);
    } else {
        return entry ? entry(RtcDesignerHandle(control), arguments...) : Result{};
    }
}

// Help on a dialog's topic from the system library; nothing without the entry or a help context.
void RtcDesignerHelp(const RtcControl& control, u32 helpContext, u32 topic);

// The designer's last entry, when it has it.
void RtcDesignerUpdateHeaderFooter(const RtcControl& control, BOOL headerFooter);

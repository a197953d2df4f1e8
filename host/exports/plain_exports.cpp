// The host's operations that take no argument and answer what their wrapper answers, one row each.
#include "host/exports/call_frame.h"
#include "host/wrappers/editing.h"
#include "host/wrappers/fields.h"
#include "host/wrappers/find.h"
#include "host/wrappers/format.h"
#include "host/wrappers/pages.h"
#include "host/wrappers/rows.h"
#include "host/wrappers/selection.h"

namespace {

// Runs `wrapper` on the control and answers as `kind` says.
template <const ResultKind& kind, auto wrapper>
int Plain(VmCallFrame* frame, int argumentCount) {
    return ExportCall(frame, argumentCount).Answer(kind, wrapper);
}

}  // namespace

// clang-format off
extern "C" {
int WINAPI rtcCanUndo(VmCallFrame* f, int n) { return Plain<kBooleanResult, RtcCanUndo>(f, n); }
int WINAPI rtcClear(VmCallFrame* f, int n) { return Plain<kLongResult, RtcClear>(f, n); }
int WINAPI rtcCopy(VmCallFrame* f, int n) { return Plain<kLongResult, RtcCopy>(f, n); }
int WINAPI rtcCut(VmCallFrame* f, int n) { return Plain<kLongResult, RtcCut>(f, n); }
int WINAPI rtcPaste(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcPaste>(f, n); }
int WINAPI rtcFindNext(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcFindNext>(f, n); }

int WINAPI rtcSelectTextLine(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcSelectLine>(f, n); }
int WINAPI rtcSelectTextWord(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcSelectWord>(f, n); }
int WINAPI rtcSelectedLength(VmCallFrame* f, int n) { return Plain<kLongResult, RtcGetSelLength>(f, n); }
int WINAPI rtcSelectedLine(VmCallFrame* f, int n) { return Plain<kLongResult, RtcSelectedLine>(f, n); }
int WINAPI rtcSelectedColumn(VmCallFrame* f, int n) { return Plain<kLongResult, RtcSelectedColumn>(f, n); }
int WINAPI rtcSelectedStart(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcSelectedStart>(f, n); }
int WINAPI rtcSelectedPage(VmCallFrame* f, int n) { return Plain<kLongResult, RtcSelectedPage>(f, n); }
int WINAPI rtcLineCount(VmCallFrame* f, int n) { return Plain<kLongResult, RtcLineCount>(f, n); }
int WINAPI rtcLineLength(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcLineLength>(f, n); }

int WINAPI rtcGetSpacing(VmCallFrame* f, int n) { return Plain<kSpacingResult, RtcGetSpacing>(f, n); }
int WINAPI rtcGetTextColor(VmCallFrame* f, int n) { return Plain<kLongResult, RtcGetTextColor>(f, n); }

int WINAPI rtcInputFieldDeleteCurrent(VmCallFrame* f, int n) {
    return Plain<kIntegerResult, RtcFieldDeleteCurrent>(f, n);
}

int WINAPI rtcScrollNextPage(VmCallFrame* f, int n) { return Plain<kLongResult, RtcScrollNextPage>(f, n); }
int WINAPI rtcScrollPriorPage(VmCallFrame* f, int n) { return Plain<kLongResult, RtcScrollPriorPage>(f, n); }
int WINAPI rtcScrollNextRow(VmCallFrame* f, int n) { return Plain<kLongResult, RtcScrollNextRow>(f, n); }
int WINAPI rtcScrollPriorRow(VmCallFrame* f, int n) { return Plain<kLongResult, RtcScrollPriorRow>(f, n); }

int WINAPI rtcPageCount(VmCallFrame* f, int n) { return Plain<kIntegerResult, RtcPageCount>(f, n); }
int WINAPI rtcIsPreview(VmCallFrame* f, int n) { return Plain<kBooleanResult, RtcIsPreview>(f, n); }
}
// clang-format on

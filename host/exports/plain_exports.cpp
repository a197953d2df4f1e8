// The host's operations on text, selection and format that take no argument and answer what their wrapper answers,
// one row each.
#include "host/exports/call_frame.h"
#include "host/wrappers/editing.h"
#include "host/wrappers/find.h"
#include "host/wrappers/format.h"
#include "host/wrappers/pages.h"
#include "host/wrappers/selection.h"

// An exported function of the host's name, as the rest: it runs `wrapper` on the control and answers as `kind` says.
#define PLAIN_OPERATION(name, kind, wrapper)                            \
    extern "C" int WINAPI name(VmCallFrame* frame, int argumentCount) { \
        return ExportCall(frame, argumentCount).Answer(kind, wrapper);  \
    }

PLAIN_OPERATION(rtcCanUndo, kBooleanResult, RtcCanUndo)
PLAIN_OPERATION(rtcClear, kLongResult, RtcClear)
PLAIN_OPERATION(rtcCopy, kLongResult, RtcCopy)
PLAIN_OPERATION(rtcCut, kLongResult, RtcCut)
PLAIN_OPERATION(rtcPaste, kIntegerResult, RtcPaste)
PLAIN_OPERATION(rtcFindNext, kIntegerResult, RtcFindNext)

PLAIN_OPERATION(rtcSelectTextLine, kIntegerResult, RtcSelectLine)
PLAIN_OPERATION(rtcSelectTextWord, kIntegerResult, RtcSelectWord)
PLAIN_OPERATION(rtcSelectedLength, kLongResult, RtcGetSelLength)
PLAIN_OPERATION(rtcSelectedLine, kLongResult, RtcSelectedLine)
PLAIN_OPERATION(rtcSelectedColumn, kLongResult, RtcSelectedColumn)
PLAIN_OPERATION(rtcSelectedStart, kIntegerResult, RtcSelectedStart)
PLAIN_OPERATION(rtcSelectedPage, kLongResult, RtcSelectedPage)
PLAIN_OPERATION(rtcLineCount, kLongResult, RtcLineCount)
PLAIN_OPERATION(rtcLineLength, kIntegerResult, RtcLineLength)

PLAIN_OPERATION(rtcGetSpacing, kSpacingResult, RtcGetSpacing)
PLAIN_OPERATION(rtcGetTextColor, kLongResult, RtcGetTextColor)

#undef PLAIN_OPERATION

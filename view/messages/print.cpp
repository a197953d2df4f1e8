// Printed output: the phases of a print job, page records built and played, and where the output stands.
#include <algorithm>

#include "core/upcalls.h"
#include "include/engine/page_messages.h"
#include "view/dispatch.h"
#include "view/print/page_output.h"
#include "view/print/record_items.h"

namespace {

// Any phase beyond the last one does nothing.
constexpr WPARAM kNoPhase = 0xFF;

LRESULT OnPrint(Engine& engine, const MessageArgs& args) {
    UpdateWindow(engine.Window);
    const u8 phase = static_cast<u8>(std::min(args.WParam, kNoPhase));
    return PrintJob(engine, phase, reinterpret_cast<PrintPageBlock*>(args.LParam));
}

LRESULT OnBuildPageRecords(Engine& engine, const MessageArgs&) {
    return reinterpret_cast<LRESULT>(PageRecordsBuild(engine, nullptr));
}

// Only the record that the window handed out last is played; any other pointer is not the caller's to give.
LRESULT OnPlayPageRecords(Engine& engine, const MessageArgs& args) {
    PageRecord* record = PrintRecordCurrent(engine);
    if (record && engine.View.Print.RangeStarted && reinterpret_cast<LPARAM>(record) == args.LParam)
        PageRecordsPlay(engine, *record, nullptr);
    return 0;
}

template <RECT PrintState::*Rect>
LRESULT AnswerRect(Engine& engine, const MessageArgs&) {
    return reinterpret_cast<LRESULT>(&(engine.View.Print.*Rect));
}

LRESULT OnGetPrintPos(Engine& engine, const MessageArgs& args) {
    args.Reply = {engine.View.Print.Column, engine.View.Print.LineIndex};
    return reinterpret_cast<LRESULT>(&args.Reply);
}

// While a range is output the line being output, otherwise the caret line.
LRESULT OnNotifyCaretLine(Engine& engine, const MessageArgs&) {
    const PrintState& print = engine.View.Print;
    PageNotifyLine(engine, print.RangeStarted ? print.Line : engine.View.CaretLineAddr());
    return 0;
}

constexpr MessageRow kPrintRows[] = {
    {WLM_PRINT, Gate::None, OnPrint},
    {WLM_BUILDPAGERECORDS, Gate::Unlocked, OnBuildPageRecords},
    {WLM_PLAYPAGERECORDS, Gate::Unlocked, OnPlayPageRecords},
    {WLM_GETHEADERRECT, Gate::None, AnswerRect<&PrintState::HeaderRect>},
    {WLM_GETFOOTERRECT, Gate::None, AnswerRect<&PrintState::FooterRect>},
    {WLM_GETPRINTPOS, Gate::None, OnGetPrintPos},
    {WLM_NOTIFYCARETLINE, Gate::None, OnNotifyCaretLine},
};

}  // namespace

MessageFamily PrintMessages() {
    return kPrintRows;
}

// The base of the dialogs that work on an engine window themselves. Their block names it in a field called Engine.
#pragma once

#include "include/engine_messages.h"
#include "tools/dialogs/dialog_frame.h"

template <typename Block>
class EngineDialog : public BlockDialog<Block> {
public:
    using BlockDialog<Block>::BlockDialog;

protected:
    LRESULT SendEngine(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(this->block_.Engine, message, wParam, lParam);
    }
    LRESULT SendEngine(UINT message, WPARAM wParam, const void* argument) const {
        return SendEngine(message, wParam, reinterpret_cast<LPARAM>(argument));
    }

    // Both last until the end of the scope.
    auto SuspendRedraw() const {
        SendEngine(WM_SETREDRAW, FALSE);
        return Finally([this] { SendEngine(WM_SETREDRAW, TRUE); });
    }
    auto SuspendWordWrap() const {
        const LRESULT wasOn = SendEngine(WLM_GETWORDWRAP);
        SendEngine(WLM_SETWORDWRAP, FALSE);
        return Finally([this, wasOn] { SendEngine(WLM_SETWORDWRAP, wasOn); });
    }
};

// What the engine-request wrappers share: the control of a window, held while its engine is asked, and the places
// that the engine answers through its reply cell.
#pragma once

#include <windows.h>

#include <optional>

#include "host/control/control.h"
#include "include/engine/caret_messages.h"
#include "include/integers.h"
#include "include/reply_cell.h"

// What a wrapper answers for a window without a control, and for a request that the engine refused.
constexpr int kRequestRefused = -1;

// Runs `request` on the control of `window`, which stays valid while it runs even if the host destroys the window;
// `refused` when the window has no control.
template <typename Request>
int WithControl(HWND window, int refused, Request request) {
    const ControlHold hold(window);
    return hold ? request(*hold) : refused;
}

inline LRESULT SendEngine(const RtcControl& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(control.Engine, message, wParam, lParam);
}

// The engine's answer to one request, as the wrapper's result.
inline int EngineAnswer(HWND window, UINT message, WPARAM wParam = 0, int refused = kRequestRefused) {
    return WithControl(window, refused, [message, wParam](const RtcControl& control) {
        return static_cast<int>(SendEngine(control, message, wParam));
    });
}

// Sends one request whose answer means nothing, and answers `done`.
inline int EngineRequest(HWND window, int done, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return WithControl(window, kRequestRefused, [=](const RtcControl& control) {
        SendEngine(control, message, wParam, lParam);
        return done;
    });
}

// A place of the engine, counted from 0, ordered as the text runs.
struct EnginePlace {
    u32 Line = 0;
    u32 Column = 0;

    bool operator<=(const EnginePlace& other) const {
        return Line != other.Line ? Line < other.Line : Column <= other.Column;
    }
};

// The place in the reply cell whose address the engine answered, none for 0. Read at once: the next answer of the same
// kind overwrites the cell. Columns have 16 significant bits.
inline std::optional<EnginePlace> EnginePlaceOf(LRESULT answer) {
    if (answer == 0) return std::nullopt;
    const ReplyCell cell = *reinterpret_cast<const ReplyCell*>(answer);
    return EnginePlace{.Line = cell.Second, .Column = LOWORD(cell.First)};
}

// The engine's caret; the start of the document should the engine not answer.
inline EnginePlace CaretOf(const RtcControl& control) {
    return EnginePlaceOf(SendEngine(control, WLM_GETCARETPOS)).value_or(EnginePlace{});
}

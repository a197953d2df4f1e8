// The window messages that any window hears, those the control passes on to its engine, and WM_COMMAND from the
// engine, the pop-up menu and the host.
#include <algorithm>
#include <span>

#include "base/global_memory.h"
#include "host/control/commands.h"
#include "host/control/control.h"
#include "host/control/events.h"
#include "host/control/notifications.h"
#include "host/control/tool_notifications.h"
#include "host/control/window_proc.h"
#include "include/control_events.h"
#include "include/control_ids.h"
#include "include/engine/text_messages.h"

namespace {

constexpr LONG kLargestTrackSize = 32767;

LRESULT ToEngine(RtcControl& control, const ControlMessage& message) {
    return SendMessageW(control.Engine, message.Message, message.WParam, message.LParam);
}

// The keyboard goes to the engine, which is drawn afresh, and the parent or the report hears of the focus.
LRESULT OnSetFocus(RtcControl& control, const ControlMessage&) {
    SetFocus(control.Engine);
    if (control.Gone()) return 0;
    InvalidateRect(control.Engine, nullptr, TRUE);
    UpdateWindow(control.Engine);
    if (control.Gone()) return 0;
    RtcRaiseEither(control, RCN_SETFOCUS, RCE_SETFOCUS);
    return 0;
}

LRESULT OnKillFocus(RtcControl& control, const ControlMessage&) {
    RtcRaiseEither(control, RCN_KILLFOCUS, RCE_KILLFOCUS);
    return 0;
}

// The selected text, cut to wParam characters with no terminator when it fills them, and padded with zeros when it
// is shorter; an empty text without a selection. Answers 0, whatever was copied.
LRESULT OnGetText(RtcControl& control, const ControlMessage& message) {
    auto* buffer = reinterpret_cast<wchar_t*>(message.LParam);
    if (!buffer || message.WParam == 0) return 0;
    const std::span<wchar_t> target(buffer, message.WParam);
    HGLOBAL selected = nullptr;
    const bool copied = SendMessageW(control.Engine, WLM_COPYSELECTION, 0, reinterpret_cast<LPARAM>(&selected)) != 0;
    const UniqueGlobal block(copied ? selected : nullptr);
    const GlobalView<const wchar_t> text(block.Get());
    std::ranges::fill(target, L'\0');
    if (text) {
        const std::span<const wchar_t> characters = text.Span();
        const auto end = std::ranges::find(characters, L'\0');
        const auto length = std::min(static_cast<size_t>(end - characters.begin()), target.size());
        std::ranges::copy_n(characters.begin(), static_cast<std::ptrdiff_t>(length), target.begin());
    }
    return 0;
}

LRESULT AnswerZero(RtcControl&, const ControlMessage&) {
    return 0;
}

LRESULT OnGetMinMaxInfo(RtcControl&, const ControlMessage& message) {
    auto* limits = reinterpret_cast<MINMAXINFO*>(message.LParam);
    if (!limits) return 0;
    limits->ptMinTrackSize = {0, 0};
    limits->ptMaxTrackSize = {kLargestTrackSize, kLargestTrackSize};
    return 0;
}

LRESULT OnCommand(RtcControl& control, const ControlMessage& message) {
    const WORD id = LOWORD(message.WParam);
    if (id == IDC_ENGINE) {
        return RtcEngineNotification(control, HIWORD(message.WParam), reinterpret_cast<HWND>(message.LParam));
    }
    if (id == IDC_TABBAR || id == IDC_RULER || id == IDC_ICONBAR) {
        RtcToolNotification(control, id, HIWORD(message.WParam), reinterpret_cast<HWND>(message.LParam));
        return 0;
    }
    if (id >= kFirstCommand && id <= kLastCommand) return RtcCommand(control, id);
    return 0;
}

constexpr ControlRow kStandardMessages[] = {
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_GETTEXT, OnGetText},
    {WM_ERASEBKGND, AnswerZero},
    {WM_GETMINMAXINFO, OnGetMinMaxInfo},
    {WM_GETTEXTLENGTH, ToEngine},
    {WM_ENDSESSION, ToEngine},
    {WM_WININICHANGE, ToEngine},
    {WM_KEYDOWN, ToEngine},
    {WM_KEYUP, ToEngine},
    {WM_CHAR, ToEngine},
    {WM_CUT, ToEngine},
    {WM_COPY, ToEngine},
    {WM_PASTE, ToEngine},
    {WM_CLEAR, ToEngine},
    {WM_COMMAND, OnCommand},
};

}  // namespace

ControlFamily ControlStandardMessages() {
    return kStandardMessages;
}

// The control window's procedure: WM_CREATE builds the control, every other message finds it afresh through "RTC"
// and goes to the row of its family.
#pragma once

#include <windows.h>

#include <span>

struct RtcControl;

extern "C" LRESULT CALLBACK RTC_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct ControlMessage {
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
};

using ControlHandler = LRESULT (*)(RtcControl& control, const ControlMessage& message);

struct ControlRow {
    UINT Message;
    ControlHandler Handler;
};

using ControlFamily = std::span<const ControlRow>;

// The families, each defined beside its subject.
ControlFamily ControlLifeMessages();
ControlFamily ControlViewMessages();         // size, background and the property messages
ControlFamily ControlStandardMessages();     // focus, text, commands and what goes on to the engine
ControlFamily ControlEditMessages();         // the messages of an edit control
ControlFamily ControlProgrammingMessages();  // the control's own requests

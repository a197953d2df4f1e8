// What a test can ask of the stand-in system library, qxsys100.dll: the help it was asked for.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "standin/designer/call_log.h"

class SystemControls {
public:
    // The calls since the last Reset, oldest first, as QX_HelpForDialogEx(help context, topic); At answers null past
    // the last.
    virtual int CallCount() const = 0;
    virtual const wchar_t* CallAt(int index) const = 0;
    virtual void Reset() = 0;

protected:
    ~SystemControls() = default;
};

inline SystemControls& SystemStandin() {
    static SystemControls& controls = StandinControls<SystemControls>(L"qxsys100.dll", "GetSystemControls");
    return controls;
}

inline std::vector<std::wstring> SystemCalls() {
    return CallsOf(SystemStandin());
}

// A control as the host's report designer shows it: in a pane of the designer's window, given the designer's record.
// Clicks and status texts of a control in the designer go to the designer's window, the pane's parent.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "include/designer.h"
#include "standin/machine/host_object.h"
#include "tests/support/parent_window.h"

struct DesignerRecord {
    u32 Handle = 7;
    std::wstring Caption = L"Report Designer";
    u32 HelpContext = 55;
    bool NoValidationPage = false;
};

class DesignerControl {
public:
    explicit DesignerControl(const DesignerRecord& record = {},
                             const std::function<void(RtcCreateBlock&)>& adjust = {});
    DesignerControl(const DesignerControl&) = delete;
    DesignerControl& operator=(const DesignerControl&) = delete;
    ~DesignerControl();

    HWND Window() const { return Object.Window; }
    HWND Engine() const;
    HWND Pane() const { return pane_; }

    template <typename... Arguments>
    HostResult Call(Export ordinal, const Arguments&... arguments) {
        return Object.Call(ordinal, arguments...);
    }

    ParentWindow Designer;  // the designer's window
    HostObject Object;
    RtcCreateBlock Block{};  // as the control wrote it back

private:
    std::wstring caption_;
    DesignerContext context_{};
    HWND pane_ = nullptr;
};

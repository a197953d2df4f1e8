// The host's system library: help on a dialog, which the stand-in only records.
#include "include/integers.h"
#include "standin/designer/call_log.h"
#include "standin/system/testing.h"

namespace {

CallLog calls;

class Controls final : public SystemControls {
public:
    int CallCount() const override { return calls.Count(); }
    const wchar_t* CallAt(int index) const override { return calls.At(index); }
    void Reset() override { calls.Clear(); }
};

}  // namespace

extern "C" {

void WINAPI QX_HelpForDialogEx(u32 helpContext, u32 topic) {
    calls.Record(L"QX_HelpForDialogEx", helpContext, topic);
}

__declspec(dllexport) SystemControls* GetSystemControls() {
    static Controls controls;
    return &controls;
}
}

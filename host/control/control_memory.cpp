// What the engine's text files need of the control around the engine: its memory context.
#include "edit/upcalls.h"
#include "host/control/control.h"
#include "host/control/control_instance.h"

namespace {

RtcControl* ControlAround(HWND engine) {
    if (RtcControl* own = RtcFromWindow(engine)) return own;
    return RtcFromWindow(GetParent(engine));
}

}  // namespace

ControlMemory::ControlMemory(HWND engine) : control_(ControlAround(engine)) {
    if (control_) ++control_->Holds;
}

// As a ControlHold ends: the last hold on a destroyed control lets its memory go.
ControlMemory::~ControlMemory() {
    if (control_ && --control_->Holds == 0 && control_->Gone()) ControlRelease(*control_);
}

HostContext* ControlMemory::Context() const {
    return control_ ? control_->Context : nullptr;
}

HostPool* ControlMemory::Pool() const {
    return control_ ? control_->Pool : nullptr;
}

// The messages of the control window's life, after its creation.
#include "host/control/create.h"
#include "host/control/window_proc.h"

namespace {

LRESULT OnDestroy(RtcControl& control, const ControlMessage&) {
    RtcTeardown(control);
    return 0;
}

constexpr ControlRow kLifeMessages[] = {
    {WM_DESTROY, OnDestroy},
};

}  // namespace

ControlFamily ControlLifeMessages() {
    return kLifeMessages;
}

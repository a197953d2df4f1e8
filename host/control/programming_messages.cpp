#include "host/control/window_proc.h"

// Not built yet: none of these messages is answered.
ControlFamily ControlProgrammingMessages() {
    return {};
}

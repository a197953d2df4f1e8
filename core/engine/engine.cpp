#include "core/engine/engine.h"

#include "core/device/device_table.h"

const DeviceInfo& Engine::Device() {
    if (given_) return *given_;
    if (!own_) own_ = DeviceGetInfo(View.DeviceIndex);
    return *own_;
}

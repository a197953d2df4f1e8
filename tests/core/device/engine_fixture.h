// An engine row on the stack, with an entry of its own in the device table, for tests of the device routines.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include "core/device/device_table.h"
#include "core/engine/engine.h"
#include "core/memory/vmem_heap.h"

// The module key of the entry; a window of another module would have its own.
inline HINSTANCE TestDeviceKey() {
    return GetModuleHandleW(nullptr);
}

class EngineFixture {
public:
    EngineFixture() {
        // The table stays from the first case on, as it would stay from the library's load.
        REQUIRE(DeviceTableCreate());
        const auto entry = DeviceTableAcquire(TestDeviceKey());
        REQUIRE(entry);
        REQUIRE(entry->second == Acquired::New);
        view_.DeviceIndex = entry->first;
    }
    ~EngineFixture() { CHECK(DeviceTableRelease(view_.DeviceIndex)); }
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    Engine& Row() { return engine_; }
    EngineView& View() { return view_; }
    DeviceInfo Record() const { return DeviceGetInfo(view_.DeviceIndex); }

private:
    static EngineView ViewOn(VMemHeap& heap) {
        EngineView view;
        view.Heap = &heap;
        return view;
    }

    VMemHeap heap_;
    EngineView view_ = ViewOn(heap_);
    EngineDoc doc_;
    SelBlock selection_;
    FindContext find_;
    Engine engine_{nullptr, view_, doc_, selection_, find_};
};

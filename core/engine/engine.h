// The engine row: what nearly every operation on a document needs, passed as one argument.
//
// An Engine lives for one message. It refers into the window's instance, which stays put while the message runs, and
// holds no line or run record, so that a notification sent meanwhile may come back into the window.
#pragma once

#include <windows.h>

#include <optional>

#include "core/device/device_info.h"
#include "core/engine/engine_doc.h"
#include "core/engine/engine_view.h"
#include "core/engine/find_context.h"
#include "core/engine/selection.h"

struct VMemHeap;

struct Engine {
    Engine(HWND window, EngineView& view, EngineDoc& doc, SelBlock& selection, FindContext& find)
        : Window(window), View(view), Doc(doc), Heap(*view.Heap), Selection(selection), Find(find) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    HWND Window;
    EngineView& View;
    EngineDoc& Doc;
    VMemHeap& Heap;  // the heap in use: the window's own or the shared document's
    SelBlock& Selection;
    FindContext& Find;

    // The reference device: the one given for this operation, else a copy of the record of the view's device entry,
    // taken on first use.
    const DeviceInfo& Device();
    // Lays out for another device until UseOwnDevice, as printing does.
    void UseDevice(const DeviceInfo& device) { given_ = &device; }
    void UseOwnDevice() { given_ = nullptr; }
    // The view's entry has changed; the next Device() copies it again.
    void DeviceChanged() { own_.reset(); }

private:
    const DeviceInfo* given_ = nullptr;
    std::optional<DeviceInfo> own_;
};

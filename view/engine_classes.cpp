/*
 * Keeps the process-wide state of the engine: registered window classes, the device table and a
 * sorted list of window handles. Registration has to come first, as it creates the list and stores
 * the module that unregistration needs.
 */
#include "view/engine_classes.h"

#include <initializer_list>
#include <optional>

#include "base/window_class.h"
#include "core/device/device_table.h"
#include "core/memory/garray.h"
#include "include/window_classes.h"
#include "view/engine_window.h"
#include "view/field_editor_window.h"
#include "view/preview/preview.h"

namespace {

constexpr std::initializer_list<WindowClass> kEngineClasses = {
    {kEngineClass, WordloomWndFn, CS_OWNDC | CS_DBLCLKS, ClassCursor::IBeam, ClassBackground::White},
    {kFieldEditorClass, ProtectEditProc, CS_OWNDC, ClassCursor::IBeam, ClassBackground::LightGray},
    // Each preview window keeps the engine's instance and the preview's block.
    {kPreviewClass, WLPreviewWndFn, 0, ClassCursor::Arrow, ClassBackground::ButtonFace, 2},
    {kPreviewMonitorClass, WLPreviewMonitorWndFn, CS_OWNDC | CS_HREDRAW | CS_VREDRAW, ClassCursor::Arrow,
     ClassBackground::White, 2},
};

HINSTANCE engineModule = nullptr;
// Holds a value only between registration and unregistration; outside that time adding and
// removing do nothing and the list reads as empty.
std::optional<GArray<HWND, GArrayOrder::Sorted>> windows;

}  // namespace

bool EngineRegisterClasses(HINSTANCE module) {
    engineModule = module;
    for (const WindowClass& row : kEngineClasses) RegisterWindowClass(row, module);
    windows.emplace();
    // The result is dropped, so registration goes on and answers true without a device table.
    static_cast<void>(DeviceTableCreate());
    return true;
}

bool EngineUnregisterClasses() {
    for (const WindowClass& row : kEngineClasses) UnregisterClassW(row.Name, engineModule);
    DeviceTableDestroy();
    windows.reset();
    return true;
}

void EngineWindowListAdd(HWND window) {
    if (windows) static_cast<void>(windows->Add(window));
}

void EngineWindowListRemove(HWND window) {
    if (windows) windows->Remove(window);
}

// The span looks straight into the list, so it must not be kept across an add, a remove or the
// unregistration.
std::span<const HWND> EngineWindows() {
    return windows ? std::span<const HWND>(windows->begin(), windows->end()) : std::span<const HWND>();
}

// The device context that a view draws and measures on: the outside DC it holds for painting, else its window's own.
#pragma once

#include <windows.h>

#include "base/gdi.h"
#include "core/engine/engine.h"

class [[nodiscard]] ViewDC {
public:
    explicit ViewDC(const Engine& engine)
        : held_(engine.View.PaintDC), own_(held_ || !IsWindow(engine.Window) ? WindowDC() : ClientDC(engine.Window)) {}

    // Null when the window is gone.
    HDC Get() const { return held_ ? held_ : own_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    HDC held_;
    WindowDC own_;
};

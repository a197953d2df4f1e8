// The instance of a live engine window, held as a message holds it, for what no message shows.
#pragma once

#include <doctest/doctest.h>

#include "view/engine_instance.h"

class HeldInstance {
public:
    explicit HeldInstance(HWND window) : hold_(EngineInstanceOf(window)) { REQUIRE(hold_); }

    EngineInstance* operator->() const { return &*hold_; }
    EngineInstance& operator*() const { return *hold_; }

private:
    InstanceHold hold_;
};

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

// The engine row of a live window, held as a message holds it.
class HeldRow {
public:
    explicit HeldRow(HWND window) : instance_(window), row_(EngineOf(window, *instance_)) {}
    Engine& operator*() { return row_; }
    Engine* operator->() { return &row_; }

private:
    HeldInstance instance_;
    Engine row_;
};

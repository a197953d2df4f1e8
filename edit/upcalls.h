// What editing and the document formats ask of the engine window above them. Declared here, defined in view/.
#pragma once

#include <windows.h>

#include <optional>

#include "include/integers.h"

struct Engine;
struct HostContext;
struct HostPool;
struct RtcControl;

// An empty document in the window: the heap, the tables, the closing line, the caret and the page values. False
// when something could not be had; the document is then not ready, and what was made waits for the next release.
[[nodiscard]] bool DocSetup(Engine& engine);

// Releases the window's document, as before a load. False when the own heap's swap file was left behind; the caller
// tells the parent.
[[nodiscard]] bool EngineFree(Engine& engine);

struct CaretSnapshot;

// The caret moved below the view (`oldHeight`: the line it left, `newHeight`: the line it reached) or above it
// (`height`: the line the caller measured). With Shift the selection follows and the highlight is brought up to date;
// without, a selection ends.
void ViewScrollCaretDown(Engine& engine, CaretSnapshot& before, u16 oldHeight, u16 newHeight, bool shift);
void ViewScrollCaretUp(Engine& engine, CaretSnapshot& before, u16 height, bool shift);

// How far below the top of the view the caret line starts in free scrolling, where CaretY does not say it; nothing
// when it lies above the view or below its bottom.
std::optional<i64> ViewCaretLineInView(Engine& engine);

// The memory context of the control that an engine window belongs to, found through the property "RTC" of the window
// or, failing that, of its parent. The control is held while this lives: the host may take it down inside any
// notification, and its context must outlast the blocks taken from it. Empty for a window outside a control.
class ControlMemory {
public:
    explicit ControlMemory(HWND engine);
    ~ControlMemory();
    ControlMemory(const ControlMemory&) = delete;
    ControlMemory& operator=(const ControlMemory&) = delete;

    explicit operator bool() const { return control_ != nullptr; }
    HostContext* Context() const;
    HostPool* Pool() const;

private:
    RtcControl* control_;
};

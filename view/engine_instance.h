// The instance of one engine window: a movable, zero-filled global block whose handle is the window's first word.
//
// It holds, in this order, the view, the head of the selection, the document, the window's own heap (idle while the
// window uses another window's heap), the state of the last search and the reply cell. Every message locks it for its
// length, and a message that the window sends itself locks it once more, so it never moves while one is in progress.
#pragma once

#include <windows.h>

#include "core/engine/engine.h"
#include "core/memory/vmem.h"
#include "include/reply_cell.h"

struct EngineInstance {
    EngineView View;
    SelBlock Selection;
    EngineDoc Doc;
    VMemHeap OwnHeap;
    FindContext Find;
    ReplyCell Reply{};

    // The life of the block itself. A parent may destroy the window inside any notification, so the block, and the
    // document in it, outlive WM_NCDESTROY until the outermost message of the window has returned.
    int Depth = 0;           // messages of the window in progress
    bool Destroyed = false;  // WM_NCDESTROY has come
    HWND Window = nullptr;
    HWND Parent = nullptr;  // kept at destruction, for what the release still reports
    int ControlId = 0;

    // The heap in use. The own heap lies in the block, so the view's pointer to it is renewed at every lock.
    VMemHeap& HeapInUse() {
        if (!View.ModeFlags.Has(ModeFlag::SharedDoc)) View.Heap = &OwnHeap;
        return *View.Heap;
    }
};

// The window's block; null before creation, after a failed one and after destruction.
inline HGLOBAL EngineInstanceOf(HWND window) {
    return reinterpret_cast<HGLOBAL>(GetWindowLongPtrW(window, 0));
}

// Makes the block with its members constructed and gives it to the window. False when memory is refused.
[[nodiscard]] bool EngineInstanceCreate(HWND window);

// Destroys the members and frees the block, which nobody may hold.
void EngineInstanceFree(HGLOBAL block);

// A message's hold on the instance: locked, and counted in Depth. The hold that ends the last message after the
// window's destruction releases the document and frees the block.
class [[nodiscard]] InstanceHold {
public:
    explicit InstanceHold(HGLOBAL block);
    InstanceHold(const InstanceHold&) = delete;
    InstanceHold& operator=(const InstanceHold&) = delete;
    ~InstanceHold();

    explicit operator bool() const { return instance_ != nullptr; }
    EngineInstance& operator*() const { return *instance_; }
    EngineInstance* operator->() const { return instance_; }

private:
    HGLOBAL block_;
    EngineInstance* instance_;
};

// Releases what the window owned once its last message has returned: the document, the view's objects and its
// printer. Defined with the rest of the life cycle.
void EngineRelease(EngineInstance& instance);

// The engine row over a locked instance.
inline Engine EngineOf(HWND window, EngineInstance& instance) {
    instance.HeapInUse();
    return {window, instance.View, instance.Doc, instance.Selection, instance.Find};
}

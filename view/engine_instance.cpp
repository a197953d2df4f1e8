/*
 * Creates, locks and frees the block behind a window; nested holds count themselves, and the
 * outermost one to end after destruction releases everything.
 */
#include "view/engine_instance.h"

#include <memory>
#include <new>

namespace {

EngineInstance* Lock(HGLOBAL block) {
    return block ? static_cast<EngineInstance*>(GlobalLock(block)) : nullptr;
}

}  // namespace

bool EngineInstanceCreate(HWND window) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(EngineInstance));
    void* memory = Lock(block);
    if (!memory) {
        if (block) GlobalFree(block);
        return false;
    }
    // Zeroed memory alone is not enough: the members' constructors have to run before any hold
    // uses them.
    new (memory) EngineInstance{.Window = window};
    GlobalUnlock(block);
    SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(block));
    return true;
}

void EngineInstanceFree(HGLOBAL block) {
    if (EngineInstance* instance = Lock(block)) {
        std::destroy_at(instance);
        GlobalUnlock(block);
    }
    GlobalFree(block);
}

InstanceHold::InstanceHold(HGLOBAL block) : block_(block), instance_(Lock(block)) {
    if (instance_) ++instance_->Depth;
}

InstanceHold::~InstanceHold() {
    if (!instance_) return;
    // The release needs the block locked, so unlocking and freeing come after it.
    const bool last = --instance_->Depth == 0 && instance_->Destroyed;
    if (last) EngineRelease(*instance_);
    GlobalUnlock(block_);
    if (last) EngineInstanceFree(block_);
}

// The heap, and the contexts and pools above it. Every block is one of the process heap, whose checks so cover it.
#include <cstring>
#include <list>
#include <unordered_map>

#include "standin/shared/state.h"

struct HostPool {};

struct HostContext {
    std::list<HostPool> Pools;
    std::unordered_map<void*, HostPool*> Blocks;
};

namespace {

// New blocks are filled with this, so that a caller that forgets to clear one is found out.
constexpr int kUnclearedByte = 0xCD;
// What a freed block holds until it is handed out again, so that a use after the free reads nonsense.
constexpr int kFreedByte = 0xDD;

u32 BytesOf(const wchar_t* text) {
    return static_cast<u32>((wcslen(text) + 1) * sizeof(wchar_t));
}

wchar_t* CopyInto(void* block, const wchar_t* text) {
    return block ? static_cast<wchar_t*>(memcpy(block, text, BytesOf(text))) : nullptr;
}

// A block that is not the context's would damage a real host's heap unseen, so it stops the program here.
auto EntryOf(HostContext* context, void* block) {
    const auto entry = context->Blocks.find(block);
    if (entry == context->Blocks.end()) __builtin_trap();
    return entry;
}

// Wine checks the tail of a block when asked to, but not when the block is freed or moved.
void* Intact(void* block) {
    if (!HeapValidate(GetProcessHeap(), 0, block)) __builtin_trap();
    return block;
}

}  // namespace

void* WINAPI HostShrHeapAlloc(u32 bytes) {
    void* block = cues.AllocationFailure.Strikes() ? nullptr : HeapAlloc(GetProcessHeap(), 0, bytes);
    if (!block) return nullptr;
    ++liveBlocks;
    return memset(block, kUnclearedByte, bytes);
}

void* WINAPI HostShrHeapRealloc(void* block, u32 bytes) {
    if (!block) return HostShrHeapAlloc(bytes);
    return cues.AllocationFailure.Strikes() ? nullptr : HeapReAlloc(GetProcessHeap(), 0, Intact(block), bytes);
}

void WINAPI HostShrHeapFree(void* block) {
    if (!block) return;
    --liveBlocks;
    memset(Intact(block), kFreedByte, HeapSize(GetProcessHeap(), 0, block));
    HeapFree(GetProcessHeap(), 0, block);
}

wchar_t* WINAPI HostShrHeapStrDup(const wchar_t* text) {
    return text ? CopyInto(HostShrHeapAlloc(BytesOf(text)), text) : nullptr;
}

HostContext* WINAPI HostShrCreateContext(u32) {
    if (cues.AllocationFailure.Strikes()) return nullptr;
    ++liveContexts;
    return new HostContext;
}

void WINAPI HostShrDestroyContext(HostContext* context) {
    if (!context) return;
    for (const auto& [block, pool] : context->Blocks) HostShrHeapFree(block);
    --liveContexts;
    delete context;
}

HostPool* WINAPI HostShrCreatePool(HostContext* context) {
    return cues.AllocationFailure.Strikes() ? nullptr : &context->Pools.emplace_back();
}

void WINAPI HostShrDestroyPool(HostContext* context, HostPool* pool) {
    if (!pool) return;
    std::erase_if(context->Blocks, [pool](const auto& entry) {
        if (entry.second == pool) HostShrHeapFree(entry.first);
        return entry.second == pool;
    });
    context->Pools.remove_if([pool](const HostPool& other) { return &other == pool; });
}

void* WINAPI HostShrAlloc(HostContext* context, u32 bytes, HostPool* pool) {
    void* block = HostShrHeapAlloc(bytes);
    if (block) context->Blocks.emplace(block, pool);
    return block;
}

void* WINAPI HostShrRealloc(HostContext* context, void* block, u32 bytes) {
    if (!block) return HostShrAlloc(context, bytes, nullptr);
    const auto entry = EntryOf(context, block);
    void* resized = HostShrHeapRealloc(block, bytes);
    if (resized) context->Blocks.emplace(resized, context->Blocks.extract(entry).mapped());
    return resized;
}

void WINAPI HostShrFree(HostContext* context, void* block) {
    if (!block) return;
    context->Blocks.erase(EntryOf(context, block));
    HostShrHeapFree(block);
}

wchar_t* WINAPI HostShrStrDup(HostContext* context, const wchar_t* text, HostPool* pool) {
    return text ? CopyInto(HostShrAlloc(context, BytesOf(text), pool), text) : nullptr;
}

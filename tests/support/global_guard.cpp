#include "tests/support/global_guard.h"

namespace {

template <typename Function>
Function* SystemFunction(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), name)));
}

const auto systemFree = SystemFunction<decltype(GlobalFree)>("GlobalFree");
const auto systemReAlloc = SystemFunction<decltype(GlobalReAlloc)>("GlobalReAlloc");

void CrashIfDamaged(HGLOBAL block) {
    const void* memory = block ? GlobalLock(block) : nullptr;
    if (!memory) return;
    if (!HeapValidate(GetProcessHeap(), 0, memory)) __builtin_trap();
    GlobalUnlock(block);
}

HGLOBAL WINAPI GuardedFree(HGLOBAL block) {
    CrashIfDamaged(block);
    return systemFree(block);
}

HGLOBAL WINAPI GuardedReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags) {
    CrashIfDamaged(block);
    return systemReAlloc(block, bytes, flags);
}

template <typename Function>
void ReplaceImport(HMODULE module, Function* imported, Function* replacement) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
        for (auto* slot = reinterpret_cast<Function**>(base + library->FirstThunk); *slot; ++slot) {
            DWORD protection = 0;
            if (*slot == imported && VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection))
                *slot = replacement;
        }
    }
}

}  // namespace

void GuardGlobalMemory(HMODULE module) {
    ReplaceImport(module, systemFree, GuardedFree);
    ReplaceImport(module, systemReAlloc, GuardedReAlloc);
}

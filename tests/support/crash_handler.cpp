/*
 * Turns a fatal exception or an abort into a report on stderr and exit code 3. OnException sees
 * each exception first and lets FaultName decide whether it is fatal. Die then prints the reason,
 * the current activity and the backtrace, and ends the process. SetCrashContext merely stores the
 * pointer that Die reads.
 */
#include "tests/support/crash_handler.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

constexpr UINT kCrashExitCode = 3;
constexpr ULONG kHandlerStackBytes = 64 * 1024;
constexpr size_t kMaxFrames = 48;

const char* currentActivity = "start-up";

// As "frame <module> <offset>", since a module may have been moved from the address it was linked for.
void PrintFrame(const char* address) {
    MEMORY_BASIC_INFORMATION region{};
    char path[MAX_PATH] = {};
    // Within a loaded module the allocation base is the module's handle. Free memory has none, and
    // a null handle would name the program itself, so such a frame is skipped.
    if (!VirtualQuery(address, &region, sizeof region) || !region.AllocationBase) return;
    if (!GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), path, MAX_PATH)) return;
    const auto offset = static_cast<unsigned>(address - static_cast<const char*>(region.AllocationBase));
    std::fprintf(stderr, "frame %s 0x%x\n", std::strrchr(path, '\\') + 1, offset);
}

// The frames above `fault` are the handler's own. A return address lies just after the call that it stands for.
void PrintBacktrace(const void* fault) {
    std::array<void*, kMaxFrames> buffer{};
    const std::span frames(buffer.data(), CaptureStackBackTrace(0, kMaxFrames, buffer.data(), nullptr));
    // If the fault is not among the captured frames, or is null as after an abort, the whole stack
    // is printed, with the handler's frames.
    const auto faulting = fault ? std::ranges::find(frames, fault) : frames.end();
    if (fault) PrintFrame(static_cast<const char*>(fault));
    for (const void* frame : std::span(faulting == frames.end() ? frames.begin() : faulting + 1, frames.end())) {
        // One byte back falls inside the call. After a five-byte call at 0x1000 the return address
        // is 0x1005, and 0x1004 still belongs to the calling line.
        PrintFrame(static_cast<const char*>(frame) - 1);
    }
}

// Flushes stdout first, so that the test's output stands before the report. TerminateProcess runs
// no destructors and flushes no streams, hence the second flush.
void Die(const char* reason, const void* fault) {
    std::fflush(stdout);
    std::fprintf(stderr, "CRASH: %s, in: %s\n", reason, currentActivity);
    PrintBacktrace(fault);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
}

// Null for the exceptions that programs raise and catch in their ordinary work.
const char* FaultName(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "trap (undefined behaviour or a damaged block)";
    case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "division by zero";
    case EXCEPTION_INT_OVERFLOW: return "overflow in a division";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    case EXCEPTION_BREAKPOINT: return "breakpoint";
    // A C++ `throw` ends up here, so a failed REQUIRE, which throws, does not count as a crash.
    default: return nullptr;
    }
}

// A vectored handler runs before those on the stack, so a listed fault ends the program even where
// a `__try` block would have caught it.
LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (const char* name = FaultName(record.ExceptionCode)) Die(name, record.ExceptionAddress);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void InstallCrashHandler() {
    // Stack kept back so that the handler can still run after a stack overflow. It holds for the
    // calling thread alone, and the call writes the former size into the variable.
    ULONG reserve = kHandlerStackBytes;
    SetThreadStackGuarantee(&reserve);
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { Die("failed assertion", nullptr); });
}

void SetCrashContext(const char* activity) {
    currentActivity = activity;
}

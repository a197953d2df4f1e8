// What a test can ask of the stand-in qxshr100.dll: to fail on cue, to answer for the user, and to count what is live.
#pragma once

#include <windows.h>

class SharedControls {
public:
    // Refuses one request for memory, be it a block, a resize, a context or a pool: 1 is the next, 0 is none.
    virtual void FailAllocation(int nth) = 0;
    // Whether the request named by FailAllocation is still to come.
    virtual bool AllocationFailurePending() const = 0;

    // Fails one call of HostShrFileOpen with `error`: 1 is the next, 0 is none.
    virtual void FailFileOpen(int nth, WORD error = ERROR_ACCESS_DENIED) = 0;
    // Fails one call of HostShrFileWriteText, likewise.
    virtual void FailTextWrite(int nth) = 0;
    // Gives one file that HostShrFileOpen creates a handle that cannot write, so that every write to it fails: 1 is
    // the next such open, 0 is none.
    virtual void FailFileWrites(int nth) = 0;

    // Blocks of the heap and of all contexts.
    virtual int LiveBlocks() const = 0;
    virtual int LiveContexts() const = 0;

    // Makes an installed printer the default for this process alone; null leaves the process without one.
    virtual void OverrideDefaultPrinter(const wchar_t* device) = 0;

    // From now on the file dialog answers with this path and does not show; null cancels it.
    virtual void PresetFileDialog(const wchar_t* path) = 0;

    // From now on the print dialog answers without showing: that printer, with those copies and collation. A null
    // device cancels it.
    virtual void PresetPrinterSetup(const wchar_t* device, int copies, bool collate) = 0;

    // Takes back every failure, override and preset.
    virtual void Reset() = 0;

protected:
    ~SharedControls() = default;
};

// Found by name, so that the import library holds nothing that a real host lacks.
inline SharedControls& SharedStandin() {
    static const FARPROC entry = GetProcAddress(LoadLibraryW(L"qxshr100.dll"), "GetSharedControls");
    return *reinterpret_cast<SharedControls* (*)()>(reinterpret_cast<void*>(entry))();
}

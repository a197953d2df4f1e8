#include "standin/shared/testing.h"

#include "standin/shared/state.h"

namespace {

class Controls final : public SharedControls {
public:
    void FailAllocation(int nth) override { cues.AllocationFailure.Arm(nth); }
    bool AllocationFailurePending() const override { return cues.AllocationFailure.Armed(); }
    void FailFileOpen(int nth, WORD error) override {
        cues.FileOpenFailure.Arm(nth);
        cues.FileOpenError = error;
    }
    void FailTextWrite(int nth) override { cues.TextWriteFailure.Arm(nth); }
    void FailFileWrites(int nth) override { cues.CreatedFileUnwritable.Arm(nth); }
    int LiveBlocks() const override { return liveBlocks; }
    int LiveContexts() const override { return liveContexts; }
    // Null is stored as an empty string, which means no printer; an unset cue means no override.
    void OverrideDefaultPrinter(const wchar_t* device) override { cues.DefaultPrinter = device ? device : L""; }
    void PresetFileDialog(const wchar_t* path) override { cues.FileDialogAnswer = path ? path : L""; }
    void PresetPrinterSetup(const wchar_t* device, int copies, bool collate) override {
        cues.PrinterSetup = PrinterSetupAnswer{device ? device : L"", copies, collate};
    }
    void HideLibrary(const wchar_t* fileName) override { cues.HiddenLibraries.insert(UpperCase(fileName)); }
    void OnNextSheet(SheetHook hook, void* context) override {
        cues.SheetHook = hook;
        cues.SheetHookContext = context;
    }
    // The live counts lie outside the cues and keep their values.
    void Reset() override { cues = {}; }
};

}  // namespace

extern "C" __declspec(dllexport) SharedControls* GetSharedControls() {
    static Controls controls;
    return &controls;
}

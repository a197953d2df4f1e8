// The cues that a test has given the stand-in, and the counts that it may ask for.
#pragma once

#include <atomic>
#include <cwctype>
#include <optional>
#include <set>
#include <string>

#include "include/host_shared.h"

// Picks out the nth of the events to come.
class Countdown {
public:
    void Arm(int nth) { remaining_ = nth; }
    bool Armed() const { return remaining_ > 0; }
    bool Strikes() { return Armed() && --remaining_ == 0; }

private:
    int remaining_ = 0;
};

// The user's answer to the print dialog.
struct PrinterSetupAnswer {
    std::wstring Device;  // empty to cancel
    int Copies = 1;
    bool Collate = false;
};

struct SharedCues {
    Countdown AllocationFailure;
    Countdown FileOpenFailure;
    WORD FileOpenError = 0;
    Countdown TextWriteFailure;
    Countdown CreatedFileUnwritable;
    std::optional<std::wstring> DefaultPrinter;    // Empty for none.
    std::optional<std::wstring> FileDialogAnswer;  // Empty to cancel.
    std::optional<PrinterSetupAnswer> PrinterSetup;
    std::set<std::wstring> HiddenLibraries;  // upper-cased file names that HostShrFindLibrary does not find
    // Called once with the next sheet shown, then forgotten.
    void (*SheetHook)(HWND sheet, void* context) = nullptr;
    void* SheetHookContext = nullptr;
};

// A file name as the cues keep it.
inline std::wstring UpperCase(std::wstring text) {
    for (wchar_t& character : text) character = static_cast<wchar_t>(std::towupper(character));
    return text;
}

inline SharedCues cues;
inline std::atomic<int> liveBlocks;
inline std::atomic<int> liveContexts;

// The print dialog: a printer with the copies and collation, for a caller that prints its own pages.
#include "base/text.h"
#include "standin/shared/state.h"

namespace {

void Answer(HostPrinterSetup& setup, HDC printer, std::wstring_view device, int copies, bool collate) {
    setup.Printer = printer;
    // Going through 16 bits gives a cue the range of the dialog's WORD: 65537 becomes 1, and -1
    // becomes 65535.
    setup.Copies = static_cast<i32>(static_cast<u16>(copies));
    setup.Collate = collate ? 1 : 0;
    if (setup.DeviceName) CopyTruncated({setup.DeviceName, kHostPrinterSetupNameLength}, device);
}

BOOL AnswerCue(HostPrinterSetup& setup, const PrinterSetupAnswer& cue) {
    // A cancelled cue, or a printer that cannot be opened, returns before Answer and so leaves the
    // caller's setup as it was.
    if (cue.Device.empty()) return FALSE;
    const HDC printer = CreateDCW(L"winspool", cue.Device.c_str(), nullptr, nullptr);
    if (!printer) return FALSE;
    Answer(setup, printer, cue.Device, cue.Copies, cue.Collate);
    return TRUE;
}

// The device name lies in the DEVNAMES block at its own offset.
std::wstring DeviceOf(HGLOBAL names) {
    std::wstring device;
    if (const auto* block = static_cast<const DEVNAMES*>(names ? GlobalLock(names) : nullptr)) {
        // GlobalSize counts bytes while wDeviceOffset counts characters from the start of the
        // block. A block of 64 bytes has 32 units, so an offset of 8 leaves at most 24 for the
        // name.
        const size_t units = GlobalSize(names) / sizeof(wchar_t);
        if (block->wDeviceOffset < units) {
            const auto* text = reinterpret_cast<const wchar_t*>(block) + block->wDeviceOffset;
            device = TextIn({text, units - block->wDeviceOffset});
        }
        GlobalUnlock(names);
    }
    return device;
}

BOOL AskUser(HWND owner, HostPrinterSetup& setup) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | (setup.Collate ? PD_COLLATE : 0);
    // A count of zero or less opens the dialog with one copy.
    dialog.nCopies = static_cast<WORD>(setup.Copies > 0 ? setup.Copies : 1);
    if (!PrintDlgW(&dialog)) return FALSE;
    // The name must be copied out before hDevNames is freed below. PrintDlgW allocated both
    // blocks, and freeing them falls to its caller.
    Answer(setup, dialog.hDC, DeviceOf(dialog.hDevNames), dialog.nCopies, (dialog.Flags & PD_COLLATE) != 0);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return dialog.hDC != nullptr;
}

}  // namespace

BOOL WINAPI HostShrPrinterSetup(HWND owner, HostPrinterSetup* setup) {
    if (!setup) return FALSE;
    // The cue is not used up: it answers each later call too, until it is replaced or reset.
    if (cues.PrinterSetup) return AnswerCue(*setup, *cues.PrinterSetup);
    return AskUser(owner, *setup);
}

/*
 * Resets the print settings through a setter that frees the old string and stores a copy.
 */
#include "host/print/print_settings.h"

#include <array>

#include "host/control/control.h"

bool RtcPrintSpecSetString(RtcControl& control, wchar_t*& field, const wchar_t* text) {
    // The old string goes before the copy is made, so `text` must not point into it.
    if (field) HostShrFree(control.Context, field);
    field = text ? HostShrStrDup(control.Context, text, control.Pool) : nullptr;
    return field || !text;
}

void RtcResetPrintSpec(RtcControl& control) {
    RtcPrintSpec& print = control.Print;
    print.Copies = 1;
    print.Collate = TRUE;
    RtcPrintSpecSetString(control, print.PageRange, nullptr);
    print.Parity = PageParity::All;
    print.PaperSize = 0;
    print.PaperSource = 0;
    print.Orientation = PrintOrientation::Default;
    print.IntoOpenJob = FALSE;
    print.NoCancelDialog = FALSE;
    print.AlsoNoCancelDialog = FALSE;
    const wchar_t* driver = nullptr;
    const wchar_t* device = nullptr;
    const wchar_t* port = nullptr;
    // Without a default printer, the device and port keep the strings they had.
    if (!HostShrGetDefaultPrinter(&driver, &device, &port)) return;
    RtcPrintSpecSetString(control, print.PrinterDevice, device);
    RtcPrintSpecSetString(control, print.PrinterPort, port);
}

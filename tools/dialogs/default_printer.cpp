#include "tools/dialogs/default_printer.h"

#include "include/host_shared.h"

UniqueDC PrinterCreateIC() {
    wchar_t names[kHostPrinterNamesLength]{};
    const wchar_t* driver = nullptr;
    const wchar_t* device = nullptr;
    const wchar_t* port = nullptr;
    if (!HostShrGetDefaultPrinter(&driver, &device, &port, names)) return {};
    return UniqueDC(CreateICW(driver, device, port, nullptr));
}

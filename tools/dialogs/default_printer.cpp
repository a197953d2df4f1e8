#include "tools/dialogs/default_printer.h"

#include "include/host_shared.h"

namespace {

UniqueDC DefaultPrinterContext(decltype(&CreateICW) create) {
    const wchar_t* driver = nullptr;
    const wchar_t* device = nullptr;
    const wchar_t* port = nullptr;
    if (!HostShrGetDefaultPrinter(&driver, &device, &port)) return {};
    return UniqueDC(create(driver, device, port, nullptr));
}

}  // namespace

UniqueDC PrinterCreateIC() {
    return DefaultPrinterContext(&CreateICW);
}

UniqueDC PrinterCreateDC() {
    return DefaultPrinterContext(&CreateDCW);
}

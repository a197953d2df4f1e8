#include "core/device/dev_mode.h"

#include <winspool.h>

#include <cstddef>

#include "base/scoped.h"

namespace {

// The fixed part must reach this far; every version of the record does.
constexpr size_t kSmallestDevMode = offsetof(DEVMODEW, dmOrientation) + sizeof(DEVMODEW::dmOrientation);

struct PrinterCloser {
    void operator()(HANDLE printer) const { ClosePrinter(printer); }
};
using UniquePrinter = Scoped<HANDLE, PrinterCloser>;

// An empty name would open the spooler itself.
UniquePrinter OpenPrinterNamed(const wchar_t* device) {
    if (!device || !*device) return {};
    HANDLE printer = nullptr;
    // The spooler takes the name as writable, but does not write it.
    if (!OpenPrinterW(const_cast<wchar_t*>(device), &printer, nullptr)) return {};
    return UniquePrinter(printer);
}

}  // namespace

const DEVMODEW* DevModeIn(std::span<const BYTE> bytes) {
    if (bytes.size() < kSmallestDevMode) return nullptr;
    const auto* mode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    if (mode->dmSize < kSmallestDevMode || size_t{mode->dmSize} + mode->dmDriverExtra > bytes.size()) return nullptr;
    return mode;
}

bool DevModeIsSound(HGLOBAL mode) {
    const GlobalView<const BYTE> bytes(mode);
    return DevModeIn(bytes.Span()) != nullptr;
}

bool DevModeIsLandscape(HGLOBAL mode) {
    const GlobalView<const BYTE> bytes(mode);
    const DEVMODEW* settings = DevModeIn(bytes.Span());
    return settings && (settings->dmFields & DM_ORIENTATION) && settings->dmOrientation == DMORIENT_LANDSCAPE;
}

UniqueGlobal PrinterGetDevMode(const wchar_t* device) {
    const UniquePrinter printer = OpenPrinterNamed(device);
    if (!printer) return {};
    wchar_t* name = const_cast<wchar_t*>(device);
    const LONG size = DocumentPropertiesW(nullptr, printer.Get(), name, nullptr, nullptr, 0);
    if (size <= 0) return {};
    UniqueGlobal mode = GlobalAllocate(static_cast<size_t>(size));
    const GlobalView<DEVMODEW> settings(mode.Get());
    if (!settings) return {};
    if (DocumentPropertiesW(nullptr, printer.Get(), name, &*settings, nullptr, DM_OUT_BUFFER) != IDOK) return {};
    return mode;
}

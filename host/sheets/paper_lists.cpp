#include "host/sheets/paper_lists.h"

#include <algorithm>
#include <span>

#include "base/scoped.h"
#include "resources/control_page_ids.h"

namespace {

// The papers that have names of their own: DMPAPER_LETTER to DMPAPER_FANFOLD_LGL_GERMAN.
constexpr u16 kFirstNamedPaper = 1;
constexpr u16 kLastNamedPaper = 41;
constexpr size_t kBinNameLength = 24;  // as the driver writes them, terminator included

struct ListTarget {
    HostContext* Context;
    HostPool* Pool;
    HostList* List;
};

template <typename Entry>
Entry* Append(const ListTarget& target, u16 code) {
    auto* entry = static_cast<Entry*>(HostShrAlloc(target.Context, sizeof(Entry), target.Pool));
    if (!entry) return nullptr;
    *entry = Entry{};
    entry->Code = code;
    if (HostShrListAppend(target.List, entry)) return entry;
    HostShrFree(target.Context, entry);
    return nullptr;
}

// A block of `count` elements that the scope frees.
template <typename T>
class Scratch {
public:
    Scratch(HostContext* context, HostPool* pool, size_t count)
        : context_(context),
          items_(static_cast<T*>(HostShrAlloc(context, static_cast<u32>(count * sizeof(T)), pool)), count) {}
    ~Scratch() {
        if (!items_.empty() && items_.data()) HostShrFree(context_, items_.data());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    explicit operator bool() const { return items_.data() != nullptr; }
    T* Data() const { return items_.data(); }
    std::span<T> Items() const { return items_; }

private:
    HostContext* context_;
    std::span<T> items_;
};

// The default printer's device and port, or false.
struct PrinterNames {
    const wchar_t* Device = nullptr;
    const wchar_t* Port = nullptr;
};
bool DefaultPrinter(PrinterNames& names) {
    const wchar_t* driver = nullptr;
    return RtcGetDefaultPrinter(&driver, &names.Device, &names.Port) != 0;
}

// How many papers or bins the driver tells of; 0 when it tells none or fails.
size_t CapabilityCount(const PrinterNames& printer, WORD capability) {
    const int count = DeviceCapabilitiesW(printer.Device, printer.Port, capability, nullptr, nullptr);
    return count > 0 ? static_cast<size_t>(count) : 0;
}

// The "Default" entry, or null when the list could not be made.
template <typename Entry>
HostList* StartList(HostContext* context, HostPool* pool, HINSTANCE library) {
    HostList* list = HostShrListCreate(context, pool);
    if (!list) return nullptr;
    if (Entry* entry = Append<Entry>({context, pool, list}, 0))
        LoadStringW(library, IDS_PAPER_DEFAULT, entry->Name, static_cast<int>(std::size(entry->Name)));
    return list;
}

void NamePaper(PaperSizeEntry& entry, HINSTANCE library) {
    const int length = static_cast<int>(std::size(entry.Name));
    if (entry.Code >= kFirstNamedPaper && entry.Code <= kLastNamedPaper) {
        LoadStringW(library, IDS_PAPER_NAMES + entry.Code, entry.Name, length);
        return;
    }
    wchar_t format[kPaperSizeNameLength]{};
    LoadStringW(library, IDS_PAPER_UNKNOWN, format, length);
    wsprintfW(entry.Name, format, entry.Code);
}

}  // namespace

int RtcGetDefaultPrinter(const wchar_t** driver, const wchar_t** device, const wchar_t** port) {
    return HostShrGetDefaultPrinter(driver, device, port) ? 1 : 0;
}

HostList* RtcFillPaperSizes(HostContext* context, HostPool* pool, HINSTANCE library) {
    HostList* list = StartList<PaperSizeEntry>(context, pool, library);
    PrinterNames printer;
    if (!list || !DefaultPrinter(printer)) return list;
    const size_t count = CapabilityCount(printer, DC_PAPERS);
    const Scratch<WORD> codes(context, pool, count);
    if (count == 0 || !codes) return list;
    DeviceCapabilitiesW(printer.Device, printer.Port, DC_PAPERS, reinterpret_cast<wchar_t*>(codes.Data()), nullptr);
    for (const WORD code : codes.Items()) {
        PaperSizeEntry* entry = Append<PaperSizeEntry>({context, pool, list}, code);
        if (!entry) break;
        NamePaper(*entry, library);
    }
    return list;
}

HostList* RtcFillPaperSources(HostContext* context, HostPool* pool, HINSTANCE library) {
    HostList* list = StartList<PaperSourceEntry>(context, pool, library);
    PrinterNames printer;
    if (!list || !DefaultPrinter(printer)) return list;
    const size_t count = CapabilityCount(printer, DC_BINS);
    const Scratch<WORD> codes(context, pool, count);
    const Scratch<wchar_t> names(context, pool, count * kBinNameLength);
    if (count == 0 || !codes || !names) return list;
    std::ranges::fill(names.Items(), L'\0');
    DeviceCapabilitiesW(printer.Device, printer.Port, DC_BINS, reinterpret_cast<wchar_t*>(codes.Data()), nullptr);
    DeviceCapabilitiesW(printer.Device, printer.Port, DC_BINNAMES, names.Data(), nullptr);
    for (size_t bin = 0; bin < count; ++bin) {
        PaperSourceEntry* entry = Append<PaperSourceEntry>({context, pool, list}, codes.Items()[bin]);
        if (!entry) break;
        const wchar_t* name = names.Data() + bin * kBinNameLength;
        const size_t length = std::min(wcsnlen(name, kBinNameLength), kPaperSourceNameLength - 1);
        std::copy_n(name, length, entry->Name);
    }
    return list;
}

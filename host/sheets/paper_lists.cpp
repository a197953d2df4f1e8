/*
 * Asks the default printer's driver for its paper and bin codes and turns them into host lists of
 * named entries. StartList makes the list and its first entry; CodesOf then reads the codes into a
 * scratch block that lives until the fill function returns, and one entry is appended for each
 * code. Paper names come from string resources, bin names from the driver. Without a printer the
 * caller still gets the list as StartList left it.
 */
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

// Entry must have a Code member. The entry is zeroed first, so a name that is never loaded reads
// as empty and a shorter copy is already terminated. Until HostShrListAppend accepts the entry
// nothing else points to it, so a refusal has to free it here.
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

// Carries the context along with the block, because HostShrFree needs both.
struct ContextFree {
    HostContext* Context = nullptr;
    void operator()(void* block) const { HostShrFree(Context, block); }
};

// A block of `count` elements of the context, empty when there are none or memory refused them.
template <typename T>
class Scratch {
public:
    Scratch() = default;
    Scratch(HostContext* context, HostPool* pool, size_t count)
        : block_(count ? static_cast<T*>(HostShrAlloc(context, static_cast<u32>(count * sizeof(T)), pool)) : nullptr,
                 {context}),
          count_(block_ ? count : 0) {}

    T* Data() const { return block_.Get(); }
    std::span<T> Items() const { return {block_.Get(), count_}; }

private:
    // Must stay declared before count_, whose initialiser tests it: members are initialised in
    // this order, and a refused allocation then gives a count of 0 instead of a length over a null
    // pointer.
    Scoped<T*, ContextFree> block_;
    size_t count_ = 0;
};

// The default printer's device and port.
struct PrinterNames {
    // Borrowed from the host until its next call for the default printer. RtcFillPaperSources uses
    // both names again for the bin names and makes no such call in between.
    const wchar_t* Device = nullptr;
    const wchar_t* Port = nullptr;
};

// The papers or bins that the default printer tells of, by their codes; none without a printer.
struct PrinterCodes {
    PrinterNames Printer;
    Scratch<WORD> Codes;
};

// The driver is asked twice: without a buffer it returns the number of codes, or -1 on failure,
// and with one it writes them. The names stay in the result even when there are no codes.
PrinterCodes CodesOf(HostContext* context, HostPool* pool, WORD capability) {
    PrinterCodes codes;
    const wchar_t* driver = nullptr;
    PrinterNames& printer = codes.Printer;
    if (!RtcGetDefaultPrinter(&driver, &printer.Device, &printer.Port)) return codes;
    const int count = DeviceCapabilitiesW(printer.Device, printer.Port, capability, nullptr, nullptr);
    if (count <= 0) return codes;
    codes.Codes = Scratch<WORD>(context, pool, static_cast<size_t>(count));
    if (codes.Codes.Data())
        DeviceCapabilitiesW(printer.Device, printer.Port, capability, reinterpret_cast<wchar_t*>(codes.Codes.Data()),
                            nullptr);
    return codes;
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
    // The strings must lie in code order from IDS_PAPER_NAMES + 1 on: code 9 loads IDS_PAPER_NAMES
    // + 9. A code outside 1 to 41, such as 256, is written as a number through the
    // IDS_PAPER_UNKNOWN format, which may therefore take one integer and nothing else.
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
    if (!list) return nullptr;
    const PrinterCodes papers = CodesOf(context, pool, DC_PAPERS);
    for (const WORD code : papers.Codes.Items()) {
        PaperSizeEntry* entry = Append<PaperSizeEntry>({context, pool, list}, code);
        if (!entry) break;
        NamePaper(*entry, library);
    }
    return list;
}

HostList* RtcFillPaperSources(HostContext* context, HostPool* pool, HINSTANCE library) {
    HostList* list = StartList<PaperSourceEntry>(context, pool, library);
    if (!list) return nullptr;
    const PrinterCodes bins = CodesOf(context, pool, DC_BINS);
    const size_t count = bins.Codes.Items().size();
    if (count == 0) return list;
    // The names are asked for apart from the codes: room for as many as the driver says it writes, should that differ.
    const int named = DeviceCapabilitiesW(bins.Printer.Device, bins.Printer.Port, DC_BINNAMES, nullptr, nullptr);
    // A failed query answers -1, which the inner max turns into 0 before the cast could make it
    // huge. With 3 codes and 5 names there is room for 5 * 24 = 120 characters; with fewer names
    // than codes there is still a slot for each code, which the loop below relies on.
    const Scratch<wchar_t> names(context, pool,
                                 std::max(count, static_cast<size_t>(std::max(named, 0))) * kBinNameLength);
    if (!names.Data()) return list;
    // Slots that the driver leaves unwritten then read as empty names.
    std::ranges::fill(names.Items(), L'\0');
    DeviceCapabilitiesW(bins.Printer.Device, bins.Printer.Port, DC_BINNAMES, names.Data(), nullptr);
    for (size_t bin = 0; bin < count; ++bin) {
        PaperSourceEntry* entry = Append<PaperSourceEntry>({context, pool, list}, bins.Codes.Items()[bin]);
        if (!entry) break;
        // Names lie at a fixed stride, so bin 2 starts at character 48 however short the names
        // before it are.
        const wchar_t* name = names.Data() + bin * kBinNameLength;
        // A name that fills its slot has no terminator, so the search stops at the slot's end and
        // at most 23 characters are copied; the zeroed entry ends the text.
        const size_t length = std::min(wcsnlen(name, kBinNameLength), kPaperSourceNameLength - 1);
        std::copy_n(name, length, entry->Name);
    }
    return list;
}

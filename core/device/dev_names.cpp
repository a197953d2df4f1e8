/*
 * Converts between the DEVNAMES memory blocks of the print dialogs and PrinterNames records, in
 * both directions. Reading treats the block as 16-bit characters and checks each offset before a
 * name is taken from it. Writing puts a four-character header in front of the used part of the
 * record's text. DeviceGetDevNames builds on the writer to hand out the names and settings of the
 * view's entry together.
 */
#include "core/device/dev_names.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/device/device_table.h"
#include "core/engine/engine.h"

namespace {

// The order is that of the fields of DEVNAMES, so the values index the block directly.
// HeaderLength comes last and so counts them: 4.
enum HeaderField : u8 { DriverOffset, DeviceOffset, OutputOffset, DefaultFlag, HeaderLength };

// The name starting at `offset`, when it lies past the header and ends inside the block.
std::optional<std::wstring_view> NameAt(std::span<const wchar_t> units, u16 offset) {
    if (offset < HeaderLength || offset >= units.size()) return std::nullopt;
    const std::span<const wchar_t> rest = units.subspan(offset);
    // The search stops at the end of the block, so a name without its zero is refused instead of
    // being read past the memory.
    const auto end = std::ranges::find(rest, L'\0');
    if (end == rest.end()) return std::nullopt;
    return std::wstring_view(rest.data(), static_cast<size_t>(end - rest.begin()));
}

}  // namespace

std::optional<PrinterNames> PrinterNamesFromDevNames(HGLOBAL block) {
    const GlobalView<const wchar_t> view(block);
    const std::span<const wchar_t> units = view.Span();
    // With four characters or fewer there is no room for text, and the three header reads below
    // rely on this check.
    if (units.size() <= HeaderLength) return std::nullopt;
    const auto driver = NameAt(units, units[DriverOffset]);
    const auto device = NameAt(units, units[DeviceOffset]);
    const auto port = NameAt(units, units[OutputOffset]);
    PrinterNames names;
    if (!driver || !device || !port || !names.Assign(*driver, *device, *port)) return std::nullopt;
    return names;
}

UniqueGlobal DevNamesFromPrinterNames(const PrinterNames& names, bool isDefault) {
    // The record counts its offsets from the start of the text, the block from the start of the
    // header, so each one grows by 4: a driver at 0 is written as 4.
    const std::array<wchar_t, HeaderLength> header{
        static_cast<wchar_t>(names.DriverName + HeaderLength),
        static_cast<wchar_t>(names.DeviceName + HeaderLength),
        static_cast<wchar_t>(names.PortName + HeaderLength),
        static_cast<wchar_t>(isDefault ? DN_DEFAULTPRN : 0),
    };
    const std::span<const wchar_t> text(names.Units.data(), names.UsedLength());
    UniqueGlobal block = GlobalAllocate((header.size() + text.size()) * sizeof(wchar_t));
    // The inner copy writes the header and returns the position just behind it, where the text
    // begins.
    if (const GlobalView<wchar_t> view{block.Get()})
        std::ranges::copy(text, std::ranges::copy(header, view.Span().begin()).out);
    return block;
}

PrinterBlocks DeviceGetDevNames(Engine& engine) {
    const DeviceInfo info = DeviceGetInfo(engine.View.DeviceIndex);
    PrinterBlocks blocks{DevNamesFromPrinterNames(info.Names, info.DeviceFlags.Has(DeviceFlag::FollowsDefault)),
                         GlobalDuplicate(info.DevMode)};
    // A null mode is a failure only when the record had settings to copy.
    if (!blocks.Names || (info.DevMode && !blocks.Mode)) return {};
    return blocks;
}

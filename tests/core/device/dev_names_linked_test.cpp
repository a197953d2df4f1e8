/*
 * Builds DEVNAMES blocks in global memory and checks both directions of the conversion between
 * such a block and a PrinterNames record. A block is four 16-bit units, the offsets of driver,
 * device and port and a default flag, followed by the texts, with offsets counted in wchar_t units
 * from the start of the block. One case goes from record to block and back; the other feeds
 * hand-made blocks to the reader, which answers with an empty optional when it refuses one.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/device/dev_names.h"

namespace {

UniqueGlobal BlockOf(const std::vector<wchar_t>& units) {
    return GlobalCopyOf<wchar_t>(units);
}

}  // namespace

TEST_CASE("printer names of any length the system allows are held whole, in a block of their size") {
    const std::wstring driver(200, L'd');
    const std::wstring device(250, L'v');
    const std::wstring port(60, L'p');
    PrinterNames names;
    REQUIRE(names.Assign(driver, device, port));

    const UniqueGlobal block = DevNamesFromPrinterNames(names, false);
    REQUIRE(block);
    // Four header units, 200 + 250 + 60 characters and three terminators make 517 units, or 1034
    // bytes.
    CHECK(GlobalSize(block.Get()) == (4 + 200 + 250 + 60 + 3) * sizeof(wchar_t));
    const std::optional<PrinterNames> back = PrinterNamesFromDevNames(block.Get());
    REQUIRE(back);
    CHECK(back->Driver() == driver);
    CHECK(back->Device() == device);
    CHECK(back->Port() == port);

    // Names that no record can hold are refused, and the record keeps its own.
    const std::wstring tooLong(kDeviceNamesCapacity / 2, L'x');
    CHECK(!names.Assign(tooLong, tooLong, L""));
    CHECK(names.Device() == device);
    // With n characters in each long name, the driver starts at 4, the device at 5 + n and the
    // empty port at 6 + 2n, so the block itself is well formed and is refused for the length of
    // its names.
    std::vector<wchar_t> units{4, static_cast<wchar_t>(5 + tooLong.size()),
                               static_cast<wchar_t>(6 + 2 * tooLong.size()), 0};
    for (int name = 0; name < 2; ++name) {
        units.insert(units.end(), tooLong.begin(), tooLong.end());
        units.push_back(0);
    }
    units.push_back(0);
    CHECK(!PrinterNamesFromDevNames(BlockOf(units).Get()));
}

TEST_CASE("a DEVNAMES block from outside is read only inside its bounds") {
    struct Case {
        const char* Name;
        std::vector<wchar_t> Units;
    };
    // Text begins at unit 4, so 4 is the lowest offset that points past the header. In the last
    // row the port at 8 finds two characters and no terminator before the data ends.
    const Case cases[] = {
        {"no room for the header", {4, 4, 4}},
        {"an offset past the end", {4, 6, 40, 0, L'a', 0, L'b', 0}},
        {"an offset into the header", {4, 6, 2, 0, L'a', 0, L'b', 0}},
        {"a name that runs to the end", {4, 6, 8, 0, L'a', 0, L'b', 0, L'c', L'c'}},
    };
    for (const Case& row : cases) {
        CAPTURE(row.Name);
        CHECK(!PrinterNamesFromDevNames(BlockOf(row.Units).Get()));
    }
    CHECK(!PrinterNamesFromDevNames(nullptr));

    // The names may come in any order, and may share their text.
    const std::optional<PrinterNames> names =
        PrinterNamesFromDevNames(BlockOf({11, 7, 8, 1, L'x', L'x', 0, L'l', L'p', L'1', 0, L'd', 0}).Get());
    // Offset 11 gives "d", 7 gives "lp1" and 8 gives "p1", the tail of the device name.
    REQUIRE(names);
    CHECK(names->Driver() == L"d");
    CHECK(names->Device() == L"lp1");
    CHECK(names->Port() == L"p1");
}

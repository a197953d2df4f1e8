/*
 * Tests the test helpers themselves: the parent window, snapshots, the choice of printer and the
 * printer tray. The printer cases go through OpenDefaultPrinter, which asks the host's shared
 * functions for the printer each time, so a change by UsePrinter shows at the next call.
 */
#include <doctest/doctest.h>

#include "base/gdi.h"
#include "base/user.h"
#include "include/host_shared.h"
#include "tests/support/parent_window.h"
#include "tests/support/printers.h"
#include "tests/support/snapshot.h"

namespace {

UniqueDC OpenDefaultPrinter() {
    const wchar_t *driver, *device, *port;
    // Without a default printer the result is an empty handle, which the kNoPrinter check relies
    // on.
    if (!HostShrGetDefaultPrinter(&driver, &device, &port)) return {};
    return UniqueDC(CreateDCW(driver, device, port, nullptr));
}

}  // namespace

TEST_CASE("the parent window records and answers notifications, and a snapshot shows its children") {
    ParentWindow parent({100, 50});
    const HWND child = parent.CreateChild(L"STATIC", 7, {10, 5, 30, 15}, SS_WHITERECT);
    // Code 41 is answered with 42, while the record keeps the 41 that was sent.
    parent.Answer([](Notification notification) { return notification.Code + 1; });
    CHECK(SendCommandToParent(child, 41) == 42);
    CHECK(parent.TakeNotifications() == Notifications{{7, 41}});

    const Snapshot snapshot(parent.Handle());
    const COLORREF childColor = snapshot.At(10, 5);
    // The child spans 10 to 30 by 5 to 15. Finding the same 200 pixels in the whole window and in
    // the rectangle shows that the colour occurs nowhere else.
    CHECK(snapshot.Count(childColor) == 20 * 10);
    CHECK(snapshot.Count(childColor, RECT{10, 5, 30, 15}) == 20 * 10);
}

TEST_CASE("a test chooses its printer") {
    CHECK(GetDeviceCaps(OpenDefaultPrinter().Get(), LOGPIXELSX) == 600);
    UsePrinter(kPrinter300);
    CHECK(GetDeviceCaps(OpenDefaultPrinter().Get(), LOGPIXELSX) == 300);
    UsePrinter(kNoPrinter);
    CHECK(!OpenDefaultPrinter());
}

TEST_CASE("a printed job arrives in the tray of the process") {
    const PrinterTray tray;
    const UniqueDC printer = OpenDefaultPrinter();
    const DOCINFOW job{sizeof job, L"Minutes"};
    REQUIRE(StartDocW(printer.Get(), &job) > 0);
    StartPage(printer.Get());
    Rectangle(printer.Get(), 0, 0, 600, 600);
    EndPage(printer.Get());
    EndDoc(printer.Get());
    CHECK(tray.Take().find("%%Title: Minutes") != std::string::npos);
    // The first Take emptied the tray.
    CHECK(tray.Take().empty());
}

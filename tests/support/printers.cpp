#include "tests/support/printers.h"

#include <windows.h>

#include <doctest/doctest.h>
#include <winspool.h>

#include <filesystem>
#include <fstream>

#include "standin/shared/testing.h"

namespace {

// Taken to install the test printers and to read their descriptions.
constexpr wchar_t kDescriptionsTurn[] = L"WordloomTestPrinters";

// Relative to the current folder on drive C:, which each process has for itself.
constexpr wchar_t kPort[] = L"C:printed.ps";

// The driver takes the resolution from this description alone, hence a printer for each.
constexpr char kDescription[] = R"(*PPD-Adobe: "4.3"
*NickName: "Wordloom test printer"
*LanguageLevel: "2"
*ColorDevice: True
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*DefaultPageSize: Letter
*PageSize Letter/Letter: "<</PageSize [612 792]>> setpagedevice"
*PageSize A4/A4: "<</PageSize [595 842]>> setpagedevice"
*ImageableArea Letter/Letter: "18 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*PaperDimension Letter/Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)";

// What the printer with trays adds: a paper that has no name of the system's, and two trays.
constexpr char kTrays[] = R"(*PageSize Card/Index Card: "<</PageSize [360 504]>> setpagedevice"
*ImageableArea Card/Index Card: "18 18 342 486"
*PaperDimension Card/Index Card: "360 504"
*DefaultInputSlot: Upper
*InputSlot Upper/Upper Tray: "<</ManualFeed false>> setpagedevice"
*InputSlot Cassette/Large Capacity Cassette Drawer: "<</ManualFeed false>> setpagedevice"
)";

wchar_t* Writable(const wchar_t* text) {
    return const_cast<wchar_t*>(text);
}

void AddDriver(const wchar_t* name, int dpi, bool trays) {
    const std::filesystem::path description =
        L"C:\\wordloom" + std::to_wstring(dpi) + (trays ? L"trays" : L"") + L".ppd";
    std::ofstream(description) << kDescription << (trays ? kTrays : "") << "*DefaultResolution: " << dpi << "dpi\n";
    DRIVER_INFO_3W driver{
        .cVersion = 3,
        .pName = Writable(name),
        .pDriverPath = Writable(L"wineps.drv"),
        .pDataFile = Writable(description.c_str()),
        .pConfigFile = Writable(L"wineps.drv"),
        .pDefaultDataType = Writable(L"RAW"),
    };
    AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);
}

void AddTestPrinter(const wchar_t* name, int dpi, bool trays = false) {
    AddDriver(name, dpi, trays);
    PRINTER_INFO_2W printer{
        .pPrinterName = Writable(name),
        .pPortName = Writable(kPort),
        .pDriverName = Writable(name),
        .pPrintProcessor = Writable(L"WinPrint"),
        .pDatatype = Writable(L"RAW"),
    };
    ClosePrinter(AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer)));
}

// The driver keeps what it read of a printer's description for the rest of the process, but opens the file for itself
// alone, so processes that start at the same time read it in turns.
void ReadDescriptions() {
    for (const wchar_t* printer : {kPrinter600, kPrinter300, kPrinterTrays})
        DeleteDC(CreateICW(L"winspool", printer, nullptr, nullptr));
}

bool PrinterInstalled(const wchar_t* name) {
    wchar_t entry[MAX_PATH];
    return GetProfileStringW(L"devices", name, L"", entry, MAX_PATH) != 0;
}

}  // namespace

void InstallTestPrinters() {
    const HANDLE turn = CreateMutexW(nullptr, FALSE, kDescriptionsTurn);
    WaitForSingleObject(turn, INFINITE);
    if (!PrinterInstalled(kPrinter300)) {
        AddTestPrinter(kPrinter600, 600);
        AddTestPrinter(kPrinter300, 300);
        SetDefaultPrinterW(kPrinter600);
    }
    // A prefix made before this printer existed gets it too.
    if (!PrinterInstalled(kPrinterTrays)) AddTestPrinter(kPrinterTrays, 300, true);
    ReadDescriptions();
    ReleaseMutex(turn);
    CloseHandle(turn);
}

void UsePrinter(const wchar_t* device) {
    SharedStandin().OverrideDefaultPrinter(device);
}

// A process that starts reads the printers' descriptions, which the driver opens for itself alone, and a job started
// meanwhile could not read them: while a tray lasts, no process reads them. Its turn is taken after the tray's, and
// installing takes only the second, so no two processes wait for each other.
PrinterTray::PrinterTray()
    : turn_(CreateMutexW(nullptr, FALSE, L"WordloomPrinterTray")),
      descriptions_(CreateMutexW(nullptr, FALSE, kDescriptionsTurn)),
      previousFolder_(std::filesystem::current_path()) {
    WaitForSingleObject(turn_, INFINITE);
    WaitForSingleObject(descriptions_, INFINITE);
    REQUIRE(SetCurrentDirectoryW(folder_.PathOf(L"").c_str()));
}

PrinterTray::~PrinterTray() {
    SetCurrentDirectoryW(previousFolder_.c_str());
    ReleaseMutex(descriptions_);
    CloseHandle(descriptions_);
    ReleaseMutex(turn_);
    CloseHandle(turn_);
}

std::string PrinterTray::Take() const {
    if (folder_.FileCount() == 0) return {};
    const std::string job = FileContents(kPort);
    DeleteFileW(kPort);
    return job;
}

// Two PostScript printers, with Letter and A4 paper, and a third that also has a paper of its own and two trays. The
// 600 dpi one is the default.
#pragma once

#include <string>

#include "tests/support/scratch_folder.h"

constexpr wchar_t kPrinter600[] = L"Wordloom 600 dpi";
constexpr wchar_t kPrinter300[] = L"Wordloom 300 dpi";
constexpr wchar_t kPrinterTrays[] = L"Wordloom trays";
constexpr const wchar_t* kNoPrinter = nullptr;

// Adds them to the Wine prefix, unless it has them.
void InstallTestPrinters();

// Makes one the default until the end of the test case, for this process alone.
void UsePrinter(const wchar_t* device);

// While one exists, what this process prints goes to a file of its own. The spooler names its files by job numbers,
// which every process counts from 1, so trays of different processes take turns.
class PrinterTray {
public:
    PrinterTray();
    ~PrinterTray();

    // The PostScript of the job since the last call; empty if there was none.
    std::string Take() const;

private:
    HANDLE turn_;
    HANDLE descriptions_;
    ScratchFolder folder_;
    std::wstring previousFolder_;
};

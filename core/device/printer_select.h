// Choosing the printer that a window's documents are laid out on. The record goes into the view's entry of the
// device table, which all engine windows of one module share, and the view's text area is carried over to the new
// page. When the page changed, every window of the module is due its page set-up again.
#pragma once

#include <windows.h>

#include "include/integers.h"

struct Engine;

enum class SelectAs : u8 {
    Chosen,   // keep to this printer
    Default,  // follow the system's default printer, and lay out like no printer when it cannot be reached
};

struct [[nodiscard]] PrinterSelection {
    bool Ok = false;           // the printer was reached and its record is in the entry
    bool PageChanged = false;  // another printer, paper, orientation or scale
};

// The printer of a DEVNAMES block, with a DEVMODE or null for the printer's own settings. A chosen printer that
// cannot be reached, an unsound block, a window without an entry and an entry whose printer DC serves a running job
// all leave the entry as it was.
PrinterSelection PrinterSelect(Engine& engine, HGLOBAL devNames, HGLOBAL devMode, SelectAs as);

// The system's default printer, else the configured default device (the environment variable
// WORDLOOM_DEFAULT_DEVICE, a device name reached through the spooler). Not Ok when neither can be reached: the entry
// then holds the record of no printer, and the caller tells the parent WLN_NODEFAULTPRINTER.
PrinterSelection PrinterSelectDefault(Engine& engine);

// The view's entry follows the system's default printer.
bool DeviceIsDefaultPrinter(Engine& engine);

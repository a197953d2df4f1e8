// Device modes: a printer's settings, as the spooler gives them and the print dialogs hand them over. A block that
// comes from outside is believed only as far as its own sizes lie inside it.
#pragma once

#include <windows.h>

#include <span>

#include "base/global_memory.h"

// The settings in `bytes`, or null unless the fixed part reaches the orientation and the driver's private part lies
// inside as well.
const DEVMODEW* DevModeIn(std::span<const BYTE> bytes);

bool DevModeIsSound(HGLOBAL mode);

// The settings ask for landscape. False for an unsound block.
bool DevModeIsLandscape(HGLOBAL mode);

// The printer's own default settings, in a new block; null on any failure.
UniqueGlobal PrinterGetDevMode(const wchar_t* device);

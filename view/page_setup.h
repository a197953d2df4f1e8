// A document fitted to its reference device again after the printer or the page changed.
#pragma once

#include "core/engine/engine.h"

// Recomputes the page pixels, realises the fonts again, raises the margins to the printer's printing offset, rescales
// what was measured with the previous device, and lays the document out and paginates it again.
void PageSetupApply(Engine& engine);

// Positions kept in device pixels follow a change of the device's ratios: the widths of input fields, and the tab
// stops of every paragraph, which are worked out again from their document units.
void DocRescaleToDevice(Engine& engine);

// Sends WLM_APPLYPAGESETUP to every engine window made by the same module as `window`, which shares its device.
void EngineBroadcastPageSetup(HWND window);

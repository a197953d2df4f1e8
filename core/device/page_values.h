// The view's page values and the reference device: those a new document starts with, and how a change of printer
// carries them over to the new page.
#pragma once

#include "core/device/device_info.h"
#include "include/integers.h"

struct EngineView;

// A page value is 16 bits: a computed one beyond that range is held at its end.
u16 PageValue(int value);

// Margins at the printer's printing offset, and a text area as large as its printable area.
void ViewTakeDevicePage(EngineView& view, const DeviceInfo& device);

// Carries the text area over from the `previous` printer's page to `next`'s: turned when the orientation changed,
// and grown or shrunk by what the paper gained or lost. The pixels stay at the previous resolution, and so do the
// unit values, until the page set-up converts them. A dimension that would leave no text area is kept as it was.
// Answers whether the page changed.
bool ViewFitTextArea(EngineView& view, const DeviceInfo& previous, const DeviceInfo& next);

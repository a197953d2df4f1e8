// The control's own print job: the document laid out on all its pages, then page by page into a printer DC between
// the job's own StartDoc and EndDoc, with copies, collation, page ranges, odd or even pages and a cancel dialog.
#pragma once

#include <windows.h>

#include "include/print_spec.h"

struct RtcControl;

// Prints with the settings `print`, on `printer` or, when it is null, on the printer that the user picks (with the
// settings' prompt) or the engine's. The copies and collation that the user picks, and the printer with its port, are
// kept in the settings. 1 when the job ran, cancelled too; -1 without a printer, without a control, while another
// job runs in the process, or when memory for the page range was refused.
int RtcPrintDocument(HWND control, HDC printer, RtcPrintSpec& print, bool noCancelDialog);

// With the control's own settings, whose no-cancel-dialog field also stands for the job's.
int RtcPrintOwnSettings(RtcControl& control);

// With the print settings of the report the control is embedded in, which the report fills into `print`: its margins
// give the page. The report's strings stay as they are. The job's answer; -1 when the report gives no settings.
int RtcPrintReportSettings(RtcControl& control, HDC printer, bool noCancelDialog, RtcPrintSpec& print);

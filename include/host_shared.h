// The services of the host's shared library, qxshr100.dll. All are imported by ordinal.
#pragma once

#include <windows.h>
// The common dialogs need the declarations above.
#include <commdlg.h>

#include "include/integers.h"

// A memory context owns every block taken from it; a pool is a part of a context that can be dropped alone.
struct HostContext;
struct HostPool;

// The OpenFile modes that HostShrFileOpen understands.
enum class HostFileMode : u32 {
    Read = OF_READ,
    Update = OF_READWRITE,
    SharedRead = OF_SHARE_DENY_NONE,
    Parse = OF_PARSE,
    Delete = OF_DELETE,
    Create = OF_CREATE | OF_READWRITE,
    SharedCreate = OF_CREATE | OF_READWRITE | OF_SHARE_DENY_NONE,
    Exists = OF_EXIST | OF_SHARE_DENY_NONE,
};

// What HostShrFileWriteText makes of the text. All but Ansi start a file with a byte-order mark.
enum class HostTextEncoding : u32 { Ansi = 2, Utf8 = 4, Utf16LittleEndian = 8, Utf16BigEndian = 9 };

// The units in the buffer that HostShrGetDefaultPrinter fills.
constexpr size_t kHostPrinterNamesLength = 512;

extern "C" {

// Destroying a context or a pool frees every block in it. `options` is 0.
HostContext* WINAPI HostShrCreateContext(u32 options);
void WINAPI HostShrDestroyContext(HostContext* context);
HostPool* WINAPI HostShrCreatePool(HostContext* context);
void WINAPI HostShrDestroyPool(HostContext* context, HostPool* pool);

// Blocks of a context, not cleared. Each answers null when memory is refused.
void* WINAPI HostShrAlloc(HostContext* context, u32 bytes, HostPool* pool);
void* WINAPI HostShrRealloc(HostContext* context, void* block, u32 bytes);
void WINAPI HostShrFree(HostContext* context, void* block);
wchar_t* WINAPI HostShrStrDup(HostContext* context, const wchar_t* text, HostPool* pool);

// Fixed blocks from the process-wide heap. Each answers null when memory is refused.
void* WINAPI HostShrHeapAlloc(u32 bytes);
void* WINAPI HostShrHeapRealloc(void* block, u32 bytes);
void WINAPI HostShrHeapFree(void* block);
wchar_t* WINAPI HostShrHeapStrDup(const wchar_t* text);

// The first `character` among the `count` units of `text`, or null.
const wchar_t* WINAPI HostShrFindCharN(const wchar_t* text, wchar_t character, u32 count);

// Copies up to `count` units into a host string of `capacity` units and terminates it. The options are 1, 0 and 1.
void WINAPI HostShrSetString(const wchar_t* text, u32 count, wchar_t* target, u32 capacity, u32 option1, u32 option2,
                             u32 option3);

// Turns the user's decimal separator into a full stop, in place.
void WINAPI HostShrNormalizeDecimal(wchar_t* text);

// A handle for _lread and its family, or HFILE_ERROR with the reason in info->nErrCode.
// Parse, Delete and Exists leave nothing open: their answer only tells success from HFILE_ERROR.
HFILE WINAPI HostShrFileOpen(const wchar_t* name, OFSTRUCT* info, HostFileMode mode);

// Decodes the next piece of a text file into *buffer and answers its length; 0 at the end of the file.
// *state is 0 before the first call and then the reader's. The options are 0 and 1.
u16 WINAPI HostShrFileReadText(HostContext* context, HostPool* pool, HFILE file, wchar_t** buffer, u32 capacity,
                               u32 option1, u32* state, u32 option2);

// Encodes `count` units at the file's position. *state and `option` are 0.
BOOL WINAPI HostShrFileWriteText(HostContext* context, HFILE file, const wchar_t* text, u32 count, u32* state,
                                 u32 option, HostTextEncoding encoding);

// Whether a library of that file name could be loaded.
BOOL WINAPI HostShrFindLibrary(const wchar_t* fileName);

// The caller deletes the font.
HFONT WINAPI HostShrCreateFontIndirect(const LOGFONTW* description);
HFONT WINAPI HostShrCreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                               DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                               DWORD quality, DWORD pitchAndFamily, const wchar_t* face);

// False without a default printer. The three names point into `buffer`, of kHostPrinterNamesLength units.
BOOL WINAPI HostShrGetDefaultPrinter(const wchar_t** driver, const wchar_t** device, const wchar_t** port,
                                     wchar_t* buffer);

// Centres a dialog.
void WINAPI HostShrDialogInit(HWND dialog);

// Runs a modal dialog and answers its result.
INT_PTR WINAPI HostShrDialogBoxHelp(HINSTANCE instance, const wchar_t* dialogTemplate, HWND owner, DLGPROC procedure,
                                    LPARAM parameter);

// Asks for a file to open; true when one was chosen.
BOOL WINAPI HostShrFileDialog(OPENFILENAMEW* request);
}

// The services of the host's shared library, qxshr100.dll. All are imported by ordinal.
#pragma once

#include <windows.h>
// The common dialogs need the declarations above.
#include <commdlg.h>
#include <prsht.h>

#include <cstddef>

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

// What the host's print dialog is given and hands back. The page fields are asked to be 1, 1, 1 and 0: the caller
// prints its own pages.
#pragma pack(push, 2)
struct HostPrinterSetup {
    HDC Printer;  // out: made by the dialog; the caller deletes it
    u16 FromPage;
    u16 ToPage;
    u16 MinPage;
    u16 MaxPage;
    u16 Collate;  // in and out: nonzero to print whole copies one after the other
    i32 Copies;   // in; out: the copies chosen, in the low 16 bits
    u8 Unused1[22];
    wchar_t* DeviceName;  // in: room for kHostPrinterSetupNameLength units; out: the printer chosen
    u8 Unused2[14];
};
#pragma pack(pop)

#ifndef _WIN64
static_assert(sizeof(HostPrinterSetup) == 58 && offsetof(HostPrinterSetup, Copies) == 14);
static_assert(offsetof(HostPrinterSetup, DeviceName) == 40);
#endif

constexpr size_t kHostPrinterSetupNameLength = 256;

// The kinds of token that the host's scanner cuts a text into. A word is a run of letters.
enum class HostTokenKind : u32 { Punctuation = 1, Word = 2, Number = 3, End = 11 };

// One token: a block of the scanner's context that whoever holds it counts down, and frees at zero.
struct HostScanToken {
    i32 References;
    HostTokenKind Kind;
    const wchar_t* Text;  // in the same block; a punctuation token is one character
};

// A scanner over a copy of a text. The caller may change Options after opening.
struct HostScanner {
    u32 Position;  // in units of the text
    u32 Length;
    u32 Reserved[7];
    u32 Options;  // HostScanOption bits; SignedNumbers after opening
    HostContext* Context;
    HostPool* Pool;
    wchar_t* Text;
    HostScanToken* PutBack;  // the token to answer next, if any
};

static_assert(offsetof(HostScanner, Options) == 9 * sizeof(u32));

enum class HostScanOption : u32 {
    SignedNumbers = 1 << 0,  // a minus sign directly before digits belongs to the number
};

// A host list: nodes from the first to the last, each holding a pointer to its entry. The nodes lie in the context
// and pool that the list was made with; the entries are the caller's.
struct HostListNode {
    HostListNode* Next;
    void* Entry;
};
struct HostList {
    HostListNode* First;
    HostListNode* Last;
    HostContext* Context;
    HostPool* Pool;
};

// What the host's pages call when their changes are applied: given the page's parameter, answers 1.
using HostPageUpdate = int(WINAPI*)(void* parameter);

// The parameter of the host's Font page. The page edits the colours and the font and leaves the rest as it is.
struct HostFontPageBlock {
    u32 Reserved1;
    COLORREF Background;
    u32 Options;  // 62
    COLORREF Text;
    LOGFONTW* Font;  // its height is the size in points
    HostContext* Context;
    u32 Reserved2;
    void* Sheet;  // the caller's, untouched
    HostPageUpdate Update;
};

// The parameter of the host's Pointer page, which edits the name of the mouse pointer.
constexpr size_t kHostPointerNameLength = 260;
struct HostPointerPageBlock {
    wchar_t Name[kHostPointerNameLength];
    u32 Reserved1;
    u32 Options;  // 4
    HostContext* Context;
    u32 Reserved2;
    void* Sheet;  // the caller's, untouched
    HostPageUpdate Update;
};

// The host's page templates, in the module that HostShrPageModule answers.
constexpr WORD kHostFontPageTemplate = 165;
constexpr WORD kHostPointerPageTemplate = 166;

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

// False without a default printer. The three names lie in the host's own storage until the next call:
// a caller copies what it keeps.
BOOL WINAPI HostShrGetDefaultPrinter(const wchar_t** driver, const wchar_t** device, const wchar_t** port);

// Centres a dialog.
void WINAPI HostShrDialogInit(HWND dialog);

// Runs a modal dialog and answers its result.
INT_PTR WINAPI HostShrDialogBoxHelp(HINSTANCE instance, const wchar_t* dialogTemplate, HWND owner, DLGPROC procedure,
                                    LPARAM parameter);

// Asks for a file to open; true when one was chosen.
BOOL WINAPI HostShrFileDialog(OPENFILENAMEW* request);

// Asks the user for a printer, the copies and collation; true when confirmed.
BOOL WINAPI HostShrPrinterSetup(HWND owner, HostPrinterSetup* setup);

// A scanner of the text, with the blocks of its tokens in the context's pool; null when memory is refused.
HostScanner* WINAPI HostShrScanOpen(HostContext* context, HostPool* pool, const wchar_t* text);
// Frees the scanner with a token still put back.
void WINAPI HostShrScanClose(HostScanner* scanner);
// The next token, which the caller then holds once; an end token at the end, over and over; null when memory is
// refused.
HostScanToken* WINAPI HostShrScanNext(HostScanner* scanner);
// The same token that HostShrScanNext answers next, still the scanner's.
HostScanToken* WINAPI HostShrScanPeek(HostScanner* scanner);
// Gives a token that the caller holds back to the scanner, to be answered next. Only one can wait.
void WINAPI HostShrScanPutBack(HostScanner* scanner, HostScanToken* token);
// Host lists. Null when memory is refused; an entry that cannot be appended answers false.
HostList* WINAPI HostShrListCreate(HostContext* context, HostPool* pool);
BOOL WINAPI HostShrListAppend(HostList* list, void* entry);

// Property sheets. The sheet runs modally and answers 1 when it was closed with OK.
INT_PTR WINAPI HostShrPropertySheet(PROPSHEETHEADERW* header);
// A page procedure's services: the parameter is attached at WM_INITDIALOG and read on every later message, and each
// message is released before its procedure returns.
void* WINAPI HostShrPageAttach(HWND page, void* parameter);
void* WINAPI HostShrPageGetData(HWND page);
void WINAPI HostShrPageRelease(HWND page, UINT message);
// Marks the page changed by the commands of its controls, and tells the sheet.
void WINAPI HostShrPageCommand(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Whether the page has changes that were not applied yet.
BOOL WINAPI HostShrPageCanApply(HWND page);
// The module that holds the host's page templates.
HINSTANCE WINAPI HostShrPageModule();
// Tidies a name before a page shows it, in place.
void WINAPI HostShrPrepareString(wchar_t* text);
// The host's own pages.
INT_PTR CALLBACK HostShrFontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK HostShrPointerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// The owner-drawn colour lists of the pages: the standard colours with `color` selected, each item's data its
// COLORREF. `helpContext` and `zero` are passed through.
void WINAPI HostShrColorComboFill(u32 helpContext, HWND list, COLORREF color, u32 zero);
void WINAPI HostShrColorComboMeasure(HWND page, MEASUREITEMSTRUCT* item);
void WINAPI HostShrColorComboDraw(DRAWITEMSTRUCT* item);
}

// The services of the host's shared library, qxshr100.dll. All are imported by ordinal.
#pragma once

#include <windows.h>

#include "include/integers.h"

// A memory context owns every block taken from it; a pool is a part of a context that can be dropped alone.
struct HostContext;
struct HostPool;

// The OpenFile modes that HostShrFileOpen understands.
enum class HostFileMode : u32 {
    Read = OF_READ,
    SharedRead = OF_SHARE_DENY_NONE,
    Parse = OF_PARSE,
    Delete = OF_DELETE,
    Create = OF_CREATE | OF_READWRITE,
    Exists = OF_EXIST | OF_SHARE_DENY_NONE,
};

extern "C" {

// Fixed blocks from the process-wide heap. Each answers null when memory is refused.
void* WINAPI HostShrHeapAlloc(u32 bytes);
void* WINAPI HostShrHeapRealloc(void* block, u32 bytes);
void WINAPI HostShrHeapFree(void* block);
wchar_t* WINAPI HostShrHeapStrDup(const wchar_t* text);

// The first `character` among the `count` units of `text`, or null.
const wchar_t* WINAPI HostShrFindCharN(const wchar_t* text, wchar_t character, u32 count);

// A handle for _lread and its family, or HFILE_ERROR with the reason in info->nErrCode.
HFILE WINAPI HostShrFileOpen(const wchar_t* name, OFSTRUCT* info, HostFileMode mode);

// The caller deletes the font.
HFONT WINAPI HostShrCreateFontIndirect(const LOGFONTW* description);
}

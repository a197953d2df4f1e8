// The host's virtual machine, qxvm100.dll, which calls the library's exports. Its entries are imported by ordinal.
#pragma once

#include <windows.h>

#include <cstddef>

#include "include/host_shared.h"
#include "include/integers.h"

struct VmObject;    // an object of the host's language, such as a control
struct VmVariable;  // a variable passed by reference

// A result's flags are the base code of its kind, with VMF_NULL added when it is null.
constexpr u16 VMF_NULL = 0x0001;
constexpr u16 VMF_SHORT = 0x0500;
constexpr u16 VMF_ENUM = 0x0502;
constexpr u16 VMF_STRING = 0x0D00;
constexpr u16 VMF_LONG = 0x1D00;

constexpr u16 VMT_INTEGER = 1;
constexpr u16 VMT_LONG = 2;
constexpr u16 VMT_STRING = 6;
constexpr u16 VMT_BOOLEAN = 7;
constexpr u16 VMT_ALIGNMENT = 0x4001;
constexpr u16 VMT_BAND = 0x4004;
constexpr u16 VMT_SPACING = 0x405A;

// The host's enumerations, as it numbers them.
enum class HostAlignment : i16 { Left, Centered, Right, Justified };
enum class HostBand : i16 { Body, Header, Footer };
enum class HostSpacing : i16 { Single, OneAndAHalf, Double };

constexpr u32 kFileAccessError = 0x5059;

// Where an object keeps a property that is set before its window exists.
enum class ShadowAttribute : u32 {
    Pointer = 0x0E,
    HScrollBar = 0x0F,
    VScrollBar = 0x10,
    BackColor = 0x11,
    Modified = 0x12,
    WordWrap = 0x13,
    PictureFrame = 0x14,
    ReturnsVisible = 0x15,
    SpacesVisible = 0x16,
    TabsVisible = 0x17,
    InputFieldBackColor = 0x18,
    InputFieldsVisible = 0x19,
    InputFieldNamesVisible = 0x1A,
    RulerBar = 0x1B,
    TabBar = 0x1C,
    ToolBar = 0x1D,
    HeaderFooter = 0x1E,
    PopMenu = 0x1F,
    UndoDepth = 0x20,
    MarginLeft = 0x21,
    MarginTop = 0x22,
    MarginRight = 0x23,
    MarginBottom = 0x24,
    DocumentName = 0x25,
    DisplayOnly = 0x26,
};

#pragma pack(push, 2)
struct VmContext {
    u8 Reserved1[286];
    HostPool* AllocationTag;  // goes with every allocation of a string result
    u8 Reserved2[178];
    BOOL FileAccessForbidden;
};

struct VmCallFrame {
    u8 Reserved1[4];
    VmContext* Context;
    u8 Reserved2[8];
    HostContext* CallPool;  // holds the string arguments and the string result
};

struct VmValue {
    INT_PTR Value;  // of a boolean, an integer or an enumeration only the low 16 bits count; a string is an address
    u16 Flags;
    u16 Type;
};
#pragma pack(pop)

#ifndef _WIN64
static_assert(offsetof(VmContext, AllocationTag) == 286 && offsetof(VmContext, FileAccessForbidden) == 468);
static_assert(offsetof(VmCallFrame, Context) == 4 && offsetof(VmCallFrame, CallPool) == 16);
static_assert(sizeof(VmValue) == 8 && offsetof(VmValue, Flags) == 4);
#endif

// Every operation and property function. Its result for the host's program travels through HostVmSetReturn.
using VmExport = int WINAPI(VmCallFrame* frame, int argumentCount);
constexpr int kExportRan = 1;
constexpr int kExportRefused = -1;  // with a host error

extern "C" {

// The object on which the export is called.
void WINAPI HostVmGetThis(VmContext* context, VmObject** object, BOOL* isNull);

// Two ways to an object's window; null when it has none. `option` is 0.
HWND WINAPI HostVmGetWindow(VmContext* context, VmObject* object, u32 option);
HWND WINAPI HostVmGetControlWindow(VmCallFrame* frame, VmObject* object);

// Each takes the next argument of the call.
i16 WINAPI HostVmGetArgShort(VmContext* context, BOOL* isNull);
i32 WINAPI HostVmGetArgInt(VmContext* context, BOOL* isNull);
i32 WINAPI HostVmGetArgLong(VmContext* context, BOOL* isNull);
wchar_t* WINAPI HostVmGetArgString(VmContext* context, BOOL* isNull);
VmVariable** WINAPI HostVmGetArgRef(VmContext* context, BOOL* isNull);
void WINAPI HostVmGetArgObject(VmContext* context, VmObject** object, BOOL* isNull);

// `option` is 0.
void WINAPI HostVmSetRefArg(VmContext* context, VmVariable* variable, i32 value, u32 option);
void WINAPI HostVmSetReturn(VmContext* context, const VmValue* value);

// The one entry whose caller removes the arguments.
void WINAPIV HostVmRaiseError(VmContext* context, u32 error, const wchar_t* operation);

void WINAPI HostVmSetShadowInt(VmContext* context, VmObject* object, ShadowAttribute attribute, i16 value);
void WINAPI HostVmSetShadowLong(VmContext* context, VmObject* object, ShadowAttribute attribute, i32 value);
void WINAPI HostVmSetShadowString(VmContext* context, VmObject* object, ShadowAttribute attribute, const wchar_t* text);
}

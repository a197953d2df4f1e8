// The values and objects of the stand-in qxvm100.dll, and what it does beyond the entries that the library imports.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "include/create_block.h"
#include "include/host_machine.h"

// By the entry that stored it: an integer, a long or a string.
using ShadowValue = std::variant<i16, i32, std::wstring>;

struct VmObject {
    HWND Window = nullptr;
    HWND ControlWindow = nullptr;  // what HostVmGetControlWindow answers, if that is not Window
    bool IsNull = false;
    bool FileAccessForbidden = false;  // in the calls on this object
    std::map<ShadowAttribute, ShadowValue> Shadows;
};

// Null, a number of any width, a string, a variable by reference, or an object.
struct NullArgument {};
constexpr NullArgument kNull;
using HostArgument = std::variant<NullArgument, i32, std::wstring, i32*, VmObject*>;

struct HostError {
    u32 Number;
    std::wstring Operation;
};

struct HostResult {
    int Status = kExportRefused;  // what the export returned
    u16 Flags = 0;
    u16 Type = 0;
    i32 Number = 0;                    // unless it is a string; widened with its sign
    std::optional<std::wstring> Text;  // "no text" differs from an empty one
    std::optional<HostError> Error;
    int UnfetchedArguments = 0;

    bool HasValue() const { return Type != 0; }
    bool IsNull() const { return (Flags & VMF_NULL) != 0; }
};

class Machine {
public:
    // A missing export gives the error ERROR_PROC_NOT_FOUND, and a frame that cannot be built ERROR_OUTOFMEMORY.
    virtual HostResult Call(VmExport* function, VmObject& object, std::span<const HostArgument> arguments) = 0;

    // The strings in it are those of the object's shadow attributes.
    virtual RtcCreateBlock CreationBlock(const VmObject& object) = 0;

protected:
    ~Machine() = default;
};

// Found by name, so that the import library holds nothing that a real host lacks.
inline Machine& MachineStandin() {
    static const FARPROC entry = GetProcAddress(LoadLibraryW(L"qxvm100.dll"), "GetMachine");
    return *reinterpret_cast<Machine* (*)()>(reinterpret_cast<void*>(entry))();
}

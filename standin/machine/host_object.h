// A control as a program of the host sees it, for the tests and the demo:
//
//     HostObject editor;
//     editor.Call(Export::rtc_attrRulerBarSet, true);
//     editor.Create(parent, bounds);
//     const int length = editor.Call(Export::rtcReplaceText, L"hello").Number;
#pragma once

#include <array>
#include <type_traits>

#include "include/export_ordinals.h"
#include "include/window_classes.h"
#include "standin/machine/machine.h"

class HostObject : public VmObject {
public:
    HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    ~HostObject() {
        if (IsWindow(Window)) DestroyWindow(Window);
    }

    // An argument is a number, an enumeration, a string, kNull, or the address of an i32 or of another object.
    template <typename... Arguments>
    HostResult Call(Export ordinal, const Arguments&... arguments) {
        const FARPROC entry = GetProcAddress(Library(), MAKEINTRESOURCEA(static_cast<u16>(ordinal)));
        return Call(reinterpret_cast<VmExport*>(reinterpret_cast<void*>(entry)), arguments...);
    }

    template <typename... Arguments>
    HostResult Call(VmExport* function, const Arguments&... arguments) {
        const std::array<HostArgument, sizeof...(Arguments)> values{ArgumentOf(arguments)...};
        return MachineStandin().Call(function, *this, values);
    }

    // To be completed with what no property gives, such as the unit or the first text.
    RtcCreateBlock CreationBlock() const { return MachineStandin().CreationBlock(*this); }

    HWND Create(HWND parent, const RECT& bounds, WORD id = 0) { return Create(parent, bounds, id, CreationBlock()); }

    HWND Create(HWND parent, const RECT& bounds, WORD id, RtcCreateBlock block) {
        Library();  // loading it registers the class
        Window = CreateWindowExW(0, kControlClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left,
                                 bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                 reinterpret_cast<HMENU>(UINT_PTR{id}), GetModuleHandleW(nullptr), &block);
        return Window;
    }

private:
    static HMODULE Library() {
        static const HMODULE library = LoadLibraryW(L"wordloom.dll");
        return library;
    }

    template <typename T>
    static HostArgument ArgumentOf(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<i32>(value);
        } else if constexpr (std::is_convertible_v<T, std::wstring_view>) {
            return std::wstring(value);
        } else {
            return value;
        }
    }
};

// The calls that a stand-in library was given, in order, each as text: the entry's name and its arguments, as in
// QTS_RTE_PtrUpdate(7, "CROSS!"). Numbers are written in decimal, windows as their handle's number, texts between
// double quotes and a null text as null.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>
#include <vector>

class CallLog {
public:
    template <typename... Arguments>
    void Record(const wchar_t* entry, const Arguments&... arguments) {
        std::wstring call = entry;
        call += L'(';
        const wchar_t* separator = L"";
        ((call += separator, Describe(call, arguments), separator = L", "), ...);
        call += L')';
        calls_.push_back(std::move(call));
    }

    int Count() const { return static_cast<int>(calls_.size()); }
    // Null past the last.
    const wchar_t* At(int index) const {
        return index >= 0 && index < Count() ? calls_[static_cast<size_t>(index)].c_str() : nullptr;
    }
    void Clear() { calls_.clear(); }

private:
    static void Describe(std::wstring& call, const wchar_t* text) {
        if (!text) {
            call += L"null";
            return;
        }
        call += L'"';
        call += text;
        call += L'"';
    }
    static void Describe(std::wstring& call, HWND window) {
        call += std::to_wstring(reinterpret_cast<UINT_PTR>(window));
    }
    template <typename Number>
    requires std::is_integral_v<Number>
    static void Describe(std::wstring& call, Number number) { call += std::to_wstring(number); }

    std::vector<std::wstring> calls_;
};

// The calls that a stand-in's test interface lists by CallCount and CallAt, oldest first.
template <typename Controls>
std::vector<std::wstring> CallsOf(const Controls& controls) {
    std::vector<std::wstring> calls;
    for (int index = 0; index < controls.CallCount(); ++index) calls.emplace_back(controls.CallAt(index));
    return calls;
}

// The test interface of a stand-in library, found by name so that no import of the stand-in's own is needed. The
// library stays loaded, and what it recorded with it.
template <typename Controls>
Controls& StandinControls(const wchar_t* library, const char* entry) {
    const FARPROC found = GetProcAddress(LoadLibraryW(library), entry);
    return *reinterpret_cast<Controls* (*)()>(reinterpret_cast<void*>(found))();
}

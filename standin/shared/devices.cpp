// Fonts and the default printer.
#include <array>
#include <string_view>

#include "base/text.h"
#include "standin/shared/state.h"

namespace {

// Profile values and the names handed out, each long enough for the longest that the system allows.
constexpr size_t kPrinterNamesLength = 512;

std::wstring ProfileEntry(const wchar_t* section, const wchar_t* key) {
    wchar_t value[kPrinterNamesLength] = {};
    GetProfileStringW(section, key, L"", value, kPrinterNamesLength);
    return value;
}

// As the profile has it: "device,driver,port".
std::wstring DefaultPrinterEntry() {
    if (!cues.DefaultPrinter) return ProfileEntry(L"windows", L"device");
    if (cues.DefaultPrinter->empty()) return {};
    return *cues.DefaultPrinter + L',' + ProfileEntry(L"devices", cues.DefaultPrinter->c_str());
}

// Ends `text` at its first comma and answers what follows; null when there is none.
wchar_t* SplitAtComma(wchar_t* text) {
    wchar_t* comma = text ? wcschr(text, L',') : nullptr;
    if (!comma) return nullptr;
    *comma = L'\0';
    return comma + 1;
}

}  // namespace

HFONT WINAPI HostShrCreateFontIndirect(const LOGFONTW* description) {
    return CreateFontIndirectW(description);
}

HFONT WINAPI HostShrCreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                               DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                               DWORD quality, DWORD pitchAndFamily, const wchar_t* face) {
    return CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                       outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

BOOL WINAPI HostShrGetDefaultPrinter(const wchar_t** driver, const wchar_t** device, const wchar_t** port) {
    static std::array<wchar_t, kPrinterNamesLength> names{};
    CopyTruncated(names, DefaultPrinterEntry());
    wchar_t* driverName = SplitAtComma(names.data());
    const wchar_t* portName = SplitAtComma(driverName);
    if (!portName) return FALSE;
    *device = names.data();
    *driver = driverName;
    *port = portName;
    return TRUE;
}

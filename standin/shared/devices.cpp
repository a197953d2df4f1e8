// Fonts and the default printer.
#include <string_view>

#include "base/text.h"
#include "standin/shared/state.h"

namespace {

std::wstring ProfileEntry(const wchar_t* section, const wchar_t* key) {
    wchar_t value[kHostPrinterNamesLength] = {};
    GetProfileStringW(section, key, L"", value, kHostPrinterNamesLength);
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

BOOL WINAPI HostShrGetDefaultPrinter(const wchar_t** driver, const wchar_t** device, const wchar_t** port,
                                     wchar_t* buffer) {
    CopyTruncated({buffer, kHostPrinterNamesLength}, DefaultPrinterEntry());
    wchar_t* driverName = SplitAtComma(buffer);
    const wchar_t* portName = SplitAtComma(driverName);
    if (!portName) return FALSE;
    *device = buffer;
    *driver = driverName;
    *port = portName;
    return TRUE;
}

// The host's operations on document files and pictures.
#include <algorithm>
#include <cwctype>
#include <optional>
#include <string_view>

#include "host/exports/call_frame.h"
#include "host/wrappers/documents.h"

namespace {

// The host asks for text files by their extension, "txt" in any case; anything else is RTF. Only the first three
// characters after the last dot count.
bool NamesTextFile(std::wstring_view fileName) {
    const size_t dot = fileName.rfind(L'.');
    if (dot == std::wstring_view::npos) return false;
    const std::wstring_view extension = fileName.substr(dot + 1, 3);
    constexpr std::wstring_view kText = L"txt";
    return extension.size() == kText.size() && std::equal(extension.begin(), extension.end(), kText.begin(),
                                                          [](wchar_t a, wchar_t b) { return std::towlower(a) == b; });
}

// A type argument of 0 asks for text and any other for RTF; without one the extension decides.
bool AsksForText(const wchar_t* fileName, std::optional<i16> type) {
    return type ? *type == 0 : NamesTextFile(fileName);
}

DocFileType OpenedType(const wchar_t* fileName, std::optional<i16> type) {
    return AsksForText(fileName, type) ? DocFileType::Text : DocFileType::Rtf;
}

// A text file's encoding, as the host numbers it.
DocFileType TextFileType(std::optional<i16> format) {
    switch (format.value_or(0)) {
    case 1: return DocFileType::TextMode8;
    case 2: return DocFileType::TextMode4;
    case 3: return DocFileType::TextMode9;
    default: return DocFileType::Text;
    }
}

DocFileType SavedType(const wchar_t* fileName, std::optional<i16> type, std::optional<i16> format) {
    return AsksForText(fileName, type) ? TextFileType(format) : DocFileType::Rtf;
}

}  // namespace

extern "C" int WINAPI rtcInsertDocument(VmCallFrame* frame, int argumentCount) {
    if (RefuseFileAccess(frame, L"InsertDocument")) return kExportRefused;
    ExportCall call(frame, argumentCount);
    const wchar_t* fileName = call.String();
    const OpenMode mode = call.Short() != 0 ? OpenMode::Replace : OpenMode::Insert;
    const std::optional<i16> type = call.OptionalShort();
    call.TryControlWindow();
    return call.Answer(kIntegerResult, [&](HWND control) {
        return RtcOpenDocument(control, fileName, mode, OpenedType(fileName, type));
    });
}

extern "C" int WINAPI rtcSaveDocument(VmCallFrame* frame, int argumentCount) {
    if (RefuseFileAccess(frame, L"SaveDocument")) return kExportRefused;
    ExportCall call(frame, argumentCount);
    const wchar_t* fileName = call.String();
    const std::optional<i16> type = call.OptionalShort();
    const std::optional<i16> format = call.OptionalShort();
    return call.Answer(kIntegerResult, [&](HWND control) {
        return RtcSaveDocument(control, fileName, SavedType(fileName, type, format));
    });
}

// Answers 0 when the picture went in.
extern "C" int WINAPI rtcInsertPicture(VmCallFrame* frame, int argumentCount) {
    if (RefuseFileAccess(frame, L"InsertPicture")) return kExportRefused;
    ExportCall call(frame, argumentCount);
    const wchar_t* fileName = call.String();
    return call.Answer(kIntegerResult, [&](HWND control) { return RtcInsertPicture(control, fileName); });
}

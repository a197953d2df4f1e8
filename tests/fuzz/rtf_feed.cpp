// RTF reaches the converter as a host's file or string brings it: every other input through a file, the rest in
// memory, each byte as one character. The parent answers a font's character set from a small table, so that text
// goes through single-byte, double-byte and symbol code pages, and takes every picture's bits as a parent must.
#include <windows.h>

#include <array>
#include <string>

#include "include/control_ids.h"
#include "include/converter_messages.h"
#include "include/window_classes.h"
#include "tests/fuzz/readers.h"
#include "tests/fuzz/scratch_file.h"

namespace {

constexpr std::array<BYTE, 6> kCharSets{ANSI_CHARSET,   RUSSIAN_CHARSET,     SHIFTJIS_CHARSET,
                                        SYMBOL_CHARSET, CHINESEBIG5_CHARSET, GREEK_CHARSET};

template <typename Record>
const Record* EventValue(HWND converter) {
    return reinterpret_cast<const Record*>(SendMessageW(converter, CVM_GETEVENTVALUE, 0, 0));
}

// The parent's side of one import.
class RtfParent {
public:
    explicit RtfParent(HWND converter) : converter_(converter) {}

    LRESULT Answer(Notification notification) {
        if (notification.Id != IDC_CONVERTER) return 0;
        if (notification.Code == CVN_F) {
            const CvTextRun* run = EventValue<CvTextRun>(converter_);
            if (!run) return 0;
            font_.lfCharSet = kCharSets[static_cast<u32>(run->Font) % kCharSets.size()];
            return reinterpret_cast<LRESULT>(&font_);
        }
        if (notification.Code == CVN_PICTDATA) {
            if (const CvPicture* picture = EventValue<CvPicture>(converter_)) GlobalFree(picture->MetafileBits);
        }
        return 0;
    }

private:
    HWND converter_;
    LOGFONTW font_{};
};

}  // namespace

FeedResult FeedRtf(EngineWindow& window, const FuzzInput& input, u32 index) {
    ParentWindow& parent = window.Parent();
    const HWND converter = parent.CreateChild(kConverterClass, IDC_CONVERTER, {});
    if (!converter) return {false, "no converter window"};
    RtfParent answers(converter);
    parent.Answer([&answers](Notification notification) { return answers.Answer(notification); });
    LRESULT result = 0;
    if (index % 2 == 0) {
        static const std::wstring path = ScratchFilePath(L".rtf");
        if (WriteScratchFile(path, input.Scrap)) {
            result = SendMessageW(converter, CVM_IMPORTFILE, 0, reinterpret_cast<LPARAM>(path.c_str()));
        }
        DeleteFileW(path.c_str());
    } else {
        // Each byte as the character of its value, up to the first NUL, as a host's string would end there.
        std::wstring text(input.Scrap.begin(), input.Scrap.end());
        result = SendMessageW(converter, CVM_IMPORTMEMORY, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    DestroyWindow(converter);
    parent.Answer({});
    if (!HeapValidate(GetProcessHeap(), 0, nullptr)) return {true, "the process heap is damaged"};
    return {result == 0, {}};
}

/*
 * Runs a converter window under a parent that records its notifications and answers them. Receive
 * logs each code, lets the test's hook act, then fetches the event's value from the window and
 * adds it to the text, the fonts or the export. The values are requested while the notification is
 * being handled.
 */
#include "tests/formats/rtf/converter.h"

#include "base/global_memory.h"
#include "base/text.h"
#include "include/control_ids.h"
#include "include/window_classes.h"

Converter::Converter() {
    LibraryModule();
    window_ = parent_.CreateChild(kConverterClass, IDC_CONVERTER, {});
    REQUIRE(window_);
    parent_.Answer([this](Notification notification) {
        CHECK(notification.Id == IDC_CONVERTER);
        return Receive(notification.Code);
    });
}

LRESULT Converter::ImportFile(std::string_view rtf) const {
    const ScratchFolder folder;
    return Send(CVM_IMPORTFILE, folder.Write(L"in.rtf", rtf).c_str());
}

LRESULT Converter::Receive(int code) {
    if (code != CVN_PROGRESS) Codes.push_back(code);
    if (OnEvent) OnEvent(code);
    // The hook may have destroyed the window, and then there is no value left to ask for.
    if (!IsWindow(window_)) return 0;
    switch (code) {
    case CVN_OPENERROR: return kOpenErrorAnswer;
    case CVN_BADFORMAT: return kBadFormatAnswer;
    case CVN_F: {
        const auto font = fonts_.find(Value<CvTextRun>().Font);
        // The answer points into the map, whose entries stay in place when others are added. An
        // unknown font number gets 0.
        return font == fonts_.end() ? 0 : reinterpret_cast<LRESULT>(&font->second);
    }
    case CVN_FONTENTRY: fonts_[Value<CvFontEntry>().Number].lfCharSet = LOBYTE(Value<CvFontEntry>().CharSet); break;
    case CVN_TEXT: ReceiveText(Value<CvTextRun>()); break;
    case CVN_PAR: Text += '\n'; break;
    case CVN_LINE: Text += '\v'; break;
    case CVN_TAB: Text += '\t'; break;
    case CVN_PICTDATA: GlobalFree(Value<CvPicture>().MetafileBits); break;
    case CVN_MEMORYDONE: ReceiveExport(); break;
    }
    return OtherAnswer;
}

void Converter::ReceiveText(const CvTextRun& run) {
    const std::string piece = Utf8(run.Text, run.Length);
    Text += run.CharFlags.IsEmpty() ? piece : '[' + piece + ']';
}

void Converter::ReceiveExport() {
    const UniqueGlobal block(reinterpret_cast<HGLOBAL>(Send(CVM_GETEVENTVALUE)));
    const GlobalView<wchar_t> view(block.Get());
    const std::wstring_view text = TextIn(view.Span());
    // The text must be shorter than its block, which leaves room for a terminator.
    CHECK(text.size() < view.Span().size());
    Exported = Utf8(text.data(), static_cast<int>(text.size()));
}

std::string Utf8(const wchar_t* text, int length) {
    // The first call measures and the second one fills. A length of 0 makes both fail and gives an
    // empty string.
    std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

std::wstring Widened(std::string_view bytes) {
    const std::span<const u8> values = AsBytes(bytes);
    return {values.begin(), values.end()};
}

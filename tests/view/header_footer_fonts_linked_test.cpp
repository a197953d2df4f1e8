#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/module.h"
#include "include/font_param.h"
#include "tests/view/engine_window.h"
#include "view/header_footer.h"

namespace {

struct ToldFont {
    WPARAM Target;
    i32 Number;
    CvFontFamily Family;
    std::wstring Name;
    i32 CharSet;
};

// Stands in for the RTF converter: records each font entry it is sent and answers as told.
class FontRecorder {
public:
    // The class is registered by each recorder. Once it exists a further registration fails, which
    // does no harm because the window is created by class name. Messages sent during creation find
    // no user data yet and go to DefWindowProcW. The window then keeps a raw pointer to this
    // object, so the object must not be copied or moved.
    FontRecorder() {
        const WNDCLASSW description{.lpfnWndProc = Procedure, .hInstance = ThisModule(), .lpszClassName = kClass};
        RegisterClassW(&description);
        window_ = CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ThisModule(), nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~FontRecorder() { DestroyWindow(window_); }
    FontRecorder(const FontRecorder&) = delete;
    FontRecorder& operator=(const FontRecorder&) = delete;

    HWND Window() const { return window_; }
    // Empties the record, so that each check sees only the entries sent since the last one.
    std::vector<ToldFont> Take() { return std::exchange(told_, {}); }
    void Refuse() { answer_ = 0; }

private:
    static constexpr wchar_t kClass[] = L"WordloomTestFontRecorder";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* recorder = reinterpret_cast<FontRecorder*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!recorder || message != CVM_FONTENTRY) return DefWindowProcW(window, message, wParam, lParam);
        // The entry is read only while the message is handled. Its name comes with a length, so
        // the string is built from pointer and count and does not rely on a terminator.
        const auto& entry = *reinterpret_cast<const CvFontEntry*>(lParam);
        recorder->told_.push_back(
            {wParam, entry.Number, entry.Family, {entry.Name, static_cast<size_t>(entry.NameLength)}, entry.CharSet});
        return recorder->answer_;
    }

    HWND window_ = nullptr;
    std::vector<ToldFont> told_;
    LRESULT answer_ = 1;
};

// MapCount, not the size of the memory block, says how many elements are valid. A map that was
// never allocated gives an empty list.
std::vector<u16> MapOf(const RtfExportFonts& fonts) {
    const GlobalView<const u16> map(fonts.Map.Get());
    if (!map) return {};
    return {map.Span().begin(), map.Span().begin() + fonts.MapCount};
}

void SetFace(const EngineWindow& window, const wchar_t* face, BYTE pitchAndFamily) {
    FontParam font{};
    lstrcpynW(font.Font.lfFaceName, face, LF_FACESIZE);
    font.Font.lfPitchAndFamily = pitchAndFamily;
    window.Send(WLM_SETCHARFORMATEX, static_cast<WPARAM>(FormatPart::Face), reinterpret_cast<LPARAM>(&font));
}

FontParam FontOf(const EngineWindow& window, WPARAM index) {
    FontParam font{};
    REQUIRE(window.Send(WLM_GETCHARFORMAT, index, reinterpret_cast<LPARAM>(&font)));
    return font;
}

}  // namespace

TEST_CASE("each face and character set goes to the converter once, and the map says which entry each font became") {
    // Taken before the windows exist and compared after the inner scope has destroyed them, so an
    // atom name that is still new at the end was left behind by the windows or the export.
    const std::set<std::wstring> atoms = AtomNames();
    {
        const EngineWindow header;
        const EngineWindow footer;
        SetFace(footer, L"Courier New", FIXED_PITCH | FF_MODERN);
        const FontParam first = FontOf(header, 0);
        // Index 1, because the face set on the footer was added after the font it started with,
        // which stays at index 0.
        const FontParam second = FontOf(footer, 1);
        FontRecorder converter;
        RtfExportFonts fonts;

        REQUIRE(RtfExportFontTable(header.Window(), fonts, {converter.Window(), CvTarget::File}));
        std::vector<ToldFont> told = converter.Take();
        REQUIRE(told.size() == 1);
        // The target reaches the converter as wParam: 101 for a file here, 100 for memory below.
        CHECK(told[0].Target == 101);
        CHECK(told[0].Number == 0);
        CHECK(told[0].Name == first.Font.lfFaceName);
        CHECK(told[0].CharSet == first.Font.lfCharSet);
        CHECK(MapOf(fonts) == std::vector<u16>{0});

        REQUIRE(RtfExportFontTable(footer.Window(), fonts, {converter.Window(), CvTarget::Memory}));
        told = converter.Take();
        REQUIRE(told.size() == 1);
        CHECK(told[0].Target == 100);
        CHECK(told[0].Number == 1);
        CHECK(told[0].Name == second.Font.lfFaceName);
        CHECK(told[0].Family == CvFontFamily::Modern);
        // The map grows by one element for each font of each exported window. The header's only
        // font gave 0. The footer's font 0 has the same face and character set, so it maps to
        // entry 0 without being sent, and Courier New becomes entry 1.
        CHECK(MapOf(fonts) == std::vector<u16>{0, 0, 1});

        // A window whose fonts are all known adds only to the map.
        REQUIRE(RtfExportFontTable(footer.Window(), fonts, {converter.Window(), CvTarget::Memory}));
        CHECK(converter.Take().empty());
        CHECK(MapOf(fonts) == std::vector<u16>{0, 0, 1, 0, 1});
        RtfExportFontsFree(fonts);
        CHECK(fonts.MapCount == 0);
    }
    std::set<std::wstring> added;
    std::ranges::set_difference(AtomNames(), atoms, std::inserter(added, added.end()));
    CHECK(added.empty());
}

TEST_CASE("a font entry that the converter refuses ends the export and leaves the map as it was") {
    const EngineWindow pane;
    FontRecorder converter;
    converter.Refuse();
    RtfExportFonts fonts;
    CHECK(!RtfExportFontTable(pane.Window(), fonts, {converter.Window(), CvTarget::File}));
    CHECK(converter.Take().size() == 1);
    CHECK(fonts.MapCount == 0);
    CHECK(!fonts.Map);
    // Freeing is also allowed when no map was ever made.
    RtfExportFontsFree(fonts);
}

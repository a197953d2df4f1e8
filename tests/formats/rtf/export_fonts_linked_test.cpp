/*
 * Checks how the fonts of panes and of a body document are told to the RTF converter, and how the
 * map from a window's font index to an RTF font number grows. A FontRecorder window takes the
 * converter's place and keeps each entry it is sent; a FontSource window takes a pane's place
 * where unusual families are needed, and the other cases use engine windows. Passes that share one
 * RtfExportFonts append to its map in the order they are made and reuse the numbers already given.
 * RtfExportFontsFree ends such a series.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/module.h"
#include "core/fonts/font_find.h"
#include "core/fonts/font_table.h"
#include "formats/rtf/bridge/export_fonts.h"
#include "include/engine/styles.h"
#include "include/font_param.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

// One CVM_FONTENTRY as it arrived. Target is the message's wParam, and Name is a copy, so it stays
// valid after the sender's entry is gone.
struct ToldFont {
    WPARAM Target;
    i32 Number;
    CvFontFamily Family;
    std::wstring Name;
    i32 CharSet;
};

// A hidden window that hands its messages to Answer; what that leaves goes to DefWindowProcW.
class StandIn {
public:
    StandIn() {
        const WNDCLASSW description{.lpfnWndProc = Procedure, .hInstance = ThisModule(), .lpszClassName = kClass};
        // The result is ignored on purpose: for a second window the class already exists and the
        // call fails, yet CreateWindowExW finds the class all the same.
        RegisterClassW(&description);
        window_ = CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, ThisModule(), nullptr);
        // Stored only after creation, so messages sent during CreateWindowExW find null and go to
        // DefWindowProcW. The derived part is not built yet at that point, and Answer could not be
        // called.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // What derives from this is gone by now, so the window's last messages go to DefWindowProcW alone.
    virtual ~StandIn() {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // The window holds a pointer to this object, and a copy would destroy the same window a second
    // time.
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    HWND Window() const { return window_; }

protected:
    // An empty optional passes the message on to DefWindowProcW. Zero is an answer like any other
    // and goes back to the sender.
    virtual std::optional<LRESULT> Answer(UINT message, WPARAM wParam, LPARAM lParam) = 0;

private:
    static constexpr wchar_t kClass[] = L"WordloomTestStandIn";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* standIn = reinterpret_cast<StandIn*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        const std::optional<LRESULT> answer = standIn ? standIn->Answer(message, wParam, lParam) : std::nullopt;
        return answer ? *answer : DefWindowProcW(window, message, wParam, lParam);
    }

    HWND window_ = nullptr;
};

// Stands in for the RTF converter: records each font entry it is sent and answers as told.
class FontRecorder : public StandIn {
public:
    // Leaves the list empty, so the next call gives just the entries sent since this one.
    std::vector<ToldFont> Take() { return std::exchange(told_, {}); }
    // Entries are still recorded after this; only the answer changes. The cases with a refusal
    // therefore find one entry in the list.
    void Refuse() { answer_ = 0; }

private:
    std::optional<LRESULT> Answer(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != CVM_FONTENTRY) return std::nullopt;
        const auto& entry = *reinterpret_cast<const CvFontEntry*>(lParam);
        // The name is taken by pointer and length, so it needs no terminator. Recording comes
        // before the answer, which makes a refused entry count too.
        told_.push_back(
            {wParam, entry.Number, entry.Family, {entry.Name, static_cast<size_t>(entry.NameLength)}, entry.CharSet});
        return answer_;
    }

    std::vector<ToldFont> told_;
    LRESULT answer_ = 1;
};

struct PaneFont {
    const wchar_t* Face;
    BYTE PitchAndFamily;
    BYTE CharSet;
};

// Stands in for a pane: answers WLM_GETCHARFORMAT for each of its fonts, and 0 past the last.
class FontSource : public StandIn {
public:
    explicit FontSource(std::span<const PaneFont> fonts) : fonts_(fonts) {}

private:
    std::optional<LRESULT> Answer(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WLM_GETCHARFORMAT) return std::nullopt;
        if (wParam >= fonts_.size()) return 0;
        const PaneFont& font = fonts_[wParam];
        LOGFONTW description{};
        // Copies at most LF_FACESIZE - 1 characters and always ends them with a null, so a longer
        // face name would be cut.
        lstrcpynW(description.lfFaceName, font.Face, LF_FACESIZE);
        description.lfPitchAndFamily = font.PitchAndFamily;
        description.lfCharSet = font.CharSet;
        reinterpret_cast<FontParam*>(lParam)->Font = description;
        return 1;
    }

    // A view, not a copy: the caller's fonts must stay in place for as long as this window
    // answers.
    std::span<const PaneFont> fonts_;
};

// Copies the first MapCount numbers, since the global block may be larger than the part in use. A
// null map gives an empty list, and the block stays with fonts.
std::vector<u16> MapOf(const RtfExportFonts& fonts) {
    const GlobalView<const u16> map(fonts.Map.Get());
    if (!map) return {};
    return {map.Span().begin(), map.Span().begin() + fonts.MapCount};
}

void SetFace(const EngineWindow& window, const wchar_t* face, BYTE pitchAndFamily) {
    FontParam font{};
    lstrcpynW(font.Font.lfFaceName, face, LF_FACESIZE);
    font.Font.lfPitchAndFamily = pitchAndFamily;
    // Face is the one part named here, so the size left at zero in font is not applied.
    window.Send(WLM_SETCHARFORMATEX, static_cast<WPARAM>(FormatPart::Face), reinterpret_cast<LPARAM>(&font));
}

FontParam FontOf(const EngineWindow& window, WPARAM index) {
    FontParam font{};
    REQUIRE(window.Send(WLM_GETCHARFORMAT, index, reinterpret_cast<LPARAM>(&font)));
    return font;
}

// Adds a document font of this face and size in the character set of the current font.
u16 AddFont(Engine& engine, const wchar_t* face, u16 quarterPoints) {
    FontParam param{.Size = quarterPoints};
    lstrcpynW(param.Font.lfFaceName, face, LF_FACESIZE);
    // Left at zero this would mean ANSI_CHARSET, and the new font could differ from the current
    // one in more than its face.
    param.Font.lfCharSet = static_cast<BYTE>(engine.Doc.Fonts->At(engine.View.CurFont)->CharSet);
    const u16 font = FontTableFindOrAdd(engine, &param, {}, FontSizeMode::QuarterPoints);
    REQUIRE(font != kFontFailed);
    return font;
}

}  // namespace

TEST_CASE("each face and character set goes to the converter once, and the map says which entry each font became") {
    // Taken before a window exists and compared after the block below has destroyed its windows,
    // so a font name whose atom was not released shows up.
    const std::set<std::wstring> atoms = AtomNames();
    {
        const EngineWindow header;
        const EngineWindow footer;
        // The default font stays at index 0 and Courier New becomes index 1, so the footer has two
        // fonts to export.
        SetFace(footer, L"Courier New", FIXED_PITCH | FF_MODERN);
        const FontParam first = FontOf(header, 0);
        const FontParam second = FontOf(footer, 1);
        FontRecorder converter;
        RtfExportFonts fonts;

        REQUIRE(RtfExportFontTable(header.Window(), fonts, {converter.Window(), CvTarget::File}));
        std::vector<ToldFont> told = converter.Take();
        REQUIRE(told.size() == 1);
        // A file target is told to the converter as 101; the memory pass below gives 100.
        CHECK(told[0].Target == 101);
        CHECK(told[0].Number == 0);
        CHECK(told[0].Name == first.Font.lfFaceName);
        CHECK(told[0].CharSet == first.Font.lfCharSet);
        CHECK(MapOf(fonts) == std::vector<u16>{0});

        REQUIRE(RtfExportFontTable(footer.Window(), fonts, {converter.Window(), CvTarget::Memory}));
        told = converter.Take();
        // The footer's default font matches the header's, which already has number 0, so just
        // Courier New is sent.
        REQUIRE(told.size() == 1);
        CHECK(told[0].Target == 100);
        CHECK(told[0].Number == 1);
        CHECK(told[0].Name == second.Font.lfFaceName);
        CHECK(told[0].Family == CvFontFamily::Modern);
        // The first 0 is the header's one font. The footer's two follow: its default font reuses
        // entry 0 and Courier New is entry 1.
        CHECK(MapOf(fonts) == std::vector<u16>{0, 0, 1});

        // A window whose fonts are all known adds only to the map.
        REQUIRE(RtfExportFontTable(footer.Window(), fonts, {converter.Window(), CvTarget::Memory}));
        CHECK(converter.Take().empty());
        CHECK(MapOf(fonts) == std::vector<u16>{0, 0, 1, 0, 1});
        RtfExportFontsFree(fonts);
        CHECK(fonts.MapCount == 0);
    }
    std::set<std::wstring> added;
    // Works one way: it finds names that are there now and were not before. The algorithm needs
    // sorted input, which a std::set gives.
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
    // The refusal came before a number could be added, so there must be no block at all, not
    // merely a count of zero.
    CHECK(!fonts.Map);
    RtfExportFontsFree(fonts);
}

TEST_CASE("the converter hears each font's family code, and a face in another character set is a font of its own") {
    struct Case {
        PaneFont Font;
        int Family;  // the code the converter is told
    };
    // The family sits in the high four bits of PitchAndFamily, but the code told is not that
    // number: FF_ROMAN is 0x10 and gives 3. 0x60 lies past FF_DECORATIVE, 0x50, and is told as 7
    // like FF_DONTCARE. Arial stands here twice and gets numbers 1 and 7, because its character
    // sets differ.
    constexpr Case kCases[] = {
        {{L"Times New Roman", FF_ROMAN | VARIABLE_PITCH, ANSI_CHARSET}, 3},
        {{L"Arial", FF_SWISS | VARIABLE_PITCH, ANSI_CHARSET}, 1},
        {{L"Courier New", FF_MODERN | FIXED_PITCH, ANSI_CHARSET}, 2},
        {{L"Script", FF_SCRIPT, ANSI_CHARSET}, 4},
        {{L"Decorative", FF_DECORATIVE, ANSI_CHARSET}, 5},
        {{L"Anything", FF_DONTCARE, ANSI_CHARSET}, 7},
        {{L"Unnamed family", 0x60, ANSI_CHARSET}, 7},
        {{L"Arial", FF_SWISS | VARIABLE_PITCH, SYMBOL_CHARSET}, 1},
    };
    std::vector<PaneFont> fonts;
    for (const Case& item : kCases) fonts.push_back(item.Font);
    // Already listed: only the map grows.
    fonts.push_back(kCases[1].Font);
    // Made after the last push_back, since the pane keeps a span into the vector and growth could
    // move the fonts away from it.
    const FontSource pane(fonts);
    FontRecorder converter;
    RtfExportFonts exported;

    REQUIRE(RtfExportFontTable(pane.Window(), exported, {converter.Window(), CvTarget::Memory}));
    const std::vector<ToldFont> told = converter.Take();
    REQUIRE(told.size() == std::size(kCases));
    for (size_t index = 0; index < told.size(); ++index) {
        const PaneFont& font = kCases[index].Font;
        CAPTURE(index);
        CHECK(told[index].Number == static_cast<i32>(index));
        CHECK(static_cast<int>(told[index].Family) == kCases[index].Family);
        CHECK(told[index].Name == font.Face);
        CHECK(told[index].CharSet == font.CharSet);
    }
    // Nine fonts but eight entries: the repeated Arial at the end goes back to number 1.
    CHECK(MapOf(exported) == std::vector<u16>{0, 1, 2, 3, 4, 5, 6, 7, 1});
    RtfExportFontsFree(exported);
}

TEST_CASE("the body's fonts come from its own document, even while a pane is the edit target") {
    EngineWindow body(WLS_BROADCAST);
    // Messages for the body now reach the header, which has only the default font.
    body.Send(WLM_SETEDITTARGET, 1);
    FontRecorder converter;
    RtfExportFonts fonts;
    {
        HeldRow row(body.Window());
        const std::wstring first = FaceOfAtom(row->Doc.Fonts->At(0)->Face).data();
        // If the default face were Courier New, the fonts added below would share entry 0 and the
        // expected map would be wrong.
        REQUIRE(first != L"Courier New");
        // Another size of one face is another engine font but the same RTF font.
        REQUIRE(AddFont(*row, L"Courier New", 40) == 1);
        // 40 and 48 quarter points are 10 and 12 points. The document keeps them as fonts 1 and 2,
        // while both become RTF font 1.
        REQUIRE(AddFont(*row, L"Courier New", 48) == 2);
        REQUIRE(row->Doc.Fonts->Count() == 3);

        REQUIRE(RtfExportDocFontTable(*row, fonts, {converter.Window(), CvTarget::File}));
        const std::vector<ToldFont> told = converter.Take();
        REQUIRE(told.size() == 2);
        CHECK(told[0].Target == 101);
        CHECK(told[0].Number == 0);
        CHECK(told[0].Name == first);
        CHECK(told[0].CharSet == static_cast<i32>(row->Doc.Fonts->At(0)->CharSet));
        CHECK(told[1].Number == 1);
        CHECK(told[1].Name == L"Courier New");
        CHECK(MapOf(fonts) == std::vector<u16>{0, 1, 1});
    }

    // The header's one font is the body's first, so the pane adds only to the map, after the body's entries.
    const HWND header = HeldInstance(body.Window())->View.HeaderPane;
    REQUIRE(RtfExportFontTable(header, fonts, {converter.Window(), CvTarget::File}));
    CHECK(converter.Take().empty());
    CHECK(MapOf(fonts) == std::vector<u16>{0, 1, 1, 0});
    RtfExportFontsFree(fonts);
}

TEST_CASE("a body font entry that the converter refuses ends the body's pass with the map as it was") {
    const EngineWindow body;
    FontRecorder converter;
    converter.Refuse();
    RtfExportFonts fonts;
    HeldRow row(body.Window());
    CHECK(!RtfExportDocFontTable(*row, fonts, {converter.Window(), CvTarget::Memory}));
    CHECK(converter.Take().size() == 1);
    CHECK(fonts.MapCount == 0);
    CHECK(!fonts.Map);
    RtfExportFontsFree(fonts);
}

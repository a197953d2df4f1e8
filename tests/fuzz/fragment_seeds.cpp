// The good fragments that the fuzzer damages: copies made by the writer from a document with fonts, colours, tab stops
// and paragraphs of several lines, and fragments built by hand in the forms that older writers used.
#include <array>
#include <string>

#include "base/global_memory.h"
#include "edit/fragment/fragment.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/option_messages.h"
#include "include/engine/text_messages.h"
#include "include/engine/view_messages.h"
#include "include/font_param.h"
#include "include/tab_table.h"
#include "tests/fuzz/fragment_fields.h"
#include "tests/fuzz/hand_fragments.h"
#include "tests/fuzz/readers.h"

namespace {

std::vector<u8> BlockBytes(HGLOBAL block) {
    const GlobalView<const u8> bytes(block);
    return bytes ? std::vector<u8>(bytes.Span().begin(), bytes.Span().end()) : std::vector<u8>();
}

void SetFont(const EngineWindow& window, const wchar_t* face, u16 points, COLORREF colour) {
    FontParam font{};
    lstrcpynW(font.Font.lfFaceName, face, LF_FACESIZE);
    font.Size = static_cast<u16>(points * kQuartersPerPoint);
    window.Send(WLM_SETCHARFORMATEX,
                static_cast<WPARAM>(FormatPart::Face) | static_cast<WPARAM>(FormatPart::Size) |
                    static_cast<WPARAM>(FontSizeMode::QuarterPoints),
                reinterpret_cast<LPARAM>(&font));
    window.Send(WLM_SETCHARSTYLE, 255, static_cast<LPARAM>(colour));
}

void Insert(const EngineWindow& window, const wchar_t* text) {
    window.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// A tab table over two paragraphs, two faces in two colours, a bold paragraph that wraps over several lines, and a
// last line that does not end its paragraph.
void WriteSampleDocument(const EngineWindow& window) {
    window.Send(WLM_SETWORDWRAP, 1);
    window.Send(WLM_SETTEXTWIDTH, 3000);
    window.Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Left), 1000);
    window.Send(WLM_ADDTABSTOP, static_cast<WPARAM>(TabKind::Decimal), 2500);
    Insert(window, L"Item\tPrice\r\nTea\t3.50\r\n");
    SetFont(window, L"Courier New", 12, RGB(200, 0, 0));
    Insert(window, L"Coffee\t12.25\r\n");
    SetFont(window, L"Times New Roman", 10, RGB(0, 0, 200));
    window.Send(WLM_SETCHARSTYLE, static_cast<WPARAM>(CharStyle::Bold), -1);
    for (int sentence = 0; sentence < 4; ++sentence) {
        Insert(window,
               L"A paragraph long enough to wrap across several lines of the page, so that a copy of it "
               L"carries soft breaks between its lines. ");
    }
    Insert(window, L"\r\n");
    window.Send(WLM_SETCHARSTYLE, 0, -1);
    Insert(window, L"The last line");
}

// A selection from the caret: `columns` along its line when `lines` is 0, else to that column `lines` further down.
struct CopiedRange {
    const char* Name;
    WPARAM CaretColumn;
    LPARAM CaretLine;
    WPARAM Columns;
    LPARAM Lines;
};

constexpr CopiedRange kCopiedRanges[] = {
    {"copy inside one line", 1, 1, 4, 0},
    {"copy across the tab table", 2, 0, 3, 2},
    {"copy ending at a line's start", 0, 1, 0, 2},
    {"copy from the wrapped paragraph to the last line", 3, 4, 5, 4},
};

std::optional<FuzzSeed> CopyOf(const EngineWindow& window, const char* name) {
    HGLOBAL pair[2] = {};
    if (!window.Send(WLM_GETSELHANDLES, 0, reinterpret_cast<LPARAM>(pair))) return std::nullopt;
    const UniqueGlobal text(pair[0]);
    const UniqueGlobal scrap(pair[1]);
    return FuzzSeed{name, {BlockBytes(text.Get()), BlockBytes(scrap.Get())}};
}

void AddWriterCopies(std::vector<FuzzSeed>& seeds) {
    const EngineWindow window;
    WriteSampleDocument(window);
    window.Send(WLM_SELECTALL);
    if (std::optional<FuzzSeed> copy = CopyOf(window, "copy of everything")) seeds.push_back(std::move(*copy));
    for (const CopiedRange& range : kCopiedRanges) {
        window.Send(WLM_SETCARETPOS, range.CaretColumn, range.CaretLine);
        window.Send(WLM_SELECTFROMCARET, range.Columns, range.Lines);
        if (std::optional<FuzzSeed> copy = CopyOf(window, range.Name)) seeds.push_back(std::move(*copy));
    }
}

// A field between two pieces of text, as the writer copies it.
void AddFieldCopy(std::vector<FuzzSeed>& seeds) {
    const EngineWindow window;
    window.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"ab"));
    window.Send(WLM_INSERTFIELD, MAKEWORD(11, 0xA0), reinterpret_cast<LPARAM>(L"Amount"));
    window.Send(WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"cd"));
    window.Send(WLM_SELECTALL);
    if (std::optional<FuzzSeed> copy = CopyOf(window, "copy of a field")) seeds.push_back(std::move(*copy));
}

constexpr u32 VersionWord(u16 major, u8 minor, u8 low = 0xDF) {
    return static_cast<u32>(major) << 16 | static_cast<u32>(minor) << 8 | low;
}

constexpr std::array<u8, 7> kMajor1Minors = {12, 13, 14, 20, 21, 28, 91};

}  // namespace

std::vector<FuzzSeed> FragmentSeeds() {
    std::vector<FuzzSeed> seeds;
    AddWriterCopies(seeds);
    AddFieldCopy(seeds);
    for (const u8 minor : kMajor1Minors) {
        seeds.push_back({"version 1." + std::to_string(minor), HandFragment(VersionWord(1, minor), HandObjects::None)});
    }
    // At minor 12 the low byte decides whether the protection flag survives.
    seeds.push_back({"version 1.12, low byte 0x20", HandFragment(VersionWord(1, 12, 0x20), HandObjects::None)});
    seeds.push_back({"version 2.0", HandFragment(VersionWord(2, 0), HandObjects::None)});
    seeds.push_back({"current version", HandFragment(WLF_VERSION, HandObjects::None)});
    // The objects in the two forms of their records: the older one keeps pictures as a BITMAP and its bits.
    for (const auto& [name, word] : {std::pair{"version 1.20", VersionWord(1, 20)}, {"current version", WLF_VERSION}}) {
        seeds.push_back({std::string(name) + " with drawings", HandFragment(word, HandObjects::Drawn)});
        seeds.push_back({std::string(name) + " with a picture and a field", HandFragment(word, HandObjects::Pictured)});
    }
    seeds.push_back({"legacy layout", LegacyFragment()});
    for (FuzzSeed& seed : seeds) seed.Fields = FragmentFields(seed.Input.Scrap);
    return seeds;
}

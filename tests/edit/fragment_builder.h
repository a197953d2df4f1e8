// Fragments made by hand, field by field, in the current layout, in the forms of older versions and in the legacy
// layout, for the tests of the reader.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "core/document/records.h"
#include "edit/fragment/fragment.h"
#include "include/tab_table.h"

struct FragmentRunSpec {
    RunType Type = RunType::Text;
    u16 Length = 0;
    CharFormat Format;            // indexes of the fragment's tables
    std::vector<u8> Object = {};  // the object data that follows the record
};

struct FragmentLineSpec {
    std::wstring Text;  // the line's characters; CR LF and FF follow as the flags say
    Flags<LineFlag> Flags;
    std::vector<FragmentRunSpec> Runs = {};  // none: one text run over the text in font 0
    std::vector<TabStop> Tabs = {};          // given when the flags carry HasTabTable
    u8 Level = 0;
    u8 Kind = 0;
    std::vector<u8> Extra = {};     // given when the flags carry HasExtra
    std::optional<u16> Count = {};  // the line's characters when not the text's: a field stands for its text
};

struct FragmentFontSpec {
    const wchar_t* Face = L"Arial";
    u16 QuarterPoints = 40;
    u8 Variant = 0;
};

class FragmentBuilder {
public:
    explicit FragmentBuilder(u32 version = WLF_VERSION) : version_(version) {}

    FragmentBuilder& Kind(FragmentKind kind) {
        kind_ = kind;
        return *this;
    }
    FragmentBuilder& Resolution(u16 dpi) {
        resolution_ = dpi;
        return *this;
    }
    FragmentBuilder& Font(FragmentFontSpec font) {
        fonts_.push_back(font);
        return *this;
    }
    FragmentBuilder& Colour(COLORREF colour) {
        colours_.push_back(colour);
        return *this;
    }
    FragmentBuilder& Line(FragmentLineSpec line) {
        lines_.push_back(std::move(line));
        return *this;
    }

    // The scrap's bytes and the text with its NUL.
    std::vector<u8> Scrap() const;
    std::vector<u8> LegacyScrap() const;
    std::wstring Text() const;

private:
    u32 version_;
    FragmentKind kind_ = FragmentKind::Flat;
    u16 resolution_ = 600;
    std::vector<FragmentFontSpec> fonts_;
    std::vector<COLORREF> colours_;
    std::vector<FragmentLineSpec> lines_;
};

// The two blocks of a fragment, as the clipboard hands them over.
struct FragmentBlocks {
    UniqueGlobal Text;
    UniqueGlobal Scrap;
};
FragmentBlocks BlocksOf(const std::vector<u8>& scrap, const std::wstring& text);

// The object data of a line-graphics run with these segments, and of an embedded object.
std::vector<u8> LineGraphicsData(CharFormat format, u16 ascent, u16 descent, int segments);
std::vector<u8> EmbeddedObjectData(CharFormat format, u16 ascent, u16 descent);

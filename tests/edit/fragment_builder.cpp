/*
 * Turns the specs gathered by the builder into the raw bytes of a scrap and into the plain text
 * that goes with it. Scrap and LegacyScrap each write their own header and font table, then pass
 * every line to the same WriteLine, and a Form tells it which fields the layout has. The order of
 * the writes is the layout itself, so moving one changes the format. BlocksOf then copies both
 * results into global memory, and the two object data functions make bytes for a run's Object.
 */
#include "tests/edit/fragment_builder.h"

#include <algorithm>

#include "base/byte_writer.h"

namespace {

constexpr u16 kLegacyUsed = 1;

bool ShortForm(FragmentVersion version, u8 minor) {
    return version.IsMajor1Before(minor);
}

void WriteLogFont(ByteWriter& out, const FragmentFontSpec& font) {
    // A negative height asks GDI for the character height rather than the cell height. The u16 is
    // promoted to int before the minus, so 40 becomes -40 and does not wrap.
    out.I32(-font.QuarterPoints);
    out.Zeros(4 * sizeof(i32));
    out.Zeros(3);
    out.U8(DEFAULT_CHARSET);
    out.Zeros(4);
    wchar_t face[LF_FACESIZE] = {};
    // At most LF_FACESIZE - 1 characters are copied into the zeroed array, so a longer name is cut
    // and a NUL still ends it.
    std::copy_n(font.Face, std::min<size_t>(wcslen(font.Face), LF_FACESIZE - 1), face);
    out.Utf16(face);
}

std::vector<FragmentRunSpec> RunsOf(const FragmentLineSpec& line) {
    if (!line.Runs.empty()) return line.Runs;
    // A line without runs gets a single run as long as its text, with the default type and format.
    return {{.Length = static_cast<u16>(line.Text.size())}};
}

struct Form {
    // The defaults describe the current layout; older ones switch off what they lack.
    bool LevelKind = true;
    bool WideTabs = true;
    bool WideRuns = true;
    bool Extra = true;
    bool Legacy = false;
};

void WriteLine(ByteWriter& out, const FragmentLineSpec& line, const Form& form) {
    // Count wins over the text's length, so a field can show "abc" in the text and still count as
    // 1 character here.
    out.U16(line.Count ? *line.Count : static_cast<u16>(line.Text.size()));
    if (form.Legacy) {
        out.U16(0);
    } else {
        out.U16(10);
        out.U16(3);
    }
    out.U16(line.Flags.Bits());
    if (form.LevelKind) {
        out.U8(line.Level);
        out.U8(line.Kind);
    }
    // The flag decides, not the vector: with the flag and no stops a count of 0 is written, and
    // stops without the flag are left out. A wide stop takes 10 bytes, a narrow one 4.
    if (line.Flags.Has(LineFlag::HasTabTable)) {
        out.U8(static_cast<u8>(line.Tabs.size()));
        out.U8(0);
        for (const TabStop& stop : line.Tabs) {
            if (form.WideTabs) {
                out.I32(stop.Pixels);
                out.I32(stop.Units);
                out.U8(static_cast<u8>(stop.Kind));
                out.U8(0);
            } else {
                out.U16(static_cast<u16>(stop.Pixels));
                out.U8(static_cast<u8>(stop.Kind));
                out.U8(0);
            }
        }
    }
    if (form.Extra && line.Flags.Has(LineFlag::HasExtra)) {
        out.U32(static_cast<u32>(line.Extra.size()));
        out.Bytes(line.Extra);
    }
    const std::vector<FragmentRunSpec> runs = RunsOf(line);
    for (size_t index = 0; index < runs.size(); ++index) {
        const FragmentRunSpec& run = runs[index];
        out.U16(1);
        // Only the last run carries 0, which ends the list: three runs give 12, 12, 0.
        out.U16(index + 1 == runs.size() ? 0 : 12);
        if (form.WideRuns) {
            out.U16(static_cast<u16>(run.Type));
        } else {
            out.U8(static_cast<u8>(run.Type));
        }
        out.U16(run.Length);
        out.U8(run.Format.Style);
        out.U8(run.Format.Color);
        if (!form.Legacy) out.U16(run.Format.Font);
        // No size goes before the object data, so the caller must supply exactly the bytes that
        // the run's type calls for in this version.
        out.Bytes(run.Object);
    }
}

// The head of every object record: format, width, and the cell's height above and below the baseline.
void WriteObjectHead(ByteWriter& out, CharFormat format, u16 ascent, u16 descent) {
    out.U8(format.Style);
    out.U8(format.Color);
    out.U16(format.Font);
    out.U16(0);
    out.U16(ascent);
    out.U16(descent);
}

std::vector<u8> Bytes(const ByteWriter& out) {
    return {out.Written().begin(), out.Written().end()};
}

}  // namespace

std::vector<u8> FragmentBuilder::Scrap() const {
    const FragmentVersion version = FragmentVersion::Of(version_);
    ByteWriter out;
    out.U16(kFragmentMarker);
    out.U16(0);
    out.U32(static_cast<u32>(lines_.size()));
    out.U32(version_);
    // Both branches follow the same 12 bytes, but this one adds 36 and the other 32, so the font
    // count stands at offset 48 or 44.
    if (version.AtLeast21()) {
        out.U8(static_cast<u8>(kind_));
        out.Zeros(7);
        out.U32(resolution_);
        out.U32(resolution_);
        out.Zeros(5 * sizeof(u32));
    } else {
        out.U16(kind_ == FragmentKind::Heading ? 1 : 0);
        out.U16(0);
        out.U32(resolution_);
        out.Zeros(6 * sizeof(u32));
    }
    out.U32(static_cast<u32>(fonts_.size()));
    for (const FragmentFontSpec& font : fonts_) {
        out.U16(font.QuarterPoints);
        out.U16(0);
        WriteLogFont(out, font);
        out.U8(font.Variant);
        out.Zeros(3);
    }
    out.U32(static_cast<u32>(colours_.size()));
    for (const COLORREF colour : colours_) out.U32(colour);
    const Form form{.LevelKind = !ShortForm(version, 14),
                    .WideTabs = !ShortForm(version, 91),
                    .WideRuns = !ShortForm(version, 13),
                    .Extra = version.AtLeast21()};
    for (const FragmentLineSpec& line : lines_) WriteLine(out, line, form);
    return Bytes(out);
}

// Four font slots follow the 10-byte header; the runs name them in their attribute bytes.
std::vector<u8> FragmentBuilder::LegacyScrap() const {
    ByteWriter out;
    out.U16(0);
    out.U32(static_cast<u32>(lines_.size()));
    out.Zeros(4);
    // Four slots are written whatever the number of fonts. An unused slot is marked 0 and filled
    // with the default font to keep its size, and fonts after the fourth are not written.
    for (size_t slot = 0; slot < 4; ++slot) {
        out.U8(slot < fonts_.size() ? kLegacyUsed : 0);
        WriteLogFont(out, slot < fonts_.size() ? fonts_[slot] : FragmentFontSpec{});
    }
    const Form form{.LevelKind = false, .WideTabs = false, .WideRuns = false, .Extra = false, .Legacy = true};
    for (const FragmentLineSpec& line : lines_) WriteLine(out, line, form);
    return Bytes(out);
}

std::wstring FragmentBuilder::Text() const {
    std::wstring text;
    for (const FragmentLineSpec& line : lines_) {
        text += line.Text;
        // A line with both flags ends in CR LF and then FF. None of these characters enter the
        // count that WriteLine stores.
        if (line.Flags.Has(LineFlag::ParagraphEnd)) text += L"\r\n";
        if (line.Flags.Has(LineFlag::ManualPageBreak)) text += L"\f";
    }
    return text;
}

FragmentBlocks BlocksOf(const std::vector<u8>& scrap, const std::wstring& text) {
    FragmentBlocks blocks{GlobalCopyOf(std::span<const wchar_t>(text.data(), text.size()), 1),
                          GlobalCopyOf(std::span<const u8>(scrap))};
    return blocks;
}

std::vector<u8> LineGraphicsData(CharFormat format, u16 ascent, u16 descent, int segments) {
    ByteWriter out;
    WriteObjectHead(out, format, ascent, descent);
    out.U16(static_cast<u16>(segments));
    out.U32(segments > 0 ? 1 : 0);
    // The word before each segment tells whether another follows: for 3 segments the words are 1,
    // 1, 0, after the leading 1. With the 10-byte head, n segments take 16 + 22n bytes.
    for (int segment = 0; segment < segments; ++segment) {
        out.U32(segment + 1 < segments ? 1 : 0);
        out.Zeros(16);
        out.U16(static_cast<u16>(segment));
    }
    return Bytes(out);
}

std::vector<u8> EmbeddedObjectData(CharFormat format, u16 ascent, u16 descent) {
    ByteWriter out;
    WriteObjectHead(out, format, ascent, descent);
    out.U32(0x12345678);
    out.U16(2);
    out.U32(0);
    return Bytes(out);
}

#include <doctest/doctest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/engine/selection_mode.h"
#include "core/fields/field_data.h"
#include "core/fonts/font_realise.h"
#include "core/format/color_table.h"
#include "core/picture/dib.h"
#include "core/picture/picture_obj.h"
#include "edit/fragment/fragment_writer.h"
#include "include/host_shared.h"
#include "include/tab_table.h"
#include "tests/edit/edit_fixture.h"
#include "tests/edit/fragment_samples.h"
#include "tests/edit/scrap_parse.h"
#include "tests/support/check_document.h"
#include "tests/support/dib_samples.h"
#include "tests/view/held_instance.h"
#include "tests/view/text_document.h"

namespace {

constexpr u16 kParagraph = 0x0014;  // shown, paragraph end
constexpr u16 kWrapped = 0x0008;
constexpr u16 kEnd = 0x0010;
constexpr u16 kPageBreak = 0x0020;
constexpr u16 kTabs = 0x0080;
constexpr u16 kExtra = 0x4000;

struct Copied {
    std::wstring Text;
    ParsedScrap Scrap;
    size_t TextBytes = 0;
};

// The run `index` of a line owns an object record of these bytes.
void GiveObject(Engine& engine, LineAddr at, size_t index, const std::vector<u8>& bytes) {
    const VHandle object = VMemAlloc(engine.Heap, bytes.size());
    REQUIRE(object != VHandle::None);
    std::memcpy(VMemView<u8>(engine.Heap, object).Span().data(), bytes.data(), bytes.size());
    const LineRef line = LineAt(engine, at);
    RunRef run = RunAt(engine, line->FirstRun());
    for (size_t i = 0; i < index; ++i) REQUIRE(run.MoveTo(run->Next));
    run->ObjectHandle = object;
}

void GiveField(Engine& engine, LineAddr at, size_t index, const FieldObj& head, const std::wstring& text) {
    std::vector<u8> bytes(sizeof head + text.size() * sizeof(wchar_t));
    std::memcpy(bytes.data(), &head, sizeof head);
    std::memcpy(bytes.data() + sizeof head, text.data(), text.size() * sizeof(wchar_t));
    GiveObject(engine, at, index, bytes);
}

class CopyFixture : public EditFixture {
public:
    CopyFixture() { Doc.Colors.Clear(); }

    std::optional<ClipCopy> CopyRaw(CopyWhat what = CopyWhat::Fragment, EndRange end = EndRange::No) {
        std::optional<ClipCopy> copy = SelectionCopy(engine, what, end);
        CHECK_SOUND(*this);
        return copy;
    }

    Copied Copy(CopyWhat what = CopyWhat::Fragment) {
        std::optional<ClipCopy> copy = CopyRaw(what);
        REQUIRE(copy);
        REQUIRE(copy->Fragment.Text);
        Copied copied{.Text = TextOfBlock(copy->Fragment.Text.Get()),
                      .TextBytes = GlobalSize(copy->Fragment.Text.Get())};
        if (copy->Fragment.Scrap) copied.Scrap = ParseScrap(copy->Fragment.Scrap.Get());
        return copied;
    }

    void GiveObject(LineAddr at, size_t index, const std::vector<u8>& bytes) { ::GiveObject(engine, at, index, bytes); }
    void GiveField(LineAddr at, size_t index, const FieldObj& head, const std::wstring& text) {
        ::GiveField(engine, at, index, head, text);
    }

    CharFormat Plain() const { return {.Font = Font}; }
};

std::vector<u16> TypesOf(const ScrapLine& line) {
    std::vector<u16> types;
    for (const ScrapRun& run : line.Runs) types.push_back(run.Type);
    return types;
}

std::vector<u16> LengthsOf(const ScrapLine& line) {
    std::vector<u16> lengths;
    for (const ScrapRun& run : line.Runs) lengths.push_back(run.Length);
    return lengths;
}

// Every record but the line's last links on; the last does not.
bool LinksEndAtLast(const ScrapLine& line) {
    for (size_t i = 0; i < line.Runs.size(); ++i) {
        if ((line.Runs[i].NextOffset == 0) != (i + 1 == line.Runs.size())) return false;
    }
    return true;
}

std::vector<u8> GlobalBytes(HGLOBAL block) {
    const GlobalView<const u8> view(block);
    return view ? std::vector<u8>(view.Span().begin(), view.Span().end()) : std::vector<u8>();
}

UniqueGlobal SmallDib() {
    const std::string bytes = GradedDib(2, 2);
    return DibFromBytes({reinterpret_cast<const u8*>(bytes.data()), bytes.size()});
}

void PutU16(std::vector<u8>& bytes, u16 value) {
    bytes.push_back(static_cast<u8>(value));
    bytes.push_back(static_cast<u8>(value >> 8));
}

}  // namespace

TEST_CASE_FIXTURE(CopyFixture, "a copy writes the header, the colours and then each line's record, byte for byte") {
    Doc.Colors.Clear();
    REQUIRE(Doc.Colors.Append(RGB(1, 2, 3)));
    REQUIRE(Doc.Colors.Append(RGB(4, 5, 6)));
    const std::vector<LineAddr> lines = Paragraphs({L"abc", L"de"});
    FillLine(lines[0], L"abc", {{.Length = 1, .Format = Plain()}, {.Length = 2, .Format = {2, 1, Font}}});
    Select({0, 0}, {1, 1});
    std::optional<ClipCopy> copy = CopyRaw();
    REQUIRE(copy);
    CHECK(TextOfBlock(copy->Fragment.Text.Get()) == L"abc\r\nd");
    // The text block ends at its NUL.
    CHECK(GlobalSize(copy->Fragment.Text.Get()) == 7 * sizeof(wchar_t));

    const GlobalView<const u8> view(copy->Fragment.Scrap.Get());
    const std::vector<u8> bytes(view.Span().begin(), view.Span().end());
    const size_t fonts = Doc.Fonts->Count();
    const size_t first = 56 + 100 * fonts + 8;
    REQUIRE(bytes.size() == first + 2 * 10 + 3 * 12 + 10);
    CHECK(std::vector<u8>(bytes.begin(), bytes.begin() + 16) ==
          std::vector<u8>{0xFF, 0x7F, 0, 0, 2, 0, 0, 0, 0xDF, 0x00, 0x04, 0x00, 2, 0, 0, 0});
    CHECK(bytes[48] == fonts);
    CHECK(std::vector<u8>(bytes.begin() + first - 12, bytes.begin() + first) ==
          std::vector<u8>{2, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0});

    std::vector<u8> expected;
    const auto header = [&](LineAddr at, u16 count, u16 flags) {
        const LineRef line = LineAt(engine, at);
        for (const u16 word : {count, line->Ascent, line->Descent, flags}) PutU16(expected, word);
        expected.insert(expected.end(), {0, 0});
    };
    const auto run = [&](u16 type, u16 length, CharFormat format, bool last) {
        const LineRef line = LineAt(engine, lines[0]);
        const RunAddr next = last ? RunAddr{} : RunAt(engine, line->FirstRun())->Next;
        for (const u16 word : {next.Block, next.Offset, type, length}) PutU16(expected, word);
        expected.insert(expected.end(), {format.Style, format.Color});
        PutU16(expected, format.Font);
    };
    header(lines[0], 3, kParagraph);
    run(0, 1, Plain(), false);
    run(0, 2, {2, 1, Font}, true);
    header(lines[1], 1, 0x0004 | kWrapped);
    run(0, 1, Plain(), true);
    expected.resize(expected.size() + 10);
    const std::vector<u8> records(bytes.begin() + static_cast<std::ptrdiff_t>(first), bytes.end());
    CHECK(records == expected);
}

TEST_CASE_FIXTURE(CopyFixture, "line headers keep a copied line end and turn a line end left behind into a wrap") {
    const struct {
        const char* Name;
        TextPos Anchor;
        TextPos End;
        std::wstring Text;
        std::vector<u16> Counts;
        std::vector<u16> Flags;
    } cases[] = {
        {"from the middle of a page-break line on", {0, 2}, {1, 2}, L"cd\r\n\fef", {2, 2}, {0x34, 0x2C}},
        {"to the middle of a line", {1, 0}, {1, 1}, L"e", {1}, {0x0C | kPageBreak}},
        {"to the start of a line", {1, 0}, {2, 0}, L"efgh\r\n\f", {4, 0}, {0x34 | kTabs, 0x0C}},
        {"backwards over three lines", {2, 1}, {0, 3}, L"d\r\n\fefgh\r\n\fi", {1, 4, 1}, {0x34, 0x34 | kTabs, 0x0C}},
    };
    const std::vector<LineAddr> lines = Paragraphs({L"abcd", L"efgh", L"ijk"});
    for (const LineAddr line : {lines[0], lines[1]}) LineAt(engine, line)->Set(LineFlag::ManualPageBreak);
    GiveTabs(lines[1], {{100, 200, TabKind::Left, 0}});
    for (const auto& test : cases) {
        CAPTURE(test.Name);
        Select(test.Anchor, test.End);
        const Copied copied = Copy();
        CHECK(copied.Text == test.Text);
        CHECK(copied.TextBytes == (test.Text.size() + 1) * sizeof(wchar_t));
        REQUIRE(copied.Scrap.Ok);
        CHECK(copied.Scrap.End + 10 == copied.Scrap.Size);
        std::vector<u16> counts;
        std::vector<u16> flags;
        for (const ScrapLine& line : copied.Scrap.Lines) {
            counts.push_back(line.Count);
            flags.push_back(line.Flags);
            CHECK(line.Runs.size() == 1);
        }
        CHECK(counts == test.Counts);
        CHECK(flags == test.Flags);
    }
}

TEST_CASE_FIXTURE(CopyFixture, "a range of no characters copies nothing, and so does a copy without a selection") {
    Paragraphs({L"abc"});
    Select({0, 2}, {0, 2});
    std::optional<ClipCopy> copy = CopyRaw(CopyWhat::Everything);
    REQUIRE(copy);
    CHECK_FALSE(copy->Fragment.Text);
    CHECK_FALSE(copy->Fragment.Scrap);
    View.StateFlags.Clear(StateFlag::Selection);
    copy = CopyRaw();
    REQUIRE(copy);
    CHECK_FALSE(copy->Fragment.Text);
}

TEST_CASE_FIXTURE(CopyFixture,
                  "ranges are copied in line order, and one that ends at a line's start leaves that "
                  "line to the next") {
    Paragraphs({L"abc", L"def", L"ijk"});
    Select({2, 0}, {2, 2});
    void* memory = HostShrHeapAlloc(sizeof(SelBlock));
    REQUIRE(memory);
    Selection.Next = new (memory) SelBlock{.AnchorColumn = 1, .AnchorLine = 0, .EndColumn = 0, .EndLine = 1};
    const Copied copied = Copy();
    CHECK(copied.Text == L"bc\r\nij");
    REQUIRE(copied.Scrap.Lines.size() == 2);
    CHECK(copied.Scrap.Lines[0].Count == 2);
    CHECK(copied.Scrap.Lines[1].Count == 2);
    SelectionSetMode(engine, false);
}

TEST_CASE_FIXTURE(CopyFixture,
                  "without consent the marks of marked text are left out, and the last record kept ends "
                  "the line") {
    const std::vector<LineAddr> lines = Paragraphs({L"x"});
    const std::wstring text = L"x\2ab\3y";
    FillLine(lines[0], text,
             {{.Length = 1, .Format = Plain()},
              {.Type = RunType::Tab, .Length = 1, .Format = Plain()},
              {.Type = RunType::MarkedText, .Length = 2, .Format = Plain()},
              {.Type = RunType::Tab, .Length = 1, .Format = Plain()},
              {.Length = 1, .Format = {1, 0, Font}}});
    const struct {
        u16 From;
        u16 To;
        std::wstring Text;
        std::vector<u16> Types;
        std::vector<u16> Lengths;
    } cases[] = {
        {0, 6, L"xaby", {0, 0, 0}, {1, 2, 1}},
        // A mark at the end of the part, and then the characters after it left out as well.
        {0, 5, L"xab", {0, 0}, {1, 2}},
        {2, 4, L"ab", {0}, {2}},
        // Nothing left: one record of zeros stands for the line.
        {1, 2, L"", {0}, {0}},
    };
    for (const auto& test : cases) {
        CAPTURE(test.From);
        CAPTURE(test.To);
        Select({0, test.From}, {0, test.To});
        const Copied copied = Copy();
        CHECK(copied.Text == test.Text);
        REQUIRE(copied.Scrap.Lines.size() == 1);
        const ScrapLine& line = copied.Scrap.Lines[0];
        CHECK(line.Count == test.Text.size());
        CHECK(TypesOf(line) == test.Types);
        CHECK(LengthsOf(line) == test.Lengths);
        CHECK(LinksEndAtLast(line));
    }
    Select({0, 1}, {0, 2});
    CHECK(Copy().Scrap.Lines[0].Runs[0].Format == 0);

    // With consent the marks and the marked type stay.
    View.StateFlags.Set(StateFlag::Consent);
    Select({0, 0}, {0, 6});
    const Copied kept = Copy();
    CHECK(kept.Text == text);
    CHECK(TypesOf(kept.Scrap.Lines[0]) == std::vector<u16>{0, 1, 2, 1, 0});
    CHECK(kept.Scrap.Lines[0].Count == 6);
}

TEST_CASE_FIXTURE(CopyFixture, "while the caret is in marked text a copy keeps between its marks") {
    const std::vector<LineAddr> lines = Paragraphs({L"x"});
    FillLine(lines[0], L"ab\2cd\3ef",
             {{.Length = 2, .Format = Plain()},
              {.Type = RunType::Tab, .Length = 1, .Format = Plain()},
              {.Type = RunType::MarkedText, .Length = 2, .Format = Plain()},
              {.Type = RunType::Tab, .Length = 1, .Format = Plain()},
              {.Length = 2, .Format = Plain()}});
    const struct {
        u16 From;
        u16 To;
        std::wstring Text;
    } cases[] = {{0, 8, L"cd"}, {3, 8, L"cd"}, {4, 6, L"d"}, {1, 2, L""}};
    for (const auto& test : cases) {
        CAPTURE(test.From);
        CAPTURE(test.To);
        Select({0, test.From}, {0, test.To});
        View.CurRunType = RunType::MarkedText;
        CHECK(Copy(CopyWhat::Text).Text == test.Text);
    }
}

TEST_CASE_FIXTURE(CopyFixture,
                  "a copied line end takes the paragraph's tab table, less the area stops without "
                  "consent") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd"});
    const std::vector<TabStop> stops = {
        {10, 20, TabKind::AreaStart, 0}, {100, 200, TabKind::Left, 0}, {900, 1800, TabKind::AreaEnd, 0}};
    GiveTabs(lines[0], stops);
    GiveTabs(lines[1], stops);
    Select({0, 0}, {1, 1});
    const Copied plain = Copy();
    REQUIRE(plain.Scrap.Lines.size() == 2);
    CHECK(plain.Scrap.Lines[0].Tabs == std::vector<ScrapTabStop>{{100, 200, 0}});
    CHECK((plain.Scrap.Lines[0].Flags & kTabs) != 0);
    // The line end left behind takes no table.
    CHECK_FALSE(plain.Scrap.Lines[1].HasTabs);

    View.StateFlags.Set(StateFlag::Consent);
    const Copied own = Copy();
    CHECK(own.Scrap.Lines[0].Tabs == std::vector<ScrapTabStop>{{10, 20, 4}, {100, 200, 0}, {900, 1800, 5}});
    CHECK(own.Scrap.End + 10 == own.Scrap.Size);
}

TEST_CASE_FIXTURE(CopyFixture, "paragraph data goes with a copied line end only with consent") {
    const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd"});
    const std::vector<u8> data = {8, 0, 0, 0, 'h', 0, 'i', 0};
    {
        LineRef line = LineAt(engine, lines[0]);
        line->Extra = VMemAlloc(Heap, data.size());
        std::memcpy(VMemView<u8>(Heap, line->Extra).Span().data(), data.data(), data.size());
        line->Set(LineFlag::HasExtra);
    }
    Select({0, 1}, {1, 1});
    CHECK_FALSE((Copy().Scrap.Lines[0].Flags & kExtra) != 0);
    View.StateFlags.Set(StateFlag::Consent);
    const Copied kept = Copy();
    CHECK((kept.Scrap.Lines[0].Flags & kExtra) != 0);
    CHECK(kept.Scrap.Lines[0].Extra == data);
    Select({0, 0}, {0, 1});
    CHECK_FALSE((Copy().Scrap.Lines[0].Flags & kExtra) != 0);
}

TEST_CASE_FIXTURE(CopyFixture, "objects carry their data behind their records, and fields their texts") {
    const std::vector<LineAddr> lines = Paragraphs({L"x"});
    const auto field = static_cast<RunType>(12);
    FillLine(lines[0], L"a\1\5\6b",
             {{.Length = 1, .Format = Plain()},
              {.Type = field, .Length = 1},
              {.Type = RunType::ObjectRecord, .Length = 1},
              {.Type = RunType::Object, .Length = 1},
              {.Length = 1, .Format = Plain()}});
    GiveField(lines[0], 1, {.Format = Plain(), .Width = 40, .TextLength = 3, .FlagWord = 0x20, .Lines = 1}, L"val");
    // Line graphics with two segments; the record claims three, but its chain ends after two.
    std::vector<u8> segment(22, 0x33);
    const VHandle second = VMemAlloc(Heap, 22);
    std::ranges::fill(segment.begin(), segment.begin() + 4, 0);
    std::memcpy(VMemView<u8>(Heap, second).Span().data(), segment.data(), segment.size());
    const VHandle firstSegment = VMemAlloc(Heap, 22);
    std::memcpy(segment.data(), &second, sizeof second);
    std::memcpy(VMemView<u8>(Heap, firstSegment).Span().data(), segment.data(), segment.size());
    std::vector<u8> graphics(16, 0x11);
    graphics[10] = 3;
    graphics[11] = 0;
    std::memcpy(graphics.data() + 12, &firstSegment, sizeof firstSegment);
    GiveObject(lines[0], 2, graphics);
    GiveObject(lines[0], 3, std::vector<u8>(24, 0x22));

    Select({0, 0}, {0, 5});
    const Copied copied = Copy();
    CHECK(copied.Text == L"aval\5\6b");
    REQUIRE(copied.Scrap.Ok);
    const ScrapLine& line = copied.Scrap.Lines[0];
    CHECK(line.Count == 5);
    CHECK(TypesOf(line) == std::vector<u16>{0, 12, 5, 7, 0});
    CHECK(line.Runs[1].Data == std::vector<u8>{0, 0, static_cast<u8>(Font), 0, 40, 0, 3, 0, 0x20, 0, 1, 0});
    const std::vector<u8>& drawn = line.Runs[2].Data;
    REQUIRE(drawn.size() == 16 + 2 * 22);
    CHECK(drawn[10] == 2);
    CHECK(std::vector<u8>(drawn.begin() + 16 + 22, drawn.begin() + 16 + 26) == std::vector<u8>(4, 0));
    std::vector<u8> other(14, 0x22);
    other.insert(other.end(), {2, 0, 0, 0, 0, 0});
    CHECK(line.Runs[3].Data == other);
    CHECK(copied.Scrap.End + 10 == copied.Scrap.Size);

    // Plain text gives the field its text and the other objects nothing.
    CHECK(Copy(CopyWhat::Text).Text == L"avalb");
    std::array<wchar_t, 16> buffer{};
    const LineRef record = LineAt(engine, lines[0]);
    CHECK(LineGetText(engine, *record, record->Count, buffer) == 7);
    CHECK(std::wstring(buffer.data()) == L"avalb\r\n");
    CHECK(LineGetText(engine, *record, record->Count, std::span(buffer).first(4)) == 3);
    CHECK(std::wstring(buffer.data()) == L"ava");
}

TEST_CASE_FIXTURE(CopyFixture, "a picture goes with its record and its bitmap, or with size 0 when it has none") {
    const std::vector<LineAddr> lines = Paragraphs({L"x"});
    FillLine(lines[0], L"a\4\4b",
             {{.Length = 1, .Format = Plain()},
              {.Type = RunType::Picture, .Length = 1},
              {.Type = RunType::Picture, .Length = 1},
              {.Length = 1, .Format = Plain()}});
    const UniqueGlobal dib = SmallDib();
    REQUIRE(dib);
    const std::vector<u8> dibBytes = GlobalBytes(dib.Get());
    PictureObj picture{.Width = 2, .Ascent = 2, .Dib = Doc.Dibs.Add(GlobalDuplicate(dib.Get())), .NaturalWidth = 2};
    REQUIRE(picture.Dib != 0);
    std::vector<u8> record(sizeof picture);
    std::memcpy(record.data(), &picture, sizeof picture);
    GiveObject(lines[0], 1, record);
    // A picture whose bitmap is gone.
    picture.Dib = 77;
    std::vector<u8> lost(sizeof picture);
    std::memcpy(lost.data(), &picture, sizeof picture);
    GiveObject(lines[0], 2, lost);

    Select({0, 0}, {0, 4});
    const Copied copied = Copy();
    CHECK(copied.Text == L"a\4\4b");
    REQUIRE(copied.Scrap.Ok);
    const ScrapLine& line = copied.Scrap.Lines[0];
    CHECK(TypesOf(line) == std::vector<u16>{0, 6, 6, 0});
    std::vector<u8> carried = record;
    const auto size = static_cast<u32>(dibBytes.size());
    carried.insert(carried.end(), {static_cast<u8>(size), static_cast<u8>(size >> 8), 0, 0});
    carried.insert(carried.end(), dibBytes.begin(), dibBytes.end());
    CHECK(line.Runs[1].Data == carried);
    lost.insert(lost.end(), {0, 0, 0, 0});
    CHECK(line.Runs[2].Data == lost);
    CHECK(copied.Scrap.End + 10 == copied.Scrap.Size);
    CHECK(Copy(CopyWhat::Text).Text == L"ab");
}

TEST_CASE_FIXTURE(CopyFixture, "a picture selected at the caret is copied as its handles, and nothing else") {
    const std::vector<LineAddr> lines = Paragraphs({L"x"});
    FillLine(lines[0], L"a\4\4",
             {{.Length = 1, .Format = Plain()},
              {.Type = RunType::Picture, .Length = 1},
              {.Type = RunType::Picture, .Length = 1}});
    const UniqueGlobal dib = SmallDib();
    PictureObj bitmap{.Width = 2, .Ascent = 2, .Dib = Doc.Dibs.Add(GlobalDuplicate(dib.Get())), .NaturalWidth = 2};
    std::vector<u8> record(sizeof bitmap);
    std::memcpy(record.data(), &bitmap, sizeof bitmap);
    GiveObject(lines[0], 1, record);
    const HDC recorder = CreateMetaFileW(nullptr);
    REQUIRE(recorder);
    Rectangle(recorder, 0, 0, 30, 20);
    PictureObj drawing{.Width = 30, .Ascent = 20, .NaturalWidth = 30, .NaturalHeight = 20};
    drawing.Metafile = Doc.Metafiles.Add(UniqueMetafile(CloseMetaFile(recorder)));
    REQUIRE(drawing.Metafile != 0);
    std::memcpy(record.data(), &drawing, sizeof drawing);
    GiveObject(lines[0], 2, record);
    View.StateFlags.Clear(StateFlag::Selection);
    View.CurRunType = RunType::Picture;

    View.CaretColumn = 1;
    std::optional<ClipCopy> copy = CopyRaw(CopyWhat::Everything);
    REQUIRE(copy);
    CHECK_FALSE(copy->Fragment.Text);
    CHECK_FALSE(copy->Fragment.Scrap);
    CHECK_FALSE(copy->MetaPict);
    CHECK(GlobalBytes(copy->Dib.Get()) == GlobalBytes(dib.Get()));
    CHECK(copy->Dib.Get() != Doc.Dibs.Find(bitmap.Dib));
    BITMAP made{};
    REQUIRE(GetObjectW(copy->Bitmap.Get(), sizeof made, &made) == sizeof made);
    CHECK(made.bmWidth == 2);

    const auto copyAt = [&](u16 column, CopyWhat what) {
        View.CaretColumn = column;
        std::optional<ClipCopy> handles = CopyRaw(what);
        REQUIRE(handles);
        return handles;
    };
    copy = copyAt(2, CopyWhat::Everything);
    CHECK_FALSE((copy->Dib || copy->Bitmap));
    REQUIRE(copy->MetaPict);
    {
        const GlobalView<METAFILEPICT> picture(copy->MetaPict.Get());
        REQUIRE(picture);
        CHECK(picture->mm == MM_ANISOTROPIC);
        CHECK(picture->hMF != Doc.Metafiles.Find(drawing.Metafile));
        CHECK(GetMetaFileBitsEx(picture->hMF, 0, nullptr) ==
              GetMetaFileBitsEx(Doc.Metafiles.Find(drawing.Metafile), 0, nullptr));
        DeleteMetaFile(picture->hMF);
    }

    // Off a picture, and a copy that does not ask for picture handles.
    copy = copyAt(0, CopyWhat::Everything);
    CHECK_FALSE((copy->MetaPict || copy->Dib || copy->Bitmap || copy->Fragment.Text));
    copy = copyAt(1, CopyWhat::Fragment);
    CHECK_FALSE((copy->Dib || copy->Fragment.Text));
}

TEST_CASE_FIXTURE(CopyFixture, "with consent the first line's kind decides the fragment's kind and level") {
    const struct {
        u8 FirstKind;
        u8 OtherKind;
        bool Consent;
        u8 Kind;
        u8 Level;
    } cases[] = {
        {ParaKind::Heading, 0, true, 1, 3},      {ParaKind::LevelHeading, 0, true, 1, 3},
        {ParaKind::Opening, 0, true, 5, 0},      {ParaKind::Opened, 0, true, 5, 0},
        {0, ParaKind::LevelHeading, true, 0, 0}, {0, 0, true, 2, 0},
        {ParaKind::Heading, 0, false, 2, 0},
    };
    const std::vector<LineAddr> lines = Paragraphs({L"ab", L"cd"});
    for (const auto& test : cases) {
        CAPTURE(int{test.FirstKind});
        CAPTURE(int{test.OtherKind});
        LineAt(engine, lines[0])->Kind = test.FirstKind;
        LineAt(engine, lines[0])->Level = 3;
        LineAt(engine, lines[1])->Kind = test.OtherKind;
        Select({0, 1}, {1, 1});
        View.StateFlags.Set(StateFlag::Consent, test.Consent);
        const Copied copied = Copy();
        CHECK(int{copied.Scrap.Kind} == test.Kind);
        CHECK(int{copied.Scrap.Level} == test.Level);
        CHECK(copied.Scrap.Lines[0].Kind == test.FirstKind);
    }
}

TEST_CASE_FIXTURE(CopyFixture, "a copy asked to end a consented range ends the selection") {
    Listen();
    Paragraphs({L"abc"});
    Select({0, 0}, {0, 2});
    REQUIRE(CopyRaw(CopyWhat::Fragment, EndRange::Yes));
    CHECK(View.StateFlags.Has(StateFlag::Selection));
    View.StateFlags.Set(StateFlag::Consent);
    REQUIRE(CopyRaw(CopyWhat::Fragment, EndRange::Yes));
    CHECK_FALSE(View.StateFlags.HasAny({StateFlag::Selection, StateFlag::Consent}));
}

TEST_CASE("a fragment of a document with three fonts and two colours has its first line record at byte 364") {
    const EngineWindow window;
    WriteInThreeFonts(window);
    REQUIRE(window.Send(WLM_SELECTALL) == 1);
    HeldRow row(window.Window());
    row->Doc.Colors.Truncate(2);
    std::optional<ClipCopy> copy = SelectionCopy(*row, CopyWhat::Fragment, EndRange::No);
    REQUIRE(copy);
    const ParsedScrap scrap = ParseScrap(copy->Fragment.Scrap.Get());
    REQUIRE(scrap.Ok);
    CHECK(scrap.Fonts.size() == 3);
    CHECK(scrap.Colors == std::vector<COLORREF>{kDefaultColors[0], kDefaultColors[1]});
    REQUIRE(scrap.Lines.size() == 2);
    CHECK(scrap.Lines[0].At == 364);
    // The entries describe the fonts as the reference device realised them.
    const VMemView<FontRec> courier = FontTableLockRecord(*row, 1);
    REQUIRE(courier);
    CHECK(std::wstring_view(scrap.Fonts[1].Font.lfFaceName) == courier->Device().Font.lfFaceName);
    CHECK(scrap.Fonts[1].Font.lfHeight == courier->Device().Font.lfHeight);
    CHECK(scrap.Fonts[1].Size == row->Doc.Fonts->At(1)->Size);
}

TEST_CASE("the document's plain text gives fields their texts and other objects nothing, and its length agrees") {
    const EngineWindow window;
    const std::vector<LineAddr> lines = AddParagraphs(window, {L"x"});
    {
        HeldRow row(window.Window());
        const CharFormat format = row->View.CurFormat();
        FillLineText(*row, lines[0], L"a\1\6b",
                     {{.Length = 1, .Format = format},
                      {.Type = static_cast<RunType>(9), .Length = 1},
                      {.Type = RunType::Object, .Length = 1},
                      {.Length = 1, .Format = format}});
        GiveField(*row, lines[0], 1, {.Format = format, .TextLength = 3, .Lines = 1}, L"xyz");
        GiveObject(*row, lines[0], 2, std::vector<u8>(14, 0));
    }
    const auto length = static_cast<size_t>(window.Send(WM_GETTEXTLENGTH));
    std::vector<wchar_t> buffer(length + 1, L'#');
    CHECK(window.Send(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())) == 8);
    CHECK(std::wstring(buffer.data()) == L"axyzb\r\n");
    // The length counts the end mark too.
    CHECK(length == 8);
}

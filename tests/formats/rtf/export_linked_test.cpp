/*
 * Checks the RTF export from a document to its finished text, into a file through RtfExportFile
 * and into memory through WLM_GETRTF. A case builds its document with messages or by changing a
 * held row, exports it and looks for exact pieces of RTF, so the order of the control words counts
 * as well. One case puts a recorder in the converter's place to see the messages themselves, and
 * another pastes the result into a second window. Rows held for direct changes are let go before
 * the export helpers hold the row themselves.
 */
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/global_memory.h"
#include "base/text.h"
#include "core/fields/field_data.h"
#include "edit/picture_insert.h"
#include "formats/rtf/bridge/export_info.h"
#include "formats/rtf/bridge/rtf_export.h"
#include "include/doc_info.h"
#include "include/engine/caret_messages.h"
#include "include/engine/field_messages.h"
#include "include/engine/format_messages.h"
#include "include/engine/text_messages.h"
#include "include/font_param.h"
#include "include/tab_table.h"
#include "standin/shared/testing.h"
#include "tests/formats/rtf/rtf_paste.h"
#include "tests/support/dib_samples.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"
#include "tests/view/text_document.h"

namespace {

void Insert(HWND window, const wchar_t* text) {
    SendMessageW(window, WLM_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void SetFont(HWND window, const wchar_t* face, u16 points) {
    // Sizes are kept in quarter points: 10 points are stored as 40. RTF counts half points, so the
    // same size appears as \fs20 in the output.
    FontParam font{.Size = static_cast<u16>(points * kQuartersPerPoint)};
    lstrcpynW(font.Font.lfFaceName, face, LF_FACESIZE);
    // The parts to change and the unit of the size travel together in wParam.
    const WPARAM parts = static_cast<WPARAM>(FormatPart::Face) | static_cast<WPARAM>(FormatPart::Size) |
                         static_cast<WPARAM>(FontSizeMode::QuarterPoints);
    SendMessageW(window, WLM_SETCHARFORMATEX, parts, reinterpret_cast<LPARAM>(&font));
}

// The RTF is ASCII, its other characters escaped.
std::string Narrowed(std::wstring_view text) {
    std::string narrow;
    // The cast keeps the low byte alone, which loses nothing as long as the text is ASCII.
    for (const wchar_t character : text) narrow += static_cast<char>(character);
    return narrow;
}

// What WLM_GETRTF hands over after a select-all; the block is freed.
std::string SelectionRtf(const EngineWindow& engine) {
    engine.Send(WLM_SELECTALL);
    const UniqueGlobal block(reinterpret_cast<HGLOBAL>(engine.Send(WLM_GETRTF)));
    REQUIRE(block);
    // Declared after block, so the view is gone before the block is freed.
    const GlobalView<const wchar_t> text(block.Get());
    REQUIRE(text);
    return Narrowed(TextIn(text.Span()));
}

SaveStatus ExportFile(const EngineWindow& engine, const std::wstring& path) {
    HeldRow row(engine.Window());
    // No options are given, so hidden lines stay out of what this helper writes.
    return RtfExportFile(*row, {.File = path.c_str()});
}

std::string FileRtf(const EngineWindow& engine) {
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"letter.rtf");
    REQUIRE(ExportFile(engine, path) == SaveStatus::Ok);
    // A second file would be a temporary one left behind by the export.
    CHECK(folder.FileCount() == 1);
    return FileContents(path);
}

// Counts matches that do not overlap, since the search goes on behind each one. The part must not
// be empty, or the same place would be found again without end.
int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The text of the first run in the group that `opening` begins: from the space behind the run's words to its brace.
std::string RunTextAfter(const std::string& rtf, std::string_view opening) {
    const size_t group = rtf.find(opening);
    REQUIRE(group != std::string::npos);
    // Without a space this is npos, and the search for the brace from there finds nothing either,
    // so the one check below covers both.
    const size_t space = rtf.find(' ', group);
    const size_t end = rtf.find('}', space);
    REQUIRE(end != std::string::npos);
    return rtf.substr(space + 1, end - space - 1);
}

// Stands in for the converter: writes down each message and refuses the one it is told to.
class ConstructRecorder {
public:
    ConstructRecorder() {
        const WNDCLASSW description{
            .lpfnWndProc = Procedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = kClass};
        RegisterClassW(&description);
        window_ =
            CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, description.hInstance, nullptr);
        // Messages sent while the window is being created find no recorder yet and take the
        // default path.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // The window still points at this object while it is destroyed. The messages it gets then lie
    // outside the converter's range and are not recorded.
    ~ConstructRecorder() { DestroyWindow(window_); }
    ConstructRecorder(const ConstructRecorder&) = delete;
    ConstructRecorder& operator=(const ConstructRecorder&) = delete;

    HWND Window() const { return window_; }
    std::vector<UINT> Messages;
    size_t RefuseAt = 0;  // counted from 1; 0 refuses none

private:
    static constexpr wchar_t kClass[] = L"WordloomTestConstructs";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* recorder = reinterpret_cast<ConstructRecorder*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!recorder || message < CVM_FONTENTRY || message > CVM_FLDWIDTH) {
            return DefWindowProcW(window, message, wParam, lParam);
        }
        recorder->Messages.push_back(message);
        // The message has just been added, so the size is its place counted from 1. It is never 0
        // here, which is why a RefuseAt of 0 refuses nothing.
        return recorder->Messages.size() == recorder->RefuseAt ? 0 : 1;
    }

    HWND window_ = nullptr;
};

}  // namespace

TEST_CASE("the body is told construct by construct, and the first construct refused ends it") {
    EngineWindow engine;
    Insert(engine.Window(), L"one\r\ttwo");
    ConstructRecorder converter;
    // Holds the row anew for each call, so a refused pass leaves no hold behind for the next.
    const auto body = [&] {
        HeldRow row(engine.Window());
        return RtfExportBody(*row, nullptr, {.Converter = converter.Window(), .Options = RtfExportFlag::IncludeHidden});
    };
    REQUIRE(body());
    const std::vector<UINT> all = converter.Messages;
    // The text \"one\" gives PARD, QL and TEXT; the \r gives PAR and opens the next paragraph with
    // PARD and QL; the tab is a message of its own before \"two\". No PAR follows the last line.
    CHECK(all == std::vector<UINT>{CVM_PARD, CVM_QL, CVM_TEXT, CVM_PAR, CVM_PARD, CVM_QL, CVM_TAB, CVM_TEXT});
    for (size_t refused = 1; refused <= all.size(); ++refused) {
        CAPTURE(refused);
        converter.Messages.clear();
        converter.RefuseAt = refused;
        CHECK_FALSE(body());
        // Nothing may be sent after a refusal. With refused at 4, for example, the list ends with
        // CVM_PAR, its fourth message.
        CHECK(converter.Messages.size() == refused);
    }
}

TEST_CASE("the selection comes out as RTF text with its characters escaped, or a notification says why not") {
    EngineWindow engine;
    // Drops the notifications raised while the window was being made, so the next check sees those
    // of WLM_GETRTF alone.
    engine.TakeCodes();
    CHECK(engine.Send(WLM_GETRTF) == 0);
    CHECK(engine.TakeCodes() == Codes{WLN_NOSELECTION});

    // A font of character set 0, whose code page has no fallback for the wide characters.
    SetFont(engine.Window(), L"Arial", 10);
    Insert(engine.Window(), L"a{b}\u00e9\u4e2d\u8000");
    const std::string rtf = SelectionRtf(engine);
    CHECK(rtf.starts_with("{\\rtf1\\ansi\\ansicpg" + std::to_string(GetACP())));
    CHECK(rtf.find(R"(\fcharset0 Arial;})") != std::string::npos);
    CHECK(rtf.find(R"(\f1\fs20\cf0\up0\dn0 a\{b\}\'e9\uc2\u20013\'3f\'3f\u-32768\'3f\'3f})") != std::string::npos);
    CHECK(rtf.ends_with("}"));
    CHECK_FALSE(Contains(engine.TakeCodes(), WLN_FAILED));
    // The block now belongs to the caller, so the window must not go on pointing at it.
    CHECK(HeldInstance(engine.Window())->View.Rtf.MemoryText == nullptr);
}

// The face, size and style of the character before each column of the first line.
std::vector<std::wstring> FormatsOf(const EngineWindow& engine) {
    std::vector<std::wstring> formats;
    const auto length = static_cast<u16>(engine.Send(WLM_GETLINELENGTH, 0, 0));
    // The format comes from the character before the caret, so the columns run from 1 up to and
    // including the length. Column 1 tells of the first character, and an empty line gives an
    // empty list.
    for (u16 column = 1; column <= length; ++column) {
        REQUIRE(engine.Send(WLM_SETCARETPOS, column, 0));
        FontParam font{};
        REQUIRE(engine.Send(WLM_GETCHARFORMAT, kCurrentIndex, reinterpret_cast<LPARAM>(&font)) == 1);
        formats.push_back(std::wstring(font.Font.lfFaceName) + L" " + std::to_wstring(font.Size) + L" " +
                          std::to_wstring(engine.Send(WLM_GETCHARSTYLE)));
    }
    return formats;
}

TEST_CASE("the selection's RTF pasted into another window gives back its text and formats") {
    EngineWindow source;
    SetFont(source.Window(), L"Arial", 10);
    Insert(source.Window(), L"a{b}\u00e9");
    source.Send(WLM_SETCHARSTYLE, static_cast<WPARAM>(CharStyle::Bold), -1);
    Insert(source.Window(), L"\u4e2d\u8000");
    const std::string rtf = SelectionRtf(source);
    EngineWindow copy;
    REQUIRE(PasteRtf(copy, std::wstring(rtf.begin(), rtf.end())) == 1);
    CHECK(DocumentText(copy) == L"a{b}\u00e9\u4e2d\u8000");
    // Compares character by character, so a style or size that starts one character too early or
    // too late is caught as well.
    CHECK(FormatsOf(copy) == FormatsOf(source));
}

TEST_CASE("a parent that destroys the window while it hears of the progress ends the export") {
    for (const int lines : {1, 300}) {
        CAPTURE(lines);
        EngineWindow engine;
        std::wstring text;
        for (int line = 0; line < lines; ++line) text += L"line\r";
        Insert(engine.Window(), text.c_str());
        engine.Send(WLM_SELECTALL);
        int told = 0;
        // The first text starts the progress; the second shows a share of the lines.
        engine.Parent().Answer([&](Notification notification) {
            // The count goes up for status texts alone, because && stops at other codes. The
            // window is destroyed inside the second one, with the export still running below this
            // call.
            if (notification.Code == WLN_STATUSTEXT && ++told == 2) DestroyWindow(engine.Window());
            return LRESULT{0};
        });
        CHECK(engine.Send(WLM_GETRTF) == 0);
        // Also proves that the callback got that far: without a second status text the window
        // would still exist.
        CHECK_FALSE(IsWindow(engine.Window()));
    }
}

TEST_CASE("a selection over lines writes what lies between its ends, without a mark after its last line") {
    EngineWindow engine;
    Insert(engine.Window(), L"one two\rthree four\rfive");
    REQUIRE(engine.Send(WLM_SETCARETPOS, 4, 0) == 1);
    REQUIRE(engine.Send(WLM_SELECTFROMCARET, 5, 1) == 1);
    const UniqueGlobal block(reinterpret_cast<HGLOBAL>(engine.Send(WLM_GETRTF)));
    REQUIRE(block);
    // The view is a temporary that lasts to the end of this statement, by which time Narrowed has
    // copied the text.
    const std::string rtf = Narrowed(TextIn(GlobalView<const wchar_t>(block.Get()).Span()));
    // Cutting at the first \pard drops the header and its tables, so the rest can be compared as a
    // whole.
    const std::string body = rtf.substr(rtf.find("\\pard"));
    CHECK(body == "\\pard\\ql{\\f0\\fs20\\cf0\\up0\\dn0 two}{\r\n\\par}\\pard\\ql{\\f0\\fs20\\cf0\\up0\\dn0 three}}");
}

TEST_CASE("every paragraph but the last ends with a paragraph mark and a fresh paragraph") {
    struct Case {
        const wchar_t* Text;
        int Paragraphs;  // the marks written
    };
    constexpr Case kCases[] = {
        {L"one\rtwo\rthree", 2},
        {L"one\rtwo\r", 2},  // the last line holds the end mark alone
        {L"one", 0},
    };
    for (const Case& item : kCases) {
        CAPTURE(Narrowed(item.Text));
        EngineWindow engine;
        Insert(engine.Window(), item.Text);
        const std::string rtf = FileRtf(engine);
        // The brace in the pattern keeps \pard from being counted as \par.
        CHECK(CountOf(rtf, "\\par}") == item.Paragraphs);
        CHECK(CountOf(rtf, "\\par}\\pard") == item.Paragraphs);
        // The first paragraph has a \pard without a mark before it: three lines of text give two
        // marks and three \pard.
        CHECK(CountOf(rtf, "\\pard") == item.Paragraphs + 1);
        CHECK(rtf.find("\\par}", rtf.rfind("\\pard")) == std::string::npos);
        // From the first \pard on, the file and the selection must agree; what stands ahead of it
        // may differ.
        CHECK(SelectionRtf(engine).find(rtf.substr(rtf.find("\\pard"))) != std::string::npos);
    }
}

TEST_CASE("a hanging indent writes a negative first-line indent after the left indent, and tab stops their kinds") {
    EngineWindow engine;
    const i32 width = HeldInstance(engine.Window())->View.TextWidth;
    // 2540 units to the inch: 1270 is 720 twips, 635 is 360. The right indent stands 360 twips inside the text.
    const ParaTabBlock block{.Count = 5,
                             .Zero = 0,
                             .Stops = {{0, 635, TabKind::FirstLineIndent, 0},
                                       {0, 1270, TabKind::LeftIndent, 0},
                                       {0, 2540, TabKind::Right, 0},
                                       {0, 3810, TabKind::Left, 0},
                                       {0, width - 635, TabKind::RightIndent, 0}}};
    // Set while the document is still empty. The paragraph that the \r in the text opens takes the
    // stops over, which the count at the end relies on.
    REQUIRE(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&block)) == 1);
    Insert(engine.Window(), L"one\rtwo");
    const std::string rtf = FileRtf(engine);
    // \fi is relative to the left indent: 360 twips less 720 gives -360. The stops at 2540 and
    // 3810 units become 1440 and 2160 twips, and \tqr marks just the first of them as a right tab.
    CHECK(rtf.find(R"(\li720\fi-360\tqr\tx1440\tx2160\ri360{)") != std::string::npos);
    // Both paragraphs have the stops, since each mark ends the paragraph's values.
    CHECK(CountOf(rtf, "\\fi-360") == 2);
}

TEST_CASE("fonts of one face and character set share a number, whatever their sizes") {
    EngineWindow engine;
    SetFont(engine.Window(), L"Courier New", 10);
    Insert(engine.Window(), L"small");
    SetFont(engine.Window(), L"Courier New", 20);
    Insert(engine.Window(), L"large");
    const std::string rtf = FileRtf(engine);
    CHECK(CountOf(rtf, "Courier New;") == 1);
    // The document's default font has number 0, so Courier New is \f1 in both runs. The sizes
    // differ only in \fs, which counts half points: 20 for 10 points and 40 for 20.
    CHECK(rtf.find(R"(\f1\fs20\cf0\up0\dn0 small})") != std::string::npos);
    CHECK(rtf.find(R"(\f1\fs40\cf0\up0\dn0 large})") != std::string::npos);
}

TEST_CASE("a run's style words come from its font, and super- and subscript raise and lower it") {
    struct Case {
        u8 Style;
        const char* Words;  // what the run begins with
        const char* Shift;  // the word that moves it, with a number above 0 after it; null for \up0\dn0
    };
    constexpr Case kCases[] = {
        {0x0F, "{\\b\\i\\strike\\ul\\f", nullptr},
        {0x20, "{\\f", "\\up"},
        {0x10, "{\\f", "\\dn"},
    };
    for (const Case& item : kCases) {
        CAPTURE(item.Style);
        EngineWindow engine;
        engine.Send(WLM_SETCHARSTYLE, item.Style, static_cast<LPARAM>(RGB(255, 0, 0)));
        Insert(engine.Window(), L"styled");
        const std::string rtf = FileRtf(engine);
        const size_t text = rtf.find(" styled}");
        REQUIRE(text != std::string::npos);
        // From the last brace before the text up to the space in front of it: the run's control
        // words and nothing else.
        const std::string run = rtf.substr(rtf.rfind('{', text), text - rtf.rfind('{', text));
        CHECK(run.starts_with(item.Words));
        CHECK(run.find("\\cf5") != std::string::npos);
        if (!item.Shift) {
            CHECK(run.ends_with("\\up0\\dn0"));
            continue;
        }
        const size_t shift = run.find(item.Shift);
        REQUIRE(shift != std::string::npos);
        CHECK(std::atoi(run.c_str() + shift + 3) > 0);
        // A raised run must not name the lowering word, and a lowered one must not name the
        // raising word, not even with a zero.
        CHECK(run.find(std::string(item.Shift) == "\\up" ? "\\dn" : "\\up") == std::string::npos);
    }
}

TEST_CASE("the header and footer are written into a file; memory lists their fonts and leaves them out") {
    EngineWindow body(WLS_BROADCAST);
    Insert(body.Window(), L"middle");
    const HWND header = HeldInstance(body.Window())->View.HeaderPane;
    const HWND footer = HeldInstance(body.Window())->View.FooterPane;
    SetFont(header, L"Courier New", 12);
    Insert(header, L"top");
    Insert(footer, L"bottom");

    const std::string file = FileRtf(body);
    CHECK(CountOf(file, "Courier New;") == 1);
    CHECK(RunTextAfter(file, "{\\header") == "top");
    // The body's default font is number 0, so the font that only the header uses comes after it as
    // \f1. Its 12 points are \fs24.
    CHECK(file.find(R"({\header\pard\ql{\f1\fs24)") != std::string::npos);
    CHECK(RunTextAfter(file, "{\\footer") == "bottom");
    CHECK(file.find("{\\footer") < file.find(" middle"));

    const std::string memory = SelectionRtf(body);
    CHECK(CountOf(memory, "Courier New;") == 1);
    CHECK(memory.find("\\header") == std::string::npos);
    CHECK(memory.find("\\footer") == std::string::npos);
    CHECK(memory.find(" middle}") != std::string::npos);
}

TEST_CASE("a picture at its own size has no scale, a stretched one its percentages, and a metafile goes as itself") {
    enum class Kind { Bitmap, Metafile };
    struct Case {
        Kind Picture;
        u16 Width;
        u16 Height;
        const char* Scale;
    };
    // A width and height of 0 mean the picture's own size. Against a side of 8, a width of 16 is
    // 200 percent and a height of 4 is 50 percent.
    constexpr Case kCases[] = {
        {Kind::Bitmap, 0, 0, nullptr},
        {Kind::Bitmap, 16, 4, "\\picscalex200 \\picscaley50 "},
        {Kind::Metafile, 0, 0, nullptr},
    };
    constexpr int kSide = 8;
    for (const Case& item : kCases) {
        CAPTURE(item.Width);
        EngineWindow engine;
        {
            HeldRow row(engine.Window());
            const PictPlacement placement{.Scale = PictScale::Stretch, .Width = item.Width, .Height = item.Height};
            if (item.Picture == Kind::Bitmap) {
                const std::string dib = GradedDib(kSide, kSide);
                REQUIRE(PictInsertPackedDib(*row, GlobalCopyOf(std::span<const char>(dib)), placement));
            } else {
                // A null name keeps the metafile in memory. CloseMetaFile turns the device context
                // into the handle that UniqueMetafile then owns.
                const HDC recorder = CreateMetaFileW(nullptr);
                Rectangle(recorder, 0, 0, kSide, kSide);
                REQUIRE(PictInsertMetafile(*row, UniqueMetafile(CloseMetaFile(recorder)), placement, {kSide, kSide},
                                           nullptr));
            }
        }
        const std::string rtf = FileRtf(engine);
        const int resolution = GetDeviceCaps(ClientDC(nullptr).Get(), LOGPIXELSX);
        // \picw counts hundredths of a millimetre, 2540 to the inch, and \picwgoal counts twips,
        // 1440 to the inch. At 96 pixels to the inch a side of 8 gives 211 and 120, since integer
        // division drops the remainder. The bitmap is expected as a metafile too.
        CHECK(rtf.find("{\\pict\\wmetafile8\\picw" + std::to_string(kSide * 2540 / resolution)) != std::string::npos);
        CHECK(rtf.find("\\picwgoal" + std::to_string(kSide * 1440 / resolution)) != std::string::npos);
        if (item.Scale) {
            CHECK(rtf.find(item.Scale) != std::string::npos);
        } else {
            CHECK(rtf.find("\\picscale") == std::string::npos);
        }
        // The document keeps its own picture.
        CHECK(FileRtf(engine) == rtf);
    }
}

TEST_CASE("an input field writes its name without braces as instruction and its value as result") {
    EngineWindow engine;
    Insert(engine.Window(), L"Sum: ");
    // The low byte, 11, is the field's id, by which the next message finds it.
    REQUIRE(engine.Send(WLM_INSERTFIELD, MAKEWORD(11, 0x20), reinterpret_cast<LPARAM>(L"{AMOUNT}")) == 1);
    REQUIRE(engine.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"12.50")) == 1);
    std::string rtf = FileRtf(engine);
    CHECK(RunTextAfter(rtf, "{\\field{\\*\\fldinst{") == "AMOUNT");
    CHECK(RunTextAfter(rtf, "{\\fldrslt{") == "12.50");
    CHECK(rtf.find("Sum: }{\\field") != std::string::npos);

    // A field whose record holds its own value is named by its id, and keeps its width and lines.
    {
        HeldRow row(engine.Window());
        const LineRef line = CaretLineOf(*row);
        // \"Sum: \" is five characters long, so the run at column 5 is the field.
        const RunRef run = RunAt(*row, LineFindRun(*row, *line, 5).Run);
        const VMemView<FieldObj> head(row->Heap, run->Object());
        REQUIRE(head);
        head->FlagWord = static_cast<u16>((head->FlagWord & ~0x08) | 0x180);
        // One inch of device pixels, which has to come out as \fldwidth1440.
        head->Width = static_cast<u16>(row->Device().ResolutionX);
    }
    rtf = FileRtf(engine);
    CHECK(rtf.find("{\\field\\fldmuli\\fldwidth1440{\\*\\fldinst{") != std::string::npos);
    CHECK(RunTextAfter(rtf, "{\\field\\fldmuli\\fldwidth1440{\\*\\fldinst{") == "WLF11");
    // The braces belong to the value here and are escaped. RunTextAfter stops at the first closing
    // brace, so the last backslash is all that is left of the escaped one.
    CHECK(RunTextAfter(rtf, "{\\fldrslt{") == "\\{AMOUNT\\");
}

TEST_CASE("a line ends as its flags say: a paragraph, a break within one, or nothing when it wraps") {
    struct Case {
        Flags<LineFlag> Ends;
        const char* Between;  // what stands between the two lines' texts
    };
    // ParagraphEnd together with Wrapped is a break inside the paragraph, so \line is written and
    // no new \pard. Wrapped alone writes no break at all, just the next line's alignment.
    const Case kCases[] = {
        {LineFlag::ParagraphEnd, "}{\r\n\\par}\\pard\\ql{"},
        {{LineFlag::ParagraphEnd, LineFlag::Wrapped}, "}{\\line}\\ql{"},
        {LineFlag::Wrapped, "}\\ql{"},
        {{LineFlag::ParagraphEnd, LineFlag::ManualPageBreak}, "}{\r\n\\par}\\pard\r\n\\page\\ql{"},
    };
    for (const Case& item : kCases) {
        CAPTURE(item.Ends.Bits());
        EngineWindow engine;
        const std::vector<LineAddr> lines = AddParagraphs(engine, {L"one", L"two"});
        {
            HeldRow row(engine.Window());
            LineRef line = LineAt(*row, lines[0]);
            // Clears the three flags first, so the line ends with those of the case and none that
            // AddParagraphs set.
            line->Set({LineFlag::ParagraphEnd, LineFlag::Wrapped, LineFlag::ManualPageBreak}, false);
            line->Set(item.Ends);
        }
        const std::string rtf = FileRtf(engine);
        const size_t one = rtf.find(" one");
        const size_t two = rtf.find(" two");
        REQUIRE(two != std::string::npos);
        // Starts behind the four characters of \" one\" and stops at the \f0 of the second run, so
        // the piece ends with that run's opening brace.
        CHECK(rtf.substr(one + 4, rtf.rfind("\\f0", two) - one - 4) == item.Between);
    }
}

TEST_CASE("each line tells its alignment and its spacing") {
    struct Case {
        Alignment Align;
        LineSpacing Spacing;
        const char* Words;
    };
    // \sl counts twips, with 240 for a single line: 360 is one and a half and 480 is double.
    // Single spacing writes no word.
    constexpr Case kCases[] = {
        {Alignment::Left, LineSpacing::Single, "\\ql{"},
        {Alignment::Right, LineSpacing::OneAndHalf, "\\qr\\sl360{"},
        {Alignment::Centre, LineSpacing::Double, "\\qc\\sl480{"},
        {Alignment::Justify, LineSpacing::Single, "\\qj{"},
    };
    for (const Case& item : kCases) {
        CAPTURE(item.Words);
        EngineWindow engine;
        const std::vector<LineAddr> lines = AddParagraphs(engine, {L"text"});
        {
            HeldRow row(engine.Window());
            LineRef line = LineAt(*row, lines[0]);
            line->SetAlign(item.Align);
            line->SetSpacing(item.Spacing);
        }
        CHECK(FileRtf(engine).find(std::string("\\pard") + item.Words) != std::string::npos);
    }
}

TEST_CASE(
    "with hidden text every line and field goes; without it hidden lines stay out, screen-only ones as the view says") {
    struct Case {
        Flags<RtfExportFlag> Options;
        bool PrintScreenOnly;
        bool Hidden;  // whether the hidden line and the field that is not enabled are written
        bool Screen;  // whether the screen-only line is
    };
    // The hidden line follows IncludeHidden alone. The screen-only line goes out with either
    // IncludeHidden or PrintScreenOnly, so the first case is the one that drops it.
    const Case kCases[] = {
        {{}, false, false, false},
        {{}, true, false, true},
        {RtfExportFlag::IncludeHidden, false, true, true},
        {RtfExportFlag::IncludeHidden, true, true, true},
    };
    EngineWindow engine;
    const std::vector<LineAddr> lines = AddParagraphs(engine, {L"hidden", L"screen", L"kept "});
    {
        HeldRow row(engine.Window());
        LineAt(*row, lines[0])->Set(LineFlag::Hidden);
        LineAt(*row, lines[1])->Set(LineFlag::ScreenOnly);
    }
    // Column 5 is behind \"kept \", so the field stands on a line that is written in each case.
    // When it is missing, that is due to the field itself and not to its line.
    PutCaret(engine, lines[2], 2, 5);
    // The high byte is 0, unlike the 0x20 in the other cases, which leaves the field not enabled.
    REQUIRE(engine.Send(WLM_INSERTFIELD, MAKEWORD(11, 0), reinterpret_cast<LPARAM>(L"{OFF}")) == 1);
    const ScratchFolder folder;
    const std::wstring path = folder.PathOf(L"out.rtf");
    for (const Case& item : kCases) {
        CAPTURE(item.Options.Bits());
        CAPTURE(item.PrintScreenOnly);
        // One window serves the four cases, so the option is set or cleared each time and does not
        // carry over.
        HeldInstance(engine.Window())->View.OptionFlags.Set(OptionFlag::PrintScreenOnly, item.PrintScreenOnly);
        {
            HeldRow row(engine.Window());
            REQUIRE(RtfExportFile(*row, {.File = path.c_str(), .Options = item.Options}) == SaveStatus::Ok);
        }
        const std::string rtf = FileContents(path);
        CHECK((rtf.find(" hidden}") != std::string::npos) == item.Hidden);
        CHECK((rtf.find("\\field") != std::string::npos) == item.Hidden);
        CHECK((rtf.find(" screen}") != std::string::npos) == item.Screen);
        CHECK(rtf.find(" kept }") != std::string::npos);
        if (item.Hidden) CHECK(RunTextAfter(rtf, "{\\field{\\*\\fldinst{") == "OFF");
    }
}

TEST_CASE("an export that fails leaves the file that was there, and one held by another process is in use") {
    const ScratchFolder folder;
    const std::wstring path = folder.Write(L"old.rtf", "old bytes");
    EngineWindow engine;
    Insert(engine.Window(), L"new text");

    // The converter cannot open its file: the open after the test of the target.
    SharedStandin().FailFileOpen(2);
    CHECK(ExportFile(engine, path) == SaveStatus::Failed);
    // Done before the file is read back, so that no armed failure can reach the opens that follow.
    SharedStandin().Reset();
    CHECK(FileContents(path) == "old bytes");
    CHECK(folder.FileCount() == 1);

    {
        // A share mode of 0 makes a further open fail with a sharing violation, even one from the
        // same process, so this handle can play the other program.
        const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        REQUIRE(held != INVALID_HANDLE_VALUE);
        CHECK(ExportFile(engine, path) == SaveStatus::InUse);
        CloseHandle(held);
    }
    CHECK(FileContents(path) == "old bytes");
    // The folder does not exist, which is a plain failure and must not be reported as a file in
    // use.
    CHECK(ExportFile(engine, folder.PathOf(L"no folder\\new.rtf")) == SaveStatus::Failed);

    REQUIRE(ExportFile(engine, path) == SaveStatus::Ok);
    CHECK(FileContents(path).find(" new text}") != std::string::npos);
    CHECK(folder.FileCount() == 1);
    // The converter window lives for one export; a handle left here would point to a window that
    // is gone.
    CHECK(HeldInstance(engine.Window())->View.Rtf.Converter == nullptr);
}

TEST_CASE("the information group holds the texts and times of the document, and the page its margins") {
    EngineWindow engine;
    DocInfoBlock info{};
    // The member does not point to const, so the literal needs the cast and must not be written
    // through it.
    info.Texts[0] = const_cast<wchar_t*>(L"Report");
    REQUIRE(engine.Send(WLM_SETDOCINFO, 0, reinterpret_cast<LPARAM>(&info)) == 1);
    const std::string rtf = FileRtf(engine);
    // Of the two spaces the first only ends the control word. \creatim follows the title directly,
    // so no group is written between them for the texts left null.
    CHECK(rtf.find("{\\info{\\title  Report}{\\creatim\\yr") != std::string::npos);
    CHECK(rtf.find("{\\version1}{\\vern" + std::to_string(kFormatVersion) + "}}") != std::string::npos);
    CHECK(rtf.find("\\deftab850\\pard") != std::string::npos);
}

TEST_CASE("without a printer the paper is the text area with the left and top margins on both sides") {
    // Comes before the window is made, so that the window starts without a printer.
    UsePrinter(kNoPrinter);
    EngineWindow engine;
    const EngineView& view = HeldInstance(engine.Window())->View;
    // view.Unit is the number of units to the inch, and an inch has 1440 twips. The division drops
    // the remainder.
    const auto twips = [&view](int units) { return std::to_string(units * 1440 / view.Unit); };
    const std::string rtf = FileRtf(engine);
    const std::string left = twips(view.LeftMargin);
    const std::string top = twips(view.TopMargin);
    // The sum is converted in one step. Converting margins and text area one by one could drop a
    // remainder in each and end a twip or more lower.
    CHECK(rtf.find("\\paperw" + twips(2 * view.LeftMargin + view.TextWidth) + "\\paperh" +
                   twips(2 * view.TopMargin + view.TextHeight) + "\\margl" + left + "\\margr" + left + "\\margt" + top +
                   "\\margb" + top + "\\deftab") != std::string::npos);
}

TEST_CASE("a stored time is read at its fixed places, and what a short one lacks is left out") {
    struct Case {
        const wchar_t* Text;
        CvDate Date;
    };
    constexpr i32 kNone = kCvNone;
    // The numbers start at characters 0, 5, 8, 11, 14 and 17, and what follows the seconds is
    // ignored. In \"-001-3x-09\" the year is \"-001\", read as -1, the month is \"3x\", read as 3,
    // and no hour follows. A missing number is kCvNone, which keeps it apart from a stored zero.
    const Case kCases[] = {
        {L"2026-03-09-03.04.05", {2026, 3, 9, 3, 4, 5}},     {L"2026-03-09-03.04.05 and more", {2026, 3, 9, 3, 4, 5}},
        {L"-001-3x-09", {-1, 3, 9, kNone, kNone, kNone}},  // as atoi reads each number
        {L"2026-03", {2026, 3, kNone, kNone, kNone, kNone}}, {L"", {kNone, kNone, kNone, kNone, kNone, kNone}},
    };
    for (const Case& item : kCases) {
        CAPTURE(Narrowed(item.Text));
        const CvDate date = ParseDocDate(item.Text);
        CHECK(date.Year == item.Date.Year);
        CHECK(date.Month == item.Date.Month);
        CHECK(date.Day == item.Date.Day);
        CHECK(date.Hour == item.Date.Hour);
        CHECK(date.Minute == item.Date.Minute);
        CHECK(date.Second == item.Date.Second);
    }
}

TEST_CASE("a short letter is one balanced group whose paragraphs each end once, with its parts in order") {
    EngineWindow engine;
    const ParaTabBlock stops{.Count = 1, .Zero = 0, .Stops = {{0, 2540, TabKind::Left, 0}}};
    REQUIRE(engine.Send(WLM_SETPARATABS, 0, reinterpret_cast<LPARAM>(&stops)) == 1);
    Insert(engine.Window(), L"Dear\tfriend, ");
    engine.Send(WLM_SETCHARSTYLE, static_cast<WPARAM>(CharStyle::Bold), static_cast<LPARAM>(RGB(0, 0, 0)));
    Insert(engine.Window(), L"bold");
    engine.Send(WLM_SETCHARSTYLE, 0, static_cast<LPARAM>(RGB(0, 0, 255)));
    Insert(engine.Window(), L" blue\rSum: ");
    REQUIRE(engine.Send(WLM_INSERTFIELD, MAKEWORD(11, 0x20), reinterpret_cast<LPARAM>(L"{AMOUNT}")) == 1);
    REQUIRE(engine.Send(WLM_SETFIELDDATA, 11, reinterpret_cast<LPARAM>(L"12.50")) == 1);
    {
        HeldRow row(engine.Window());
        const std::string dib = GradedDib(2, 2);
        REQUIRE(PictInsertPackedDib(*row, GlobalCopyOf(std::span<const char>(dib)), {}));
    }
    for (const std::string& rtf : {FileRtf(engine), SelectionRtf(engine)}) {
        // Escaped braces are text; the document's own group closes only at its last character.
        int depth = 0;
        for (size_t at = 0; at < rtf.size(); ++at) {
            // Skips the character behind a backslash, so \{ and \} do not count as groups. In a
            // control word this skips one letter, which does no harm.
            if (rtf[at] == '\\') {
                ++at;
            } else if (rtf[at] == '{') {
                ++depth;
            } else if (rtf[at] == '}' && --depth == 0) {
                CHECK(at == rtf.size() - 1);
            }
        }
        // A brace too few leaves the depth above 0 and one too many below it.
        CHECK(depth == 0);
        // One face, however many styles it is shown in.
        const size_t fonts = rtf.find("{\\fonttbl");
        REQUIRE(fonts != std::string::npos);
        // The table ends with two braces, of which the cut keeps the first, the one that closes
        // the last entry. Each entry ends in ;} and is counted once.
        CHECK(CountOf(rtf.substr(fonts, rtf.find("}}", fonts) + 1 - fonts), ";}") == 1);
        CHECK(rtf.find("\\f1") == std::string::npos);
        CHECK(CountOf(rtf, "{\\colortbl") == 1);
        CHECK(CountOf(rtf, "\\par}") == 1);
        CHECK(rtf.find("\\par}", rtf.rfind("\\pard")) == std::string::npos);
        // In the run parts the first space ends the control words, and a second one, as before
        // \"blue\", is text. The tab has a group of its own, which splits \"Dear\" from
        // \"friend\".
        const std::string_view parts[] = {"\\pard\\ql\\tx1440{",
                                          " Dear}",
                                          "\\tab}",
                                          " friend, }",
                                          "{\\b\\f",
                                          " bold}",
                                          "\\cf1\\up0\\dn0  blue}",
                                          "\\par}\\pard\\ql\\tx1440{",
                                          " Sum: }",
                                          "{\\field{\\*\\fldinst{",
                                          " AMOUNT}}{\\fldrslt{",
                                          " 12.50}}}",
                                          "{\\pict"};
        size_t from = 0;
        for (const std::string_view part : parts) {
            CAPTURE(part);
            // Each search starts where the part before was found, so a part that exists but stands
            // too early is not accepted.
            from = rtf.find(part, from);
            REQUIRE(from != std::string::npos);
        }
    }
}

/*
 * Writes an export message as the construct's opening, a body made from lParam, and its closing.
 * WriteBody handles plain numbers and changes of state itself, and passes bodies that need a
 * record to WriteRecord. Two values outlast a call: the code page, set by the header and used for
 * text that has none of its own, and the next colour index, reset when a colour table opens. The
 * header must therefore come before the text, and a table's opening before its colours. A failed
 * construct is not taken back: what was already put stays in the target.
 */
#include "formats/rtf/writer/writer.h"

#include "formats/rtf/code_pages.h"
#include "formats/rtf/writer/picture_writer.h"
#include "formats/rtf/writer/text_encoder.h"

namespace {

using Body = RtfConstruct::Body;

template <typename Key>
struct KeyedWord {
    Key When;
    std::wstring_view Word;
};

// The order of these rows is the order of the words in the output.
constexpr KeyedWord<CvCharFlag> kFlagWords[] = {
    {CvCharFlag::Bold, L"\\b"},           {CvCharFlag::Italic, L"\\i"},
    {CvCharFlag::StrikeOut, L"\\strike"}, {CvCharFlag::SmallCapitals, L"\\scaps"},
    {CvCharFlag::Capitals, L"\\caps"},    {CvCharFlag::Hidden, L"\\v"},
    {CvCharFlag::Underline, L"\\ul"},
};

constexpr KeyedWord<CvFontFamily> kFamilyWords[] = {
    {CvFontFamily::Swiss, L"\\fswiss"},      {CvFontFamily::Modern, L"\\fmodern"},
    {CvFontFamily::Roman, L"\\froman"},      {CvFontFamily::Script, L"\\fscript"},
    {CvFontFamily::Decorative, L"\\fdecor"}, {CvFontFamily::Technical, L"\\ftech"},
    {CvFontFamily::Nil, L"\\fnil"},
};

constexpr KeyedWord<CvAlignment> kAlignmentWords[] = {
    {CvAlignment::Left, L"\\ql"},
    {CvAlignment::Right, L"\\qr"},
    {CvAlignment::Centred, L"\\qc"},
    {CvAlignment::Justified, L"\\qj"},
};

// Empty when the key has no word.
template <typename Key, size_t Count>
std::wstring_view WordFor(const KeyedWord<Key> (&words)[Count], Key key) {
    const auto* found = std::ranges::find(words, key, &KeyedWord<Key>::When);
    return found == std::end(words) ? std::wstring_view() : found->Word;
}

std::wstring_view CountedText(const wchar_t* text, i32 length) {
    // The check on the length keeps a negative one from turning into a huge size_t.
    return text && length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

}  // namespace

bool RtfWriter::Write(const RtfConstruct& construct, LPARAM lParam) {
    // The table's opening for a tab is "{", so the case without a run has to be caught before
    // anything is put.
    if (construct.Kind == Body::Tab && !lParam) {
        target_.Put(L"\\tab");
        return target_.Ok();
    }
    target_.Put(construct.Opening);
    if (!WriteBody(construct.Kind, lParam)) return false;
    target_.Put(construct.Closing);
    return target_.Ok();
}

bool RtfWriter::WriteBody(Body body, LPARAM lParam) {
    switch (body) {
    case Body::None: break;
    case Body::Number: target_.PutWord({}, static_cast<i32>(lParam)); break;
    case Body::CodePage:
        // Kept as well as written, so that later text is encoded in the same code page that the
        // header tells the reader to use.
        codePage_ = SystemAnsiCodePage();
        target_.PutWord({}, static_cast<i32>(codePage_));
        break;
    case Body::Landscape:
        // The opening has already put \landscape, so this digit makes it \landscape0, which turns
        // the property off.
        if (LOWORD(lParam) == kCvLandscapeOff) target_.Put(L'0');
        break;
    case Body::ColorTable: nextColor_ = 0; break;
    default:
        // The opening is already out, so a paragraph without a run still becomes a group with just
        // \par in it, and a cell becomes a bare \cell. The other kinds that need a record fail
        // without one.
        if (!lParam) return body == Body::OptionalRun || body == Body::Cell;
        return WriteRecord(body, reinterpret_cast<const void*>(lParam));
    }
    return true;
}

bool RtfWriter::WriteRecord(Body body, const void* record) {
    switch (body) {
    case Body::Font: return WriteFont(*static_cast<const CvFontEntry*>(record));
    case Body::Bitmap: return RtfWriteBitmap(target_, *static_cast<const CvPicture*>(record));
    case Body::Metafile: return RtfWriteMetafile(target_, *static_cast<const CvPicture*>(record));
    case Body::Color: WriteColor(*static_cast<const CvColorEntry*>(record)); break;
    case Body::Style: WriteStyle(*static_cast<const CvStyleEntry*>(record)); break;
    case Body::String: WriteString(*static_cast<const CvString*>(record)); break;
    case Body::Date: WriteDate(*static_cast<const CvDate*>(record)); break;
    case Body::Cell: WriteCell(*static_cast<const CvTextRun*>(record)); break;
    // Run, OptionalRun and Tab all arrive here. A new kind of body with another record needs a
    // case of its own, or its record would be read as a CvTextRun.
    default: WriteRun(*static_cast<const CvTextRun*>(record));
    }
    // The writers that return nothing cannot report lost text; Write learns of it from the target
    // at the end.
    return true;
}

void RtfWriter::WriteRun(const CvTextRun& run) {
    WriteFlags(run.CharFlags);
    WriteUnlessNone(L"\\f", run.Font);
    WriteUnlessNone(L"\\fs", run.Size);
    WriteUnlessNone(L"\\cf", run.Color);
    const bool onBaseline = run.Raise == 0 && run.Lower == 0;
    if (run.Raise > 0 || onBaseline) target_.PutWord(L"\\up", run.Raise);
    if (run.Lower > 0 || onBaseline) target_.PutWord(L"\\dn", run.Lower);
    // Without a text the formatting words stand alone; an empty text would still add the space
    // that ends the last of them.
    if (!run.Text) return;
    // A font without a code page of its own, as one of the default character set, leaves each reader to guess what
    // its bytes mean, and they guess differently; so its text beyond ASCII is written as Unicode.
    const std::optional<UINT> own = CodePageOfCharSet(run.CharSet);
    // The header's code page still serves a font without its own, for the fallback bytes behind
    // each Unicode escape.
    RtfWriteText(target_, CountedText(run.Text, run.Length), RtfTextKind::Run, own.value_or(codePage_),
                 own ? RtfBytes::WhereTheyReadBack : RtfBytes::Never);
}

void RtfWriter::WriteCell(const CvTextRun& run) {
    // The braces are put here because the table's opening for a cell is empty. They keep the
    // formatting to the run and leave \cell outside the group.
    target_.Put(L'{');
    WriteRun(run);
    target_.Put(L'}');
}

bool RtfWriter::WriteFont(const CvFontEntry& font) {
    target_.PutWord(L"\\f", font.Number);
    const std::wstring_view family = WordFor(kFamilyWords, font.Family);
    if (family.empty()) {
        target_.Put(L'\\');
        return false;
    }
    target_.Put(family);
    target_.PutWord(L"\\fcharset", font.CharSet);
    // The name is encoded by the font's character set, and by the header's code page where that
    // gives none.
    const UINT codePage = CodePageOfFaceName(font.CharSet).value_or(codePage_);
    RtfWriteText(target_, CountedText(font.Name, font.NameLength), RtfTextKind::Name, codePage);
    return true;
}

// A colour's index is its place in the table, so the indexes left out become empty entries.
void RtfWriter::WriteColor(const CvColorEntry& color) {
    // After index 0, a colour with index 3 puts two semicolons, for 1 and 2; its own comes from
    // the closing.
    for (; nextColor_ < color.Index; ++nextColor_) target_.Put(L';');
    // The sum is made in 64 bits, so the largest 32-bit index does not overflow.
    nextColor_ = i64{color.Index} + 1;
    target_.PutWord(L"\\red", GetRValue(color.Color));
    target_.PutWord(L"\\green", GetGValue(color.Color));
    target_.PutWord(L"\\blue", GetBValue(color.Color));
}

void RtfWriter::WriteStyle(const CvStyleEntry& style) {
    WriteUnlessNone(L"\\s", style.Number);
    WriteFlags(style.CharFlags);
    // An alignment without a word gives an empty view, which writes nothing and does not fail the
    // style.
    target_.Put(WordFor(kAlignmentWords, style.Alignment));
    WriteUnlessNone(L"\\f", style.Font);
    WriteUnlessNone(L"\\fs", style.Size);
    WriteUnlessNone(L"\\sbasedon", style.BasedOn);
    WriteUnlessNone(L"\\snext", style.Next);
    WriteUnlessNone(L"\\li", style.LeftIndent);
    WriteUnlessNone(L"\\ri", style.RightIndent);
    RtfWriteText(target_, CountedText(style.Name, style.NameLength), RtfTextKind::Name, codePage_);
}

// The text brings a space of its own behind that of the opening; files have always had both.
void RtfWriter::WriteString(const CvString& string) {
    // The code page decides here whether a character may stand as a byte, although the fallback
    // bytes come from the locale.
    RtfWriteText(target_, CountedText(string.Text, string.Length), RtfTextKind::Information, codePage_);
}

void RtfWriter::WriteDate(const CvDate& date) {
    WriteUnlessNone(L"\\yr", date.Year);
    WriteUnlessNone(L"\\mo", date.Month);
    WriteUnlessNone(L"\\dy", date.Day);
    WriteUnlessNone(L"\\hr", date.Hour);
    WriteUnlessNone(L"\\min", date.Minute);
    WriteUnlessNone(L"\\sec", date.Second);
}

void RtfWriter::WriteFlags(Flags<CvCharFlag> flags) {
    for (const auto& [flag, word] : kFlagWords) {
        if (flags.Has(flag)) target_.Put(word);
    }
}

void RtfWriter::WriteUnlessNone(std::wstring_view word, i32 number) {
    // Any negative number means that the property is not set. Zero is a real value and is written,
    // as in \f0 for the first font.
    if (number >= 0) target_.PutWord(word, number);
}

// What the interpreter does for the control words that set formats and values.
#include <cstdlib>

#include "formats/rtf/reader/interpreter.h"

namespace {

// \super and \sub move the text by this part of its size.
constexpr int kScriptOffsetDivisor = 3;

// In the order of RtfDatePart.
constexpr i32 CvDate::*kDateParts[] = {&CvDate::Year, &CvDate::Month,  &CvDate::Day,
                                       &CvDate::Hour, &CvDate::Minute, &CvDate::Second};

}  // namespace

// A destination has the first claim on a word, since \f, \b and others mean something else inside a table.
void RtfInterpreter::TakeWord(const RtfControlWord& word, i32 number) {
    // The first handler that returns true ends the chain, and a handler's default case answers
    // false to pass the word on. So an alignment word is stored in the entry inside the style
    // sheet, but in body text it reaches TakeParagraphWord and becomes a notification.
    const bool taken = (InFontTable() && TakeFontTableWord(word, number)) ||
                       (In(Destination::ColorTable) && TakeColorTableWord(word, number)) ||
                       (InStyleSheet() && styles_.Take(word, number)) ||
                       (In(Destination::Text) && TakeParagraphWord(word, number)) || TakeFormatWord(word, number) ||
                       TakeDestinationWord(word);
    if (!taken) TakeDocumentWord(word, number);
    // Cleared whether or not the word was taken, so a break that follows another word sends its
    // format first.
    afterText_ = false;
}

bool RtfInterpreter::TakeFontTableWord(const RtfControlWord& word, i32 number) {
    switch (word.Action) {
    case RtfAction::Font: BeginFontEntry(number); break;
    case RtfAction::Family: fonts_.SetFamily(static_cast<CvFontFamily>(word.Argument)); break;
    // TextCodePage reads this back through fonts_.CharSet() when the next piece of the font's name
    // begins.
    case RtfAction::CharSet: fonts_.SetCharSet(number); break;
    default: return false;
    }
    return true;
}

// Entries need no braces of their own; without them they stand in the table's group.
void RtfInterpreter::BeginFontEntry(i32 number) {
    fonts_.BeginEntry(number);
    // An ending already due at this depth means that this is the table's own group, so the entry
    // stays in FontTable and gets no CVN_F_END. Inside an entry's own braces the depth is greater:
    // the first font word registers the ending, and later ones return early. endings_ must not be
    // empty here.
    if (In(Destination::FontEntry) || endings_.back().Depth == outerGroups_.size()) return;
    group_.Where = Destination::FontEntry;
    NotifyAtClose(CVN_F_END);
}

bool RtfInterpreter::TakeColorTableWord(const RtfControlWord& word, i32 number) {
    switch (word.Action) {
    // Only the low byte counts: 300 becomes 44.
    case RtfAction::Red: red_ = LOBYTE(number); break;
    case RtfAction::Green: green_ = LOBYTE(number); break;
    // Blue completes the color, so red and green must come before it, and an entry without blue
    // reports nothing. The index is the number of semicolons passed, so after a leading ";" the
    // first color has index 1.
    case RtfAction::Blue: {
        CvColorEntry entry{colorIndex_, RGB(red_, green_, LOBYTE(number))};
        events_.RtfNotify(CVN_COLOR, &entry);
        break;
    }
    default: return false;
    }
    return true;
}

bool RtfInterpreter::TakeFormatWord(const RtfControlWord& word, i32 number) {
    CvTextRun& format = group_.Format;
    switch (word.Action) {
    // A number of 0 switches the flag off; FlagOff does so whatever the number.
    case RtfAction::Flag: format.CharFlags.Set(static_cast<CvCharFlag>(word.Argument), number != 0); break;
    case RtfAction::FlagOff: format.CharFlags.Clear(static_cast<CvCharFlag>(word.Argument)); break;
    case RtfAction::Font: SelectFont(number); break;
    // Unlike Font, this asks the parent for nothing and leaves CharSet as it was.
    case RtfAction::AssociatedFont: format.Font = number; break;
    case RtfAction::Size: format.Size = number; break;
    case RtfAction::Color: format.Color = number; break;
    case RtfAction::Raise: Raise(number); break;
    case RtfAction::Lower: Lower(number); break;
    // The offset comes from the size now in force: 24 half points give 8, and a later size word
    // leaves it at 8.
    case RtfAction::Superscript: Raise(format.Size / kScriptOffsetDivisor); break;
    case RtfAction::Subscript: Lower(format.Size / kScriptOffsetDivisor); break;
    case RtfAction::Baseline: format.Raise = format.Lower = 0; break;
    case RtfAction::Plain: ResetCharacters(); break;
    case RtfAction::Language:
        // TextCodePage turns to this language only while no known character set yields a code
        // page.
        group_.Language = number;
        events_.RtfNotify(CVN_LANG);
        break;
    default: return false;
    }
    return true;
}

bool RtfInterpreter::TakeParagraphWord(const RtfControlWord& word, i32 number) {
    switch (word.Action) {
    case RtfAction::Break:
        // The empty run tells the parent the current format. Of two breaks behind text, the first
        // sends only its own code; TakeWord then clears afterText_, so the second is preceded by a
        // CVN_TEXT of length 0.
        if (!afterText_) NotifyWithFormat(CVN_TEXT);
        [[fallthrough]];
    case RtfAction::Mark:
    case RtfAction::Align: events_.RtfNotify(word.Argument); break;
    case RtfAction::Length: events_.RtfNotify(word.Argument, static_cast<i16>(number)); break;
    case RtfAction::LeftIndent: events_.RtfNotify(CVN_LI, static_cast<i16>(number)); break;
    case RtfAction::RightIndent: events_.RtfNotify(CVN_RI, static_cast<i16>(std::abs(number))); break;
    case RtfAction::ResetParagraph: ResetParagraph(); break;
    default: return false;
    }
    return true;
}

void RtfInterpreter::TakeDocumentWord(const RtfControlWord& word, i32 number) {
    switch (word.Action) {
    case RtfAction::CodePage: codePage_ = static_cast<UINT>(number); break;
    case RtfAction::DefaultFont: SetDefaultFont(number); break;
    case RtfAction::DefaultLanguage: group_.Language = number; break;
    case RtfAction::Landscape: events_.RtfNotify(CVN_LANDSCAPE, LRESULT{0}); break;
    // 40000 arrives as 40000 here, but as -25536 under Signed.
    case RtfAction::Unsigned: events_.RtfNotify(word.Argument, LOWORD(number)); break;
    case RtfAction::Signed: events_.RtfNotify(word.Argument, static_cast<i16>(number)); break;
    case RtfAction::Number: events_.RtfNotify(word.Argument, number); break;
    // FlushText sends the text that follows under this code, then clears it. It reports even when
    // no text came, with a length of 0.
    case RtfAction::Information: information_ = word.Argument; break;
    // Held back until the group closes, so that the DatePart words can fill date_ first.
    case RtfAction::Date: NotifyAtClose(word.Argument); break;
    // The argument indexes kDateParts directly, so the table and RtfDatePart must change together.
    case RtfAction::DatePart: date_.*kDateParts[word.Argument] = number; break;
    case RtfAction::DropText: droppingText_ = true; break;
    case RtfAction::PictureValue:
        if (InPicture()) picture_.Set(static_cast<RtfPictureValue>(word.Argument), number);
        break;
    default: break;
    }
}

void RtfInterpreter::SelectFont(i32 number) {
    group_.Format.Font = number;
    // The number is stored first so that the parent finds it in the run. The answer is read as a
    // LOGFONTW; a null one keeps the character set that held before.
    const auto* font = reinterpret_cast<const LOGFONTW*>(NotifyWithFormat(CVN_F));
    // A parent that has destroyed the converter may have freed its fonts too.
    if (font && events_.Connected()) {
        group_.Format.CharSet = font->lfCharSet;
        group_.CharSetKnown = true;
    }
}

void RtfInterpreter::SetDefaultFont(i32 number) {
    defaultFont_ = group_.Format.Font = number;
    UseDefaultFontCharSet();
    events_.RtfNotify(CVN_DEFF, LOWORD(number));
}

// No \f selects the default font, and \deff usually stands before the table that tells its character set.
void RtfInterpreter::UseDefaultFontCharSet() {
    CvTextRun& format = group_.Format;
    // An unset default differs from every number, so nothing happens before a default font is
    // named.
    if (defaultFont_ != format.Font) return;
    if (const std::optional<i32> charSet = fonts_.CharSetOf(format.Font)) {
        format.CharSet = *charSet;
        group_.CharSetKnown = true;
    }
}

void RtfInterpreter::Raise(i32 halfPoints) {
    group_.Format.Raise = halfPoints;
    // A nonzero offset cancels the opposite one, but zero does not: Raise(0) after Lower(6) keeps
    // the 6.
    if (halfPoints != 0) group_.Format.Lower = 0;
}

void RtfInterpreter::Lower(i32 halfPoints) {
    group_.Format.Lower = halfPoints;
    if (halfPoints != 0) group_.Format.Raise = 0;
}

// The font and its character set stay.
void RtfInterpreter::ResetCharacters() {
    CvTextRun& format = group_.Format;
    format.CharFlags = {};
    // This size applies even when RtfDefaults named another.
    format.Size = kRtfPlainSize;
    format.Color = format.Raise = format.Lower = 0;
}

void RtfInterpreter::ResetParagraph() {
    // Only this flag is kept in the group; the rest of the reset goes to the parent, with CVN_PARD
    // last.
    group_.Format.CharFlags.Clear(CvCharFlag::Hidden);
    events_.RtfNotify(CVN_SL, LRESULT{0});
    events_.RtfNotify(CVN_QL);
    events_.RtfNotify(CVN_PARD);
}
